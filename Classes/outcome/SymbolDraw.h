#pragma once

#include "tables/SymbolType.h"

/// Draws single symbols. A cell's type is proposed at random and then kept, 12 times in 12 + w for a weight
/// w from the level table; otherwise it becomes a pay symbol. A negative weight never keeps it.
namespace symbolDraw {

TAG_SYMBOL_TYPE oneSymbolProbCtrl(int reel, TAG_SYMBOL_TYPE type);
/// The same for the filler that scrolls by.
TAG_SYMBOL_TYPE invalidSpecSymbolProbCtrl(int reel, TAG_SYMBOL_TYPE type);
/// Fills the window cell by cell.
void reelSymbolProbCtrl();
TAG_SYMBOL_TYPE randomExceptSpeciSymbol(TAG_SYMBOL_TYPE first, TAG_SYMBOL_TYPE second);

/// Any of the nine pay symbols.
TAG_SYMBOL_TYPE anyPay();
/// Any but the top one, which many features keep for themselves.
TAG_SYMBOL_TYPE payBelowTop();
/// Any of the machine's symbols but its last three.
TAG_SYMBOL_TYPE machinePay();
/// One of the machine's best-paying few.
TAG_SYMBOL_TYPE highPay();
TAG_SYMBOL_TYPE payOtherThan(TAG_SYMBOL_TYPE type);

} // namespace symbolDraw
