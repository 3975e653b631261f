#pragma once

/// Deletes the board event's downloaded folders and its save file, if the event is on the device.
void removeSnakeLadderResources();
