#pragma once

/// Brings the stored switches and counters up to date at each start: what a first install is given, what an
/// upgrade resets, and what unlocks once the player is no longer new.
namespace StartupSettings {

/// Before the first scene: the version upgrade, the guide and the first lotto tickets.
void atLaunch();

/// As the loading scene is built: the piggy bank's floor, first or later start, and the promotions.
void atLoading();

} // namespace StartupSettings
