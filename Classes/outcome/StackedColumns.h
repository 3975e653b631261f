#pragma once

#include "tables/SymbolType.h"

/// Fills the window in groups of neighbouring reels that show one symbol, then redraws a few cells of each
/// group to break the stacks up.
namespace stackedColumns {

void setStackedModeSymbolProbCtrl();
/// The symbol of one stack.
TAG_SYMBOL_TYPE getStackedSymbolProb();

} // namespace stackedColumns
