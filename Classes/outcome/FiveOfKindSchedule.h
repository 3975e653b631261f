#pragma once

#include "outcome/CycleSchedule.h"

/// Completes one pay line to a five of a kind on the spins that its schedule names.
class FiveOfKindSchedule : public CycleSchedule {
public:
    static constexpr std::size_t kRowSize = 2;

    void fiveOfKindProbCtrl() {
        step([](int) { ctrlOnceFiveOfKindRamdom(); });
    }
    /// Leaves a grid alone that shows one already, and every line that holds a trigger or a big symbol.
    static void ctrlOnceFiveOfKindRamdom();
};
