#pragma once

#include "outcome/SpinRules.h"

#include <map>
#include <vector>

/// Zombie's rules. Wilds are zombies, at most three of them a spin; each bites one neighbouring cell, which
/// turns wild when the reels stop. Bites go first to the humans: a girl, a man or a dog (types 0 to 2). In
/// free spins the middle cell is always a zombie, girls are bitten first, at most one biteable girl a reel,
/// and every girl of a reel where no zombie found one turns wild as well.
class ZombieRules : public SpinRules {
public:
    /// The zombies bite, one after another.
    static constexpr auto kBite = EFFECT_THEME_50;
    /// The zombies that a spin keeps from its drawn grid.
    static constexpr int kMostZombies = 3;
    /// The free spins' zombie in the middle of the window.
    static constexpr MatrixPos kMiddle{.x = 1, .y = 2};
    /// A zombie that bites nothing.
    static constexpr MatrixPos kNoPos{.x = -1, .y = -1};

    /// What the screen shows of a stopped spin: each zombie, with the cell it bit or `kNoPos`.
    struct Shown {
        std::vector<MatrixPos> zombies;
        std::vector<MatrixPos> bitten;
        /// What each bitten cell held before it turned; `SYMBOL_UNKNOWN` for a zombie that bit nothing.
        std::vector<TAG_SYMBOL_TYPE> bittenTypes;
        /// The spin was a free spin: a bitten girl becomes the tall zombie.
        bool inFreeSpins = false;
    };

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    bool getHaveWild() const { return m_haveWild; }
    const std::vector<MatrixPos>& zombies() const { return m_vecWildPos; }
    const std::vector<MatrixPos>& bitten() const { return m_vecChangeWildPos; }
    /// The stopped spin, for the screen; good until the next one stops.
    const Shown& shown() const { return m_shown; }

private:
    void setChangeWildPos(const Spin& spin);
    /// The cells that a zombie may bite: its eight neighbours in the window, not wild, and not a scatter
    /// while the spin awards free spins.
    std::vector<MatrixPos> getWildMatrixPos(const Spin& spin, const MatrixPos& zombie) const;
    /// The same, keeping one biteable girl a reel.
    std::vector<MatrixPos> getFSWildMatrixPos(const Spin& spin, const MatrixPos& zombie);
    /// Each zombie's bite, by the preferred groups of types in order.
    void chooseBites(Spin& spin, const std::vector<std::vector<TAG_SYMBOL_TYPE>>& groups);
    void setWildPos(Spin& spin, const std::vector<MatrixPos>& cells);
    void setUniqueVec(std::vector<MatrixPos>& cells) const;

    bool m_haveWild = false;
    bool m_isInFreeSpin = false;
    std::vector<MatrixPos> m_vecWildPos;
    std::vector<MatrixPos> m_vecChangeWildPos;
    std::vector<int> m_vecUsedReel;
    std::map<int, std::vector<MatrixPos>> m_mapWildNeighbour;
    Shown m_shown;
};
