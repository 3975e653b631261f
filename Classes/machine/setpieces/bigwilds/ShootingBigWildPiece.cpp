/*
 * Shows big wilds growing on their reels and then the further cells that turn wild after them. Two
 * public entries copy the cell lists of the outcome into members, because the later steps run on
 * timers, and both go on to playWildChangeBigWild. There the row of the machine picks the path:
 * fire, shots, a tornado or nothing more. Each path ends in one continueWithLines, so a new path
 * needs that call too.
 */
#include "machine/setpieces/bigwilds/ShootingBigWildPiece.h"
#include "machine/setpieces/SetPieceRow.h"

#include "engine/core/Random.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Particles.h"
#include "machine/setpieces/PieceContext.h"

using namespace machine;

namespace {

/// From the final wilds to the next effect.
constexpr float kPause = 0.5f;

bool spitsFire() {
    return setPieceRow().spitsFire;
}

// Takes the list by value, so the member passed in keeps the cells of the other reels for later
// steps. In a MatrixPos x is the row and y the reel.
SetPiece::Cells onReel(SetPiece::Cells cells, int reel) {
    std::erase_if(cells, [reel](const MatrixPos& cell) { return cell.y != reel; });
    return cells;
}

} // namespace

void ShootingBigWildPiece::getChangeBigWildChangeWildPos() {
    m_bigWildCells = outcome().getVecFreespinChangeBigWild();
    // Two copies are kept because the hits use up m_vecCurChangeToWildPos, while
    // playGunChangeWildAnima needs the whole list at the end.
    m_targets = m_vecCurChangeToWildPos = outcome().getVecSymbolChangeToWildPos();
    m_screen.runLater(&ShootingBigWildPiece::playWildChangeBigWild);
}

void ShootingBigWildPiece::getEndLineChangeVec() {
    // Wood and grass stay apart because each has its own animation; PlayChangeEndLineBigWild picks
    // from both lists by reel.
    m_woodCells = outcome().getVecExistBigWildChangeWildWood();
    m_grassCells = outcome().getVecExistBigWildChangeWildGrass();
    m_bigWildCells = outcome().getVecMatrixEndLineBigWild();
    m_vecCurChangeToWildPos = outcome().getVecExistBigWildChangeWild();
    m_screen.runLater(&ShootingBigWildPiece::playWildChangeBigWild);
}

void ShootingBigWildPiece::playWildChangeBigWild() {
    growBigWilds(m_bigWildCells);
    if (spitsFire()) {
        m_screen.after(1, [this] { playSoundFor(m_bigWildCells, "sound_death_change_big_wild.mp3"); });
        m_screen.after(2, [] { playSound("sound_death_pound.mp3"); });
        m_screen.runLater(&GameMainLayer::runShakeScreenAni, 2.5f);
        m_screen.runLater(&ShootingBigWildPiece::playSymbolChangeToWild, 3.5f);
        return;
    }
    playSoundFor(m_bigWildCells, "%s_change_to_big_wild.mp3");
    if (setPieceRow().bigWildChange == SetPieceRow::BigWildChange::ChangesSymbols) {
        m_screen.runLater(&ShootingBigWildPiece::playSymbolChangeToWild, 3);
    } else if (setPieceRow().bigWildChange == SetPieceRow::BigWildChange::EndLineWaterspout) {
        constexpr float kWindDelay = 2;
        constexpr float kReelSeconds = 0.5f;
        // Has to be set before the first run, which starts at the last reel. The repeat count
        // leaves out the first run, so lastReel() repeats give one run per reel: with five reels,
        // m_endLineReel goes from 4 down to 0 in five runs.
        m_endLineReel = lastReel();
        m_screen.schedule(this, &ShootingBigWildPiece::PlayChangeEndLineBigWild, kReelSeconds, lastReel(),
                          kWindDelay);
        // Shares its delay with the reels, so that the tornado crosses while they change.
        m_screen.runLater(&ShootingBigWildPiece::playWaterspout, kWindDelay);
    } else {
        continueWithLines(1);
    }
}

// ---- Shots and fire.

void ShootingBigWildPiece::playSymbolChangeToWild() {
    // The hit cells turn wild after this time, and the lines follow half a second later. Four
    // shots give 4 * 0.3 + 1.5 = 2.7 seconds, so the lines go on at 3.2.
    const float seconds = spitsFire() ? spitFire() : shoot();
    m_screen.runLater(&ShootingBigWildPiece::playGunChangeWildAnima, seconds);
    continueWithLines(seconds + kPause);
}

