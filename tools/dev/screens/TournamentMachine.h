#pragma once

#include <string>

namespace moments {

/// The first machine of the first tournament: one that shows the tournament's box.
std::string tournamentMachine();

} // namespace moments
