#pragma once

/// Whether the player's hands are on the machine. What comes up over it by itself (a tournament's news, the
/// introduction of a quest level, the sale that follows the store) waits while they are, so that it never
/// comes up under a finger on its way to the reels or a bar's button and takes its tap.
namespace machine::hands {

/// Starts watching the touches on the machine's root layer; watching twice changes nothing.
void watch();
/// A finger is down on the machine, or one lifted or the mouse moved less than `quietSeconds` ago. False
/// while nothing watches.
bool busy(float quietSeconds = 1);
/// How often something that waits for the hands asks again.
float waitStep();

} // namespace machine::hands
