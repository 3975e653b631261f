#pragma once

#include "themes/pickboard/ChoiceTilesRules.h"

#include <array>

/// The machine's bonus game: a mode is drawn, which sets the picks and the block of five tiles that is worth
/// more; the picked tiles' values add up to a multiple of the total bet.
namespace ZarazBonusRules {

inline constexpr int kTiles = 15;
inline constexpr int kTilesABlock = 5;
inline constexpr int kPlainTile = 1;

struct Mode {
    int picks;
    int block; ///< The block whose tiles are worth `value`.
    int value;
};

inline constexpr std::array<Mode, 3> kModes{{{6, 0, 2}, {4, 1, 4}, {3, 2, 6}}};

/// The alien chosen (purple, green, red) is the mode: five tiles of its colour are worth more.
inline const ChoiceTiles::Rules kTileBoard = [] {
    ChoiceTiles::Rules rules;
    for (const Mode& mode : kModes) {
        rules.picks.push_back(mode.picks);
        std::vector<int>& values = rules.values.emplace_back();
        for (int place = 0; place < kTiles; ++place) {
            values.push_back(place / kTilesABlock == mode.block ? mode.value : kPlainTile);
        }
    }
    return rules;
}();

} // namespace ZarazBonusRules
