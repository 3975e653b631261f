// Decides the result of a spin on the machine screen in play, so that a test or a picture need no luck.
#pragma once

#include <string>
#include <vector>

class Driver;

/// Rows from the top: '0' (the best) to '8' are the pay symbols; 'S', 'B' and 'W' scatter, bonus and wild.
using RiggedGrid = std::vector<std::string>;

/// The grid in the shape of the machine in play: rows that lose ("01234") above it up to the machine's
/// height, and each row carried on to its last reel with pay symbols of their own, one a reel ("5" on the
/// sixth), which start no line. Before a machine is open, the grid as it stands.
RiggedGrid fittedToMachine(RiggedGrid grid);

/// Writes the grid over the one drawn for the spin whose reels have just started, and works out its wins and
/// effects again. The reels stop on it. A grid of another shape than the machine's is a content fault: the
/// cells that it lacks would stay as drawn.
void rigSpin(const RiggedGrid& grid);

/// Rigs the grid as `rigSpin` does, then has the machine's rules rewrite it as they would a drawn one and the
/// reels draw what they make of it.
void rigAsDrawn(const RiggedGrid& grid);

/// Spins from now on draw no scatters, so that free spins drawn on the way neither open a round nor add
/// spins to one; whoever wants scatters puts them on the grid.
void drawNoScatters();
/// Spins from now on draw no bonus symbols, so that none drawn beneath a rigged grid starts a feature or
/// lengthens the reels' run; whoever wants one puts it on the grid.
void drawNoBonus();

/// Presses spin, lets the reels start, and rigs the spin with `rigSpin`.
void spinOntoRigged(Driver& game, const RiggedGrid& grid);
/// Presses spin, lets the reels start, and rigs the spin with `rigAsDrawn`.
void spinOntoDrawn(Driver& game, const RiggedGrid& grid);

/// A small win on the machine in play, whatever its shape: three of the lowest pay symbol along its first pay
/// line, on reels that match nothing else.
RiggedGrid smallWinOnFirstLine();
