/*
 * Gives the set pieces their shared toolkit: it hands the effect queue back to the screen after a
 * delay, turns cells into points, lays sprites over reels and runs steps on the reel layers. In a
 * MatrixPos, x is the row and y the reel, while SpriteGrid and pushSprite take the reel first, so
 * the helpers swap the two. A held symbol goes through fix() or fixOnReel(), then registerFixed()
 * and animate(), and leaves through release(). Apart from the nodes they create, the helpers keep
 * their results in the grids that callers pass in.
 */
#include "machine/setpieces/SetPiece.h"

#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "machine/screen/ReelGeometry.h"
#include "machine/setpieces/PieceContext.h"

using namespace machine;

// The state belongs to the screen, so a change made through this reference is seen by the other
// set pieces of that screen.
SetPieceState& SetPiece::shared() const {
    return m_screen.part<SetPieceState>();
}

// ---- Handing the queue back.

void SetPiece::continueQueue(float delay) const {
    m_screen.runLater(&GameMainLayer::showNewAllEffect, delay);
}

// Both times count from this call, not one after the other: with 1 and 2, the queue goes on after
// 1 second while endDisPlayCallBack() is handed 2.
void SetPiece::continueWithLines(float delay, float linesDelay) const {
    continueQueue(delay);
    m_screen.endDisPlayCallBack(linesDelay);
}

void SetPiece::continueWithBlink(float delay, float blinkDelay) const {
    continueQueue(delay);
    m_screen.runLater(&GameMainLayer::displayHideAllLine, blinkDelay);
}

void SetPiece::playThen(engine::Node* layout, std::string_view timeline, std::function<void()> then) const {
    // Without a layout or timeline no end will ever be reported, so the step is scheduled instead.
    // It is not called from inside playThen(), and the caller can finish its own work first in
    // both cases.
    if (!layout || !layout->playTimeline(timeline)) {
        m_screen.after(0, std::move(then));
        return;
    }
    layout->onTimelineEnd([layout, then = std::move(then)] {
        const std::function<void()> once = then; // clearing the callback destroys this closure
        // Clearing comes before the call because the step may start another timeline on this same
        // layout; clearing afterwards would wipe out the callback that it has just set.
        layout->onTimelineEnd(nullptr);
        once();
    });
}

// ---- Places.

float SetPiece::rowHeight() {
    // The reel's height is shared evenly by the rows of the window: 300 over 3 rows gives 100.
    return reelConfig().getReelHeigth() / static_cast<float>(reels::windowRows());
}

// Rows count upwards from the lower edge. With rows 100 high, row 0 is centred at 50 and row 2 at
// 250.
engine::Vec2 SetPiece::rowCenter(int row) {
    return {reelFoot().x, rowHeight() * (row + 0.5)};
}

engine::Vec2 SetPiece::reelFoot() {
    return {reelConfig().getReelWidth() / 2, 0};
}

// The point goes through world coordinates, since the reel and the space may have different
// parents. On a reel that the screen lacks it comes back unconverted; otherwise the space must not
// be null.
engine::Vec2 SetPiece::reelPointIn(const engine::Node* space, int reel, engine::Vec2 point) const {
    const engine::Node* unit = m_screen.reelUnit(reel);
    return unit ? space->toLocal(unit->toWorld(point)) : point;
}

engine::Vec2 SetPiece::cellCenter(const MatrixPos& cell) const {
    return m_screen.geometry().cellCenterIn(&m_screen, cell.x, cell.y);
}

engine::Node& SetPiece::npcLayer() const {
    return m_screen.getNpcLayer() ? *m_screen.getNpcLayer() : m_screen;
}

// The root layer has its own space, so the point is converted from the screen by way of the world
// and the screen's scale is set by hand. The zero anchor puts the node's origin, not its middle,
// on the point.
void SetPiece::addOverScreen(engine::Node* node, engine::Vec2 point, int z, int tag) const {
    if (node) {
        node->setAnchor({});
        node->setScale(m_screen.scale());
        node->setPosition(rootLayer().toLocal(m_screen.toWorld(point)));
        rootLayer().addChild(node, z, tag);
    }
}

// ---- Sprites.

SymbolInfoTag SetPiece::wildInfo(const char* layout) {
    return SymbolInfoTag::named(themed(layout));
}

// The sprite has no parent yet; it shows only after the caller has added it, for example with
// addToReel().
SymbolSpriteUnit* SetPiece::makeWild(const char* layout) {
    return SymbolSpriteUnit::create(wildInfo(layout));
}

void SetPiece::addToReel(engine::Node* node, int reel, engine::Vec2 point, int z) const {
    if (engine::Node* unit = m_screen.reelUnit(reel); unit && node) {
        node->setPosition(point);
        unit->addChild(node, z);
    }
}

// The position is copied unconverted, which is right only because the node joins the same parent
// as the stopped symbol. If that symbol has no parent, the node is placed but not added.
void SetPiece::layOver(engine::Node* node, const engine::Node& stopped) {
    node->setPosition(stopped.position());
    if (engine::Node* parent = stopped.parent()) {
        parent->addChild(node, reels::depth::kRaised, ReelTag::kRowOverlay);
    }
}

// One sprite is entered for every row, so a win on whichever row of the reel finds the same
// reel-high figure.
void SetPiece::registerReel(SymbolSpriteUnit* sprite, int reel) {
    for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
        gameState().pushSprite(sprite, reel, row);
    }
}

