#pragma once

#include "lines/ResultGrid.h"

/// Whole 3 by 5 grids that pay big once a feature adds its wilds.
namespace winPatterns {

/// For wilds that walk in from the right: stage 5 first, down to 1. Another stage writes nothing.
void ctrlBigMegaWinForPanning(int stage);
/// Two lines of a top symbol through a reel that is about to turn wild, with low symbols around them.
void ctrlBigMegaWinForNewYear(int wildReel, const Cells& wilds);
/// For a wild reel among the first three.
void GoldendDragonBigWinCtrl();

} // namespace winPatterns
