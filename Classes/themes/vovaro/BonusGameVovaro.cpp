/*
 * Runs the bottle game from the deal to its payment. Bottles are laid over the layout's places and
 * given shuffled values, each touch counts one pick towards m_multiplierTotal, and the end plays a
 * closing timeline before the result opens. The result popup normally settles the win; if it
 * cannot be loaded, the scene pays and reports the end itself, so the player is never left
 * waiting.
 */
#include "themes/vovaro/BonusGameVovaro.h"

#include "bonus/BonusScene.h"
#include "dialogs/NodeSetters.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "machine/MachineServices.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/pick/BonusReward.h"
#include "machine/freespins/results/ResultSteps.h"
#include "themes/common/FeatureCredit.h"

using namespace machine;

engine::Scene* BonusGameVovaro::scene() {
    return bonusscene::load<BonusGameVovaro>("bonus_game", "BonusGameVovaro");
}

void BonusGameVovaro::bind(engine::LayoutBinder& layout) {
    BonusGame::bind(layout);
    layout.members("type{}", m_typeLabels, 1);
}

void BonusGameVovaro::onEnter() {
    // Each of its values goes to a bottle of its own: a board with fewer bottles could run out of them before
    // the picks do, and is given back.
    m_itemCount = kBottles;
    BonusGame::onEnter();
    setAllSymbolCanTouch();
    // Set after the base has entered and before the label is refreshed, so that this game's four
    // picks are the number that stands.
    m_picksLeft = VovaroBottles::kPicks;
    updateLabelScore();
    // The labels show the bet from the first pick on.
    m_betPerLine = ResultSteps::lineBet();
    sound().playBackgroudMusic("music_vovaro_bonusgame_bg.mp3");
}

void BonusGameVovaro::createRewardSymbol() {
    // Without a touch node the list is empty and no bottles are made.
    const std::vector<engine::Node*> places =
        m_touchNode ? m_touchNode->childrenOf() : std::vector<engine::Node*>{};
    for (int bottle = 1; bottle <= kBottles && bottle <= std::ssize(places); ++bottle) {
        // Bottles are numbered from 1, as in their layout names, while the places count from 0.
        engine::Node* place = places[static_cast<std::size_t>(bottle - 1)];
        if (BonusReward* item =
                BonusReward::createReward(this, fmt::format("Socre_Vovarobouns_pingzi_{}", bottle))) {
            item->setPosition(place->position());
            item->setCantouch(false);
            // The bottle becomes a sibling of its place, because the copied position is relative
            // to that parent.
            place->parent()->addChild(item);
            // A bottle that fails to load leaves no gap in the list; values and labels go by
            // position in it.
            m_items.emplace_back(item);
        }
    }
}

void BonusGameVovaro::setBonusRewardScore() {
    // The eight values are only reordered, so four picks add up to at least 50 + 100 + 150 + 200 =
    // 500 and at most 200 + 250 + 300 + 350 = 1100.
    const auto values = VovaroBottles::deal();
    for (std::size_t bottle = 0; bottle < m_items.size() && bottle < values.size(); ++bottle) {
        m_items[bottle]->setLableSocre(values[bottle]);
        setLabel(m_typeLabels[bottle], std::to_string(values[bottle]));
    }
}

void BonusGameVovaro::touchRewardSymble(int score) {
    sound().playEffectMusic("sound_vovaro_bonusgame_touch.mp3");
    // The pick is counted before the label is refreshed below; updateLable() follows 1.7 seconds
    // later.
    countPick(score);
    scheduleOnce(&BonusGameVovaro::updateLable, kPickPause);
    updateLabelScore();
}

void BonusGameVovaro::showBgAni(int score) {
    // Of two bottles of one value, the later one's timeline plays: the second start replaces the first.
    for (std::size_t bottle = 0; bottle < m_items.size(); ++bottle) {
        if (m_items[bottle]->getScore() == score) {
            playTimeline(fmt::format("actionframe{}", bottle + 1));
        }
    }
}

void BonusGameVovaro::showGameOver() {
    removeSwallowLayer();
    for (BonusReward* item : m_items) {
        item->setVisible(false);
    }
    sound().playEffectMusic("sound_vovaro_bonusgame_nvwu.mp3");
    // The handler is set before the timeline starts, so its end cannot be missed. When there is no
    // such timeline, the result opens at once.
    onTimelineEnd([this] { createJiesuanLayer(); });
    if (!playTimeline("chu")) {
        createJiesuanLayer();
    }
}

void BonusGameVovaro::createJiesuanLayer() {
    // Removing the handler keeps the end of a later timeline from opening a second result, which
    // would pay again.
    onTimelineEnd(nullptr);
    // At a line bet of 10, picks of 50, 200, 200 and 350 total 800 and win 8000, whichever branch
    // pays.
    if (BonusGameVovaroJiesuan* result = BonusGameVovaroJiesuan::create(m_multiplierTotal)) {
        addChild(result);
    } else {
        // Without its result the game still pays, and ends.
        FeatureCredit::payBonusGame(ResultSteps::lineBet() * m_multiplierTotal);
        engine::post(FeatureMessage::kBonusOver);
    }
}

BonusGameVovaroJiesuan* BonusGameVovaroJiesuan::create(std::int64_t total) {
    auto* popup = engine::loadLayoutAs<BonusGameVovaroJiesuan>("BonusGameJiesuan", "BonusGameJiesuan");
    if (popup) {
        // The amounts are set before the caller adds the popup, since it pays when it opens. A
        // failed load returns null, which createJiesuanLayer() handles.
        popup->setAmounts(ResultSteps::lineBet(), total);
    }
    return popup;
}

std::string BonusGameVovaroJiesuan::totalText(std::int64_t total) const {
    return "x " + gameState().changeNumToString(total);
}
