#pragma once

#include "engine/layout/Layout.h"
#include "snakeladder/SnakeLadderBoard.h"

namespace engine {
class ScrollView;
}

/// Draws a board: its map with numbers, ladders, snakes and chests, in a window that follows the piece.
class SnakeLadderBoardView {
public:
    void bind(engine::LayoutBinder& layout);
    /// The board's popup must have entered, so that the window is served before it.
    void show(engine::TiledMap& map, const SnakeLadderBoard& board);

    engine::Vec2 centreOf(BoardCell cell) const;
    void addPiece(engine::Node* piece) const;
    void MoveView(int row) const;
    /// Scrolls only when the row is not wholly in the window.
    void keepInView(int row) const;
    void allowDragging() const;

private:
    void addCell(const SnakeLadderBoard& board, BoardCell cell) const;
    void addLadderIcon(engine::Vec2 foot, engine::Vec2 top) const;
    void addSnakeIcon(engine::Vec2 head, engine::Vec2 tail, const std::string& picture) const;
    bool TestingTiledisInView(int row) const;
    void placeRewardMarker() const;

    engine::RefPtr<engine::Node> m_area, m_marker;
    engine::RefPtr<engine::ScrollView> m_window;
    engine::RefPtr<engine::TiledMap> m_map;
    engine::Vec2 m_markerHome;
};
