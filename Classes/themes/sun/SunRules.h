#pragma once

#include "outcome/SpinRules.h"
#include "themes/common/ForcedGridRules.h"

#include <array>
#include <vector>

/// Sun's rules. In free spins three travelling wilds stand one in each of the rows 0 to 2; a series of free
/// spins starts them on the last reel, and after each free spin a wild that won nothing rolls one reel to the
/// left while one that won stays (`advance`, which the screen asks for as it shows effect 41). Every other
/// wild of those rows becomes a pay symbol. An owed big win in free spins writes five forced grids over five
/// free spins in a row, cut short when a series has one free spin left. The base game changes nothing.
class SunRules : public SpinRules {
public:
    /// The travelling wilds stay or roll, after each free spin.
    static constexpr auto kTravel = EFFECT_THEME_41;
    static constexpr int kTravellers = 3;
    static constexpr int kForcedSteps = 5;

    /// Which wilds roll and which stay, by row.
    struct Advance {
        std::vector<int> moving;
        /// Every row once a wild stands on reel 0.
        std::vector<int> held;
    };

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    const MatrixPos& getSpecialSymbolPos(int index) const {
        return m_special.at(static_cast<std::size_t>(index));
    }
    void setSpecialSymbolPos(const MatrixPos& cell, int index) {
        m_special.at(static_cast<std::size_t>(index)) = cell;
    }
    /// Decides, row by row, which wilds of the spin just played stay (those on a winning cell) and moves the
    /// others one reel left. A wild on reel 0 holds them all, and the rows after it are not looked at.
    Advance advance(const std::vector<LineInfoTag>& wins);
    /// Writes forced grid `step` (1 to 5) over the window; any other step writes nothing.
    void ctrlBigMegaWinForPanning(Spin& spin, int step) const;
    /// The forced grids still to come.
    int countdown() const { return m_countdown; }

private:
    std::array<MatrixPos, kTravellers> m_special{};
    int m_countdown = 0;
};
