#pragma once

#include "outcome/SpinRules.h"

#include <span>

namespace rulekit {

/// A column held through a round of free spins: chosen on the round's first free spin, kept on every free
/// spin after it, and let go by the first spin outside free spins.
class HeldColumn {
public:
    static constexpr int kNone = -1;

    /// Outside free spins the column goes. In free spins with none held, the column that `choose()` names is
    /// held, when it is one of the window's: one outside it holds none, and the next free spin chooses again.
    template <class Choose>
    void update(const Spin& spin, Choose choose) {
        m_chosenNow = false;
        if (!spin.mode.inFreeSpins) {
            m_column = kNone;
        } else if (m_column == kNone) {
            hold(choose(), spin.grid.reels());
        }
    }
    /// `update`, the column drawn from a level table's weight row, whose first number is no weight.
    void updateFromRow(Spin& spin, std::span<const int> row);

    /// Writes the held column's every row, when one is held.
    void cover(SymbolGrid& grid, TAG_SYMBOL_TYPE type) const;

    int column() const { return m_column; }
    bool held() const { return m_column != kNone; }
    /// Whether the spin in hand chose the column: the round's first free spin that held one.
    bool chosenThisSpin() const { return m_chosenNow; }
    /// The reel that the outcome control holds for the spin in hand: the column on the spin that chose it.
    int outcomeFixedReel() const { return m_chosenNow ? m_column : kNone; }
    /// Holds a column as a restored round left it; `kNone` lets it go.
    void set(int column) {
        m_column = column;
        m_chosenNow = false;
    }

private:
    void hold(int column, int reels);

    int m_column = kNone;
    bool m_chosenNow = false;
};

} // namespace rulekit
