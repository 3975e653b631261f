#pragma once

#include "engine/io/Json.h"

namespace engine {
class TiledMap;
}
class SnakeLadderLevelData;

/// Row 0 is at the bottom, column 0 on the left.
struct BoardCell {
    int row = 0;
    int column = 0;

    bool operator==(const BoardCell&) const = default;
};

enum class CellKind { Plain = 0, Chest = 1, Ladder = 2, Snake = 3, Final = 99 };
enum class ChestKind { None = 0, Dice = 1, Coins = 2, Increase = 3 };

struct ChestPrize {
    ChestKind kind = ChestKind::None;
    int amount = 0; ///< Dice, or percent of the board's clearance coins.
};

/// The rules of one board: a path that winds up from the bottom left, what lies on its cells, and the roll.
class SnakeLadderBoard {
public:
    static constexpr int kFaces = 6;
    /// The map's hidden layer, whose tiles carry the cells' properties.
    static constexpr const char* kPropertyLayer = "shuxing";

    static std::string mapFileOf(const std::string& board);
    static SnakeLadderBoard from(const engine::TiledMap& map);

    SnakeLadderBoard(int columns, int rows) : m_columns(columns), m_rows(rows), m_cells(columns * rows) {}

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    bool contains(BoardCell cell) const;
    /// From 1, along the path.
    int numberOf(BoardCell cell) const;
    BoardCell next(BoardCell cell) const;

    /// Null outside the board.
    const engine::Json& propertiesOf(BoardCell cell) const;
    void setProperties(BoardCell cell, engine::Json properties);
    /// A ladder or snake that leads nowhere on the board counts as plain.
    CellKind kindOf(BoardCell cell) const;
    /// Where the ladder or snake on a cell ends.
    BoardCell endOf(BoardCell cell) const;

    /// Draws points that do not end on a snake whose bites are used up; 0 when there are none.
    int drawPoints(BoardCell from, const SnakeLadderLevelData& state) const;
    /// A roll never passes the last cell.
    int stepsFor(BoardCell from, int points) const;
    void countBite(BoardCell snake, SnakeLadderLevelData& state) const;
    ChestPrize drawChest(BoardCell chest) const;

private:
    std::string biteBudgetKey(BoardCell snake) const;

    int m_columns;
    int m_rows;
    std::vector<engine::Json> m_cells;
};
