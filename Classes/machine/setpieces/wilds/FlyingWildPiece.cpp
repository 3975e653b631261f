/*
 * Flies wilds from their old cells to new ones along curves and leaves a fixed wild at each
 * landing place. The outcome gives two lists matched by index, and each pair becomes one flier
 * with its own sequence of take-off, flight, landing, folding and removal. The shared grid
 * m_flyWildSprite records each wild under the cell it left, first the flier and then the wild that
 * replaces it, so a wild that has already flown is not launched again. clearWillChangeWildPos
 * empties that grid and lets the queue go on.
 */
#include "machine/setpieces/wilds/FlyingWildPiece.h"

#include "machine/setpieces/PieceContext.h"

using namespace machine;

namespace {

constexpr float kTakeOffDelay = 0.3f;
/// After the landing: until the flier folds up, and from then until it goes.
constexpr float kRestSeconds = 0.5f;

/// By the steps between the two cells; any other distance takes as long as the flight before.
float flightSeconds(const MatrixPos& from, const MatrixPos& to, float before) {
    // The index is the number of row and reel steps minus one: from row 0, reel 0 to row 1, reel 2
    // is three steps, hence 0.7 seconds. A distance of zero wraps to a huge index and falls back
    // to the earlier time.
    constexpr std::array kByDistance{0.5f, 0.6f, 0.7f, 0.9f, 0.9f, 1.2f};
    const auto index = static_cast<std::size_t>(std::abs(from.x - to.x) + std::abs(from.y - to.y) - 1);
    return index < kByDistance.size() ? kByDistance[index] : before;
}

std::array<engine::Vec2, 2> controlPoints(const MatrixPos& from, const MatrixPos& to, engine::Vec2 start,
                                          engine::Vec2 end) {
    constexpr int kLeftReels = 3;
    // Within one reel the path bows sideways, to the right on the first three reels and to the
    // left on the others. For a drop of 200, both control points shift by 100 across, and by 50 up
    // at the start and 50 down at the end.
    if (from.y == to.y) {
        const int half = std::abs(static_cast<int>((start.y - end.y) / 2));
        const int bulge = from.y < kLeftReels ? half : -half;
        return {start + engine::Vec2{bulge, half / 2}, end + engine::Vec2{bulge, -half / 2}};
    }
    // Signed, so the first control point leans towards the target: from x 100 to x 300 half is
    // -100, and the point lies 100 to the right of the start and 50 above it.
    const int half = static_cast<int>((start.x - end.x) / 2);
    // A flight to the neighbouring reel and a lower row number approaches from further below, with
    // its second control point straight under or over the start's x.
    const bool dives = std::abs(from.y - to.y) == 1 && from.x > to.x;
    const engine::Vec2 approach =
        dives ? engine::Vec2{2 * half, -2.5 * std::abs(half)} : engine::Vec2{0, -1.2 * std::abs(half)};
    return {start + engine::Vec2{-half, std::abs(half / 2)}, end + approach};
}

} // namespace

void FlyingWildPiece::getWildAndWillChangeWildPos() {
    m_vecWildPos = listedCells(featureKey::kWildPos);
    m_vecWillWildPos = listedCells(featureKey::kWillWildPos);
    // Updates of the screen stop here and resume in changeWildAni, when the flier marked as last
    // takes off.
    m_screen.unscheduleUpdate();
    m_screen.runLater(&FlyingWildPiece::changeNotWildPosToPos);
}

void FlyingWildPiece::changeNotWildPosToPos() {
    float seconds = 0.8f;
    // Stops at the shorter list, so a wild without a target stays where it is.
    for (std::size_t i = 0; i < std::min(m_vecWildPos.size(), m_vecWillWildPos.size()); ++i) {
        const MatrixPos& from = m_vecWildPos[i];
        if (!shared().m_flyWildSprite.get(from.y, from.x)) {
            // The time carries over between rounds of the loop, which is what lets an unlisted
            // distance reuse the previous flight's; the first falls back to 0.8.
            seconds = flightSeconds(from, m_vecWillWildPos[i], seconds);
            launch(from, m_vecWillWildPos[i], seconds, i + 1 == m_vecWildPos.size());
        }
    }
}

void FlyingWildPiece::launch(const MatrixPos& from, const MatrixPos& to, float seconds, bool isLast) {
    const engine::Vec2 start = cellCenter(from);
    const engine::Vec2 end = cellCenter(to);
    SymbolSpriteUnit* mover = makeWild("NilequeenScarab.ccbi");
    shared().m_flyWildSprite.set(from.y, from.x, mover);
    mover->setPosition(start);
    mover->setLastPoint(start);
    mover->setEndPoint(end);
    m_screen.addChild(mover, kFigureZOrder);
    onRows({from}, [](SlotReelLayer& reel, int row) { reel.reloadChangeSprite(row, SYMBOL_WILD); });

    const auto [first, second] = controlPoints(from, to, start, end);
    // For a flight of 0.7 seconds: take-off at 0.3, landing at 1.0, folding at 1.5 and removal at
    // 2.0. The callbacks copy the origin cell, so they do not depend on the lists staying alive.
    mover->run(act::sequence(act::after(kTakeOffDelay, [=, this] { changeWildAni(*mover, isLast); }),
                             act::bezierTo(seconds, first, second, end),
                             act::call([=, this] { moveEndCallBack(*mover, from, isLast); }),
                             act::after(kRestSeconds, [mover] { playFlayEndAni(*mover); }),
                             act::after(kRestSeconds, [mover] { replaceFixWild(*mover); })));
}

void FlyingWildPiece::changeWildAni(SymbolSpriteUnit& mover, bool isLast) {
    mover.runAnimation(ANIM_ACTION);
    if (isLast) {
        m_screen.scheduleUpdate();
        playSound("nilequeen_scarab_fly_effect.mp3");
    }
}

void FlyingWildPiece::moveEndCallBack(SymbolSpriteUnit& mover, const MatrixPos& from, bool isLast) {
    mover.setRotation(0);
    SymbolSpriteUnit* wild = makeWild(art::kWild);
    wild->setFlyIsEnd(true);
    // The flier is a child of the screen and the wild one of the NPC layer, so the position has to
    // be converted between the two.
    wild->setPosition(mover.positionIn(&npcLayer()));
    npcLayer().addChild(wild, kFixedZOrder);
    wild->runAnimation(ANIM_ACTION_2);
    // Still keyed by the cell that was left, not the landing cell. From now on the grid holds the
    // wild, and the flier is removed by its own sequence.
    shared().m_flyWildSprite.set(from.y, from.x, wild);
    if (isLast) {
        // Silences the flying sound before the landing sound starts; the other way round would cut
        // off the landing too.
        sound().stopAllEffectVoice();
    }
    playSound("nilequeen_fix_wild_effect.mp3");
}

void FlyingWildPiece::playFlayEndAni(SymbolSpriteUnit& mover) {
    mover.runAnimation(ANIM_ACTION_1);
}

void FlyingWildPiece::replaceFixWild(SymbolSpriteUnit& mover) {
    mover.removeFromParent();
}

void FlyingWildPiece::clearWillChangeWildPos() {
    release(shared().m_flyWildSprite);
    continueQueue();
}
