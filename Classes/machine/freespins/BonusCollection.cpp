/*
 * Runs two timed chains on the machine screen, and each schedules showNewAllEffect at its end so
 * that the effect queue moves on. Collecting looks up the cells, sends a trail from each and
 * raises the meter as the trails land. Paying out counts the meter down, opens the payout popup
 * and empties the meter. Both chains run to their end even without a meter, since the queue waits
 * on them.
 */
#include "machine/freespins/BonusCollection.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Particles.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusCollectLayer.h"
#include "machine/freespins/BonusGameOver.h"
#include "machine/screen/ReelGeometry.h"
#include "machine/screen/ScreenNodes.h"
#include "reels/SlotReelLayer.h"

using namespace machine;

namespace {

constexpr float kFlightSeconds = 1;
constexpr float kTrailSeconds = 1.5f;
constexpr float kRestSeconds = 1;
constexpr float kCountdownDelay = 0.5f;
constexpr float kCountdownInterval = 0.08f;
constexpr float kPayoutSeconds = 5;
constexpr int kPayoutTag = 1234;

} // namespace

void BonusCollection::addMeter() {
    if (engine::Node* holder = m_screen.nodes().m_payline) {
        m_bonusCollectLayer = BonusCollectLayer::create();
        holder->addChild(m_bonusCollectLayer);
    }
}

// ---- Collecting.

void BonusCollection::getBonusCollectCoinInfo() {
    m_cells = gameState().findMatrixPosVecForKey("collectBonus");
    m_screen.runLater(&BonusCollection::playBonusCollectAnima);
}

void BonusCollection::playBonusCollectAnima() {
    // A cell's y picks the reel and its x the place on that reel.
    for (const MatrixPos& cell : m_cells) {
        if (SlotReelLayer* reel = m_screen.reelLayer(cell.y)) {
            flyToMeter(cell);
            reel->playBonusAnima(cell.x);
        }
    }
    if (!m_cells.empty()) {
        sound().playEffectMusic(themeName() + "_collect_bonus.mp3");
    }
    // Waits for the flight, so the number rises as the trails arrive. With no cells the chain
    // still goes on.
    m_screen.runLater(&BonusCollection::clearCollectParticle, kFlightSeconds);
}

void BonusCollection::flyToMeter(const MatrixPos& cell) {
    if (!m_bonusCollectLayer) {
        return;
    }
    const engine::Vec2 start = m_screen.geometry().cellCenterIn(&m_screen, cell.x, cell.y);
    const engine::Vec2 target = m_bonusCollectLayer->numberLabel()->positionIn(&m_screen);
    // A third of the horizontal distance, signed. From x 700 to x 100 it is 200, which puts the
    // control points at x 500 and 300, both raised by 200; from the other side the sign turns and
    // both offsets with it.
    const float bow = std::trunc((start.x - target.x) / 3);

    auto* trail = m_screen.add<engine::Particles>("shining.plist");
    trail->setAutoRemove(true);
    trail->setDuration(kTrailSeconds);
    trail->setPosition(start);
    trail->run(engine::act::bezierTo(kFlightSeconds, start + engine::Vec2{-bow, bow},
                                     target + engine::Vec2{bow, bow}, target));
}

void BonusCollection::clearCollectParticle() {
    if (m_bonusCollectLayer) {
        m_bonusCollectLayer->haveBonus(static_cast<int>(m_cells.size()));
    }
    m_screen.runLater(&GameMainLayer::showNewAllEffect, kRestSeconds);
    m_screen.endDisPlayCallBack(kRestSeconds);
}

// ---- Paying out.

void BonusCollection::playEnoughCollect() {
    m_countdown = gameState().getBonusCurNum();
    if (m_bonusCollectLayer && m_countdown > 0) {
        m_screen.schedule(this, &BonusCollection::updateCollectBonusNum, kCountdownInterval, m_countdown - 1,
                          kCountdownDelay);
        m_bonusCollectLayer->runActionFrame2();
    }
    // For 5 symbols this is 5 × 0.08 + 1 = 1.4 seconds, enough for the 0.5 before the countdown
    // and its five intervals.
    m_screen.runLater(&BonusCollection::playBonusCollectCoin,
                      static_cast<float>(m_countdown) * kCountdownInterval + kRestSeconds);
}

void BonusCollection::updateCollectBonusNum() {
    // Lowers the number first: from 5, the first tick shows 4. The meter's own count stays until
    // haveNoBonus().
    m_bonusCollectLayer->setBonus(--m_countdown);
    sound().playEffectMusic(themeName() + "_bonus_enough_collect.mp3");
}

void BonusCollection::playBonusCollectCoin() {
    if (BonusGameOver* payout = BonusGameOver::createForPaidWin()) {
        rootLayer().addChild(payout, BonusGameOver::kZOrder, kPayoutTag);
        payout->onTimelineEnd([payout] { payout->removeFromParent(); });
        // A button leads to "bonus over", which hands the queue back; the timer must not do so as well.
        payout->onAnswered([this] { m_screen.cancel(&GameMainLayer::showNewAllEffect); });
    }
    // A tick still pending would write a number over the emptied label.
    m_screen.cancel(&BonusCollection::updateCollectBonusNum);
    if (m_bonusCollectLayer) {
        m_bonusCollectLayer->haveNoBonus();
    }
    gameState().clearBonusCurNum();
    // Moves the queue on if no button is pressed in time, or if the popup could not be loaded.
    m_screen.runLater(&GameMainLayer::showNewAllEffect, kPayoutSeconds);
}
