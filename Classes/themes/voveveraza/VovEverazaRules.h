#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/CellRules.h"

#include <vector>

/// VovEveraza's rules: wilds thrown by bonus symbols. A spin whose grid holds both wilds and bonus symbols,
/// and wins no free spins, loses them all for k pairs, k the fewer of the two and at most 4: k wilds on k
/// different reels, one a reel, and k bonus symbols on cells of the other reels. When the reels stop, each
/// paired wild turns its whole reel wild. Outside free spins a level-table draw may first add wilds until
/// there are as many as bonus symbols; in free spins the drawn wilds and bonus symbols always go and the
/// rules draw the number of pairs themselves. Each pair is marked by which of its two symbols stands on the
/// higher reel, for the reels' art and the throw.
class VovEverazaRules : public SpinRules {
public:
    /// The bonus symbols throw their wilds, whose reels turn wild.
    static constexpr auto kThrow = EFFECT_THEME_48;
    /// The most pairs a spin shows.
    static constexpr int kMostPairs = 4;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The free spins' win guarantee has written a line this run: the first three reels of every later free
    /// spin hold no bonus symbol nor scatter, and free spins draw no pairs.
    void setLineForced(bool forced) { m_lineForced = forced; }

    /// The paired wilds, one a reel ("changeWildPos").
    const std::vector<MatrixPos>& changeWildCells() const { return m_vecChangeWildPos; }
    /// The paired bonus symbols ("bonusSymbolPos").
    const std::vector<MatrixPos>& bonusCells() const { return m_vecBonusSymbolPos; }
    /// The bonus cells of the pairs whose wild stands on a lower reel ("bonusSymbolDir").
    const std::vector<MatrixPos>& bonusDirCells() const { return m_vecBonusSymbolDir; }
    /// The wild cells of the other pairs ("wildSymbolDir").
    const std::vector<MatrixPos>& wildDirCells() const { return m_vecWildSymbolDir; }

    /// Orders cells by reel, lowest first; cells on one reel keep their order.
    static void sortUp(std::vector<MatrixPos>& cells);

private:
    /// Takes the bonus symbols and scatters off the first three reels, after a forced line.
    void fsWinZoreRemoveSymbol(Spin& spin) const;
    /// Free spins: the drawn wilds and bonus symbols go, and a drawn number of each is placed.
    void placeFreeSpinPairs(Spin& spin);
    /// Draws the pairs again: k wilds on k reels, then k bonus symbols on the other reels' cells.
    void pair(Spin& spin);
    /// Marks each pair by the side of its wild.
    void setDirection();
    /// Gives the cells of both lists pay symbols, and empties the lists.
    void clearPairs(Spin& spin);

    std::vector<MatrixPos> m_vecChangeWildPos;
    std::vector<MatrixPos> m_vecBonusSymbolPos;
    std::vector<MatrixPos> m_vecBonusSymbolDir;
    std::vector<MatrixPos> m_vecWildSymbolDir;
    bool m_lineForced = false;
};
