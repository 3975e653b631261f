#pragma once

#include "outcome/SpinRules.h"

#include <vector>

/// Zadadi's rules. Bonus symbols, in any spin, turn a drawn number of ordinary cells wild at the stop. The
/// spin that awards free spins draws one symbol; in the free spins every cell that shows it stays for the
/// rest of the round.
class ZadadiRules : public SpinRules {
public:
    /// A bone jumps from the first bonus symbol to each cell that turns wild.
    static constexpr auto kBones = EFFECT_THEME_87;
    /// The chosen symbol's cells are held and framed.
    static constexpr auto kSticky = EFFECT_THEME_88;
    /// The scatters that awarded free spins turn into the chosen symbol.
    static constexpr auto kChosenSymbol = EFFECT_THEME_112;
    /// Until the first award draws one: no symbol of the reels.
    static constexpr TAG_SYMBOL_TYPE kNoChosenSymbol = SYMBOL_NONE;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The stopped spin's cells become the ones the screen shows.
    void present();

    /// Every cell, reel by reel and from the bottom up, that holds neither a scatter, a bonus, a wild nor the
    /// chosen symbol: the cells a bonus may turn wild.
    std::vector<MatrixPos> getNormalSymbolPos(const SymbolGrid& grid) const;

    /// The spin in hand's cells.
    const std::vector<MatrixPos>& changeWildPos() const { return m_changeWild; }
    const std::vector<MatrixPos>& stickyPos() const { return m_sticky; }

    // The spin that has stopped, for the screen; good until the next one stops.

    const MatrixPos& getBonusPosStore() const { return m_bonusPosStore; }
    void setBonusPosStore(const MatrixPos& cell) { m_bonusPosStore = cell; }
    const std::vector<MatrixPos>& getChangeWildStore() const { return m_changeWildStore; }
    void setChangeWildStore(std::vector<MatrixPos> cells) { m_changeWildStore = std::move(cells); }
    const std::vector<MatrixPos>& getScatterPosStore() const { return m_scatterStore; }
    void setScatterPosStore(std::vector<MatrixPos> cells) { m_scatterStore = std::move(cells); }
    const std::vector<MatrixPos>& getFreeSpinPosStore() const { return m_stickyStore; }
    void setFreeSpinPosStore(std::vector<MatrixPos> cells) { m_stickyStore = std::move(cells); }
    /// The chosen symbol, kept until the next award draws another.
    TAG_SYMBOL_TYPE getEnumType() const { return m_chosen; }
    void setEnumType(TAG_SYMBOL_TYPE type) { m_chosen = type; }

private:
    static constexpr MatrixPos kNoCell{.x = -1, .y = -1};

    /// "random_one_symbol_type": pick i is symbol i for 1 to 11, and any other pick the top pay symbol.
    static TAG_SYMBOL_TYPE drawChosenSymbol(Spin& spin);

    MatrixPos m_bonusPosStore = kNoCell;
    std::vector<MatrixPos> m_changeWildStore;
    std::vector<MatrixPos> m_scatterStore;
    std::vector<MatrixPos> m_stickyStore;
    TAG_SYMBOL_TYPE m_chosen = kNoChosenSymbol;
    MatrixPos m_bonusPos = kNoCell;
    std::vector<MatrixPos> m_changeWild;
    std::vector<MatrixPos> m_scatters;
    std::vector<MatrixPos> m_sticky;
};
