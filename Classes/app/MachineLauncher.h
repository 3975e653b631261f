#pragma once

#include <functional>
#include <string>

/// Opens a machine by its level key without the lobby, whatever the player's level: for `--machine` and
/// tools.
namespace MachineLauncher {

/// Fetches the machine's archive unless it is on the device, then switches to the machine through the
/// transition scene. When that cannot be done it logs why and calls `onFailure`.
void open(const std::string& levelKey, std::function<void()> onFailure = {});

/// Whether the machine ships with the game or has been unpacked.
bool isOnDevice(const std::string& levelKey);

/// Makes it the machine in play and loads its tables, as a tap on its tile does. False when it has no table.
bool select(const std::string& levelKey);

} // namespace MachineLauncher
