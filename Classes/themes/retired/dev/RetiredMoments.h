#pragma once

#include "lines/SymbolLinkType.h"
#include "tools/driver/Driver.h"
#include "tools/driver/RiggedSpin.h"

/// What the retired machines' developer screens share: a spin onto a grid, up to one of the machine's
/// effects, and a round of free spins. Each machine lists its own screens in its dev/ folder.
namespace retired::moments {

/// The longest that a spin takes to reach any of its moments.
constexpr float kLongestSpin = 30;

/// Spins onto the grid, which the machine's rules then rewrite as a drawn one.
void spinOnto(Driver& game, const RiggedGrid& grid);
/// The same, and waits until the spin's presentation plays the effect.
void spinUntilEffect(Driver& game, const RiggedGrid& grid, SymbolLinkTypeTag effect);
/// A round of free spins, started without the spin that awards it.
void playFreeSpins(Driver& game);

} // namespace retired::moments
