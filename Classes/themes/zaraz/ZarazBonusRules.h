#pragma once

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

} // namespace ZarazBonusRules
