#include "outcome/features/FixedSymbols.h"

#include "outcome/Placement.h"
#include "outcome/SymbolDraw.h"

namespace {

constexpr TAG_SYMBOL_TYPE kSticky = SYMBOL_SCORE_9;
constexpr TAG_SYMBOL_TYPE kStandIn = SYMBOL_SCORE_4;
constexpr int kFirstBigWinCells = 2;
constexpr int kAllBigWinCells = 6;

TAG_SYMBOL_TYPE bystander() {
    return Draw::until(symbolDraw::machinePay,
                       [](TAG_SYMBOL_TYPE type) { return type != kSticky && type != kStandIn; });
}

} // namespace

void FixedSymbols::repeatFixSymbolInfoToNextData() const {
    if (freeSpinsAhead()) {
        grid::putAll(m_vecFreeSpinFixSymbol, kSticky);
    }
}

void FixedSymbols::randomFreeSpinFixSymbolCtrl() {
    if (!refillCountdown()) {
        return cleanFreeSpinFixVec();
    }
    --m_shared.m_iCurrFreeSpinNum;
    // Emptied in each spin, so at the stop a cell in here means that the reel freezes in this very
    // spin.
    m_firstReelCells.clear();
    if (!m_firstReelFixed) {
        m_firstReelFixed = m_ctrl.getIsFixFirstReelProb();
        if (m_firstReelFixed) {
            m_firstReelCells = {placement::anyCellOf(kFixedReel)};
        }
        return grid::putAll(m_firstReelCells, kSticky);
    }
    // The stop collects the new cells together with those that landed by themselves; the last open cells
    // are listed at once.
    grid::fillReel(kFixedReel, kSticky);
    const int count = m_ctrl.getFreeSpinAddFixNum();
    // Compared before the cells are taken from the list. With 3 asked for and 2 open, both are
    // listed now; with 2 asked for, they wait for the stop.
    const bool takesAll = count > lists::count(m_openCells);
    const Cells added = placement::takeCellsOrAll(m_openCells, count);
    if (takesAll) {
        lists::append(m_vecFreeSpinFixSymbol, added);
    }
    grid::putAll(added, kSticky);
}

Cells FixedSymbols::prepareOpenCells() const {
    // The stop covers this reel and the held cells, so no scatter may be left there to count
    // towards an award.
    grid::redraw(grid::holding(grid::ofReel(kFixedReel), {SYMBOL_SCATTER}), symbolDraw::machinePay);
    grid::redraw(grid::holding(m_allFixedCells, {SYMBOL_SCATTER}), bystander);
    const Cells open = grid::except(grid::offReel(grid::byReel(), kFixedReel), m_allFixedCells);
    grid::redraw(grid::holding(open, {kSticky, kStandIn}), bystander);
    // Scatters on the other cells stay, and are closed to new held cells.
    return grid::notHolding(open, {SYMBOL_SCATTER});
}

int FixedSymbols::extraCellsForBigWin() {
    if (!m_shared.bigWinOwed) {
        return 0;
    }
    // An owed win is spread over five spins: 2 cells first, then 1 in each of four more, which
    // makes 6 and settles it.
    const int extra = m_bigWinCells == 0 ? kFirstBigWinCells : 1;
    m_bigWinCells += extra;
    if (m_bigWinCells >= kAllBigWinCells) {
        m_shared.bigWinOwed = false;
        m_bigWinCells = 0;
    }
    return extra;
}

