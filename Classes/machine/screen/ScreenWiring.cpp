/*
 * Brings the machine screen on stage and takes it off again. Entry starts the button timer,
 * registers the observers and chooses the music, then looks at the screen that play came from, so
 * that a return from a bonus game books its win and goes on with the effects. The extras are built
 * at the first entry alone, while timer and observers are set up at each entry and dropped at each
 * exit. Clearing unplayed spins is a separate static step that touches shared state only.
 */
#include "machine/screen/ScreenWiring.h"
#include "machine/screen/ScreenRow.h"

#include "dialogs/CoverLayer.h"
#include "dialogs/OptionsLayer.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusCollection.h"
#include "machine/freespins/BonusHandOff.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/FreeSpinRepeat.h"
#include "machine/screen/BalanceDisplay.h"
#include "machine/screen/BetSelector.h"
#include "machine/screen/MachineExit.h"
#include "machine/screen/ScreenControls.h"
#include "machine/screen/ScreenHooks.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/ScreenMeters.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SpinFlow.h"
#include "machine/screen/SpinSettlement.h"
#include "machine/screen/events/EventHooks.h"
#include "machine/wins/WinCelebrations.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SlotReelLayer.h"
#include "util/JniGameForAndroidNS.h"

using namespace machine;

namespace {

// The lobby's guide step at which showGuide lays the cover layer over the screen.
constexpr int kSpinGuideStep = 1;
constexpr int kBehindTheReels = -2;

} // namespace

// Runs again after a bonus game, so whatever must happen once belongs in addExtras. The observers
// are registered before the music, the extras and the bonus return, so that a message posted by
// these finds its listener.
void ScreenWiring::onEnter() {
    m_screen.runEvery(&SpinFlow::updateBtnTime);
    observeMessages();
    m_screen.updateFSOverAddCoin();

    sound().stopBackgroudMusic();
    reelConfig().setCurrGoScreen(TAG_SCREEN_TYPE::Machine);
    if (!screenRow().startsOwnMusic) {
        playMachineMusic();
    }
    // The exchange hands back the old flag and sets it in one step: false at the first entry, true
    // at later ones.
    if (!std::exchange(m_hasExtras, true)) {
        addExtras();
    }
    m_screen.events().onEnter();

    if (reelConfig().getBeforeGoScreen() == TAG_SCREEN_TYPE::BonusGame) {
        returnFromBonusGame();
    } else if (reelConfig().getBeforeGoScreen() == TAG_SCREEN_TYPE::Lobby) {
        m_screen.events().onArrivalFromLobby();
    }

    JniGameForAndroidNS::sendFirebaseEnterLevel("enter_level", levelKey());
    showGuide();
    gameState().machine.visited = true;
    // Ends at the first index without a reel layer, so no reel count is needed here.
    for (int reel = 0; m_screen.reelLayer(reel); ++reel) {
        m_screen.reelLayer(reel)->setShowBottomSymbolType(
            {SYMBOL_SCORE_5, SYMBOL_SCORE_4, SYMBOL_SCORE_3, SYMBOL_SCORE_2, SYMBOL_SCORE_1});
    }
    layOverReels();
}

void ScreenWiring::layOverReels() {
    const ScreenRow& row = screenRow();
    if (row.reelClipAtEntry) {
        m_screen.createClipNpc();
    }
    // Fetched after createClipNpc has had its turn. The row's depth is tested for presence, not
    // value, so a depth of 0 is applied too.
    if (engine::Node* npc = m_screen.getNpcLayer(); npc && row.npcLayerDepth) {
        npc->setZOrder(*row.npcLayerDepth);
    }
}

