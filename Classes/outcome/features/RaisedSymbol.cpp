/*
 * Draws one symbol when free spins are won and forces it onto chosen cells. The shared
 * m_eChooseSymbolType holds it, and while that is not SYMBOL_NONE no second symbol is drawn.
 */
#include "outcome/features/RaisedSymbol.h"

#include "tables/CsvUtil.h"

void RaisedSymbol::randomFreeSpinFirstUpSymbol() {
    m_vecChooseFirstSymbolPos.clear();
    if (!lines().checkFreeSpinEffect() || m_shared.m_eChooseSymbolType != SYMBOL_NONE) {
        return;
    }

    // The table counts its symbols from the cheapest up.
    const int rank = Draw::pick(CsvUtil::sharedCsvUtil()->getCsvLevelData()->vecFreeSpinChangeToSpecial);
    // A higher rank gives a lower type: with 12 types and 3 specials, rank 1 gives 8 and rank 2
    // gives 7.
    const int specials = spin::slotMode() == MODE_BIG_WILD_AND_FIX_SYMBOL ? 2 : 3;
    m_shared.m_eChooseSymbolType =
        std::clamp(spin::symbolTypeCount() - specials - rank, SYMBOL_SCORE_9, SYMBOL_SCORE_1);

    const int middle = grid::reels() / 2;
    // On 3 rows and 5 reels this is row 1 of reel 2; otherwise rows 1 and 2 of the middle reel.
    m_vecChooseFirstSymbolPos =
        grid::rows() == 3 ? Cells{{grid::reels() / 3, middle}} : Cells{{1, middle}, {2, middle}};
    lists::append(m_vecChooseLineSymbolPos, m_vecChooseFirstSymbolPos);
    queue(EFFECT_FIRST_SYMBOL_UP);
}

void RaisedSymbol::replaceValidSymbol() const {
    if (m_shared.m_eChooseSymbolType == SYMBOL_NONE) {
        return;
    }
    grid::putAll(m_vecChooseFirstSymbolPos, m_shared.m_eChooseSymbolType);
    if (freeSpinsAhead()) {
        grid::putAll(m_vecChooseLineSymbolPos, m_shared.m_eChooseSymbolType);
    }
}

void RaisedSymbol::replaceChooseLineSymbol() {
    if (m_vecChooseLineSymbolPos.empty()) {
        return;
    }
    grid::putAll(m_vecChooseLineSymbolPos, m_shared.m_eChooseSymbolType);
    // Collected after the kept cells are written, so that newly landed ones join them.
    m_vecChooseLineSymbolPos = grid::holding(grid::byReel(), {m_shared.m_eChooseSymbolType});
}

void RaisedSymbol::clearChooseLineSymol() {
    m_vecChooseLineSymbolPos.clear();
    m_shared.m_eChooseSymbolType = SYMBOL_NONE;
    // The type must be cleared by now, or the new draw would return at once.
    if (lines().checkFreeSpinEffect()) {
        randomFreeSpinFirstUpSymbol();
    }
}

void RaisedSymbol::reset() {
    m_vecChooseFirstSymbolPos.clear();
    m_vecChooseLineSymbolPos.clear();
}
