/*
 * Runs one step of a cascade: the winning symbols burst while whichever bar the screen has follows
 * the count. A reward from the bar is stored first and granted later, when its own effect plays.
 * The multiplier bar is preferred to the cascade bar wherever both could answer.
 */
#include "machine/setpieces/symbols/CascadePiece.h"
#include "machine/screen/ScreenRow.h"

#include "machine/screen/ScreenMeters.h"
#include "machine/screen/SlotGameModeTwo.h"
#include "machine/screen/progress/CandyProgressNode.h"
#include "machine/screen/progress/DownModeProgressNode.h"
#include "machine/setpieces/PieceContext.h"
#include "machine/wins/LineDisplay.h"

using namespace machine;

void CascadePiece::playDownModeExplosionEffect() {
    constexpr float kBurstSeconds = 1;
    m_screen.lines().dropModeDisplayLine();
    const ScreenMeters& meters = m_screen.part<ScreenMeters>();
    if (screenRow().cascadeBar && meters.multiplierBar()) {
        // The bar, the coins and the badge wait out the burst, while the symbols below are
        // destroyed at once.
        m_screen.runLater(&CascadePiece::updateDownModeProgress, kBurstSeconds);
        m_screen.runLater(&GameMainLayer::updataShowCoin, kBurstSeconds);
        // Asked now, before the delayed update of the bar has run.
        if (meters.multiplierBar()->getaddRase()) {
            m_screen.runLater(&CascadePiece::addCandyShowRase, kBurstSeconds);
        }
    } else if (screenRow().cascadeBar && meters.cascadeBar()) {
        meters.cascadeBar()->showProgressEffect();
    }
    // Without a cascade mode nothing else would move the effects on, so the queue is continued
    // here.
    if (SlotGameModeTwo* cascade = m_screen.gameModeTwo()) {
        cascade->destroySymbolOnLine();
    } else {
        continueQueue();
    }
}

void CascadePiece::updateDownModeProgress() {
    const ScreenMeters& meters = m_screen.part<ScreenMeters>();
    if (meters.multiplierBar()) {
        // Visibility matters only to the multiplier bar; the cascade bar is updated regardless.
        if (gameState().getCandyProgressVisible()) {
            meters.multiplierBar()->updateTimes();
        }
    } else if (meters.cascadeBar()) {
        meters.cascadeBar()->updateProgressNode();
    }
}

void CascadePiece::addCandyShowRase() {
    constexpr float kTiny = 0.1f;
    constexpr float kFull = 1.5f;
    constexpr float kOvershoot = 1.8f;
    if (engine::Node* layer = m_screen.getNpcLayer()) {
        auto* badge = layer->add<engine::Sprite>(
            fmt::format("Candy_timesx{}.png", gameState().getCandyProgressTimer()));
        badge->setScale(kTiny);
        // The badge pops past its full size and settles, holds for 0.8 seconds, swells and
        // shrinks, then removes itself: 1.6 seconds in all.
        badge->run(act::sequence(act::scaleTo(0.3f, kOvershoot), act::scaleTo(0.1f, kFull), act::delay(0.8f),
                                 act::scaleTo(0.2f, kOvershoot), act::scaleTo(0.2f, kTiny),
                                 act::removeSelf()));
    }
}

void CascadePiece::setDownModeProgressReward(int freeSpins) {
    lineLogic().addAnimationOrEffectType(EFFECT_PROGRESS_MODE_REWARD_ANIMA);
    // Kept until grantProgressModeFreeSpins() reads it, so the reward must be set before its
    // effect plays.
    m_pendingReward = freeSpins;
}

void CascadePiece::playProgressModeFreeSpin() {
    if (DownModeProgressNode* bar = m_screen.part<ScreenMeters>().cascadeBar()) {
        bar->rewardFreeSpinAnima();
    }
    // The grant does not depend on the bar: without one, only the picture is lost.
    grantProgressModeFreeSpins();
    continueQueue(2);
}

void CascadePiece::grantProgressModeFreeSpins() {
    lineLogic().addNewEffectToCurrSpinEffect(EFFECT_PROGRESS_MODE_FREE_SPIN);
    lineLogic().addDownModeProgFreespinNum(m_pendingReward);
}
