#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "machine/MachineServices.h"
#include "machine/screen/SpinState.h"
#include "state/UserDataCenter.h"
#include "tests/support/MachineTest.h"

/// A machine whose spins start by themselves.
class FeatureTest : public MachineTest {
public:
    static std::int64_t lastWin() { return std::stoll(machine::gameState().getLastWin()); }
    static std::int64_t unpaidWin() {
        return machine::settings().getInt64(UserDataCenter::kFreeSpinFirstWinKey);
    }
    static bool reelsTurn() { return screen().getSpinStage() != SPIN_STAGE_IDLE; }

    /// Waits for the next spin to start, decides it, and waits for its reels to stop.
    bool playNextSpin(const Grid& grid) {
        if (!waitUntil(reelsTurn)) {
            return false;
        }
        rig(grid);
        return waitUntil([] { return !reelsTurn(); });
    }

    /// As if a spin had won them.
    static void awardFreeSpins(int spins) {
        machine::lineLogic().setCurrFreeSpinTimes(spins);
        machine::gameState().freeSpin.isInFreeSpin = true;
        playEffects({EFFECT_FREE_SPIN});
    }

    /// Waits for a popup, and for its opening.
    template <class T>
    T* waitForPopup(float seconds = 30) {
        if (waitFor<T>(seconds)) {
            wait(1);
        }
        return find<T>();
    }

    template <class T>
    static T* showOnRoot(T* layer) {
        machine::rootLayer().addChild(layer);
        return layer;
    }
};
