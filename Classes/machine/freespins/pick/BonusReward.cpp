/*
 * Gives a pick item a score, shown on a normal and a greyed label, and passes that score to the
 * game when it is picked.
 */
#include "machine/freespins/pick/BonusReward.h"

#include "dialogs/NodeSetters.h"
#include "engine/scene/Label.h"

BonusReward* BonusReward::createReward(engine::Node* owner, std::string_view layoutFile) {
    auto* item = load<BonusReward>(layoutFile);
    if (item) {
        item->m_owner = owner;
    }
    return item;
}

void BonusReward::bind(engine::LayoutBinder& layout) {
    PickItem::bind(layout);
    layout.optionalMember("label_score", m_scoreLabel);
    layout.optionalMember("label_score_hui", m_greyedScoreLabel);
}

void BonusReward::setLableSocre(int score) {
    m_score = score;
    setLabel(m_scoreLabel, std::to_string(score));
    setLabel(m_greyedScoreLabel, std::to_string(score));
}

void BonusReward::onPicked() {
    // Must come before the game is told, since its reveal treats items that are still touchable as
    // not picked.
    setCantouch(false);
    runAnimationByName(m_score != 0 ? "actionframe1" : "actionframe3");
    backToParent();
}

void BonusReward::backToParent() {
    // An owner that is gone, or is no ScorePickGame, is not told.
    if (auto* game = dynamic_cast<ScorePickGame*>(m_owner.get())) {
        game->touchRewardSymble(m_score);
    }
}
