#pragma once

class GameMainLayer;

/// The steps that the reel controllers take on the set pieces at fixed moments of a spin, named for what they
/// do. The screen reaches the set pieces only through these, `ScreenHooks`, `SetPiece` and its services.
namespace setpieces {

// ---- Before the reels move.

/// The wilds that the last spin left fly to their next cells, from now.
void flySmallWilds(GameMainLayer& screen);
/// The big wild takes its next step, `delay` seconds from now.
void stepBigWild(GameMainLayer& screen, float delay);
/// Whether a big wild stands on the reels already: its step is then the figure's longer walk.
bool bigWildStands(GameMainLayer& screen);
/// The big wild of free spins walks on to its next reel.
void walkFreeSpinBigWild(GameMainLayer& screen);
/// The kept symbols move one reel on.
void moveWholeGrid(GameMainLayer& screen);
/// Ends the spins that the moving grid starts by itself.
void stopWholeGridSpins(GameMainLayer& screen);

// ---- When the reels stop, before the grid is rewritten.

/// The moving grid's symbols that have left the window go.
void clearMovedOutSymbols(GameMainLayer& screen);
/// The big wild that stood inside a reel goes.
void removeInlineBigWild(GameMainLayer& screen);
/// Whether the big wild of the first reel stands already.
bool firstReelBigWildStands(GameMainLayer& screen);

// ---- The cascade's progress bar.

void advanceCascadeProgress(GameMainLayer& screen);
/// Queues the free spins that the bar has won.
void rewardCascadeProgress(GameMainLayer& screen, int freeSpins);

} // namespace setpieces
