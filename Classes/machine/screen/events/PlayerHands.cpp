#include "machine/screen/events/PlayerHands.h"

#include "dialogs/TouchWatch.h"
#include "machine/MachineServices.h"

namespace {

constexpr int kTouchWatchTag = 9998;

} // namespace

void machine::hands::watch() {
    TouchWatch::on(rootLayer(), kTouchWatchTag);
}

bool machine::hands::busy(float quietSeconds) {
    const auto* watch = rootLayer().child<TouchWatch>(kTouchWatchTag);
    return watch && !watch->handsAreStill(quietSeconds);
}

float machine::hands::waitStep() {
    return TouchWatch::kWaitStep;
}
