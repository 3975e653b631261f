#include "themes/retired/zezuzu/ZezUzuRules.h"

#include "lines/CellSets.h"
#include "themes/common/CellRules.h"
#include "util/Draw.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

using namespace rulekit;

namespace {

/// A bit for each cell of the window, so that a spin's many questions of "is this cell among those" are
/// each one test.
std::uint64_t bitOf(const MatrixPos& cell) {
    const bool inWindow = cell.x >= 0 && cell.x < kMaxRows && cell.y >= 0 && cell.y < kMaxReels;
    return inWindow ? std::uint64_t{1} << (cell.y * kMaxRows + cell.x) : 0;
}

} // namespace

// ---- While the outcome is drawn.

void ZezUzuRules::drawn(Spin& spin) {
    const SymbolGrid before = spin.grid;
    rewriteDrawn(spin.grid, spin.random, spin.level);
    keepDrawn(spin.grid, repeatAddEffectIfChanged(spin, before) || pricingAgainKeepsSpin(spin));
}

void ZezUzuRules::redrawRespin(SymbolGrid& grid, engine::Random& random) {
    m_bonusPos = kNoCell;
    if (m_repeatNext) {
        repeatValidSymbolToNextData(grid, random);
    }
}

void ZezUzuRules::moveBonus(SymbolGrid& grid, engine::Random& random, const CsvLevelsInfo& level) {
    if (!grid.shows(SYMBOL_BONUS)) {
        return;
    }
    replaceWithPaySymbols(random, grid, SYMBOL_BONUS);
    const std::vector<MatrixPos> candidates =
        oneCellEachReel(random, grid, {SYMBOL_SCATTER, SYMBOL_BONUS, SYMBOL_WILD});
    const int reel = Draw::weightedAfterFirst(random, level.vecSymbolShowCol);
    // A target reel that offers no cell gives a spin without a bonus.
    if (const auto found = std::ranges::find(candidates, reel, &MatrixPos::y); found != candidates.end()) {
        m_bonusPos = *found;
        grid.put(m_bonusPos, SYMBOL_BONUS);
    }
}

void ZezUzuRules::keepDrawn(const SymbolGrid& grid, bool standsAsPriced) {
    if (standsAsPriced) {
        m_pricedGrid = grid;
    } else {
        m_pricedGrid.reset();
    }
}

void ZezUzuRules::repeatValidSymbolToNextData(SymbolGrid& grid, engine::Random& random) const {
    if (!m_keptGrid) {
        replaceWithPaySymbols(random, grid, SYMBOL_WILD);
        return;
    }
    const SymbolGrid& kept = *m_keptGrid;
    // The cells that won nothing, of the window that the stop sorted: the kept grid is that stop's.
    const std::uint64_t frozen = m_shownCells & ~m_inLineCells;
    // Every drawn wild goes, also a frozen one, whose replacement's draw is taken though the kept grid shows
    // again over it.
    replaceWithPaySymbols(random, grid, SYMBOL_WILD, frozen);
    grid.putFrom(kept, frozen);
}

// ---- When the reels have stopped.

void ZezUzuRules::stopped(Spin& spin) {
    rewriteStopped(spin.grid);
    if (stopPricesAgain(spin.grid, awardsFreeSpins(spin))) {
        repeatAddEffect(spin);
    }
    for (const SymbolLinkTypeTag effect : settleStop(spin.grid, spin.wins)) {
        spin.effects.add(effect);
    }
}

void ZezUzuRules::rewriteStopped(SymbolGrid& grid) {
    present();
    if (m_bonusPos.x >= 0) {
        fillReel(grid, m_bonusPos.y, SYMBOL_WILD);
    }
}

std::span<const SymbolLinkTypeTag> ZezUzuRules::stoppedAsPriced(std::span<const LineInfoTag> wins) {
    present();
    return settleStop(*m_pricedGrid, wins);
}

std::span<const SymbolLinkTypeTag> ZezUzuRules::settleStop(const SymbolGrid& grid,
                                                           std::span<const LineInfoTag> wins) {
    std::size_t queued = 0;
    JudgeAllPosIsInLine(grid, wins);
    m_repeatNext = m_inLineCells != 0;
    if (m_repeatNext) {
        setVecValidSymbolInfo(grid);
        m_stopEffects[queued++] = kFreeze;
    } else {
        m_keptGrid.reset();
    }
    // Last: the grid settled on may be the one kept as priced.
    m_pricedGrid.reset();
    if (m_bonusPos.x >= 0) {
        m_stopEffects[queued++] = kBigWildReel;
    }
    return std::span(m_stopEffects).first(queued);
}

void ZezUzuRules::JudgeAllPosIsInLine(const SymbolGrid& grid, std::span<const LineInfoTag> wins) {
    const std::uint64_t shown = grid::shownCells(grid);
    std::uint64_t winning = 0;
    for (const LineInfoTag& win : wins) {
        for (const MatrixPos& cell : win.winCells) {
            winning |= bitOf(cell);
        }
    }
    winning &= shown;
    // A wild that wins carries the other wilds of its reel along: a tall wild is one symbol. The winning
    // cells are asked which are wild, a cell's bit being its place in the table, and only a reel with a
    // winning wild is read.
    const SymbolGrid::Table& table = grid.table();
    const auto* cells = reinterpret_cast<const unsigned char*>(table.data());
    std::uint64_t winningWilds = 0;
    for (std::uint64_t left = winning; left != 0; left &= left - 1) {
        const int bit = std::countr_zero(left);
        TAG_SYMBOL_TYPE type{};
        std::memcpy(&type, cells + static_cast<std::size_t>(bit) * sizeof type, sizeof type);
        winningWilds |= std::uint64_t{type == SYMBOL_WILD} << bit;
    }
    std::uint64_t carried = 0;
    constexpr std::uint64_t kReelRows = (std::uint64_t{1} << kMaxRows) - 1;
    for (int reel = 0; winningWilds >> (reel * kMaxRows) != 0; ++reel) {
        if ((winningWilds >> (reel * kMaxRows) & kReelRows) == 0) {
            continue;
        }
        const int rows = std::min(grid.rowsOn(reel), kMaxRows);
        const auto& column = table[static_cast<std::size_t>(reel)];
        for (int row = 0; row < rows; ++row) {
            carried |= std::uint64_t{column[static_cast<std::size_t>(row)] == SYMBOL_WILD}
                       << (reel * kMaxRows + row);
        }
    }
    carried &= ~winning;
    m_shownCells = shown;
    m_winningCells = winning;
    m_carriedCells = carried;
    m_inLineCells = winning | carried;
    m_listed = false;
}

void ZezUzuRules::listCells() const {
    if (m_listed) {
        return;
    }
    m_listed = true;
    m_inLinePos.clear();
    m_notInLinePos.clear();
    const auto list = [](std::uint64_t cells, std::vector<MatrixPos>& into) {
        for (; cells != 0; cells &= cells - 1) {
            const int bit = std::countr_zero(cells);
            into.push_back({.x = bit % kMaxRows, .y = bit / kMaxRows});
        }
    };
    list(m_winningCells, m_inLinePos);
    list(m_carriedCells, m_inLinePos);
    list(m_shownCells & ~m_inLineCells, m_notInLinePos);
}

const std::vector<MatrixPos>& ZezUzuRules::inLinePos() const {
    listCells();
    return m_inLinePos;
}

const std::vector<MatrixPos>& ZezUzuRules::getNotInLinePos() const {
    listCells();
    return m_notInLinePos;
}
