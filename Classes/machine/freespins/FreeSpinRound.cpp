/*
 * Leads the machine into a round of free spins, starts the spins one by one and ends the round
 * when none is left. The way in books the won spins, shows a banner and reaches
 * `initFreeSpinTime`, which sets `generatorFreeSpin` going as a repeated check. Whenever the gates
 * are open, that check arms `freeSpinAction`, which spins and counts down, except on machines that
 * count hits through `subFreespinHit`. The last spin queues EFFECT_FREE_SPIN_OVER, whose handler
 * restores the reels and shows the result. `endIfNothingFollows` is the fallback for a round whose
 * end never came.
 */
#include "machine/freespins/FreeSpinRound.h"
#include "machine/freespins/FreeSpinRow.h"
#include "machine/screen/ScreenRow.h"

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "machine/freespins/FreeSpinStage.h"
#include "machine/freespins/choices/SelectLayer.h"
#include "machine/freespins/results/FreespinOver.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/ScreenControls.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/events/EventHooks.h"
#include "machine/screen/events/TournamentPanel.h"
#include "machine/setpieces/bigwilds/WalkingBigWildPiece.h"
#include "machine/setpieces/symbols/ChangedSymbolPiece.h"
#include "machine/setpieces/symbols/RotaryPiece.h"

using namespace machine;

namespace {

constexpr float kLateBannerDelay = 3.5f;
constexpr float kShortPause = 0.1f;
constexpr float kSmallWildPause = 4;
constexpr float kCleanUpDelay = 0.1f;
constexpr int kMiddleReel = 2;

// One picture dresses every reel, so each keeps the size that the screen's layout gave it: on a grid of
// reels of several heights the taller picture would otherwise stand over the caps beside the shorter reels.
void reload(engine::Sprite& reel, const std::string& picture) {
    reel.setTexture(picture);
    // Colour and opacity are reset as well, because a tint left by `dressReels` would show on the
    // new picture.
    reel.setColor(engine::kWhite);
    reel.setOpacity(engine::kOpaque);
    reel.setAnchor({0, 0});
}

void showResult(engine::Node* popup) {
    rootLayer().addChild(popup, 0, RootTag::kFreeSpinResult);
}

} // namespace

// ---- The way in.

void FreeSpinRound::playFreeSpinEffect() {
    // Booked before the count is read, and `roundCount` is stored only for a new round. Ten spins
    // with five more won on the way leave it at 10, which is the number a repeat uses.
    lineLogic().addFreeSpinCount();
    if (!isFreeSpinning()) {
        gameState().freeSpin.roundCount = lineLogic().getFreeSpinCount();
    }
    if (freeSpinRow().lateFreeSpinBanner) {
        m_screen.runLater(&GameMainLayer::showFreeSpinLayer, kLateBannerDelay);
    } else {
        m_screen.showFreeSpinLayer();
    }
    EventHooks::countQuestTask("FreeSpin");
}

void FreeSpinRound::showSelectLayer() {
    if (SelectLayer* choice = SelectLayer::create(&m_screen)) {
        rootLayer().addChild(choice, 0, RootTag::kPrompt);
        choice->playTimeline("Default Timeline");
    } else {
        // No layer means no choice to wait for, so the queue has to be moved on here.
        m_screen.showNewAllEffect();
    }
}

void FreeSpinRound::showFreeSpinLayer() {
    if (FreeSpinLayer* banner = FreeSpinLayer::create()) {
        rootLayer().addChild(banner, RootTag::kFeatureBannerZOrder, RootTag::kFeatureBanner);
        banner->onTimelineEnd([this] { initFreeSpinTime(); });
    } else {
        // The timeline's end normally enters the round; without a banner it is entered directly.
        initFreeSpinTime();
    }
}

void FreeSpinRound::initFreeSpinTime() {
    endAutoSpin();
    engine::post(ScreenMessage::kShowFreeSpins);
    dressReels(true);
    m_screen.runEvery(&FreeSpinRound::generatorFreeSpin, kTick);
    // Spins are to come again, so a last spin noted earlier must no longer let
    // `endIfNothingFollows` end the round.
    m_lastSpinDrawn = false;
    m_screen.addShieldLayer();
    // Has to be asked before the mode is set to Free below; after that a new round looks the same
    // as added spins.
    if (!isFreeSpinning()) {
        // The settlement marks the first spin to come too, but cannot know of spins that a cascade or a
        // choice grants after it.
        m_entryWin.enter();
        m_screen.setFsEffectChange();
    }
    gameState().setCurrSpinMode(SPIN_MODE::Free);
    // Spins won on the last one keep the round going.
    lineLogic().removeAnimationOrEffectType(EFFECT_FREE_SPIN_OVER);
    m_screen.showNewAllEffect();
}

