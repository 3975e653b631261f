/*
 * Builds each moving reel's spin as one timed action sequence and ends the spin when the reels are
 * down. A spin starts with the whole-grid move on the first reel alone, or with a wait for the
 * screen's wild moves, or with the reels at once. Each sequence calls the landing code as its reel
 * arrives, and the last reel's also asks to end the spin. Once a quick stop has taken hold of a
 * reel, that request is ignored, and a scheduled check ends the spin when m_isDown holds every
 * reel.
 */
#include "machine/screen/reelrun/ReelRunner.h"
#include "machine/screen/ScreenRow.h"

#include "engine/actions/Actions.h"
#include "machine/freespins/RandomWildRestarts.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/SlotGameModeOne.h"
#include "machine/screen/reelrun/ReelLanding.h"
#include "machine/setpieces/SetPieceSteps.h"
#include "reels/ReelContext.h"
#include "reels/SlotReelLayer.h"

using namespace reels;

namespace {

// The tags of this class's actions, on the reels and on the controller.
constexpr int kRunAction = 9001;
// A tag of its own, so that a quick stop can wait on a reel while the reel's run goes on under the
// other tag.
constexpr int kQuickStopAction = 9002;

/// From the last bounce to the pay.
constexpr float kPayDelay = 0.1f;
// Used when the last reel is frozen, as its own sequence and the pay at its end are then gone.
constexpr float kFrozenPayDelay = 2;
// The fixed time and height serve both the hop at the start and the bounce at the landing.
constexpr float kFixedBounceTime = 0.2f;
constexpr float kFixedBounceHeight = 20;
/// Between the reels' starts after a wait.
constexpr float kDelayedStartStep = 0.05f;
/// The middle reels start together where a big symbol spans them, and the last one as much later again.
constexpr float kWideSymbolStartStep = 0.1f;

// How long the screen's moves before a spin take.
constexpr float kGridMoveSeconds = 1.0f;
constexpr float kOwnGridMoveSeconds = 0.5f;
constexpr float kSmallWildMoveSeconds = 1.8f;
// A big wild that stands once its step has been started is given this longer time, any other the
// shorter one below.
constexpr float kBigWildEntrySeconds = 4.0f;
constexpr float kBigWildStepSeconds = 1.2f;
constexpr float kBigWildWalkSeconds = 3.0f;
constexpr float kRandomWildSeconds = 2.0f;

// True while the outcome names a reel for the big wild and the spin is not already marked as
// moving it.
bool bigWildIsDueToMove() {
    return outcome().getFreeSpinChangeColNum() != kNoReel && !gameState().spin.movingBigWild;
}

} // namespace

void ReelRunner::start() {
    // Both resets must come before any reel starts: a flag left from the last spin would count a
    // reel as down too early, or make finishNormally ignore this spin's end.
    m_isDown.fill(false);
    m_anyReelQuickStopped = false;
    if (screenRow().wholeGridMove != ScreenRow::WholeGridMove::None &&
        !outcome().getVecValidSymbolInfo().empty()) {
        runWholeGridMove();
        return;
    }
    // The reels start from the scheduled call instead, so this branch must return or they would be
    // started twice.
    if (const std::optional<float> wait = playBeforeSpin()) {
        m_controller.scheduleOnce(this, &ReelRunner::SpinBtnEnProcDelay, *wait);
        return;
    }
    runReelWithIndex(0);
    for (int index = 1; index <= lastReel(); ++index) {
        // With five reels, reels 1 to 3 start after 0.1 s and reel 4 after 0.2 s, while reel 0 has
        // already started without a delay.
        if (reelRow().middleReelsStartTogether) {
            runFixedReel(index, kWideSymbolStartStep * (index == lastReel() ? 2 : 1));
        } else {
            runReelWithIndex(index);
        }
    }
}

// The first move that applies wins and sets the whole wait; an empty result means that the reels
// need not wait.
std::optional<float> ReelRunner::playBeforeSpin() {
    GameMainLayer& screen = m_controller.screen();
    if (const std::optional<float> wait = screenRow().movesWildsBeforeSpin ? playWildMoves() : std::nullopt) {
        return wait;
    }
    if (screenRow().walksBigWildInFreeSpins && bigWildIsDueToMove()) {
        setpieces::walkFreeSpinBigWild(screen);
        return kBigWildWalkSeconds;
    }
    if (inFreeSpinMode() && !outcome().getVecFreeSpinRandomWildPos().empty()) {
        screen.runLater(&RandomWildRestarts::playFreespinAutoRestarEffect);
        lineLogic().addAnimationOrEffectType(EFFECT_FREE_CHANGE_RANDOM_WILD);
        return kRandomWildSeconds;
    }
    return std::nullopt;
}

