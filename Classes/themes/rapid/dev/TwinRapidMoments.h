#pragma once

#include <string>

class ScreenTable;

namespace rapid::moments {

/// The moments that a twin rapid machine shows, as "<folder>/<moment>" on the machine `key`: at rest, a
/// ladder row lit and won, the free spins that three scatters add, the choice of side, the roulette and its
/// lower wheel, its free spins and their side's look (dev/TwinRapidMoments.cpp).
void addTwinMoments(ScreenTable& screens, const std::string& folder, const char* key);

} // namespace rapid::moments
