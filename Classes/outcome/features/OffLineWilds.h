#pragma once

#include "outcome/OutcomeFeature.h"

/// Every spin gets a few fresh wilds, and a wild that wins nothing moves to a new cell for the next spin.
/// They keep out of the walking big wild's way.
class OffLineWilds : OutcomeFeature {
public:
    using OutcomeFeature::OutcomeFeature;

    /// Before the evaluation: writes the moved and the fresh wilds.
    void changeWillWildPos() const;
    /// At the stop: picks the moves, then publishes them.
    void changeWildNotLineWildPos();
    void addChangeWildEffect() const;
    /// The moved wilds are still owed to the first spin of the next visit.
    void reset();

    /// Wild i moves from source i to target i.
    const Cells& sources() const { return m_vecNotLineWildPos; }
    const Cells& targets() const { return m_vecWillChangeWildPos; }
    const Cells& owedTargets() const { return m_vecWillChangeWildPosCopy; }

private:
    Cells m_vecNotLineWildPos;
    Cells m_vecWillChangeWildPos;
    Cells m_vecWillChangeWildPosCopy;
};