// Has to run at each entry, because onExit removes the whole set with unobserveAll.
void ScreenWiring::observeMessages() {
    m_screen.listen(ScreenMessage::kSpinPressed, &GameMainLayer::normalSpinBtnCall);
    m_screen.listen(ScreenMessage::kStartAutoSpinTimer, &SpinFlow::autoSpinStarGenerator);
    m_screen.listen(ScreenMessage::kStopAutoSpinTimer, &SpinFlow::overAutoSpinGenerator);
    m_screen.listen(ScreenMessage::kLowerTheBet, &BetSelector::lowerTheBet);
    m_screen.listen(ScreenMessage::kBalanceGained, &BalanceDisplay::updateCoin);
    m_screen.listen(OptionsLayer::kMsgOpenSettings, &ScreenControls::addOptionSettingLayer);

    m_screen.listen(FeatureMessage::kBonusOver, &BonusHandOff::removeBonusWinAnima);
    m_screen.listen("msg_big_mega_win_after_rate", &WinCelebrations::bigmegaWinAfterRate);
    m_screen.listen(JniGameForAndroidNS::kMsgVideoReward, &WinCelebrations::gameLayerVideoReward);
    m_screen.listen("repeat_FS_spin", &FreeSpinRepeat::repeatInitFreeSpinTime);
    m_screen.listen(purchaseNotification(BuyKind::StoreOverScreen), &FreeSpinRepeat::alredyBuyRepeatFs);
    m_screen.listen(purchaseNotification(BuyKind::TournamentNoRank), &FreeSpinRepeat::updateNoRankBuySuccess);

    m_screen.listen("tour_leave_game", &MachineExit::backMainLayer);
    m_screen.listen("newworld_leave", &MachineExit::checkGameLayerData);
    m_screen.listen("vip_enter_tip_leave", &MachineExit::checkGameLayerData);
    // The same row flag makes addExtras build the meter, so these two are heard only where there
    // is one.
    if (screenRow().bonusCollectMeter) {
        m_screen.listen(FeatureMessage::kStayWithCollected, &MachineExit::closeBonusCollectLeaveLayer);
        m_screen.listen("RazeLeaveScene", &MachineExit::leaveLayerNote);
    }
}

void ScreenWiring::addExtras() {
    m_screen.part<ScreenMeters>().addCascadeBar();
    if (engine::Node* background = m_screen.nodes().m_nodeBackground;
        background && screenRow().backgroundBehindReels) {
        background->setZOrder(kBehindTheReels);
    }
    if (screenRow().bonusCollectMeter) {
        m_screen.part<BonusCollection>().addMeter();
    }
    if (screenRow().drawsFreeSpinSymbolType) {
        ProbabilityCtrl::SharedProbaInfo()->randomFreespinSelectType();
    }
    // Last, so that a machine's own hook finds the cascade bar and the meter already added.
    ScreenHooks::shared().enterFirst(m_screen);
}

void ScreenWiring::returnFromBonusGame() {
    // Called here whatever startsOwnMusic says, which onEnter's own call depends on.
    playMachineMusic();
    m_screen.settlement().bookBonusWin(gameState().bonus.bonusGameWin);
    // The bonus game's win joined the tournament's score in the spin's batch of statements; saved now, it is
    // kept by a game that closes before another spin would save it.
    m_screen.saveUpdateSqlToDB();
    // Read before showNewAllEffect, so the sound depends on what was pending at the return: with 0
    // effects it plays, with 1 or more it does not.
    const bool wasLastEffect = lineLogic().getEffectTypeSize() == 0;
    m_screen.showNewAllEffect();
    if (wasLastEffect) {
        sound().playEffectMusic("Orchard_sound_daily_reward.mp3");
    }
}

void ScreenWiring::showGuide() {
    settings().setBool("new_user_guide", true);
    settings().flush();
    if (!settings().getBool(CoverLayer::kGuideFinishedKey) && gameState().lobby.guideStep == kSpinGuideStep) {
        m_screen.part<ScreenControls>().addCoverLayer();
    }
}

// Leaves spin counts and spin mode alone, since a bonus game also takes the screen off stage and
// play goes on afterwards.
void ScreenWiring::onExit() {
    sound().stopBackgroudMusic();
    m_screen.cancel(&BalanceDisplay::addCoinAnima);
    m_screen.cancel(&SpinFlow::updateBtnTime);
    m_screen.unobserveAll();
    gameState().spin.bigSymbolShown = false;
    sound().setBackMusicVolume(1);
    m_screen.part<MachineExit>().releaseLeftMachineFiles();
}

void ScreenWiring::endUnplayedSpins() {
    gameState().respin.rewardSpinNum = 0;
    ProbabilityCtrl::SharedProbaInfo()->setRewardAutoSpinState(false);
    // Count and flag are separate: the spin button reads the flag to choose what to show and the
    // count to choose the number, so both are cleared.
    lineLogic().setFreeSpinConut(0);
    gameState().freeSpin.isInFreeSpin = false;
    gameState().setCurrSpinMode(SPIN_MODE::Normal);
}
