#pragma once

#include "outcome/SpinRules.h"

#include <span>
#include <vector>

/// Moving scatters or bonus symbols off reels that a wild is to cover. A machine that covers one or two whole
/// reels with a wild (a fixed big-wild reel in free spins, the reel that a bonus moved to, the two outer
/// reels) would cover the scatters that award free spins, or the bonus symbols that start the bonus game, and
/// lose the award. Instead it takes every such symbol off the grid and sets as many again on cells of one pay
/// line drawn at random, away from the covered reels.
namespace rulekit {

/// The cells of a pay line, one a reel from reel 0 across the window's reels.
std::vector<MatrixPos> lineCells(const LineTypeTag& line, int reels);

/// Sets `count` symbols of `type` on distinct cells of one pay line, drawn first, leaving its cells on the
/// kept reels alone; gives the cells written. Nothing is written when the count is below 1, when the line has
/// fewer cells to take than the count, or when the machine has no pay lines. The caller has taken the
/// symbols off the grid, and prices it again after.
std::vector<MatrixPos> placeOnOneLine(Spin& spin, int count, TAG_SYMBOL_TYPE type,
                                      std::span<const int> keptReels);

/// The whole move: when a symbol of `type` stands on one of the kept reels, takes every one off the grid
/// (those on other reels too) and sets as many on one pay line away from the kept reels. Gives whether the
/// symbols were taken off; the caller prices the grid again.
bool moveOffReels(Spin& spin, TAG_SYMBOL_TYPE type, std::span<const int> keptReels);

} // namespace rulekit
