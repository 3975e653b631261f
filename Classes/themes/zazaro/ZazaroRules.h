#pragma once

#include "outcome/SpinRules.h"

#include <array>
#include <vector>

/// Zazaro's rules: the magnifier. Whenever the grid shows a bonus symbol, one of the eight 2x2 windows of the
/// 3x5 grid is searched, one of those with the most cells that can change, and a drawn number of them (four
/// at most) turn wild when the reels stop (49). A free spin without a bonus symbol may be given one on a
/// drawn cell, so that the magnifier works there too.
///
/// Cells here are the usual `MatrixPos`, row in `x` and reel in `y`; the game's cell lists store this
/// machine's cells the other way round, and `GameModeZazaro` turns them where it stores them.
class ZazaroRules : public SpinRules {
public:
    static constexpr auto kMagnifier = EFFECT_THEME_49;
    static constexpr int kWindows = 8;
    static constexpr int kMostWilds = 4;
    /// A window's four cells: upper left, lower left, lower right, upper right.
    using Window = std::array<MatrixPos, 4>;

    ZazaroRules();

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    bool getHaveBouns() const { return m_hasBonus; }
    void setHaveBouns(bool hasBonus) { m_hasBonus = hasBonus; }

    /// The spin's bonus cells, the cells that turn wild (in the order drawn) and the window searched.
    const std::vector<MatrixPos>& bonusSymbolPos() const { return m_vecBonusSymbolPos; }
    const std::vector<MatrixPos>& changeSymbolPos() const { return m_vecChangeSymbolPos; }
    const std::vector<MatrixPos>& magnifierPos() const { return m_vecMagnifierPos; }

    /// The eight windows, by their left reel (0 to 3), the lower row first.
    const std::vector<Window>& windows() const { return m_vecCross; }
    /// A cell that may turn wild: neither scatter, bonus nor wild.
    static bool isChangeable(TAG_SYMBOL_TYPE type);
    /// The most changeable cells of any window.
    int getMaxWildCount(const SymbolGrid& grid) const;

private:
    void initCross();
    int changeableIn(const SymbolGrid& grid, const Window& window) const;
    int setCross(Spin& spin);
    int getChangeNum(Spin& spin, int most) const;
    static int getFSBouns(Spin& spin);
    void setWild(Spin& spin);
    void setFSWild(Spin& spin) { setWild(spin); }

    bool m_hasBonus = false;
    std::vector<MatrixPos> m_vecBonusSymbolPos;
    std::vector<MatrixPos> m_vecChangeSymbolPos;
    std::vector<MatrixPos> m_vecMagnifierPos;
    std::vector<MatrixPos> m_vecCrossCandidate;
    std::vector<MatrixPos> m_vecFsBonusCandidate;
    std::vector<Window> m_vecCross;
};
