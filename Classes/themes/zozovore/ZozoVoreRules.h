#pragma once

#include "outcome/SpinRules.h"

#include <algorithm>
#include <string>
#include <vector>

/// A wild coin that the tree drops in a free spin: the cell it lands on becomes this wild.
struct ZozoVoreFsWildStc {
    MatrixPos pos;
    std::string ccbName = "Socre_ZozoVore_Wild.ccbi";

    bool operator==(const ZozoVoreFsWildStc&) const = default;
};

/// ZozoVore's rules. Every wild that lands in the base game is a coin for the tree; from 50 coins on, a spin
/// without free spins may start the tree's jackpot game (70), and the coins start again from none. A forced
/// big win is such a game, which pays the major. In free spins the drawn wilds give way to coins that the
/// tree drops on ordinary cells, which turn wild before the win is counted (71), unless the grid holds three
/// scatters. Scatters have a celebration before the free-spin banner (88, and 89 for more in free spins).
class ZozoVoreRules : public SpinRules {
public:
    // Its effects, in the order they play.
    static constexpr auto kWildsFlyToTree = EFFECT_THEME_69;
    static constexpr auto kTreeJackpot = EFFECT_THEME_70;
    static constexpr auto kCoinsFall = EFFECT_THEME_71;
    static constexpr auto kScatters = EFFECT_THEME_88;
    static constexpr auto kMoreScatters = EFFECT_THEME_89;

    /// Coins from which a spin may start the jackpot game.
    static constexpr int kCoinsForJackpot = 50;
    /// The count just after a jackpot game was decided; it reads as none.
    static constexpr int kJackpotDecided = -1;

    void drawn(Spin& spin) override;
    void stopped(Spin& spin) override;

    /// The tree's coins, kept by the game between visits.
    int coinNum() const { return m_coinNum; }
    /// The count kept between visits; one below none, as a damaged store may hold, is none.
    void setCoinNum(int coins) { m_coinNum = std::max(coins, 0); }
    /// Whether the last grid drawn took an owed big win over as its jackpot game, which then pays the major.
    bool tookBigWin() const { return m_tookBigWin; }

    /// Keeps the spin's lists for the screen, which reads them while the effects play.
    void present();

    // The spin that has stopped, for the screen; good until the next one stops.

    const std::vector<MatrixPos>& wildsForTree() const { return m_presentedWilds; }
    const std::vector<ZozoVoreFsWildStc>& freeSpinCoins() const { return m_presentedCoins; }
    const std::vector<MatrixPos>& scatters() const { return m_presentedScatters; }

private:
    void drawTreeJackpot(Spin& spin);
    void drawFreeSpinCoins(Spin& spin);

    int m_coinNum = 0;
    bool m_treeJackpot = false;
    bool m_tookBigWin = false;
    std::vector<MatrixPos> m_wilds;
    std::vector<ZozoVoreFsWildStc> m_coins;
    std::vector<MatrixPos> m_scatters;

    std::vector<MatrixPos> m_presentedWilds;
    std::vector<ZozoVoreFsWildStc> m_presentedCoins;
    std::vector<MatrixPos> m_presentedScatters;
};
