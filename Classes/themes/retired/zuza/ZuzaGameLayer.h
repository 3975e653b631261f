#pragma once

#include "machine/screen/ScreenHooks.h"
#include "outcome/RulesAdapter.h"
#include "themes/common/ThemeScreen.h"
#include "themes/retired/zuza/ZuzaRules.h"

#include <vector>

/// Zuza's rules in play: `ZuzaRules` over the game's spin, and what the screen reads of the spin that
/// stopped.
using GameModeZuza = GameModeWith<ZuzaRules, &ZuzaRules::present>;

/// Zuza's screen: in free spins each wild turns into the wild of its multiplier.
class ZuzaGameLayer : public ThemeScreenWith<GameModeZuza> {
public:
    /// The multiplier wilds, for `ScreenHooks`.
    static void addScreenHooks(ScreenHooks::Rows rows);

    ZuzaGameLayer();

    /// The wild of a multiplier.
    static std::string multiplierWildLayout(int multiplier);

private:
    void playWildMultipliers();
    void showFreeSpinRaseAni();

    std::vector<MatrixPos> m_wildPos;
    std::vector<int> m_multipliers;
};

using CCbLoaderZuzaGameLayer = engine::Loader<ZuzaGameLayer>;
