#pragma once

#include "engine/core/Geometry.h"
#include "machine/screen/ScreenPart.h"
#include "state/SpriteGrid.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Node;
class Particles;
} // namespace engine

class SlotReelLayer;
struct SetPieceState;
struct SymbolInfoTag;

/// The base of the animations by which symbols turn wild, grow, move or stay, and their toolkit.
///
/// A set piece only shows what the result grid already holds. It is handed the effect queue, and hands it
/// back exactly once, also when it has nothing to show. The toolkit passes over cells that the machine lacks.
/// In the name of a layout or a sound, "%s" is the machine's theme.
class SetPiece : public ScreenPart {
public:
    using ScreenPart::ScreenPart;
    using Cells = std::vector<MatrixPos>;

    // Z-orders: on a reel's sprite, and of a figure that crosses the screen.
    static constexpr int kFixedZOrder = 127;
    static constexpr int kTopZOrder = 10000;
    static constexpr int kFigureZOrder = 100;

protected:
    ~SetPiece() = default;

    SetPieceState& shared() const;

    // ---- Handing the queue back.

    void continueQueue(float delay = 0) const;
    void continueWithLines(float delay) const { continueWithLines(delay, delay); }
    void continueWithLines(float delay, float linesDelay) const;
    /// With all lines blinking together.
    void continueWithBlink(float delay) const { continueWithBlink(delay, delay); }
    void continueWithBlink(float delay, float blinkDelay) const;
    /// Calls `then` once when the timeline ends; on the next frame if there is no such layout or timeline.
    void playThen(engine::Node* layout, std::string_view timeline, std::function<void()> then) const;

    // ---- Places.

    static float rowHeight();
    /// On a reel's sprite: the centre of a row, and the middle of the lower edge.
    static engine::Vec2 rowCenter(int row);
    static engine::Vec2 reelFoot();
    /// A point of a reel's sprite in another node's space.
    engine::Vec2 reelPointIn(const engine::Node* space, int reel, engine::Vec2 point) const;
    /// The centre of a cell in the screen's space.
    engine::Vec2 cellCenter(const MatrixPos& cell) const;
    /// The layer over the reels, or the screen when its layout has none.
    engine::Node& npcLayer() const;
    /// Adds a node to the root layer so that it lies on a point of the screen, at the screen's scale.
    void addOverScreen(engine::Node* node, engine::Vec2 point, int z, int tag) const;

    // ---- Sprites.

    static SymbolInfoTag wildInfo(const char* layout);
    static SymbolSpriteUnit* makeWild(const char* layout);
    /// Adds a node to a reel's sprite.
    void addToReel(engine::Node* node, int reel, engine::Vec2 point, int z = kFixedZOrder) const;
    /// Lays a node over a stopped symbol until its reel next stops.
    static void layOver(engine::Node* node, const engine::Node& stopped);
    static void registerReel(SymbolSpriteUnit* sprite, int reel);

    /// Fixes a symbol over each of the cells that has none in the grid yet, and returns those cells.
    Cells fix(SpriteGrid& grid, const Cells& cells, const SymbolInfoTag& info, int z = kFixedZOrder) const;
    /// Stands a reel-high wild on a reel, in the slot of its bottom cell.
    SymbolSpriteUnit* fixOnReel(SpriteGrid& grid, int reel, const char* layout) const;
    /// Makes the grid's sprites those that the wins animate on the cells.
    static void registerFixed(const SpriteGrid& grid, const Cells& cells);
    static void animate(const SpriteGrid& grid, const Cells& cells, std::string_view timeline);
    static Cells fixedCells(const SpriteGrid& grid);
    static void release(SpriteGrid& grid, const Cells& cells);
    static void release(SpriteGrid& grid) { release(grid, fixedCells(grid)); }

    /// Particles on the screen that emit for a while and then remove themselves; the caller makes them fly.
    engine::Particles* emitFrom(engine::Vec2 point, const char* file, float seconds, int z = 0) const;
    /// A flight on a bow, from where the node is.
    static void flyBowed(engine::Node& node, engine::Vec2 to, float seconds);

    // ---- The reels' own animations.

    void onRows(const Cells& cells, void (SlotReelLayer::*step)(int row)) const;
    void onRows(const Cells& cells, const std::function<void(SlotReelLayer&, int row)>& step) const;
    void onReels(const std::vector<int>& reels, void (SlotReelLayer::*step)()) const;
    /// Each cell's symbol plays its growth, and then a big wild covers its reel.
    void growBigWilds(const Cells& cells) const;
    /// A big wild covers each cell's reel at once.
    void coverWithBigWilds(const Cells& cells) const;

    static void playSound(const char* file);
    /// Silent when there are no cells.
    static void playSoundFor(const Cells& cells, const char* file);
};
