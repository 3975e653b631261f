/*
 * Keeps one big wild standing on a reel and has it throw coins that turn cells wild.
 * playToFixBigWild creates it or finds it in the shared state, then the throw sends one burst of
 * coins to each to-wild cell. On landing, a temporary wild covers the cell, and half a second
 * later the reel's own symbol is changed and the cover released. The burst for the last cell in
 * the list hands the queue on. removeFixBigWild ends the stay, and the plainer forms change
 * symbols without coins.
 */
#include "machine/setpieces/bigwilds/FixedBigWildPiece.h"

#include "engine/scene/Particles.h"
#include "machine/setpieces/PieceContext.h"

using namespace machine;

namespace {
constexpr float kBeat = 0.5f;
}

void FixedBigWildPiece::playToFixBigWild() {
    shared().m_vecToWildPos = outcome().getToWildPosVec();
    if (shared().m_pFixBigWild) {
        playBigWildAni();
        return;
    }
    const int reel = outcome().getFixReelNum();
    SymbolSpriteUnit* wild = makeWild(art::kSecondWild);
    shared().m_pFixBigWild = wild;
    wild->runAnimation(ANIM_ACTION_2);
    addToReel(wild, reel, reelFoot());
    registerReel(wild, reel);
    outcome().setHaveFixBigWild(true);
    // The reel has a big wild of its own among its copies; hiding it keeps two from showing in one
    // place.
    if (SlotReelLayer* layer = m_screen.reelLayer(reel)) {
        layer->setCopyBigWildVisible(false);
    }
    m_screen.runLater(&FixedBigWildPiece::playBigWildAni, kBeat);
}

void FixedBigWildPiece::playBigWildAni() {
    if (shared().m_vecToWildPos.empty() || !shared().m_pFixBigWild) {
        continueWithBlink(kBeat);
        return;
    }
    shared().m_pFixBigWild->runAnimation(ANIM_ACTION);
    m_screen.runLater(&FixedBigWildPiece::playSymbolChangeToWildAni, kBeat);
}

void FixedBigWildPiece::playSymbolChangeToWildAni() {
    playSound("%s_big_wild_throw.mp3");
    // Kept as a reference, because the last cell is recognised by its address. A copy of its value
    // earlier in the list therefore does not hand the queue on too soon.
    const Cells& cells = shared().m_vecToWildPos;
    for (const MatrixPos& cell : cells) {
        throwCoins(cell, &cell == &cells.back());
    }
}

void FixedBigWildPiece::throwCoins(const MatrixPos& cell, bool isLast) {
    constexpr float kStartScale = 0.2f;
    constexpr float kEndScale = 0.7f;
    constexpr float kArcHeight = 1.3f; // In reel heights.
    constexpr float kAimBelow = 0.1f;  // In rows.
    constexpr float kAfterglow = 0.2f;
    const int home = outcome().getFixReelNum();
    const engine::Vec2 start = reelPointIn(&m_screen, home, {reelFoot().x, 2 * rowHeight()});
    // The aim lies a little beyond the cell's centre in the direction of flight: with the reel's
    // foot at x 60 and three rows it is 20 further left or right. A cell on the home reel counts
    // as lying to the right.
    const float overshoot = reelFoot().x / static_cast<float>(reels::windowRows());
    const engine::Vec2 end =
        cellCenter(cell) + engine::Vec2{home > cell.y ? -overshoot : overshoot, -kAimBelow * rowHeight()};
    // Serves as both control points, so the curve bends towards it without touching it: half-way,
    // the height is three quarters of this point's plus an eighth of each end's.
    const engine::Vec2 peak{(start.x + end.x) / 2, kArcHeight * reelConfig().getReelHeigth()};
    // From reel 2, a cell on reel 3 takes 1.1 seconds and one on reel 0 takes 1.6.
    const float seconds = std::abs(cell.y - home) <= 1 ? 1.1f : 1.6f;

    // For a near reel the emitter gets 1.3 seconds while the action takes 1.1 + 0.5 = 1.6.
    engine::Particles* coins = emitFrom(start, "lngots.plist", seconds + kAfterglow);
    coins->setAutoRemove(false); // Its action must run to the end.
    coins->style().life.value = kBeat;
    coins->setScale(kStartScale);
    // The cell is captured by value, since these steps run long after the loop over the shared
    // list has ended.
    coins->run(
        act::sequence(act::spawn(act::bezierTo(seconds, peak, peak, end), act::scaleTo(seconds, kEndScale)),
                      act::call([=, this] { symbolAnctionCallback(cell); }),
                      act::after(kBeat, [=, this] { reloadChangeAnima(cell, isLast); }), act::removeSelf()));
}

void FixedBigWildPiece::symbolAnctionCallback(const MatrixPos& cell) {
    SpriteGrid& grid = shared().m_arrFixUnitMatrix;
    animate(grid, fix(grid, {cell}, wildInfo(art::kWild)), "actionframe1");
    playSound("%s_change_to_wild.mp3");
}

void FixedBigWildPiece::reloadChangeAnima(const MatrixPos& cell, bool isLast) {
    // The reel's symbol changes before the cover is released; the other way round, the old symbol
    // would show through.
    onRows({cell}, [](SlotReelLayer& reel, int row) { reel.reloadChangeSprite(row, SYMBOL_WILD); });
    release(shared().m_arrFixUnitMatrix, {cell});
    // The last cell in the list need not land last. If it is near it is done at 1.6 seconds while
    // a far one needs 2.1; the further 1.5 seconds cover that gap.
    if (isLast) {
        continueWithBlink(1.5f);
    }
}

void FixedBigWildPiece::removeFixBigWild() {
    // Emptying the shared pointer first makes a second call harmless and lets the next round
    // create a new big wild.
    if (SymbolSpriteUnit* wild = std::exchange(shared().m_pFixBigWild, nullptr)) {
        if (SlotReelLayer* reel = m_screen.reelLayer(shared().m_iFixReelNum)) {
            reel->setCopyBigWildVisible1(true);
        }
        outcome().setHaveFixBigWild(false);
        wild->removeFromParent();
    }
}

// ---- Plainer forms.

void FixedBigWildPiece::playSymbolChangeToBigAni(const Cells& cells) {
    growBigWilds(cells);
    playSound("%s_change_bigwild.mp3");
    m_screen.runLater(&FixedBigWildPiece::playChangeToWildAni, 1);
}

void FixedBigWildPiece::playChangeToWildAni() {
    // Reads the shared to-wild cells, not the cells given to playSymbolChangeToBigAni, so a theme
    // must have filled them beforehand.
    onRows(shared().m_vecToWildPos,
           [](SlotReelLayer& reel, int row) { reel.reloadChangeSprite(row, SYMBOL_WILD); });
    continueWithLines(1, 2);
}

void FixedBigWildPiece::AddFixBigWild() {
    for (const int reel : outcome().GetFixReelId()) {
        changeSymbolToWildByReelIdx(reel);
    }
}

void FixedBigWildPiece::changeSymbolToWildByReelIdx(int reel) {
    onReels({reel}, &SlotReelLayer::setChangeFixWild);
}
