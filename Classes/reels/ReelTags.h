#pragma once

/// The layout child of a symbol node.
inline constexpr int VALID_SYMBOL_TAG = 135;

/// Tags by which the machine screens and the reels find each other's nodes on a reel and its cells.
namespace ReelTag {
inline constexpr int kBottomSymbol = 200;  ///< the symbol below the window after a quick stop
inline constexpr int kCopyMoveLayer = 201; ///< carries a walking wild
inline constexpr int kCover = 666;         ///< dims the reel during respins
inline constexpr int kValueOverlay = 996;  ///< on a cell: the value of a link machine's special
inline constexpr int kRowOverlay = 997;    ///< a set piece's node that the reel clears at its next stop
inline constexpr int kBigWild = 998;       ///< a wild grown over the reel
inline constexpr int kHeldSymbol = 999;    ///< a wild or big symbol held over the reel
inline constexpr int kValueLabel = 1234;   ///< inside a symbol layout
inline constexpr int kMultiWild = 10010;   ///< a multiplier wild over a cell
} // namespace ReelTag
