#pragma once

#include "lines/SymbolLinkType.h"
#include "outcome/GameMode.h"

/// A special wild of a free spin. It multiplies the lines through it, or adds free spins.
struct orchardFsWildStc {
    MatrixPos pos;
    int multiple = 1; ///< The multiplier, or the number of spins.
    bool addsSpins = false;

    std::string ccbiName() const;
};

/// Orchard's rules. Any spin may start the tree's jackpot game, and then shows a wild for the tree to take;
/// a forced big win is such a game. In free spins, special wilds take the place of the drawn ones.
class GameModeOrchard : public GameMode {
public:
    // Its effects, in the order they play.
    static constexpr auto kWildsFlyToTree = EFFECT_THEME_69;
    static constexpr auto kJackpotGame = EFFECT_THEME_70;
    static constexpr auto kSpecialWilds = EFFECT_THEME_71;

    void operatNextSpinInfo() override;
    void setNowSpinEffect() override;
    void preStoreEffectDate() override;

    // The spin that has stopped, for the screen; good until the next one stops.

    const std::vector<MatrixPos>& getVecAllWildPosStore() const { return m_stoppedWilds; }
    const std::vector<orchardFsWildStc>& getVecFreespinWildInfo() const { return m_stoppedSpecialWilds; }

private:
    void drawJackpotGame();
    void drawSpecialWilds();
    void setReelResult();
    int extraFreeSpins() const;

    // The spin in play.
    std::vector<orchardFsWildStc> m_specialWilds;
    bool m_startsJackpotGame = false;

    std::vector<MatrixPos> m_stoppedWilds;
    std::vector<orchardFsWildStc> m_stoppedSpecialWilds;
};
