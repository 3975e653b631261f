#include "themes/common/CellRules.h"

#include "engine/core/Random.h"
#include "lines/CellSets.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

namespace rulekit {

namespace {

bool holdsAny(const SymbolGrid& grid, const MatrixPos& cell, std::initializer_list<TAG_SYMBOL_TYPE> types) {
    return std::ranges::find(types, grid.at(cell)) != types.end();
}

} // namespace

int drawAgainstFirst(engine::Random& random, std::span<const int> row) {
    if (row.empty() || row.front() <= 0) {
        return 0;
    }
    const int drawn = Draw::below(random, row.front());
    std::int64_t sum = 0;
    for (std::size_t place = 1; place < row.size(); ++place) {
        sum += row[place];
        if (drawn < sum) {
            return static_cast<int>(place - 1);
        }
    }
    return 0;
}

// ---- Cells.

std::vector<MatrixPos> cellsOfReel(const SymbolGrid& grid, int reel) {
    std::vector<MatrixPos> cells;
    cells.reserve(static_cast<std::size_t>(grid.rowsOn(reel)));
    for (int row = 0; row < grid.rowsOn(reel); ++row) {
        cells.push_back({.x = row, .y = reel});
    }
    return cells;
}

std::vector<MatrixPos> ordinaryCells(const SymbolGrid& grid) {
    // Made every spin by many machines: the symbols are told apart by one switch, not by a list of ten.
    const auto ordinary = [](TAG_SYMBOL_TYPE type) {
        switch (type) {
        case SYMBOL_SCATTER:
        case SYMBOL_BONUS:
        case SYMBOL_WILD:
        case SYMBOL_SPECIAL_1:
        case SYMBOL_SPECIAL_2:
        case SYMBOL_SPECIAL_3:
        case SYMBOL_SPECIAL_JACKPOT_MINI:
        case SYMBOL_SPECIAL_JACKPOT_MINOR:
        case SYMBOL_SPECIAL_JACKPOT_MAJOR:
        case SYMBOL_SPECIAL_JACKPOT_GRAND:
            return false;
        default:
            return true;
        }
    };
    std::vector<MatrixPos> cells;
    cells.reserve(static_cast<std::size_t>(grid.rows() * grid.reels()));
    for (int reel = 0; reel < grid.reels(); ++reel) {
        for (int row = 0; row < grid.rowsOn(reel); ++row) {
            if (const MatrixPos cell{.x = row, .y = reel}; ordinary(grid.at(cell))) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

std::vector<int> reelsWithout(const SymbolGrid& grid, std::span<const TAG_SYMBOL_TYPE> types) {
    std::vector<int> reels;
    for (int reel = 0; reel < grid.reels(); ++reel) {
        if (std::ranges::none_of(types, [&](TAG_SYMBOL_TYPE type) { return grid.reelShows(reel, type); })) {
            reels.push_back(reel);
        }
    }
    return reels;
}

std::vector<MatrixPos> oneCellEachReel(engine::Random& random, const SymbolGrid& grid,
                                       std::initializer_list<TAG_SYMBOL_TYPE> types) {
    // Drawn as `drawAmongFitting` draws among a reel's cells from the bottom up, without listing them: the
    // fitting cells are counted, and the one drawn is found by counting again.
    std::vector<MatrixPos> chosen;
    chosen.reserve(static_cast<std::size_t>(std::max(grid.reels(), 0)));
    for (int reel = 0; reel < grid.reels(); ++reel) {
        const auto fits = [&](int row) { return !holdsAny(grid, {.x = row, .y = reel}, types); };
        int fitting = 0;
        for (int row = 0; row < grid.rowsOn(reel); ++row) {
            fitting += fits(row) ? 1 : 0;
        }
        if (fitting == 0) {
            continue;
        }
        for (int row = 0, left = Draw::below(random, fitting);; ++row) {
            if (fits(row) && left-- == 0) {
                chosen.push_back({.x = row, .y = reel});
                break;
            }
        }
    }
    return chosen;
}

TAG_SYMBOL_TYPE drawPaySymbolOtherThan(engine::Random& random, TAG_SYMBOL_TYPE type) {
    // Drawn as `drawBelowFitting` draws, value by value, without listing the nine for every cell replaced:
    // the list is made only for the last draw among those that fit.
    static_assert(kPaySymbolCount > 1, "some pay symbol is always other than the one replaced");
    const auto fits = [type](int pay) { return pay != type; };
    for (int tries = 0; tries < Draw::kMaxRedraws; ++tries) {
        if (const int pay = Draw::below(random, kPaySymbolCount); fits(pay)) {
            return pay;
        }
    }
    std::vector<int> pays;
    for (int pay = 0; pay < kPaySymbolCount; ++pay) {
        pays.push_back(pay);
    }
    return drawAmongFitting(random, pays, fits).value_or(SYMBOL_SCORE_9);
}

void holdingInto(const SymbolGrid& grid, TAG_SYMBOL_TYPE type, std::vector<MatrixPos>& into) {
    into.clear();
    for (int reel = 0; reel < grid.reels(); ++reel) {
        for (int row = 0; row < grid.rowsOn(reel); ++row) {
            if (const MatrixPos cell{.x = row, .y = reel}; grid.at(cell) == type) {
                into.push_back(cell);
            }
        }
    }
}

std::string cellsText(const std::vector<MatrixPos>& cells) {
    // Written a spin by the machines that keep their wilds: the digits are made in place, with no format
    // parsed and no text made for each cell.
    std::string text;
    std::array<char, 16> digits{};
    const auto append = [&](int number) {
        text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
    };
    for (const MatrixPos& cell : cells) {
        if (!text.empty()) {
            text += ';';
        }
        append(cell.x);
        text += ',';
        append(cell.y);
    }
    return text;
}

int replaceWithPaySymbols(engine::Random& random, SymbolGrid& grid, TAG_SYMBOL_TYPE type) {
    // Most grids show none, and the tight look for one spares the walk below.
    if (!grid.shows(type)) {
        return 0;
    }
    // In place, in the order of `SymbolGrid::cells`: a cell replaced holds `type` no longer, and the cells
    // after it are as they were, so these are the cells that held it.
    int replaced = 0;
    for (int reel = 0; reel < grid.reels(); ++reel) {
        for (int row = 0; row < grid.rowsOn(reel); ++row) {
            // A reel shows no more rows than the tallest: the cell lies in the window.
            if (row >= grid.rows()) {
                __builtin_unreachable();
            }
            if (const MatrixPos cell{.x = row, .y = reel}; grid.at(cell) == type) {
                grid.put(cell, drawPaySymbolOtherThan(random, type));
                ++replaced;
            }
        }
    }
    return replaced;
}

int replaceWithPaySymbols(engine::Random& random, SymbolGrid& grid, TAG_SYMBOL_TYPE type,
                          std::uint64_t overwritten) {
    // Another symbol's replacement takes one value, as the first of the nine it draws is other than it; a
    // pay symbol's is drawn again while it is itself, so its count is known only once drawn.
    const bool oneValueEach = !isPaySymbol(type);
    int replaced = 0;
    // The cells that hold it, found in the whole table at once and taken in the order of
    // `SymbolGrid::cells`: a cell's bit is its reel's column, then its row.
    for (std::uint64_t held = grid::cellsHolding(grid, type); held != 0; held &= held - 1) {
        const int bit = std::countr_zero(held);
        ++replaced;
        if ((overwritten >> bit & 1) == 0) {
            grid.put({.x = bit % kMaxRows, .y = bit / kMaxRows}, drawPaySymbolOtherThan(random, type));
        } else if (oneValueEach) {
            random.skip(1);
        } else {
            drawPaySymbolOtherThan(random, type);
        }
    }
    return replaced;
}

std::vector<MatrixPos> fillReel(SymbolGrid& grid, int reel, TAG_SYMBOL_TYPE type) {
    std::vector<MatrixPos> cells = cellsOfReel(grid, reel);
    grid.putAll(cells, type);
    return cells;
}

std::vector<MatrixPos> writeAtRandom(engine::Random& random, SymbolGrid& grid, std::vector<MatrixPos> cells,
                                     int count, TAG_SYMBOL_TYPE type) {
    std::vector<MatrixPos> chosen = Draw::sample(random, std::move(cells), count);
    grid.putAll(chosen, type);
    return chosen;
}

std::optional<MatrixPos> moveSymbol(engine::Random& random, SymbolGrid& grid, TAG_SYMBOL_TYPE type,
                                    TAG_SYMBOL_TYPE avoid, int exceptReel, const MatrixPos& from) {
    const auto open = [&](const MatrixPos& cell) { return grid.at(cell) != avoid; };
    const auto hasOpenCell = [&](int reel) { return std::ranges::any_of(cellsOfReel(grid, reel), open); };
    std::vector<int> reels = reelsWithout(grid, {type});
    std::erase(reels, exceptReel);
    if (std::ranges::none_of(reels, hasOpenCell)) {
        return std::nullopt;
    }
    // The reel is drawn among them all, and then its row again while the cell holds `avoid`. A reel drawn
    // with no open cell would have that row drawn for ever: the reel is then drawn among those with one.
    int reel = reels[static_cast<std::size_t>(Draw::below(random, std::ssize(reels)))];
    if (!hasOpenCell(reel)) {
        reel = *drawAmongFitting(random, reels, hasOpenCell);
    }
    const auto to = drawFitting(random, cellsOfReel(grid, reel), open);
    grid.put(*to, type);
    grid.put(from, drawPaySymbolOtherThan(random, type));
    return to;
}

// ---- Wilds.

std::vector<int> chooseReels(engine::Random& random, std::vector<int> reels, int count) {
    return Draw::sample(random, std::move(reels), count);
}

std::vector<MatrixPos> wildReels(SymbolGrid& grid, std::span<const int> reels) {
    std::vector<MatrixPos> changed;
    for (const int reel : reels) {
        for (const MatrixPos& cell : cellsOfReel(grid, reel)) {
            if (grid.at(cell) != SYMBOL_WILD) {
                changed.push_back(cell);
                grid.put(cell, SYMBOL_WILD);
            }
        }
    }
    return changed;
}

bool wildsAtStop(Spin& spin, std::span<const MatrixPos> cells, SymbolLinkTypeTag effect) {
    const SymbolGrid before = spin.grid;
    for (const MatrixPos& cell : cells) {
        spin.grid.put(cell, SYMBOL_WILD);
    }
    const bool changed = repeatAddEffectIfChanged(spin, before);
    if (!cells.empty()) {
        spin.effects.add(effect);
    }
    return changed;
}

bool onWinningLine(const Spin& spin, const MatrixPos& cell) {
    return std::ranges::any_of(spin.wins, [&](const LineInfoTag& win) {
        return std::ranges::find(win.winCells, cell) != win.winCells.end();
    });
}

// ---- Pricing again.

void repeatAddEffect(Spin& spin) {
    spin.evaluateLines();
}

void repeatAddEffectKeepingBonus(Spin& spin) {
    const bool bonus = spin.effects.contains(EFFECT_BONUS);
    spin.evaluateLines();
    if (bonus) {
        spin.effects.add(EFFECT_BONUS);
    }
}

bool repeatAddEffectIfChanged(Spin& spin, const SymbolGrid& before) {
    if (spin.grid == before) {
        return false;
    }
    repeatAddEffect(spin);
    return true;
}

bool awardsFreeSpins(const Spin& spin) {
    return spin.freeSpins.awarded != 0 || spin.effects.contains(EFFECT_FREE_SPIN);
}

bool repeatAddEffectUnlessPriced(Spin& spin, const std::optional<SymbolGrid>& priced) {
    if (priced && spin.grid == *priced && !awardsFreeSpins(spin)) {
        return false;
    }
    repeatAddEffect(spin);
    return true;
}

bool pricingAgainKeepsSpin(const Spin& spin) {
    return spin.multipliedWilds.empty() && !spin.effects.contains(EFFECT_FREE_SPIN_OVER) &&
           !spin.effects.contains(EFFECT_LEVELUP);
}

} // namespace rulekit
