#include "themes/rererinew/BonusGameRereriNew.h"

#include "bonus/BonusScene.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "machine/MachineServices.h"
#include "machine/freespins/pick/BonusReward.h"
#include "themes/rererinew/RereriNewBonusRules.h"
#include "util/Draw.h"
#include "util/SoundEffectControl.h"

using namespace machine;
namespace act = engine::act;

namespace {

constexpr float kPulseSeconds = 0.1f;
constexpr float kPulseHold = 0.3f;
/// A label swells by a third of its size as it takes the new amount, and settles back.
constexpr float kPulseGrowth = 0.8f / 0.6f;

} // namespace

engine::Scene* BonusGameRereriNew::scene() {
    return bonusscene::load<BonusGameRereriNew>("VezurizBonusLayer", "BonusGameRereriNew");
}

void BonusGameRereriNew::bind(engine::LayoutBinder& layout) {
    BonusGame::bind(layout);
    layout.optionalMember("bonus_bet", m_bet);
    layout.optionalMember("bonus_multy", m_total);
    layout.optionalMember("bonus_win", m_winText);
    // The layout names the leaves with a trailing space.
    layout.member("yezi ", m_leaves);
}

void BonusGameRereriNew::onEnter() {
    sound().stopBackgroudMusic();
    sound().playBackgroudMusic("music_rererinew_bonus_bg.mp3");
    m_picksLeft = RereriNewBonusRules::kPicks;
    m_itemCount = RereriNewBonusRules::kPicks;
    m_itemLayout = "RereriNewReward.ccbi";
    // The cards multiply the whole bet.
    m_betPerLine = gameState().getTotalBetNum();
    BonusGame::onEnter();
    m_totalScale = m_total ? m_total->scale() : 1;
    m_winScale = m_winText ? m_winText->scale() : 1;
    scheduleOnce(&BonusGameRereriNew::openBoard, kCoverSeconds);
    sound().playEffectSound("sound_rererinew_bonus_yezi.mp3");
}

void BonusGameRereriNew::openBoard() {
    setAllSymbolCanTouch();
}

void BonusGameRereriNew::setBonusRewardScore() {
    // Which cards sway as they are dealt is look alone: drawn from the decoration's stream, so that the spins
    // after the game draw as they would have.
    engine::Random& look = engine::Random::decoration();
    for (std::size_t card = 0; card < m_items.size() && card < RereriNewBonusRules::kCards.size(); ++card) {
        m_items[card]->setLableSocre(RereriNewBonusRules::kCards[card]);
        if ((Draw::raw(look) & 1U) != 0) {
            m_items[card]->runAnimationByName("wait2");
        }
    }
}

void BonusGameRereriNew::updateLabelScore() {
    BonusGame::updateLabelScore();
    if (m_bet) {
        m_bet->setText(RereriNewBonusRules::shortAmount(static_cast<std::uint64_t>(m_betPerLine)));
    }
    if (m_winText) {
        m_winText->setText(RereriNewBonusRules::shortAmount(static_cast<std::uint64_t>(m_win)));
    }
}

void BonusGameRereriNew::touchRewardSymble(int score) {
    sound().playEffectMusic("sound_rererinew_bonus_touch.mp3");
    addSwallowLayer();
    // A 0 ends the game.
    m_picksLeft = score != 0 ? m_picksLeft - 1 : -1;
    m_multiplierTotal += score;
    // Owed as the game will pay it: a game that ends on a first zero still pays the bet.
    m_win = RereriNewBonusRules::win(m_multiplierTotal, m_betPerLine);
    keepWinSoFar();
    removeSwallowLayer();
    if (m_picksLeft <= 0) {
        addSwallowLayer();
        scheduleOnce(&BonusGameRereriNew::showOtherSymbol, kRevealAfter);
        return;
    }
    pulseLabel(m_total.get(), AmountText::changeNumToString(m_multiplierTotal));
    pulseLabel(m_winText.get(), RereriNewBonusRules::shortAmount(static_cast<std::uint64_t>(m_win)));
}

void BonusGameRereriNew::pulseLabel(engine::Label* label, const std::string& text) {
    if (!label) {
        return;
    }
    engine::WeakPtr<engine::Label> target = label;
    const float rest = label == m_total.get() ? m_totalScale : m_winScale;
    label->stopAllActions();
    label->setScale(rest);
    label->run(act::sequence(act::scaleTo(kPulseSeconds, rest * kPulseGrowth), act::call([target, text] {
                                 if (target) {
                                     target->setText(text);
                                 }
                             }),
                             act::delay(kPulseHold), act::scaleTo(kPulseSeconds, rest)));
}

void BonusGameRereriNew::showOtherSymbol() {
    removeSwallowLayer();
    for (BonusReward* item : m_items) {
        if (item->getCantouch()) {
            item->setCantouch(false);
            item->runAnimationByName(item->getScore() == 0 ? "actionframe4" : "actionframe2");
        }
    }
    scheduleOnce(&BonusGameRereriNew::showGameOver, 2);
}

void BonusGameRereriNew::addLastWinScore() {
    m_win = RereriNewBonusRules::win(m_multiplierTotal, m_betPerLine);
    BonusGame::addLastWinScore();
}