void FixedSymbols::randomFixSymbolCtrl() {
    m_ctrl.setFixBigWildState(true);
    if (!refillCountdown()) {
        return cleanFreeSpinFixVec();
    }
    Cells open = prepareOpenCells();
    const int extra = extraCellsForBigWin();
    const int count = m_ctrl.getFreeSpinAddFixNum() + extra;

    Cells& fixed = m_vecFreeSpinFixSymbol;
    fixed.clear();
    if (count > lists::count(open)) {
        fixed = std::exchange(open, {});
    }
    // A forced win's first two cells lie next to the wild reel, one on reel 1 and one on reel 2, so that they
    // pay at once: each is drawn again until it lands on the one still missing.
    std::vector<int> missing = extra == kFirstBigWinCells ? std::vector<int>{1, 2} : std::vector<int>{};
    while (lists::count(fixed) < count && !open.empty()) {
        const std::optional<MatrixPos> fitting = placement::takeFitting(
            open, [&](const MatrixPos& cell) { return missing.empty() || lists::contains(missing, cell.y); });
        // Where no open cell lies on a missing reel, the draw stands as the later ones do.
        const MatrixPos cell = fitting ? *fitting : Draw::take(open);
        // Once both reels have their cell the list is empty, and any open cell fits.
        lists::removeFirst(missing, cell.y);
        fixed.push_back(cell);
    }
    // The full list shuts these cells out of later draws, while the other one holds only this
    // spin's.
    lists::append(m_allFixedCells, fixed);
    grid::putAll(fixed, kStandIn);
}

bool FixedSymbols::evaluateKeepingAward(bool keepsCount) {
    // The award and its count are read before the new evaluation, which may set another count on
    // the rewritten grid.
    const bool awarded = lines().checkFreeSpinEffect();
    const int award = lines().getNextFreeTimes();
    lines().repetCalcKeepingRoundEffects({EFFECT_FREE_SPIN});
    if (awarded && keepsCount && award > 0) {
        lines().setNextFreeTimes(award);
    }
    return lines().checkFreeSpinOverEffect();
}

void FixedSymbols::replaceFixSymbolInfo() {
    if (outcomeRow().fixedWildFirstReel) {
        return replaceFreeSpinSymbol();
    }
    if (!m_firstReelFixed) {
        return;
    }

    const bool freezesNow = !m_firstReelCells.empty();
    grid::fillReelsOf(m_firstReelCells, kSticky);
    grid::putAll(m_vecFreeSpinFixSymbol, kSticky);
    const Cells others = grid::offReel(grid::byReel(), kFixedReel);
    // Splits the other reels into held and open cells. Sticky symbols that landed by themselves
    // are held too, and the next spin draws from the open ones.
    m_vecFreeSpinFixSymbol = grid::holding(others, {kSticky});
    m_openCells = grid::notHolding(others, {kSticky});

    // The evaluation runs within the condition: with no reel freezing and no cell held, it is
    // skipped and no thaw is queued.
    if ((freezesNow || !m_vecFreeSpinFixSymbol.empty()) && evaluateKeepingAward(freezesNow)) {
        queue(EFFECT_FORZEN_SYMBOL_THAW);
    }
    if (!m_vecFreeSpinFixSymbol.empty()) {
        queue(EFFECT_FIX_SYMBOL);
    }
    if (freezesNow) {
        queue(EFFECT_FIRST_REEL_FIX);
    }
}

void FixedSymbols::replaceFreeSpinSymbol() {
    grid::fillReel(kFixedReel, SYMBOL_WILD);
    grid::putAll(m_allFixedCells, kSticky);
    if (evaluateKeepingAward(true)) {
        m_ctrl.setFixBigWildState(false);
    }
    queue(EFFECT_FIX_SYMBOL);
}

void FixedSymbols::cleanFreeSpinFixVec() {
    m_firstReelFixed = false;
    m_firstReelCells.clear();
    m_vecFreeSpinFixSymbol.clear();
    m_openCells.clear();
    m_allFixedCells.clear();
    m_ctrl.setFixBigWildState(false);
}

void FixedSymbols::reset() {
    cleanFreeSpinFixVec();
    // Only a reset forgets how far a big win has been paid; the end of a round keeps the number,
    // and the next round goes on from it.
    m_bigWinCells = 0;
}
