#include "outcome/features/MovingWildBonus.h"

#include "engine/io/Settings.h"
#include "outcome/Placement.h"
#include "state/DataCenter.h"

#include <numeric>

namespace {

constexpr std::array<int, kMaxReels> kBigWinMultipliers{1, 1, 2, 3, 4, 1};
constexpr int kFullMeter = 10;

MoveLineInfo recordAt(const MatrixPos& cell) {
    return {.vecLinePoints = {grid::centreOf(cell)}, .vecLinePos = {cell}};
}

} // namespace

void MovingWildBonus::randomMoveChangeTowildCtrl() {
    m_vecMoveLineInfo.clear();
    if (!lines().checkBounsGameEffect()) {
        return;
    }
    m_vecValidBonusSymbol.clear();
    for (const LineInfoTag& win : lines().getSpinValidLineInfo()) {
        if (win.symbolType == SYMBOL_BONUS) {
            lists::append(m_vecValidBonusSymbol, grid::holding(win.winCells, {SYMBOL_BONUS}));
        }
    }

    const bool bigWin = m_shared.takeBigWin();
    const bool awards = lines().checkFreeSpinEffect();
    std::vector<int> bigWinMultipliers(kBigWinMultipliers.begin(),
                                       kBigWinMultipliers.begin() + grid::reels());
    // First a cell on each reel: its row drawn among those left, again without a scatter's row while the
    // spin awards free spins; a reel of scatters keeps its last row and gets no wild.
    std::vector<int> wildReels;
    for (const int reel : grid::reelList()) {
        std::vector<int> rows(static_cast<std::size_t>(grid::rows()));
        std::iota(rows.begin(), rows.end(), 0);
        MatrixPos cell{Draw::take(rows), reel};
        while (awards && grid::at(cell) == SYMBOL_SCATTER && !rows.empty()) {
            cell.x = Draw::take(rows);
        }
        if (!awards || grid::at(cell) != SYMBOL_SCATTER) {
            wildReels.push_back(reel);
        }
        m_vecMoveLineInfo.push_back(recordAt(cell));
    }
    // Then the reels turn wild in an order drawn, each with its multiplier.
    while (!wildReels.empty()) {
        MoveLineInfo& record = m_vecMoveLineInfo[static_cast<std::size_t>(Draw::take(wildReels))];
        record.bChangeWild = true;
        record.iWildMulti = bigWin ? Draw::take(bigWinMultipliers) : m_ctrl.getMoveChangeToWildMulti();
        grid::putAll(record.vecLinePos, SYMBOL_WILD);
    }
}

void MovingWildBonus::adjustCurrHasSpecialSymbol() {
    OutcomeFields& state = DataCenter::SharedDataCenter()->outcome;
    if (std::exchange(state.firstEntry, false)) {
        m_iCurrProVal = engine::Settings::shared().getInt(kProgressKey);
    }
    m_vecSpecialSymbolInfo.clear();
    for (const MatrixPos& cell : grid::holding(grid::byReel(), {SYMBOL_SCORE_9})) {
        m_vecSpecialSymbolInfo.push_back(recordAt(cell));
    }

    // A spin without any reports its zero too, so that the meter does not show the last spin's count.
    state.specialSymbolCount = lists::count(m_vecSpecialSymbolInfo);
    m_iCurrProVal += state.specialSymbolCount;
    if (m_iCurrProVal >= kFullMeter) {
        m_iCurrProVal -= kFullMeter;
        randomMoveChangeTowildCtrl();
        if (!m_vecMoveLineInfo.empty()) {
            lines().repetCalcLineInfo();
            queue(EFFECT_MOVE_CHANGE_TO_WILD);
        }
    }
    queue(EFFECT_ADJUST_SPECIAL_SYMBOL);
}
