/*
 * Saves a winning grid for the next spin to move, and holds back the end of a free-spin round
 * until a stop that saves nothing.
 */
#include "outcome/features/MoveAllSymbols.h"

void MoveAllSymbols::adjustCurrHasValidLine() {
    std::vector<ValidSymbolTag>& saved = m_shared.m_vecValidSymbolInfo;
    saved.clear();
    const std::vector<LineInfoTag>& wins = lines().getSpinValidLineInfo();
    const bool scatterWin = std::ranges::count(wins, SYMBOL_SCATTER, &LineInfoTag::symbolType) > 0;
    if (wins.empty() || scatterWin || (wins.size() == 1 && lines().checkBounsGameEffect())) {
        if (std::exchange(m_roundEndPostponed, false)) {
            queue(EFFECT_FREE_SPIN_OVER);
        }
        return;
    }

    saved = grid::snapshot();
    // Drops the last reel, which has nowhere to move: 5 reels of 3 rows keep 12 of 15 entries.
    saved.resize(saved.size() - grid::rows());
    queue(EFFECT_MOVE_ALL_SYMBOL);
    if (lines().checkFreeSpinOverEffect()) {
        lines().removeAnimationOrEffectTypeToSymbolEffectType(EFFECT_FREE_SPIN_OVER);
        m_roundEndPostponed = true;
    }
}
