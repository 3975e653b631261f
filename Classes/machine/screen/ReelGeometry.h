#pragma once

#include "engine/core/Geometry.h"
#include "machine/screen/ScreenPart.h"
#include "state/MatrixPos.h"

#include <array>

namespace engine {
class Node;
}
class SymbolSpriteUnit;

/// Where the reels and their cells lie. The layout's reel sprites are the only source.
class ReelGeometry : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    /// Notes the reels' origins, and tells `Config` their sizes.
    void publish();
    /// Notes the origins anew.
    void getReelOriginPos();
    /// A reel's bottom left corner in the screen's space.
    engine::Vec2 reelOrigin(int reel) const { return m_reelPos.at(static_cast<std::size_t>(reel)); }
    float getReelMaxHeight() const;
    /// Tells `Config` the centre of every cell, in the screen's space.
    void initAllSymbolBlockPos();

    /// The default position for a symbol that is on no reel.
    MatrixPos getSymbolMatrixPos(const SymbolSpriteUnit* symbol) const;
    /// The centre of a cell in any node's space.
    engine::Vec2 cellCenterIn(const engine::Node* space, int row, int reel) const;
    engine::Node* createClipNpc();

private:
    std::array<engine::Vec2, kMaxReels> m_reelPos;
};
