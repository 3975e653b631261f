/*
 * Puts the touch watch on the machine's root layer under a fixed tag.
 */
#include "machine/screen/events/PlayerHands.h"

#include "dialogs/TouchWatch.h"
#include "machine/MachineServices.h"

namespace {

constexpr int kTouchWatchTag = 9998;

} // namespace

void machine::hands::watch() {
    TouchWatch::on(rootLayer(), kTouchWatchTag);
}
