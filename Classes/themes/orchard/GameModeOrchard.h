#pragma once

#include "lines/SymbolLinkType.h"
#include "outcome/GameMode.h"
#include "outcome/OutcomeRecords.h"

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
class GameModeOrchard : public GameMode {
public:
    // Its effects, in the order they play.
    static constexpr auto kWildsFlyToTree = EFFECT_THEME_69;
    static constexpr auto kJackpotGame = EFFECT_THEME_70;
    static constexpr auto kSpecialWilds = EFFECT_THEME_71;

    void operatNextSpinInfo() override;
    void setNowSpinEffect() override;
    void preStoreEffectDate() override;

    /// Completes a special wild from its kind; a kind that the table lacks is the plainest.
    static void setWildInfo(int kind, orchardFsWildStc& record);

    // The spin that has stopped, for the screen; good until the next one stops.

    const std::vector<MatrixPos>& getVecAllWildPosStore() const { return m_vecAllWildPosStore; }
    const std::vector<orchardFsWildStc>& getVecFreespinWildInfo() const { return m_vecFreespinWildInfoStore; }

private:
    void drawJackpotGame();
    void drawSpecialWilds();
    void setReelResult();

    // The spin in play.
    std::vector<orchardFsWildStc> m_vecFreespinWildInfo;
    std::vector<structChangeMultiWild> m_vecMultipleWild;
    std::vector<MatrixPos> m_vecAllWildPos;
    int m_freeSpinAddNum = 0;
    bool m_isTriggerJackpot = false;

    std::vector<MatrixPos> m_vecAllWildPosStore;
    std::vector<orchardFsWildStc> m_vecFreespinWildInfoStore;
};
