#pragma once

// What every set piece talks to, in short words. For their source files only.

#include "engine/actions/Actions.h"
#include "machine/MachineServices.h"
#include "machine/setpieces/SetPieceState.h"
#include "reels/ReelContext.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"

namespace machine {

namespace art = reels::art;
using reels::contains;
using reels::isMode;
using reels::lastReel;
using reels::outcome;
using reels::themed;

/// The cells that the rules left under a name.
inline std::vector<MatrixPos> listedCells(std::string_view name) {
    return gameState().findMatrixPosVecForKey(name);
}

} // namespace machine
