// The reels of machines of each layout: a moment into a run, and stopped early by a second press.
#include "app/SampleMachines.h"
#include "engine/core/Notifications.h"
#include "machine/screen/ScreenMessages.h"
#include "tools/dev/ScreenTable.h"

namespace {

/// The machine that ships, big wilds, square symbols, uneven columns both ways, four rows of six, and tall
/// wilds.
constexpr const char* kLayouts[] = {
    SampleMachines::kShipped, "Pirates", "Wolf", "Zerod", "Vade", "China", "Thor"};

void pressSpin(Driver& /*game*/) {
    engine::post(ScreenMessage::kSpinPressed);
}

void stopEarly(Driver& game) {
    constexpr float kRunSeconds = 0.3f;
    pressSpin(game);
    game.wait(kRunSeconds);
    pressSpin(game);
}

} // namespace

void addReelScreens(ScreenTable& screens) {
    constexpr float kIntoTheRun = 0.6f;
    constexpr float kAfterTheStop = 1.2f;
    for (const std::string key : kLayouts) {
        screens.add("reels/" + key + "/running", pressSpin).onMachine(key).shotAfter(kIntoTheRun);
        screens.add("reels/" + key + "/stopped-early", stopEarly).onMachine(key).shotAfter(kAfterTheStop);
    }
}
