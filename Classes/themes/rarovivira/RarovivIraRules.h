#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/CellRules.h"

#include <optional>
#include <utility>
#include <vector>

/// RarovivIra's rules. In the base game a few wilds are scattered over the grid, and every reel whose wild is
/// on a winning line turns wild from top to bottom at the stop (111). In free spins a reel drawn by weight is
/// a fixed big wild, and 9s (type 0) are scattered over ordinary cells: each raises the multiplier of the
/// fixed reel's wilds by one (112).
class RarovivIraRules : public SpinRules {
public:
    static constexpr auto kWildReels = EFFECT_THEME_111;
    static constexpr auto kNines = EFFECT_THEME_112;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;
    void preStoreEffectDate();

    const std::vector<MatrixPos>& getvecWildPosStore() const { return m_wildPosStore; }
    void setvecWildPosStore(std::vector<MatrixPos> cells) { m_wildPosStore = std::move(cells); }
    const std::vector<MatrixPos>& getvecWildPos() const { return m_wildPos; }
    void setvecWildPos(std::vector<MatrixPos> cells) { m_wildPos = std::move(cells); }
    /// The 9s that the stopped free spin showed.
    const std::vector<MatrixPos>& getvecSymbol9Pos() const { return m_symbol9PosStore; }
    void setvecSymbol9Pos(std::vector<MatrixPos> cells) { m_symbol9PosStore = std::move(cells); }
    int getiFixCol() const { return m_fixCol; }
    void setiFixCol(int reel) { m_fixCol = reel; }
    int getiFixColStore() const { return m_fixColStore; }
    void setiFixColStore(int reel) { m_fixColStore = reel; }
    /// The 9s placed on the free spin being drawn.
    const std::vector<MatrixPos>& nines() const { return m_symbol9Pos; }

private:
    void initVecWildPos(Spin& spin, bool pricedUnmultiplied);
    void initVecScore9Pos(Spin& spin);

    std::vector<MatrixPos> m_wildPos;
    std::vector<MatrixPos> m_wildPosStore;
    std::vector<MatrixPos> m_symbol9Pos;
    std::vector<MatrixPos> m_symbol9PosStore;
    int m_fixCol = 0;
    int m_fixColStore = 0;
    /// The cells open to the random wilds, kept from spin to spin.
    std::vector<MatrixPos> m_candidates;
    /// The grid as the spin's drawing last priced it.
    std::optional<SymbolGrid> m_pricedGrid;
};
