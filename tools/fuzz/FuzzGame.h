// The game that a fuzz target reads its bytes in: started once, headless through the driver, on the lobby. It
// sends no reports and keeps no requests, which would pile up over millions of runs.
#pragma once

#include "tools/driver/Driver.h"

#include <cstdlib>

namespace fuzz {

/// Starts the game, and aborts where it cannot start: no run could tell anything then. It lives to the end.
inline Driver* startGame() {
    auto* made = new Driver;
    made->options.sendsReports = false;
    made->options.keepsRequests = false;
    if (!made->start()) {
        std::abort();
    }
    return made;
}

} // namespace fuzz
