#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/zozovore/ZozoVoreRules.h"

/// ZozoVore's rules in play: `ZozoVoreRules` over the game's spin, with the tree's coins kept in the settings
/// store across visits. A big win that the rules take over as the tree's jackpot game is owed to the jackpot
/// deal as a major.
class GameModeZozoVore : public GameModeWith<ZozoVoreRules, &ZozoVoreRules::present> {
public:
    static constexpr const char* kCoinNumKey = "zozovore_coin_num";

    /// Reads the tree's coins from the store.
    GameModeZozoVore();

    void operatNextSpinInfo() override;
    void setNowSpinEffect() override;

    /// The tree's coins; none right after a jackpot game was decided.
    int coinNum() const { return std::max(rules().coinNum(), 0); }

    // The spin that has stopped, for the screen; good until the next one stops.

    const std::vector<MatrixPos>& getVecAllWildPosStore() const { return rules().wildsForTree(); }
    const std::vector<ZozoVoreFsWildStc>& getVecFreespinWildInfo() const { return rules().freeSpinCoins(); }

private:
    void storeCoins() const;
};
