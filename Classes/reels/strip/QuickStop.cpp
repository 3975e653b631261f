#include "reels/strip/QuickStop.h"

#include "engine/core/Random.h"
#include "reels/ReelContext.h"
#include "reels/strip/StripFeed.h"
#include "reels/strip/StripFill.h"
#include "reels/window/ReelWindow.h"

using namespace reels;

namespace {

/// Big symbols need room: the stop lies this many cells ahead,
constexpr int kBigSymbolLead = 10;
/// this many cells below the result move with it,
constexpr int kCellsCarried = 5;
/// and a big symbol that starts this far below the stop could reach into them.
constexpr int kBigSymbolReach = 9;
/// The wide symbols of lightning-lock free spins stand on every third cell.
constexpr int kWideSymbolRows = 3;

int roundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

bool hasBigSymbols() {
    return config().getBigSymbolType() != SYMBOL_NONE;
}

bool startsBigSymbol(const reelSymbolInfoTag& cell) {
    return cell.showSprite && cell.symbolInfo.symbolType == config().getBigSymbolType() && !cell.loneBigKind;
}

} // namespace

bool QuickStop::getReelIsStop(float moved) {
    isStopInRun = hasBigSymbols() ? getIsStopInRunBigSymbolMode(moved) : getIsStopInRunSmallSymbolMode(moved);
    return isStopInRun;
}

bool QuickStop::getIsStopInRunSmallSymbolMode(float moved) {
    // Two rows of the tall reel make one of its neighbours'.
    const int step = m_strip.isTall() ? 2 : 1;
    int index = moved < 0 ? step : roundUp(static_cast<int>(moved / m_strip.cellHeight()) + step + 1, step);
    if (gameState().getCurrIsLightningLockLevelFs()) {
        index = roundUp(index, kWideSymbolRows);
        if (index >= m_strip.resultIndex()) {
            return false;
        }
        m_strip.marks.changeCellPos = m_strip[index].cellPos;
    }
    m_stopSymbolIdx = index;
    return index < m_strip.resultIndex();
}

bool QuickStop::getIsStopInRunBigSymbolMode(float moved) {
    m_stopSymbolIdx = kBigSymbolLead + (moved < 0 ? 0 : static_cast<int>(moved / m_strip.cellHeight()) + 1);
    return m_stopSymbolIdx < m_strip.resultIndex();
}

float QuickStop::getStopDistance() const {
    return -(static_cast<float>(m_stopSymbolIdx) * m_strip.cellHeight()) - config().getReelHeigth();
}

void QuickStop::stopQuickly() {
    if (hasBigSymbols()) {
        stopQuicklyBigSymbolMode();
    } else {
        stopQuicklySmallSymbolMode();
    }
    m_fill.updateSpinAfterGetAllSymbol(m_stopSymbolIdx);
}

void QuickStop::stopQuicklySmallSymbolMode() {
    for (int row = 0; row < m_strip.rows(); ++row) {
        copyFromResult(row);
    }
    dressBorders(SYMBOL_UNKNOWN);
    if (m_strip.row().remembersBlockAbove) {
        rememberBlockAbove();
    }
    m_feed.removeAlreadyPushUnit(m_stopSymbolIdx);
}

void QuickStop::stopQuicklyBigSymbolMode() {
    const int firstCarried = m_stopSymbolIdx - kCellsCarried;
    const int firstInReach = m_stopSymbolIdx - kBigSymbolReach;

    bool isCut = false;
    for (int index = firstInReach; index <= firstCarried; ++index) {
        isCut = isCut || startsBigSymbol(m_strip[index]);
        if (isCut) {
            makeSmall(index);
        }
    }

    // Covered cells at the foot of the carried stretch have lost the cell that drew them.
    bool isWhole = false;
    for (int offset = -kCellsCarried; offset < m_strip.rows(); ++offset) {
        copyFromResult(offset);
        const int index = m_stopSymbolIdx + offset;
        isWhole = isWhole || startsBigSymbol(m_strip[index]);
        if (!isWhole && !m_strip[index].showSprite) {
            makeSmall(index);
        }
    }

    if (m_strip.row().bordersBigSymbols) {
        dressBorders(SYMBOL_SCORE_9);
    }
    // Every cell that may have changed lies above the window: their nodes are made again, and those in
    // sight keep theirs. The feed goes back to the first cell in a cut big symbol's reach, which the cut may
    // have rewritten. It does not go further back by the covered cells that lie anywhere below: that would
    // take it under cells already fed and gone by, and under the strip's first cell on a strip dense with big
    // symbols.
    m_feed.removeAlreadyPushUnit(firstInReach);
}

void QuickStop::copyFromResult(int offset) {
    const reelSymbolInfoTag& source = m_strip[m_strip.resultIndex() + offset];
    reelSymbolInfoTag& target = m_strip[m_stopSymbolIdx + offset];
    target.symbolInfo = source.symbolInfo;
    target.showSprite = source.showSprite;
    target.loneBigKind = source.loneBigKind;
}

void QuickStop::makeSmall(int index) {
    reelSymbolInfoTag& cell = m_strip[index];
    cell.symbolInfo = config().getRandomNormalSymbolType();
    cell.showSprite = true;
    cell.loneBigKind = false;
    if (startsBigSymbol(cell)) {
        cell.symbolInfo = symbolInfo(SYMBOL_SCORE_8);
    }
}

/// Gives the cell above the window a border kind, and has the one below it drawn after the stop. The kind is
/// look alone and is drawn from the decoration's stream: a tap that stops the reels early changes when they
/// stop, never what the spins after it draw.
void QuickStop::dressBorders(TAG_SYMBOL_TYPE spared) {
    if (m_strip.vecBottomSymbolType.empty()) {
        return;
    }
    SymbolInfoTag& above = m_strip[m_stopSymbolIdx + m_strip.rows()].symbolInfo;
    if (above.symbolType != spared) {
        above = symbolInfo(engine::Random::decoration().pick(m_strip.vecBottomSymbolType));
    }
    const SymbolInfoTag& below = m_feed.shownAt(m_stopSymbolIdx - 1);
    if (below.symbolType != spared) {
        m_window.addBottomSymbolInfo(below);
    }
}

void QuickStop::rememberBlockAbove() {
    const bool allCoins = inFreeSpin() && m_strip.reelIndex() == lastReel();
    m_strip.vecResultSymbolType.clear();
    for (int row = 0; row < m_strip.rows(); ++row) {
        reelSymbolInfoTag& cell = m_strip[m_stopSymbolIdx + m_strip.rows() + row];
        if (allCoins) {
            cell.symbolInfo.symbolType = SYMBOL_SPECIAL_3;
            if (!m_strip.marks.getIsInSpecialPos(cell.cellPos)) {
                m_strip.marks.vecSpecialSymbolInfo.push_back({cell.cellPos, false, {}});
            }
        }
        m_strip.vecResultSymbolType.push_back(cell.symbolInfo.symbolType);
    }
}