/// The small wilds move first, then the big one.
std::optional<float> ReelRunner::playWildMoves() {
    GameMainLayer& screen = m_controller.screen();
    float wait = 0;
    if (!gameState().findMatrixPosVecForKey(featureKey::kWildPos).empty()) {
        setpieces::flySmallWilds(screen);
        wait = kSmallWildMoveSeconds;
    }
    // The time so far is passed on as the big wild's delay. After small wilds it starts at 1.8 s,
    // and the reels wait 3.0 s in all for a step or 5.8 s for an entry.
    if (bigWildIsDueToMove()) {
        setpieces::stepBigWild(screen, wait);
        wait += setpieces::bigWildStands(screen) ? kBigWildEntrySeconds : kBigWildStepSeconds;
    }
    // Zero means that nothing moved, and playBeforeSpin then goes on to its other checks.
    return wait > 0 ? std::optional(wait) : std::nullopt;
}

/// The screen moves the kept symbols one reel on, and only the first reel spins.
void ReelRunner::runWholeGridMove() {
    const bool isShared = screenRow().wholeGridMove == ScreenRow::WholeGridMove::SetPiece;
    if (isShared) {
        setpieces::moveWholeGrid(m_controller.screen());
    } else {
        m_controller.screen().runMoveAllSymbolAnima();
    }
    SlotReelLayer* reel = m_controller.reel(0);
    const Bounces bounces = configuredBounces();
    const engine::Vec2 end{0, reel->getCurrActionSliderDistance()};
    reel->scheduleUpdate();
    // The leading delay covers the grid's move, so the first reel hops only when the kept symbols
    // have arrived. The sequence ends through finishNormally like that of an ordinary last reel,
    // since no other reel runs here.
    reel->run(act::sequence(act::delay(isShared ? kGridMoveSeconds : kOwnGridMoveSeconds),
                            act::jumpTo(bounces.hopTime, {}, bounces.hopHeight),
                            act::call(&ReelLanding::runFirstReelVoice),
                            act::call(&m_landing, &ReelLanding::runFirstReelFrame),
                            act::moveTo(reel->reelRunNormalTimeCalc(), end),
                            act::call([this] { m_landing.reelStopSoundEffect(0); }),
                            act::jumpTo(bounces.landingTime, end, -bounces.landingHeight),
                            act::call([this, isShared] {
                                isShared ? m_landing.removeReelEffect(0) : m_landing.removeFirstReelEffect();
                            }),
                            act::delay(kPayDelay), act::call(this, &ReelRunner::finishNormally)),
              kRunAction);
}

// Reel 0 starts at once with the configured bounces, the others follow 0.05 s apart with the fixed
// ones, so reel 4 starts after 0.2 s.
void ReelRunner::SpinBtnEnProcDelay() {
    runReelWithIndex(0);
    for (int index = 1; index <= lastReel(); ++index) {
        runFixedReel(index, kDelayedStartStep * static_cast<float>(index));
    }
}

ReelRunner::Bounces ReelRunner::configuredBounces() {
    const ReelMotion& motion = config().getReelMotion();
    return {motion.beginJumpTime, motion.beginJumpHeight, motion.downJumpTime, motion.downJumpHeight};
}

void ReelRunner::runReelWithIndex(int index) {
    run(index, configuredBounces(), config().getBeginRunReelIntervalTime() * static_cast<float>(index));
}

// The wait lies on the controller and not in the reel's sequence, so run() reads the spin's state
// and picks the landing call-back only when the wait is over.
void ReelRunner::runFixedReel(int index, float delay) {
    m_controller.after(delay, [this, index] {
        run(index, {kFixedBounceTime, kFixedBounceHeight, kFixedBounceTime, kFixedBounceHeight}, 0);
    });
}

void ReelRunner::run(int index, Bounces bounces, float delay) {
    const bool isLast = index == lastReel();
    // The middle reels lose the height of their bounces but keep the times, so they stay in step
    // with a normal reel's timing. The first and last reels bounce as usual.
    if (index > 0 && !isLast && !gameState().spin.reelStartFlag && reelRow().wideCoinSymbol) {
        bounces.hopHeight = 0;
        bounces.landingHeight = 0;
    }
    SlotReelLayer* reel = m_controller.reel(index);
    const engine::Vec2 end{0, reel->getCurrActionSliderDistance()};
    // The landing call-back is fetched while this list is built, not when the reel arrives, so
    // later changes of the anticipation state do not alter which one runs.
    std::vector<engine::Action> steps{
        act::delay(delay),
        act::jumpTo(bounces.hopTime, {}, bounces.hopHeight),
        act::moveTo(reel->reelRunNormalTimeCalc(), end),
        act::call([this, index, landed = m_landing.getReelActionVoiceCallBack(index)] {
            // Set before the landing calls and the bounce, so a quick stop of the other reels need
            // not wait for this reel to come to rest.
            m_isDown[static_cast<std::size_t>(index)] = true;
            landed();
            m_landing.reelStopSoundEffect(index);
        }),
        act::jumpTo(bounces.landingTime, end, -bounces.landingHeight),
        act::call([this, index] { m_landing.removeReelEffect(index); }),
    };
    // Only the last reel carries the end of the spin, which relies on it being the last to land in
    // a normal run.
    if (isLast) {
        steps.push_back(act::after(kPayDelay, act::call(this, &ReelRunner::finishNormally)));
        m_controller.m_stage = SPIN_STAGE_RUNNING;
    }
    reel->scheduleUpdate();
    reel->run(act::sequence(std::move(steps)), kRunAction);
}

