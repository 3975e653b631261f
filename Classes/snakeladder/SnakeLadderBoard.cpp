/*
 * Holds the properties of a board's cells, read from a tiled map, and answers the questions of
 * play: path order, ends of ladders and snakes, rolls and chest prizes. Lookups go through
 * propertiesOf, which copes with cells off the board. Progress is not kept here: drawPoints reads
 * the bite budgets from the level data and countBite lowers them under the same key.
 */
#include "snakeladder/SnakeLadderBoard.h"

#include "engine/scene/TiledMap.h"
#include "snakeladder/SnakeLadderLevelData.h"
#include "util/Draw.h"
#include "util/StringUtil.h"

std::string SnakeLadderBoard::mapFileOf(const std::string& board) {
    return "SnakeLadder/tiledmap/level_" + board + ".tmx";
}

SnakeLadderBoard SnakeLadderBoard::from(const engine::TiledMap& map) {
    SnakeLadderBoard board(map.columns(), map.rows());
    for (int row = 0; row < map.rows(); ++row) {
        for (int column = 0; column < map.columns(); ++column) {
            // The map's rows run from the top: on 10 rows, board row 0 is map row 9.
            const int tile = map.tileAt(kPropertyLayer, column, map.rows() - 1 - row);
            board.setProperties({row, column}, map.tileProperties(tile));
        }
    }
    return board;
}

bool SnakeLadderBoard::contains(BoardCell cell) const {
    return cell.row >= 0 && cell.row < m_rows && cell.column >= 0 && cell.column < m_columns;
}

int SnakeLadderBoard::numberOf(BoardCell cell) const {
    // Even rows count to the right, odd rows to the left. With 10 columns, {0, 9} is 10, {1, 9}
    // above it is 11 and {1, 0} is 20.
    return cell.row * m_columns + (cell.row % 2 == 0 ? cell.column + 1 : m_columns - cell.column);
}

BoardCell SnakeLadderBoard::next(BoardCell cell) const {
    const int column = cell.column + (cell.row % 2 == 0 ? 1 : -1);
    // At a row's end the path goes straight up in the same column. After the last cell this gives
    // a cell off the board.
    return column >= 0 && column < m_columns ? BoardCell{cell.row, column}
                                             : BoardCell{cell.row + 1, cell.column};
}

const engine::Json& SnakeLadderBoard::propertiesOf(BoardCell cell) const {
    static const engine::Json kNone;
    return contains(cell) ? m_cells[cell.row * m_columns + cell.column] : kNone;
}

void SnakeLadderBoard::setProperties(BoardCell cell, engine::Json properties) {
    // The cell must be on the board, as the index is not checked.
    m_cells[cell.row * m_columns + cell.column] = std::move(properties);
}

CellKind SnakeLadderBoard::kindOf(BoardCell cell) const {
    switch (const auto kind = static_cast<CellKind>(propertiesOf(cell)["event_type"].toInt())) {
    case CellKind::Ladder:
    case CellKind::Snake:
        // Callers can thus follow endOf from a ladder or snake without checking the result.
        return contains(endOf(cell)) && endOf(cell) != cell ? kind : CellKind::Plain;
    case CellKind::Chest:
    case CellKind::Final:
        return kind;
    default:
        return CellKind::Plain;
    }
}

BoardCell SnakeLadderBoard::endOf(BoardCell cell) const {
    // The map counts its rows downwards.
    const engine::Json& properties = propertiesOf(cell);
    // A Y offset of -3 leads from row 2 up to row 5. The clamp keeps huge offsets from
    // overflowing; the result can still be off the board, which kindOf tests.
    return {cell.row - std::clamp(properties["coordinatesoffsetY"].toInt(), -m_rows, m_rows),
            cell.column + std::clamp(properties["coordinatesoffsetX"].toInt(), -m_columns, m_columns)};
}

std::string SnakeLadderBoard::biteBudgetKey(BoardCell snake) const {
    return "snake_level_sumnum_" + propertiesOf(snake)["level"].toString();
}

int SnakeLadderBoard::drawPoints(BoardCell from, const SnakeLadderLevelData& state) const {
    std::vector<int> candidates;
    BoardCell cell = from;
    for (int points = 1; points <= kFaces; ++points) {
        cell = next(cell);
        const std::string budget =
            kindOf(cell) == CellKind::Snake ? state.getValueForKey(biteBudgetKey(cell)) : "";
        // A snake without a stored budget has no limit. Points beyond the last cell remain in the
        // draw, and stepsFor shortens them.
        if (budget.empty() || StringUtil::toInt(budget) > 0) {
            candidates.push_back(points);
        }
    }
    return Draw::pick(candidates);
}

int SnakeLadderBoard::stepsFor(BoardCell from, int points) const {
    // On cell 97 of 100, a roll of 6 gives 3 steps.
    return std::min(points, m_columns * m_rows - numberOf(from));
}

void SnakeLadderBoard::countBite(BoardCell snake, SnakeLadderLevelData& state) const {
    const std::string key = biteBudgetKey(snake);
    if (!state.getValueForKey(key).empty()) {
        // A budget of 1 becomes 0, and one of 0 becomes -1 and stays there; drawPoints rules out
        // both.
        state.setValueForKey(key, std::max(0, state.getNumber(key)) - 1);
        state.flushLevelData();
    }
}

ChestPrize SnakeLadderBoard::drawChest(BoardCell chest) const {
    const auto listed = [&](const std::string& key) {
        return StringUtil::tokenizeStrInt(propertiesOf(chest)[key].toString(), ",");
    };
    const int kind = Draw::pick(listed("reward_type"));
    // The amounts depend on the kind drawn first: kind 2 draws from reward2_num.
    const int amount = Draw::pick(listed(fmt::sprintf("reward%d_num", kind)));
    const bool known =
        kind >= static_cast<int>(ChestKind::Dice) && kind <= static_cast<int>(ChestKind::Increase);
    // An unlisted kind or an amount of 0 or less turns into an empty prize.
    return known && amount > 0 ? ChestPrize{static_cast<ChestKind>(kind), amount} : ChestPrize{};
}
