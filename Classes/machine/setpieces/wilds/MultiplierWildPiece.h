#pragma once

#include "machine/setpieces/SetPiece.h"
#include "outcome/OutcomeRecords.h"

/// Wilds that get a multiplier, one at a time: struck onto the reels by a warrior, or drawn for each wild of
/// a win.
class MultiplierWildPiece : public SetPiece {
public:
    using SetPiece::SetPiece;

    void playChangeToMultiWildEffect();
    /// Shows one wild, and queues itself again for the next.
    void playWildMultipleEffect();

private:
    void playChangeToMultiWildEffectAnima();
    void changeSmallSymbolToMultiWild();
    void setCurrWildMultipAnima();

    std::vector<structChangeMultiWild> m_struckWilds;   ///< Still to be shown.
    std::vector<structChangeMultiWild> m_multipleWilds; ///< The same.
};
