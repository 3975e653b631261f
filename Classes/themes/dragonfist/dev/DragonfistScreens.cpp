// Dragon Fist's moments: at rest, a line win, its free spins, and its tall stacks.

#include "themes/dragonfist/DragonfistMachine.h"

#include "themes/fixedreel/dev/FixedReelMoments.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/RiggedSpin.h"

namespace {

// The first column is 0 in all four strings, which stacks the best symbol four high on reel 0. The
// first string starts with three 0s so that the stack can win, as a stack off the winning lines is
// not shown.
void tallStacks(Driver& game) {
    spinOntoDrawn(game, {"00034", "05678", "03456", "06781"});
}

} // namespace

void DragonfistMachine::addDevScreens(ScreenTable& screens) {
    using namespace fixedreel::moments;
    screens.add("dragonfist/rest", atRest).onMachine("Dragonfist").shotAfter(1);
    screens.add("dragonfist/win", winLine).onMachine("Dragonfist").shotAfter(4);
    screens.add("dragonfist/free-spin", playFreeSpins).onMachine("Dragonfist").shotAfter(4.4f);
    // Runs the same script as the shot before, caught 0.8 later.
    screens.add("dragonfist/free-spin-later", playFreeSpins).onMachine("Dragonfist").shotAfter(5.2f);
    screens.add("dragonfist/stacks", tallStacks).onMachine("Dragonfist").shotAfter(4);
}
