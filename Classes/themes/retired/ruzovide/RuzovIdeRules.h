#pragma once

#include "outcome/SpinRules.h"

#include <vector>

/// RuzovIde's rules. In the base game a bonus symbol gathers the top symbol on a drawn number of cells, which
/// turn wild at the stop. In free spins a drawn spin gets a bonus symbol of its own and the top symbol on one
/// cell of each of a drawn number of reels, which turn wholly wild at the stop.
class RuzovIdeRules : public SpinRules {
public:
    /// The base game's gathered cells turn wild.
    static constexpr auto kChangeToWild = EFFECT_THEME_87;
    /// A free spin's reels turn into tall wilds.
    static constexpr auto kChangeToBigWild = EFFECT_THEME_88;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The stopped spin's cells become the ones the screen shows.
    void present();

    /// Gives the cell another pay symbol, drawn evenly from the second to the last (types 1 to 8), never the
    /// one it holds.
    static void replaceMatrPosToOther(engine::Random& random, SymbolGrid& grid, const MatrixPos& cell);

    bool haveBonus() const { return m_haveBonus; }
    /// The spin in hand's top-symbol cells, which turn wild.
    const std::vector<MatrixPos>& changePos() const { return m_change; }

    // The spin that has stopped, for the screen; good until the next one stops.

    std::vector<MatrixPos> getSymbolPos() const { return m_changeStore; }
    const MatrixPos& getBonusPos() const { return m_bonusPosStore; }
    void setBonusPos(const MatrixPos& cell) { m_bonusPosStore = cell; }

private:
    /// A free spin's own bonus symbol, and its reels of one top symbol each.
    void drawFreeSpin(Spin& spin);
    /// A base spin's bonus symbol gathers the top symbol.
    void drawBaseSpin(Spin& spin);

    MatrixPos m_bonusPosStore{};
    std::vector<MatrixPos> m_change;
    std::vector<MatrixPos> m_changeStore;
    MatrixPos m_bonusPos{};
    bool m_haveBonus = false;
    /// Whether the spin in hand is a free one, as it was drawn.
    bool m_freeSpin = false;
};
