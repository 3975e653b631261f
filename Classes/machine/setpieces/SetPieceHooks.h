#pragma once

#include "machine/screen/ScreenHooks.h"

/// What each family of set pieces adds to the screen: the effects it plays, and what it clears when a spin
/// starts or a round of free spins ends. `app/` adds them for all machines.
namespace setpieces {

void addSymbolHooks(ScreenHooks::Rows rows);
void addBigWildHooks(ScreenHooks::Rows rows);
void addWildHooks(ScreenHooks::Rows rows);

} // namespace setpieces
