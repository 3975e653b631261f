#pragma once

#include <string>

class ScreenTable;

namespace moments {

/// The first machine of the first tournament: one that shows the tournament's box.
std::string tournamentMachine();

/// "tasks/machine-toast/MACHINE": a completed challenge's toast as it drops on that machine, for a machine
/// whose title or pools stand close under the bar.
void addTaskToastOn(ScreenTable& screens, const std::string& machine);

} // namespace moments
