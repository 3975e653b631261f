#pragma once

#include "jackpots/JackpotRow.h"

#include <array>
#include <string_view>

/// A twin rapid machine's two pools, the yin side's and then the yang side's: each of 25 lines on the twin
/// tiers, with five rows of bets. A first start seeds the yin pool at `seedOrder` and the yang pool next.
constexpr std::array<JackpotPool, 2> twinRapidPools(int seedOrder) {
    const auto side = [](std::string_view suffix, int order) {
        return JackpotPool{
            .suffix = suffix, .lines = 25, .tiers = kTwinJackpotTiers, .betTableRows = 5, .seedOrder = order};
    };
    return {side("Yin", seedOrder), side("Yang", seedOrder + 1)};
}
