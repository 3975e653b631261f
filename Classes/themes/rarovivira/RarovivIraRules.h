#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/CellRules.h"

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

    const std::vector<MatrixPos>& getvecWildPos() const { return m_wildPos; }
    const std::vector<MatrixPos>& getvecWildPosStore() const { return m_wildPosStore; }
    const std::vector<MatrixPos>& getvecSymbol9Pos() const { return m_symbol9PosStore; }
    const std::vector<MatrixPos>& nines() const { return m_symbol9Pos; }
    int getiFixCol() const { return m_fixCol; }
    int getiFixColStore() const { return m_fixColStore; }

private:
    void initVecWildPos(Spin& spin);
    void initVecScore9Pos(Spin& spin);

    std::vector<MatrixPos> m_wildPos;
    std::vector<MatrixPos> m_wildPosStore;
    std::vector<MatrixPos> m_symbol9Pos;
    std::vector<MatrixPos> m_symbol9PosStore;
    int m_fixCol = 0;
    int m_fixColStore = 0;
};
