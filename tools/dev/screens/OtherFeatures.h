#pragma once

#include <string_view>

namespace moments {

/// Spins from now on start none of the machine's features that would take the screen from the one a moment
/// shows: no bonus symbols are drawn, nor what the machine's own rows start (its entry's
/// `holdOffOwnFeatures`, where it has one). Scatters are still drawn: more free spins keep to the round.
void holdOffOtherFeatures(std::string_view levelKey);

} // namespace moments
