#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "machine/screen/ScreenMessages.h"
#include "state/DataCenter.h"
#include "tools/dev/ScreenTable.h"

namespace {

void spinUntilWin(Driver& game) {
    constexpr int kMaxPresses = 100;
    constexpr float kSecondsBetweenPresses = 4;
    const auto hasWon = [] { return DataCenter::SharedDataCenter()->getLastWin() != "0"; };
    for (int press = 0; press < kMaxPresses; ++press) {
        engine::post(ScreenMessage::kSpinPressed);
        if (game.waitUntil(hasWon, kSecondsBetweenPresses)) {
            return;
        }
    }
    engine::log::fault("{} did not win in {} presses of the spin button", game.options.machine, kMaxPresses);
}

} // namespace

void addMachineScreens(ScreenTable& screens) {
    for (const std::string& key : catalogueKeys()) {
        screens.add("machine/" + key).onMachine(key);
        screens.add("machine/" + key + "/win", spinUntilWin).onMachine(key).shotAfter(0.6f);
    }
}
