/*
 * Decides where reel-high symbols stand and writes them into the grid. Each reel has a start row,
 * set by its own schedule, by the square schedule or by a direct call; coveredCells turns the
 * start rows into cells, and updataCtrlBigSymbolAfter puts the big symbol there. A start row stays
 * until it is set again or reset, so an old one would be written again with the next placement.
 */
#include "outcome/BigSymbols.h"

#include "state/Config.h"
#include "tables/CsvUtil.h"

namespace {

constexpr std::size_t kSquareRowSize = 4;
constexpr int kFourRows = 4;

} // namespace

void BigSymbols::load(const CsvLevelsInfo& level) {
    loadReels(level.vecBigWildAccuProb, level.iColumnNumber);
    m_squares.load(level.vecSquareSymbolProb, kSquareRowSize);
}

bool BigSymbols::loadReels(const std::vector<BigSymbolProb>& rows, int reelCount) {
    // A table for another number of reels is refused whole, and the schedules keep their old rows.
    if (lists::count(rows) != reelCount) {
        return false;
    }
    for (int reel = 0; reel < std::min(reelCount, kMaxReels); ++reel) {
        // Each schedule row is a cycle length and one count, so outcome 1 is the only one: the
        // reel gets its symbol on this spin.
        m_reels[reel].filler.load({rows[reel].iCycleSpinNum, rows[reel].iMayBeBigNum}, 2);
        m_reels[reel].visible.load({rows[reel].iCycleSpinNum, rows[reel].iBigNum}, 2);
    }
    return true;
}

void BigSymbols::restartCycles() {
    for (Reel& reel : m_reels) {
        reel.filler.restart();
        reel.visible.restart();
    }
    m_squares.restart();
}

void BigSymbols::switchReelsTo(const std::vector<BigSymbolProb>& rows) {
    if (!loadReels(rows, grid::reels())) {
        return;
    }
    for (const int reel : grid::reelList()) {
        // Loading replaces only the row. Without a new deal the reels would play out the spins
        // dealt from the old table.
        m_reels[reel].filler.startCycle();
        m_reels[reel].visible.startCycle();
    }
}

void BigSymbols::backBigWildSymPorb() {
    switchReelsTo(CsvUtil::sharedCsvUtil()->getCsvLevelData()->vecBigWildAccuProb);
}

void BigSymbols::updataBigWildSymNewPorb() {
    switchReelsTo(CsvUtil::sharedCsvUtil()->getCsvLevelData()->vecNewBigWildAccuProb);
}

void BigSymbols::reelBigSymbolProbCtrl() {
    const bool sparesChosenSymbol =
        spin::slotMode() == MODE_BIG_WILD_AND_FIX_SYMBOL && m_shared.m_eChooseSymbolType != SYMBOL_NONE;
    // Every reel that needs one deals its new cycles first, and only then do the reels place their symbols.
    for (int index = 0; index < grid::reels(); ++index) {
        Reel& reel = m_reels[index];
        reel.fillerAllowed = false;
        for (CycleSchedule* schedule : {&reel.filler, &reel.visible}) {
            if (schedule->isOver()) {
                schedule->startCycle();
            }
        }
    }
    for (int index = 0; index < grid::reels(); ++index) {
        Reel& reel = m_reels[index];
        // The cycles were dealt above, so this only steps. Both schedules advance on each spin,
        // whether or not a symbol is placed.
        reel.visible.stepDealt(
            [&](int) { sparesChosenSymbol ? deepCtrlBigSymbol(index) : ctrlBigSymbol(index); });
        reel.filler.stepDealt([&](int) { reel.fillerAllowed = true; });
    }
}

void BigSymbols::squareSymbolProbCtrl() {
    // The outcome is itself the number of full reels: outcome 2 fills reels 0 and 1.
    m_squares.step([this](int fullReels) { placeFromLeft(fullReels); });
}

void BigSymbols::ctrlBigSymbol(int reel) {
    setStartRow(reel, outcomeRow().fourRowBigSymbol ? Draw::between(1 - kFourRows, kFourRows - 2)
                                                    : randomStartRow());
    updataCtrlBigSymbolAfter();
}

void BigSymbols::deepCtrlBigSymbol(int reel) {
    const std::vector<int> starts = ctrlBigSymbolPos(reel);
    // No free start means no big symbol on this reel, so the chosen symbol is never covered.
    setStartRow(reel, starts.empty() ? kNoBigSymbol : Draw::pick(starts));
    updataCtrlBigSymbolAfter();
}

/// The start rows that cover no cell of the chosen symbol; none on a reel without such a cell.
std::vector<int> BigSymbols::ctrlBigSymbolPos(int reel) const {
    Cells blocked = grid::holding(grid::ofReel(reel), {m_shared.m_eChooseSymbolType});
    lists::append(blocked, m_ctrl.getVecChooseFirstSymbolPos());
    lists::append(blocked, m_ctrl.getVecChooseLineSymbolPos());
    // The chosen positions may lie on any reel, and only this reel's cells matter for its start
    // row.
    std::erase_if(blocked, [=](const MatrixPos& cell) { return cell.y != reel; });
    if (blocked.empty()) {
        return {};
    }

    const auto [lowest, highest] = std::ranges::minmax(blocked, {}, &MatrixPos::x);
    const int height = grid::rows();
    std::vector<int> starts;
    for (int start = 1 - height; start < height; ++start) {
        // The symbol must end above the highest blocked cell or begin below the lowest. With 3
        // rows and only row 1 blocked, the starts -2 and 2 remain; with rows 0 and 2 blocked there
        // are none.
        if (start + height <= lowest.x || start > highest.x) {
            starts.push_back(start);
        }
    }
    return starts;
}

void BigSymbols::placeFromLeft(int fullReels, int endReel) {
    // With 2 full reels and an end of 5, reels 0 and 1 start at row 0 and reels 2 to 4 at random.
    // With the default end, later reels keep their start rows.
    for (int reel = 0; reel < std::max(fullReels, endReel); ++reel) {
        setStartRow(reel, reel < fullReels ? 0 : randomStartRow());
    }
    updataCtrlBigSymbolAfter();
}

void BigSymbols::updataCtrlBigSymbolAfter() const {
    grid::putAll(coveredCells(), Config::SharedConfig()->getBigSymbolType());
}

Cells BigSymbols::coveredCells() const {
    const bool fourRows = outcomeRow().fourRowBigSymbol;
    int height = grid::rows();
    Cells cells;
    for (int reel = 0; reel < grid::reels(); ++reel) {
        const int start = m_reels[reel].startRow;
        if (start <= -height || start >= height) {
            continue;
        }
        if (fourRows) {
            height = start > 0 ? grid::rowsOn(reel) : kFourRows;
        }
        // Cuts the symbol to the window. At height 3, start -1 covers rows 0 and 1, and start 1
        // covers rows 1 and 2.
        for (int row = std::max(start, 0); row < height + std::min(start, 0); ++row) {
            cells.push_back({row, reel});
        }
    }
    return cells;
}

void BigSymbols::reset() {
    for (Reel& reel : m_reels) {
        reel.startRow = kNoBigSymbol;
    }
}

void BigSymbols::setStartRow(int reel, int row) {
    if (isReel(reel)) {
        m_reels[reel].startRow = row;
    }
}

void BigSymbols::setWoman(int reel, bool woman) {
    if (isReel(reel)) {
        m_reels[reel].woman = woman;
    }
}
