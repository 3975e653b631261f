#pragma once

#include "outcome/SpinRules.h"

#include <array>
#include <vector>

/// Rorovur's rules. In the base game a bonus symbol picks one pay symbol of the grid, gathers a drawn number
/// of it on the grid and turns them all wild at the stop. In free spins two wilds land on new cells each
/// spin, never on the last spin's two; each carries a multiplier that doubles, up to 8, whenever its new cell
/// wins nothing. The multipliers are the screen's to show: no line is priced by them.
class RorovurRules : public SpinRules {
public:
    /// The bonus symbol's pick turns wild.
    static constexpr auto kChangeToWild = EFFECT_THEME_87;
    /// The two moving wilds of a free spin.
    static constexpr auto kMovingWilds = EFFECT_THEME_88;
    static constexpr int kMovingWildCount = 2;
    static constexpr int kHighestMultiplier = 8;
    using Multipliers = std::array<int, kMovingWildCount>;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The stopped spin's cells become the ones the screen shows.
    void present();

    /// The two wild cells of the free spin in hand.
    const std::vector<MatrixPos>& getNextTwoWildPos() const { return m_nextTwoWild; }
    const std::vector<MatrixPos>& changeWildPos() const { return m_changeWild; }
    const Multipliers& multipliers() const { return m_multipliers; }

    // The spin that has stopped, for the screen; good until the next one stops.

    const std::vector<MatrixPos>& getChangeWildPos() const { return m_changeWildStore; }
    const std::vector<MatrixPos>& getMoveWildPos() const { return m_moveWildStore; }
    TAG_SYMBOL_TYPE getChangeWildType() const { return m_changeTypeStore; }
    const MatrixPos& getTheOnlyBounsPos() const { return m_bonusPosStore; }
    int getArrMultyStore(int index) const { return m_multipliersStore.at(static_cast<std::size_t>(index)); }

private:
    /// A bonus symbol's pick: its symbol is gathered on a drawn number of ordinary cells.
    void RandomOneBounsPos(Spin& spin);
    /// A free spin's two wilds, and their multipliers.
    void RandomTwoWildPos(Spin& spin);

    std::vector<MatrixPos> m_changeWild;
    std::vector<MatrixPos> m_changeWildStore;
    std::vector<MatrixPos> m_nextTwoWild;
    std::vector<MatrixPos> m_moveWildStore;
    TAG_SYMBOL_TYPE m_changeType = SYMBOL_NONE;
    TAG_SYMBOL_TYPE m_changeTypeStore = SYMBOL_NONE;
    MatrixPos m_bonusPos{.x = -1, .y = -1};
    MatrixPos m_bonusPosStore{.x = -1, .y = -1};
    Multipliers m_multipliers{1, 1};
    Multipliers m_multipliersStore{1, 1};
};
