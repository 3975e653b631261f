/*
 * Shows a bonus win counting up and then offers two answers: a wheel to enlarge it, or closing.
 * create() settles the win before loading the popup, while createForPaidWin() skips that and marks
 * the popup, so that the wheel learns of it too. The layout's Grow_Num callback starts the count,
 * and the buttons stay hidden until the count is done. Either answer first locks the menu and
 * tells whoever registered through onAnswered.
 */
#include "machine/freespins/BonusGameOver.h"

#include "dialogs/CustomerLayer.h"
#include "dialogs/NodeSetters.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "machine/MachineLook.h"
#include "machine/MachineServices.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/results/ResultSteps.h"
#include "machine/wins/BigWinEnhance.h"
#include "net/UserBehaviorAnalyze.h"
#include "rewards/Privileges.h"
#include "util/BaseUtil.h"

using namespace machine;

namespace {

constexpr int kCountSteps = 20;

} // namespace

BonusGameOver* BonusGameOver::create(engine::Node* /*owner*/) {
    // Inside a free-spin round the win has joined the round's, whose result pays it: paid here too, it was
    // paid twice.
    const std::int64_t win = gameState().bonus.bonusGameWin;
    // Both calls come before load(), so the win is settled even if the layout fails to load.
    ResultSteps::payJoinedWin(win);
    ResultSteps::feedOddsPool(win);
    return load();
}

BonusGameOver* BonusGameOver::createForPaidWin() {
    BonusGameOver* popup = load();
    if (popup) {
        popup->m_paidAhead = true;
        // The spin's shield is still up, and would keep every touch from it.
        CustomerLayer::giveNextPriority(popup);
        CustomerLayer::giveNextPriority(popup->m_menu);
    }
    return popup;
}

BonusGameOver* BonusGameOver::load() {
    // Both ways of creating the popup pass through here, so each win shown is reported once.
    gameState().getUserBehaviorAnalyze()->sendSpinInfo(gameState().bonus.bonusGameWin, "bonus",
                                                       BaseUtil::getRandomKeyByTime());
    return engine::loadLayoutAs<BonusGameOver>("BonusGameOver", "Orchard_BonusGameOver");
}

void BonusGameOver::bind(engine::LayoutBinder& layout) {
    layout.member("lab_node", m_labelNode);
    layout.member("coin_particle", m_coinParticle);
    layout.member("menu", m_menu);
    layout.member("menuNode", m_menuNode);
    layout.member("spr_multi", m_multiplierSprite);
    layout.member("lab_wheelnum", m_wheelCountLabel);
    layout.optionalMember("machine_look", m_look);
    layout.optionalMember("machine_face", m_face);
    layout.callback("buttonenhance", this, &BonusGameOver::buttonEnhance);
    layout.callback("buttonclose", this, &BonusGameOver::buttonClose);
    layout.callback("Grow_Num", this, &BonusGameOver::animationCallBack);
}

void BonusGameOver::onNodeLoaded() {
    dressInMachineLook(m_look, kPopupLook);
    dressInMachineLook(m_face, kPopupFace);
    m_win = gameState().bonus.bonusGameWin;
    m_winLabel = ResultSteps::addWinLabel(m_labelNode, m_win);
    ResultSteps::celebrate(m_coinParticle);
    showIf(m_menuNode, false);

    const int wheels = Privileges::multiplierWheels();
    ResultSteps::showAmount(m_wheelCountLabel, wheels);
    showIf(m_multiplierSprite, wheels != 0);
    enableTouches(0);
}

void BonusGameOver::animationCallBack() {
    // A win of 1,000,000 climbs in steps of 50,000. The division drops any remainder, so the full
    // win is passed separately as the end value.
    m_countUp.start({.to = m_win,
                     .step = m_win / kCountSteps,
                     .interval = ResultSteps::kCountInterval,
                     .show = [this](std::int64_t shown) { growNum(shown); },
                     .done = [this] { showIf(m_menuNode, true); }});
}

void BonusGameOver::growNum(std::int64_t shown) {
    sound().playEffectMusic(ResultSteps::kCountSound);
    ResultSteps::showAmount(m_winLabel, shown);
}

bool BonusGameOver::onTouchBegan(const engine::Touch&) {
    // A touch cuts the count short for a player who does not want to wait.
    m_countUp.finish();
    return true;
}

void BonusGameOver::buttonEnhance() {
    playClickSound();
    lockButtons();
    // Must come before removeFromParent(), because the wheel is opened on this popup's parent.
    BigWinEnhance* wheel = BigWinEnhance::open(parent(), parent(), NODE_ROULETTE_TYPE::BonusGame,
                                               gameState().bonus.bonusGameWin);
    // Without this the wheel would not know that the win itself has been paid already.
    if (wheel && m_paidAhead) {
        wheel->setWinPaidAhead();
    }
    removeFromParent();
}

void BonusGameOver::buttonClose() {
    lockButtons();
    // Posted before the closing timeline, so the game goes on without waiting for it. The lock
    // above has already run the answer handler, which lets an owner cancel its own timer first.
    engine::post(FeatureMessage::kBonusOver);
    disappear();
}

void BonusGameOver::lockButtons() {
    // Disabled before the handler runs, so a second press cannot answer again.
    m_menu->setEnabled(false);
    if (m_onAnswered) {
        m_onAnswered();
    }
}

void BonusGameOver::disappear() {
    // The popup has to stay in the scene until the timeline has played, so its removal hangs on
    // the end.
    onTimelineEnd([this] { removeFromParent(); });
    playTimeline("disappear");
}