float ShootingBigWildPiece::shoot() {
    constexpr float kInterval = 0.15f;
    constexpr float kSecondsPerShot = 0.3f;
    constexpr float kSmokeSeconds = 1.5f;
    const int shots = static_cast<int>(m_vecCurChangeToWildPos.size());
    // With no cells there is nothing to draw, and shots - 1 would be a repeat count of -1. The
    // smoke time is waited for all the same.
    if (shots > 0) {
        m_screen.schedule(this, &ShootingBigWildPiece::updateGunShoot, kInterval, shots - 1);
    }
    return static_cast<float>(shots) * kSecondsPerShot + kSmokeSeconds;
}

void ShootingBigWildPiece::updateGunShoot() {
    // The rules have already made every one of these cells wild; which of them a shot hits first is look
    // alone, drawn from the decoration's stream, so that the spins after it draw as they would have.
    onRows({Draw::take(engine::Random::decoration(), m_vecCurChangeToWildPos)},
           &SlotReelLayer::addGunPlayAnima);
    playSound(setPieceRow().shootsArrows ? "%s_arrow_down.mp3" : "cowgirl_shoot_gun.mp3");
}

float ShootingBigWildPiece::spitFire() {
    constexpr float kFlightSeconds = 0.5f;
    constexpr float kScale = 0.5f;
    constexpr float kBurnSeconds = 1.8f;
    // The fires start from the reel of the first big wild. Without one the loop gets an empty
    // list, so front() is not reached, but the hits below are still scheduled.
    for (const MatrixPos& cell : m_bigWildCells.empty() ? Cells{} : m_vecCurChangeToWildPos) {
        engine::Node* fire =
            emitFrom(cellCenter({0, m_bigWildCells.front().y}), "Death_fire.plist", kFlightSeconds);
        fire->setScale(kScale);
        fire->run(act::moveTo(kFlightSeconds, cellCenter(cell)));
    }
    // The delay lets the fires land first. The hits then follow with no interval between them, one
    // cell a run.
    if (const int hits = static_cast<int>(m_vecCurChangeToWildPos.size()); hits > 0) {
        m_screen.schedule(this, &ShootingBigWildPiece::updateChangeWild, 0, hits - 1, kFlightSeconds);
    }
    return kBurnSeconds;
}

void ShootingBigWildPiece::updateChangeWild() {
    onRows({m_vecCurChangeToWildPos.front()}, &SlotReelLayer::addGunPlayAnima);
    // One cell leaves the list in each run, so the scheduled number of runs empties it exactly and
    // front() has a cell every time.
    m_vecCurChangeToWildPos.erase(m_vecCurChangeToWildPos.begin());
    playSound("sound_death_change_wild.mp3");
}

void ShootingBigWildPiece::playGunChangeWildAnima() {
    onRows(m_targets, &SlotReelLayer::addWildPlayAnima);
    playSoundFor(m_targets, "%s_change_to_wild.mp3");
}

// ---- The tornado.

void ShootingBigWildPiece::PlayChangeEndLineBigWild() {
    const Cells wood = onReel(m_woodCells, m_endLineReel);
    const Cells grass = onReel(m_grassCells, m_endLineReel);
    onRows(wood, &SlotReelLayer::addWildPlayAnimaAction2);
    onRows(grass, &SlotReelLayer::addWildPlayAnimaAction1);
    // One sound serves the whole reel: that of the wood if it has some, otherwise that of the
    // grass.
    playSoundFor(wood.empty() ? grass : wood, "%s_change_wild.mp3");
    --m_endLineReel;
}

void ShootingBigWildPiece::playWaterspout() {
    constexpr int kZOrder = 12313;
    constexpr int kTag = 10002;
    constexpr engine::Vec2 kFromLastReel{-100, 150};
    constexpr engine::Vec2 kFromFirstReel{-300, 150};
    constexpr float kCrossingSeconds = 2.5f;
    // If the layout does not load, the sound and the step to the lines still follow, so the queue
    // goes on without the tornado.
    if (engine::Node* tornado = engine::loadLayout("PigTornado.ccbi")) {
        tornado->setPosition(cellCenter({0, lastReel()}) + kFromLastReel);
        tornado->playTimeline("idleframe");
        m_screen.addChild(tornado, kZOrder, kTag);
        tornado->run(act::sequence(act::moveTo(kCrossingSeconds, cellCenter({0, 0}) + kFromFirstReel),
                                   act::removeSelf()));
    }
    playSound("pig_blow_wind.mp3");
    continueWithLines(4);
}