// The grid is filled during the loop, so a cell listed twice is fixed once. On a reel of 3 symbols
// with an empty grid, the cells {1,2}, {1,2} and {5,2} add one sprite and return only {1,2}: the
// second finds its slot taken and row 5 does not exist. Callers can therefore animate just the new
// ones.
SetPiece::Cells SetPiece::fix(SpriteGrid& grid, const Cells& cells, const SymbolInfoTag& info, int z) const {
    Cells added;
    for (const MatrixPos& cell : cells) {
        const bool exists = cell.x >= 0 && cell.x < reelConfig().getReelSymbolNum(cell.y);
        if (exists && !grid.get(cell.y, cell.x)) {
            SymbolSpriteUnit* sprite = SymbolSpriteUnit::create(info);
            addToReel(sprite, cell.y, rowCenter(cell.x), z);
            grid.set(cell.y, cell.x, sprite);
            added.push_back(cell);
        }
    }
    return added;
}

// Only the slot of row 0 is filled, so look the wild up, animate or release it by {0, reel}.
// Unlike fix(), this writes the slot without looking at what it held.
SymbolSpriteUnit* SetPiece::fixOnReel(SpriteGrid& grid, int reel, const char* layout) const {
    SymbolSpriteUnit* wild = makeWild(layout);
    addToReel(wild, reel, reelFoot());
    grid.set(reel, 0, wild);
    return wild;
}

void SetPiece::registerFixed(const SpriteGrid& grid, const Cells& cells) {
    for (const MatrixPos& cell : cells) {
        if (SymbolSpriteUnit* sprite = grid.get(cell.y, cell.x)) {
            gameState().pushSprite(sprite, cell.y, cell.x);
        }
    }
}

void SetPiece::animate(const SpriteGrid& grid, const Cells& cells, std::string_view timeline) {
    for (const MatrixPos& cell : cells) {
        if (SymbolSpriteUnit* sprite = grid.get(cell.y, cell.x)) {
            sprite->runAnimationByName(timeline);
        }
    }
}

// The scan covers the grid's full size rather than the machine's, so nothing is missed on reels of
// uneven height. Cells come reel by reel, with rows rising.
SetPiece::Cells SetPiece::fixedCells(const SpriteGrid& grid) {
    Cells cells;
    for (int reel = 0; reel < kMaxReels; ++reel) {
        for (int row = 0; row < kMaxRows; ++row) {
            if (grid.get(reel, row)) {
                cells.push_back({row, reel});
            }
        }
    }
    return cells;
}

// The sprite leaves its reel and its slot is emptied together, so that fix() can take the cell
// again. Empty slots are passed over, which makes a second release harmless.
void SetPiece::release(SpriteGrid& grid, const Cells& cells) {
    for (const MatrixPos& cell : cells) {
        if (SymbolSpriteUnit* sprite = grid.get(cell.y, cell.x)) {
            sprite->removeFromParent();
            grid.set(cell.y, cell.x, nullptr);
        }
    }
}

// The point is in the screen's space. Since the particles remove themselves when they end, the
// returned pointer is for setting up the flight now, not for keeping.
engine::Particles* SetPiece::emitFrom(engine::Vec2 point, const char* file, float seconds, int z) const {
    auto* particles = engine::create<engine::Particles>(file);
    particles->setDuration(seconds);
    particles->setAutoRemove(true);
    particles->setPosition(point);
    m_screen.addChild(particles, z);
    return particles;
}

// The bow is a third of the horizontal distance, with its fraction cut off. From (300,0) to (0,90)
// it is 100, and the control points are (200,100) and (100,190). A flight to the right makes it
// negative and bends the path downwards; a vertical flight has no bow and runs straight.
void SetPiece::flyBowed(engine::Node& node, engine::Vec2 to, float seconds) {
    const engine::Vec2 from = node.position();
    const float bow = std::trunc((from.x - to.x) / 3);
    node.run(act::bezierTo(seconds, from + engine::Vec2{-bow, bow}, to + engine::Vec2{bow, bow}, to));
}

// ---- The reels' own animations.

void SetPiece::onRows(const Cells& cells, void (SlotReelLayer::*step)(int)) const {
    onRows(cells, [step](SlotReelLayer& reel, int row) { (reel.*step)(row); });
}

// The step runs once for each cell, so a reel with two cells gets it twice. Cells on reels without
// a layer are skipped.
void SetPiece::onRows(const Cells& cells, const std::function<void(SlotReelLayer&, int)>& step) const {
    for (const MatrixPos& cell : cells) {
        if (SlotReelLayer* reel = m_screen.reelLayer(cell.y)) {
            step(*reel, cell.x);
        }
    }
}

void SetPiece::onReels(const std::vector<int>& reels, void (SlotReelLayer::*step)()) const {
    for (const int index : reels) {
        if (SlotReelLayer* reel = m_screen.reelLayer(index)) {
            (reel->*step)();
        }
    }
}

void SetPiece::growBigWilds(const Cells& cells) const {
    onRows(cells, [](SlotReelLayer& reel, int row) { reel.playWildChangeToBigWildAnima(row, row); });
}

// The row plays no part here, so the list should name each reel only once: a second cell on a reel
// would add and play another big wild.
void SetPiece::coverWithBigWilds(const Cells& cells) const {
    onRows(cells, [](SlotReelLayer& reel, int) {
        reel.addChangeBigWildSymbol();
        reel.addBigWildPlayAnima();
    });
}

void SetPiece::playSound(const char* file) {
    sound().playEffectMusic(themed(file));
}

void SetPiece::playSoundFor(const Cells& cells, const char* file) {
    if (!cells.empty()) {
        playSound(file);
    }
}
