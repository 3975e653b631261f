#include "outcome/features/MovingWildBonus.h"

#include "engine/io/Settings.h"
#include "outcome/Placement.h"
#include "state/DataCenter.h"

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
    std::vector<int> bigWinMultipliers(kBigWinMultipliers.begin(),
                                       kBigWinMultipliers.begin() + grid::reels());
    for (const int reel : grid::reelList()) {
        Cells open = grid::ofReel(reel);
        if (lines().checkFreeSpinEffect()) {
            open = grid::notHolding(open, {SYMBOL_SCATTER});
        }
        MoveLineInfo record = recordAt(open.empty() ? placement::anyCellOf(reel) : Draw::pick(open));
        if (!open.empty()) {
            record.bChangeWild = true;
            record.iWildMulti = bigWin ? Draw::take(bigWinMultipliers) : m_ctrl.getMoveChangeToWildMulti();
            grid::putAll(record.vecLinePos, SYMBOL_WILD);
        }
        m_vecMoveLineInfo.push_back(std::move(record));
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
