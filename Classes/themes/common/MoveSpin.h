#pragma once

class GameMainLayer;

/// The free follow-up spin that a machine's own feature arms after a win (a wave that moves the grid, a
/// freeze that keeps part of it), played by the shared move-all poller once the effects and the reels are
/// done.
namespace movespin {

/// Arms the follow-up: auto spin ends, and the spin that follows brings the machine's music back.
void arm(GameMainLayer& screen);

/// Starts the poller that plays the armed follow-up, or hands back to the free spins once nothing is armed.
/// It starts afresh each time: a poller that the end of free spins stopped may have left a spin armed.
void poll(GameMainLayer& screen);

/// The measuring tools' settling of the effect that arms the follow-up: it is played next.
void settle(GameMainLayer& screen);

} // namespace movespin