void FreeSpinRound::dressReels(bool forFreeSpins) {
    m_screen.part<FreeSpinStage>().light(forFreeSpins);
    // `reloadsReelsAfterFreeSpins` counts only on the way out. A machine with that flag alone may
    // tint its reels for the round and then load the plain pictures, which also clears the tint.
    const bool swapsPictures =
        freeSpinRow().freeSpinReelPictures || (!forFreeSpins && freeSpinRow().reloadsReelsAfterFreeSpins);
    for (int index = 0; index < reelConfig().getReelColumnNum(); ++index) {
        engine::Sprite* reel = m_screen.reelUnit(index);
        if (!reel) {
            continue;
        }
        if (swapsPictures) {
            // For a level key "X" this loads freespin_reel_X.jpg on the way in and reel_X.jpg on
            // the way out.
            reload(*reel, fmt::format("{}reel_{}.jpg", forFreeSpins ? "freespin_" : "", levelKey()));
        } else if (!freeSpinRow().freeSpinMiddleReelPicture) {
            reel->setColor(forFreeSpins ? gameState().getCurrLevelFreeSpinReelColor() : engine::Color{});
        } else if (index == kMiddleReel) {
            // Only the third reel changes on such a machine, and the others keep picture and
            // colour. A null picture for either direction leaves this reel alone too.
            const FreeSpinRow& row = freeSpinRow();
            if (const char* picture = forFreeSpins ? row.freeSpinMiddleReelPicture : row.middleReelPicture) {
                reload(*reel, picture);
            }
        }
    }
}

// ---- The spins.

void FreeSpinRound::generatorFreeSpin() {
    SpinState& spin = m_screen.spinState();
    // Returns without cancelling, so the next tick asks again and the round resumes by itself once
    // the hindrance is gone.
    if (spin.m_bRewardSpinMode || spin.m_bAutoRestarCtrlLine || TournamentPanel::newsStandsOverReels()) {
        return;
    }
    if (spin.m_bMoveAllSymbolPending) {
        // The shift's own timer starts this one again.
        m_screen.cancel(&FreeSpinRound::generatorFreeSpin);
    } else if (isFreeSpinning() && spin.areGatesOpen()) {
        // Closed at once, so that the ticks during the pause find the gates shut and do not arm a
        // second spin.
        spin.closeGates();
        spin.m_bIsFreeSpinGeneratorBegan = true;
        // A finger lifted before the pause is over starts the free spin at once.
        m_screen.part<ScreenControls>().returnShieldTouchToButton();
        m_screen.runLater(&FreeSpinRound::freeSpinAction, pauseBeforeSpin());
    }
}

float FreeSpinRound::pauseBeforeSpin() {
    // The flag buys one long pause: reading it clears it, so the spin after that waits the usual
    // time. Machines that do not wait for small wilds never read or clear it.
    if (freeSpinRow().waitsForSmallWilds && std::exchange(m_bSmallWildDelay, false)) {
        return kSmallWildPause;
    }
    return freeSpinRow().noPauseBetweenFreeSpins ? kShortPause : kPauseBetweenSpins;
}

bool FreeSpinRound::getIsFreeSpinGeneratorBegan() const {
    return m_screen.spinState().m_bIsFreeSpinGeneratorBegan;
}

void FreeSpinRound::freeSpinAction() {
    if (TournamentPanel::newsStandsOverReels()) {
        // Armed before the news came: the spin stays armed until it has gone.
        m_screen.runLater(&FreeSpinRound::freeSpinAction, kTick);
        return;
    }
    // Either clean-up runs a tenth of a second later, when `SpinBtnEnProc` below has already been
    // called.
    switch (freeSpinRow().freeSpinCleanUp) {
    case FreeSpinRow::FreeSpinCleanUp::ChangedSymbols:
        m_screen.runLater(&ChangedSymbolPiece::clearNotNeedFixSymbol, kCleanUpDelay);
        break;
    case FreeSpinRow::FreeSpinCleanUp::Rotaries:
        m_screen.runLater(&RotaryPiece::removeAllRotary, kCleanUpDelay);
        break;
    case FreeSpinRow::FreeSpinCleanUp::None:
        break;
    }
    SpinState& spin = m_screen.spinState();
    // The spin is no longer waiting but under way; while this flag is set, `endIfNothingFollows`
    // holds back.
    spin.m_bIsFreeSpinGeneratorBegan = false;
    spin.m_bTestModeSpin = spin.m_bTestModeFreeSpin = true;
    m_entryWin.open(m_screen.visitStats());

    m_screen.SpinBtnEnProc();
    if (screenRow().freeSpinsCountHits) {
        // Only its winning spins count, so the others are hurried along.
        m_screen.SpinBtnEnProc();
        // No spin is taken off the count here; `spendFreeHit` does the counting on these machines.
        return;
    }
    // A last spin takes the count from 1 to 0. With five next free spins waiting the round still
    // goes on; with none, `stopIfUsedUp` stops the timer and the over effect is queued.
    lineLogic().subOnceFreeSpinCount();
    engine::post(ScreenMessage::kShowFreeSpins);
    if (stopIfUsedUp()) {
        lineLogic().addAnimationOrEffectType(EFFECT_FREE_SPIN_OVER);
    }
}

