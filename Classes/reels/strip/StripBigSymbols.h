#pragma once

#include "reels/strip/ReelStrip.h"

// Symbols that span several cells of a strip. The lowest cell draws a big symbol; the others get no node.
namespace reels {

/// Whether a big symbol starting at the cell would keep its distance from the others.
bool detectInsertBigSymbol(const ReelStrip& strip, int index);
/// Places up to `count` big symbols in the filler between the first block and the result.
void randomInvalidBigSymbol(ReelStrip& strip, int count);
/// Writes this spin's big symbol, if the reel has one, over and around the result block; where the best pay
/// symbol is the big symbols' kind, also the one that the result's cells of that kind make on a reel without.
void coverValidBigSymbol(ReelStrip& strip);
/// Turns the filler between the first block and the result into reel-high stacks of one kind.
void randomInvalidStackedColumnSymbol(ReelStrip& strip);

/// The rows of the result that hold the best symbol outside any big symbol, on a machine whose big symbols
/// are the best symbol: cells that its rules turned into it one by one. A big symbol is a run of the kind as
/// tall as the reel, or a shorter run cut by the window's edge on a reel where the outcome placed one.
std::array<bool, kMaxRows> loneBigKindRows(const ReelStrip& strip);
/// Gives the result's lone cells of the big symbols' kind the single cell's picture.
void markLoneBigKind(ReelStrip& strip);

/// The row at which the result's big symbol starts: negative below the window, or `kNoBigSymbol`.
int getValidBigSymbolLcoal(const ReelStrip& strip);
/// The same search, taking the second-best symbol in the bottom row for a big symbol's top.
int getAdjustSymbolIdx(const ReelStrip& strip);
/// The cells that a big symbol covers.
int bigSymbolRows(const ReelStrip& strip);

} // namespace reels
