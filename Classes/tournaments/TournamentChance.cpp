#include "tournaments/TournamentChance.h"

#include "util/ChanceApart.h"

namespace TournamentChance {

engine::Random& source() {
    // The tournaments' stream keeps the seed that it always had.
    return ChanceApart<0>::get();
}

engine::Random& noPrizeOffer() {
    return ChanceApart<0x6e6f'7072'697a'6531>::get();
}

engine::Random& reminders() {
    return ChanceApart<0x7265'6d69'6e64'6572>::get();
}

} // namespace TournamentChance
