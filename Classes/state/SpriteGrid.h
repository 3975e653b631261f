#pragma once

#include "engine/core/RefPtr.h"
#include "state/MatrixPos.h"

#include <array>

class SymbolSpriteUnit;

/// Which node shows each cell of the largest reel window. It owns nothing: a cell whose node is gone, like
/// a cell outside the window, reads as null, and a write outside the window is ignored. A node is handed in
/// as a weak pointer, made where its class is known, so that the game state needs no header of the reels.
template <class Node>
class BasicSpriteGrid {
public:
    Node* get(int reel, int row) const {
        return isInsideLargestWindow(reel, row) ? m_cells[reel][row].get() : nullptr;
    }

    void set(int reel, int row, engine::WeakPtr<Node> node) {
        if (isInsideLargestWindow(reel, row)) {
            m_cells[reel][row] = std::move(node);
        }
    }

    /// Forgets the lowest `rows` rows of every reel.
    void clear(int rows = kMaxRows) {
        for (auto& reel : m_cells) {
            for (int row = 0; row < rows && row < kMaxRows; ++row) {
                reel[row] = nullptr;
            }
        }
    }

private:
    std::array<std::array<engine::WeakPtr<Node>, kMaxRows>, kMaxReels> m_cells;
};

using SpriteGrid = BasicSpriteGrid<SymbolSpriteUnit>;
