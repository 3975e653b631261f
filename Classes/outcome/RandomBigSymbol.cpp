/*
 * Draws one big symbol and keeps it in `m_state`: one path asks the control first and writes the
 * symbol into the grid, the other only records it.
 */
#include "outcome/RandomBigSymbol.h"

#include "outcome/BigSymbols.h"
#include "outcome/SymbolDraw.h"
#include "state/DataCenter.h"

void RandomBigSymbol::randomChangeBigSymbol() {
    // Cleared before the switch is tested, so a spin without the symbol keeps no type or row of an
    // earlier one.
    m_state.type = SYMBOL_NONE;
    m_state.startRow = 0;
    m_state.canChange = m_ctrl.getIsChangeBigSymbol();
    m_state.invalidChange = m_ctrl.getIsInChangeVaildBigSymbol();
    if (!m_state.canChange) {
        return;
    }

    m_state.startRow = BigSymbols::randomStartRow();
    m_state.type = symbolDraw::machinePay();
    // The outer reels are left out: of five, reels 1 to 3 are filled.
    for (int reel = 1; reel < grid::reels() - 1; ++reel) {
        for (int part = 0; part < grid::rows(); ++part) {
            grid::put({m_state.startRow + part, reel}, m_state.type);
        }
    }
    queue(EFFECT_BIG_SYMBOL_CHANGE);
}

void RandomBigSymbol::randomChangeBigSymbolType(bool useGiven, TAG_SYMBOL_TYPE type) {
    DataCenter& data = *DataCenter::SharedDataCenter();
    m_state.startRow = 0;
    m_state.canChange = true;
    m_state.invalidChange = true;
    m_state.type = useGiven ? type : data.getRandomOneSymbolType();
    if (m_state.type != SYMBOL_BONUS) {
        return;
    }

    // The last free spin starts no respins.
    if (spin::isFreeSpin() && lines().getFreeSpinCount() == 1 && spin::rewardSpinsLeft() == 0) {
        m_state.type = symbolDraw::machinePay();
        return;
    }
    // Only a bonus that becomes special draws a rate.
    m_state.type = SYMBOL_SPECIAL_1;
    m_state.rate = data.getRandomBigOneSymbolRase();
}