// For coins paid between entering the round and its first spin, which is when `freeSpinAction`
// opens the entry win.
void FreeSpinRound::notePaidBeforeFirstSpin(std::int64_t coins) {
    m_entryWin.addPaid(coins);
}

bool FreeSpinRound::stopIfUsedUp() {
    const bool usedUp =
        isFreeSpinning() && lineLogic().getFreeSpinCount() == 0 && lineLogic().getNextFreeTimes() == 0;
    if (usedUp) {
        m_screen.cancel(&FreeSpinRound::generatorFreeSpin);
        // Lets `endIfNothingFollows` act if the queued end should get lost.
        m_lastSpinDrawn = true;
    }
    return usedUp;
}

bool FreeSpinRound::spendFreeHit() {
    // From 3 to 2 the round simply goes on. From 1 to 0 the spin count is zeroed too, as
    // `stopIfUsedUp` looks at that count and not at the hits; next free spins still waiting keep
    // the round alive.
    const int left = --gameState().freeSpin.freeHitsLeft;
    engine::post(ScreenMessage::kShowFreeSpins);
    if (left != 0) {
        return false;
    }
    lineLogic().setFreeSpinConut(0);
    return stopIfUsedUp();
}

// The over effect is queued before the queue is moved on, so the same run can play it. The queue
// goes on in either case.
void FreeSpinRound::subFreespinHit() {
    if (spendFreeHit()) {
        lineLogic().addNewEffectToCurrSpinEffect(EFFECT_FREE_SPIN_OVER);
    }
    m_screen.showNewAllEffect();
}

// ---- The way out.

bool FreeSpinRound::endIfNothingFollows() {
    // Ends the round only when every other way on is ruled out: the last spin is drawn, no other
    // mode holds the reels, no spin is armed, left or waiting, and the timer is stopped. If one of
    // these fails, the round can still move by itself and false is returned.
    const SpinState& spin = m_screen.spinState();
    const bool heldByAnother =
        spin.m_bRewardSpinMode || spin.m_bAutoRestarCtrlLine || spin.m_bMoveAllSymbolPending;
    if (!m_lastSpinDrawn || !isFreeSpinning() || heldByAnother || spin.m_bIsFreeSpinGeneratorBegan ||
        lineLogic().getFreeSpinCount() > 0 || lineLogic().getNextFreeTimes() != 0 ||
        m_screen.isScheduled(this, &FreeSpinRound::generatorFreeSpin)) {
        return false;
    }
    // The ordinary end is queued by `freeSpinAction` or `subFreespinHit`, so reaching this point
    // is worth a line in the log.
    engine::log::warning("{}'s free spins have no spin left and no end to come: the round ends", levelKey());
    lineLogic().addNewEffectToCurrSpinEffect(EFFECT_FREE_SPIN_OVER);
    m_screen.showNewAllEffect();
    return true;
}

void FreeSpinRound::playFreeSpinOverEffect() {
    FreeSpinFields& round = gameState().freeSpin;
    // Cleared first, so that `endIfNothingFollows` cannot queue a second end while the result is
    // on show.
    m_lastSpinDrawn = false;
    resetFreeSpinBack();
    round.roundEnded = true;
    if (round.repeatRunning) {
        showResult(FreespinOver::create(&m_screen, FreespinOver::Kind::Repeat));
    } else {
        m_screen.addFreeSpinOverEffect();
    }
    // The counterpart of `addShieldLayer` in `initFreeSpinTime`; the shield goes once the result
    // has been put up.
    m_screen.removeShieldLayer();

    if (freeSpinRow().clearsMovingBigWildAfterFreeSpins) {
        gameState().spin.movingBigWild = false;
        m_screen.runLater(&WalkingBigWildPiece::clearFirstReelBigWild);
    }
    if (screenRow().freeSpinsCountHits && round.freeHitsLeft == 0) {
        engine::post(ScreenMessage::kShowFreeSpins);
    }
    if (freeSpinRow().hidesUnitsAfterFreeSpins) {
        m_screen.hideUnitAndReset();
    }
}

// Takes back the reel look that `initFreeSpinTime` put on, and silences the round's music before
// the result appears.
void FreeSpinRound::resetFreeSpinBack() {
    sound().stopBackgroudMusic();
    dressReels(false);
}

void FreeSpinRound::addFreeSpinOverEffect() {
    // The flag can only be switched on here: a result already marked as themed stays so when the
    // row says false. It is set before the popup is created, so the popup can rely on it.
    gameState().freeSpin.themedResult |= freeSpinRow().noFreeSpinRepeat;
    showResult(RewardFreespinOver::create(&m_screen));
}

void FreeSpinRound::clearFreespinWinDouble() {
    constexpr int kDoubleWinTag = 1455;
    m_screen.removeChildByTag(kDoubleWinTag);
}
