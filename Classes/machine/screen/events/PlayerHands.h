#pragma once

/// The watch of the player's touches on the machine, which the popups over it consult.
namespace machine::hands {

/// Starts watching the touches on the machine's root layer; watching twice changes nothing.
void watch();

} // namespace machine::hands