void ReelRunner::stopReelAction(int index) {
    SlotReelLayer* reel = m_controller.reel(index);
    // This also drops the steps still to come, among them the one that marks the reel as down and,
    // on the last reel, the pay. Both are therefore made up for below.
    reel->stopAction(kRunAction);
    m_isDown[static_cast<std::size_t>(index)] = true;
    if (index == lastReel()) {
        reel->run(act::after(kFrozenPayDelay, act::call(this, &ReelRunner::finishNormally)), kRunAction);
    }
}

/// Once a reel has taken a quick stop, that ends the spin instead.
void ReelRunner::finishNormally() {
    if (!m_anyReelQuickStopped) {
        m_controller.ActionDoneCallBack();
    }
}

// ---- The quick stop.

void ReelRunner::requestQuickStop() {
    for (int index = 0; index <= lastReel(); ++index) {
        // The requests are spaced like the normal starts: with an interval of 0.2 s, reel 2 is
        // asked after 0.4 s.
        const float delay = config().getBeginRunReelIntervalTime() * static_cast<float>(index);
        m_controller.reel(index)->run(act::after(delay, [this, index] { reelQuicklyStop(index); }),
                                      kQuickStopAction);
    }
}

/// A reel that is too near its normal stop runs on to it.
void ReelRunner::reelQuicklyStop(int index) {
    SlotReelLayer* reel = m_controller.reel(index);
    if (!reel->getReelIsStop()) {
        return;
    }
    reel->setIsQuickStop(false);
    reel->stopQuickly();
    // From here on finishNormally does nothing, and the check scheduled below has to end the spin.
    m_anyReelQuickStopped = true;
    m_controller.schedule(this, &ReelRunner::landQuickStops);
}

void ReelRunner::landQuickStops(float dt) {
    const float step = config().getNormalMoveSpeed() * dt;
    for (int index = 0; index <= lastReel(); ++index) {
        SlotReelLayer* reel = m_controller.reel(index);
        // Positions fall as a reel runs, and a reel lands in the frame whose step would reach its
        // stop. With a stop at -1000 and a step of 20, a reel at -970 runs on, while one at -985
        // is set to -1000, so it never overshoots.
        if (!reel->getIsStopInRun() || reel->y() - step > reel->getStopDistance()) {
            continue;
        }
        reel->setIsQuickStop(true);
        reel->setRunStopState(false);
        // The normal run must go first, or it would keep moving the reel and later land it a
        // second time.
        reel->stopAction(kRunAction);
        reel->setPosition(0, reel->getStopDistance());
        reel->run(quickSotpReelAction(reel->getStopDistance()), kRunAction);
        m_isDown[static_cast<std::size_t>(index)] = true;
    }

    // Reels that landed by their normal run count too, so a spin with both kinds of landing still
    // ends here.
    if (std::ranges::count(m_isDown, true) == m_controller.reelCount()) {
        m_controller.unschedule(this, &ReelRunner::landQuickStops);
        const auto finish = [this] {
            m_controller.ActionDoneCallBack();
            // Stopping a run also drops its own removal of the reel's effects, so they are cleared
            // here for all reels together.
            m_landing.removeAllReelEffect();
        };
        m_controller.run(act::after(config().getQuickStopDownJumpTime(), finish), kRunAction);
    }
}

engine::Action ReelRunner::quickSotpReelAction(float stopY) {
    // In a lightning lock free spin the dip takes no time, though the end of the spin still waits
    // the configured time.
    const float seconds =
        gameState().getCurrIsLightningLockLevelFs() ? 0 : config().getQuickStopDownJumpTime();
    // The start and the target are the same point, so the negative height makes the reel dip below
    // its stop and come back.
    return act::eased(Ease::SineOut,
                      act::jumpTo(seconds, {0, stopY}, -config().getQuickStopDownJumpHeight()));
}

void ReelRunner::halt() {
    m_controller.unschedule(this, &ReelRunner::landQuickStops);
    m_controller.unschedule(this, &ReelRunner::SpinBtnEnProcDelay);
    // The controller's action is the delayed end of a quick stop; left running, it would still
    // call ActionDoneCallBack.
    m_controller.stopAction(kRunAction);
    for (SlotReelLayer* reel : m_controller.getSlotReelLayer()) {
        reel->stopAction(kRunAction);
        reel->stopAction(kQuickStopAction);
        reel->setRunStopState(false);
    }
}
