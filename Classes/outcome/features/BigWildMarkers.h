#pragma once

#include "outcome/OutcomeFeature.h"

/// In free spins a few reels get a marker that grows into a big wild at the stop. The marker's symbol shows
/// nowhere else, and a spin that awards more free spins gets none.
class BigWildMarkers : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    void randomFreespinChangeSpecialBigwild();
    /// The variant that picks its reels by weight, and turns single cells on the others wild as well.
    void randomFreeSpinBigWildChangeWild();
    /// The same, with the top symbol for its marker.
    void randomFreeSpinBigWildChangeInfo();
    void reset() { m_markers.clear(); }

    const Cells& markers() const { return m_markers; }

private:
    /// Takes the marker's symbol off the grid. False when this spin gets no markers.
    bool clearTheWay(const Cells& order, TAG_SYMBOL_TYPE marker, TAG_SYMBOL_TYPE (*replacement)());
    void markReelsAndCells(TAG_SYMBOL_TYPE marker, TAG_SYMBOL_TYPE (*replacement)());

    Cells m_markers;
};
