#pragma once

#include "outcome/SpinRules.h"

#include <string>
#include <vector>

/// A special wild of a free spin. It multiplies the lines through it, or adds free spins.
struct orchardFsWildStc {
    MatrixPos pos;
    int multiple = 1; ///< The multiplier, or the number of spins.
    int type = 0;     ///< Its kind: 0 to 5 multiply, 6 and 7 add spins.
    std::string ccbiName;

    bool addsSpins() const;
};

/// Orchard's rules. Any spin may start the tree's jackpot game, and then shows a wild for the tree to take;
/// a forced big win is such a game. In free spins, special wilds take the place of the drawn ones.
class OrchardRules : public SpinRules {
public:
    // Its effects, in the order they play.
    static constexpr auto kWildsFlyToTree = EFFECT_THEME_69;
    static constexpr auto kJackpotGame = EFFECT_THEME_70;
    static constexpr auto kSpecialWilds = EFFECT_THEME_71;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// Completes a special wild from its kind; a kind that the table lacks is the plainest.
    static void setWildInfo(int kind, orchardFsWildStc& record);

    /// Whether the last grid drawn took an owed big win over as its jackpot game, which then pays the major.
    bool tookBigWin() const { return m_tookBigWin; }

    /// Keeps the spin's lists for the screen, which reads them while the effects play.
    void present();

    // The spin that has stopped, for the screen; good until the next one stops.

    const std::vector<MatrixPos>& wildsForTree() const { return m_presentedWilds; }
    const std::vector<orchardFsWildStc>& specialWilds() const { return m_presentedSpecialWilds; }

private:
    void drawJackpotGame(Spin& spin);
    void drawSpecialWilds(Spin& spin);
    void placeSpecialWilds(Spin& spin);

    // The spin in play.
    std::vector<orchardFsWildStc> m_specialWilds;
    std::vector<MatrixPos> m_wilds;
    int m_spinsAdded = 0;
    bool m_jackpotGame = false;
    bool m_tookBigWin = false;
    /// Whether the draws rewrote the grid or multiplied a wild, so that the stop prices it again.
    bool m_rewritten = false;

    std::vector<MatrixPos> m_presentedWilds;
    std::vector<orchardFsWildStc> m_presentedSpecialWilds;
};
