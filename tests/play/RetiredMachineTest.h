#pragma once

// What the retired machines' play tests share: the machine opened with the daily tasks done that its wins
// would complete (they pay coins of their own), a rigged grid that the rules rewrite as a drawn one, and a
// wait that takes a big win's celebration off the screen.

#include "machine/screen/SlotGameModeOne.h"
#include "outcome/GameMode.h"
#include "tests/machine/freespins/FeatureTest.h"

class RetiredMachineTest : public FeatureTest {
protected:
    [[nodiscard]] bool openRetired(const std::string& levelKey) {
        if (!openMachine(levelKey)) {
            return false;
        }
        finishDailyWinTasks();
        return true;
    }

    /// Waits for the presentation to end, taking a big win's celebration off the screen on the way.
    bool settle() {
        constexpr int kCelebrations = 4;
        for (int tries = 0; tries < kCelebrations; ++tries) {
            if (waitUntilIdle(10)) {
                return true;
            }
            collectBigWin();
        }
        return false;
    }
};
