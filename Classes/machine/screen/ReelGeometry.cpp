/*
 * Reads the reels' places and sizes from their sprites, hands them to the shared `Config`, and
 * turns cells into positions and symbols into cells. Call `publish` first: the cell and clip
 * methods read back the sizes that it stores. The loops over the sprites stop at the first reel
 * that has none, so reels must be numbered without gaps.
 */
#include "machine/screen/ReelGeometry.h"

#include "engine/scene/Shape.h"
#include "engine/scene/StencilClip.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenNodes.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"

using namespace machine;

void ReelGeometry::publish() {
    getReelOriginPos();
    Config& config = reelConfig();
    config.setReelHeigth(getReelMaxHeight());
    // The single width is that of reel 0, or 0 without reels, while the single height is the
    // tallest reel's.
    config.setReelWidth(m_screen.reelUnit(0) ? m_screen.reelUnit(0)->width() : 0);
    // Emptied first, so that publishing again does not append a second set of sizes.
    config.clearReelSizeVec();
    for (int reel = 0; const engine::Node* unit = m_screen.reelUnit(reel); ++reel) {
        config.pushReelWidth(unit->width());
        config.pushReelHeight(unit->height());
    }
    config.updataReelSymbolInterval();
}

void ReelGeometry::getReelOriginPos() {
    for (int reel = 0; const engine::Node* unit = m_screen.reelUnit(reel); ++reel) {
        // Sprite positions count from the screen's centre: with the centre at (400, 300), a reel
        // at (-250, -90) starts at (150, 210).
        m_reelPos[static_cast<std::size_t>(reel)] = engine::screenCenter() + unit->position();
    }
}

float ReelGeometry::getReelMaxHeight() const {
    float height = 0;
    for (int reel = 0; const engine::Node* unit = m_screen.reelUnit(reel); ++reel) {
        height = std::max(height, unit->height());
    }
    return height;
}

void ReelGeometry::initAllSymbolBlockPos() {
    Config& config = reelConfig();
    for (int reel = 0; const engine::Node* unit = m_screen.reelUnit(reel); ++reel) {
        const engine::Vec2 corner = unit->positionIn(&m_screen);
        for (int row = 0; row < config.getReelRowNum(); ++row) {
            const SymbolSpriteUnit* symbol = m_screen.getReelCopySymbol({row, reel});
            const engine::Vec2 center{config.getReelWidth(reel) / 2, config.getOneUnitHeigh() * (row + 0.5)};
            // A symbol that is there gives its real position; an empty cell gets the computed
            // centre. Row 0 is the lowest: for a reel 120 wide with rows of 100, row 2 is centred
            // at (60, 250) from the corner.
            config.saveValidSymbolPos(row, reel, symbol ? symbol->positionIn(&m_screen) : corner + center);
        }
    }
}

MatrixPos ReelGeometry::getSymbolMatrixPos(const SymbolSpriteUnit* symbol) const {
    for (int reel = 0; reel < reelConfig().getReelColumnNum(); ++reel) {
        for (int row = 0; row < reelConfig().getReelSymbolNum(reel); ++row) {
            // Compares by identity, so two symbols with the same picture are still told apart.
            if (m_screen.getReelCopySymbol({row, reel}) == symbol) {
                return {row, reel};
            }
        }
    }
    return {};
}

engine::Vec2 ReelGeometry::cellCenterIn(const engine::Node* space, int row, int reel) const {
    const Config& config = reelConfig();
    const engine::Node* unit = m_screen.reelUnit(reel);
    if (!space || !unit) {
        return {};
    }
    // The height is shared evenly among the rows: 450 over 3 rows gives 150, which puts the centre
    // of row 1 at 225. The point then goes through world space, as `space` may hang anywhere in
    // the scene.
    const double rowHeight = static_cast<double>(config.getReelHeigth()) / config.getReelRowNum();
    return space->toLocal(unit->toWorld({config.getReelWidth() / 2, rowHeight * (row + 0.5)}));
}

engine::Node* ReelGeometry::createClipNpc() {
    ScreenNodes& nodes = m_screen.nodes();
    // Made on the first call and shared afterwards; without an NPC layer the result is null.
    if (!nodes.m_clipNpc && nodes.m_npcLayer) {
        const engine::Size size{2 * engine::visibleSize().width, reelConfig().getReelHeigth()};
        auto* stencil = engine::create<engine::Shape>();
        // Centred on the origin: in a window 800 wide it runs from -800 to 800, at the reels'
        // height.
        stencil->addRect({-size.center(), size}, engine::kWhite);
        nodes.m_clipNpc = nodes.m_npcLayer->add<engine::StencilClip>(stencil);
    }
    return nodes.m_clipNpc;
}
