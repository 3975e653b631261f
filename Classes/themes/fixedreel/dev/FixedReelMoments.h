#pragma once

#include <string>

class Driver;
class ScreenTable;

/// What the fixed-reel machines' developer screens share: the machine at rest, a line win, the bonus
/// symbol's thrown wilds, and a round of free spins that throws wilds on every spin. Each machine lists its
/// own screens in its dev/ folder.
namespace fixedreel::moments {

/// The machine as it opens.
void atRest(Driver& game);
/// A spin onto a line of three of a kind.
void winLine(Driver& game);
/// A spin whose bonus symbol throws two wilds.
void throwCoins(Driver& game);
/// A round of free spins in which every spin throws three wilds.
void playFreeSpins(Driver& game);

/// Adds the moments of a machine whose bonus symbol throws no coins, in this order: at rest, a line win, a
/// free spin, its throw of wilds and their landing.
void addReelMoments(ScreenTable& screens, const std::string& machine);

} // namespace fixedreel::moments
