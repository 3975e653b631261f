#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/voveveraza/VovEverazaRules.h"

/// VovEveraza's rules in play: `VovEverazaRules` over the game's spin. The free spins' win guarantee reaches
/// the rules, and the pairs go into the game's named cell lists, where the reels and the screen read them.
class GameModeVovEveraza : public GameModeWith<VovEverazaRules> {
public:
    static constexpr const char* kChangeWildPos = "changeWildPos";
    static constexpr const char* kBonusSymbolPos = "bonusSymbolPos";
    static constexpr const char* kBonusSymbolDir = "bonusSymbolDir";
    static constexpr const char* kWildSymbolDir = "wildSymbolDir";

    void operatNextSpinInfo() override;
};
