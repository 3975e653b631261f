// Dolphin Reef's moments: its bubble board opened and played, and the dolphin of its free spins.

#include "themes/vuvuzedoruzur/VuvuzedoruzurMachine.h"
#include "tools/dev/screens/ThemeMoments.h"

#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "themes/pickboard/dev/PickBoardMoments.h"
#include "themes/vuvuzedoruzur/BonusGdophinGame.h"
#include "themes/vuvuzedoruzur/GameModeVuvuzedoruzur.h"
#include "tools/dev/ScreenTable.h"

namespace {

/// Free spins started, up to the dolphin's entrance, or to its second free spin.
void showDolphin(Driver& game, int effects) {
    constexpr int kFreeSpins = 8;
    constexpr float kLongestRound = 120;
    ::moments::awardFreeSpins(kFreeSpins);
    for (int seen = 0; seen < effects; ++seen) {
        game.waitUntil(
            [] { return machine::lineLogic().getNowPlayEffectType() != VuvuzedoruzurRules::kDolphin; },
            kLongestRound);
        ::moments::waitForEffect(game, VuvuzedoruzurRules::kDolphin, kLongestRound);
    }
}

} // namespace

void VuvuzedoruzurMachine::addDevScreens(ScreenTable& screens) {
    using namespace pickboard::moments;
    screens.add("pickboard/Vuvuzedoruzur", open<BonusGdophinGame>).onMachine("Vuvuzedoruzur").shotAfter(1.5f);
    // A turtle chosen and the first bubble popped, the rest still in the water.
    screens
        .add("pickboard/Vuvuzedoruzur-picked",
             [](Driver& game) { chooseFirst<BonusGdophinGame>(game, false); })
        .onMachine("Vuvuzedoruzur")
        .shotAfter(1.5f);
    screens.add("pickboard/Vuvuzedoruzur-result", playAll<BonusGdophinGame>)
        .onMachine("Vuvuzedoruzur")
        .shotAfter(3);
    screens.add("vuvuzedoruzur/dolphin", [](Driver& game) { showDolphin(game, 1); })
        .onMachine("Vuvuzedoruzur")
        .shotAfter(1.5f);
    screens.add("vuvuzedoruzur/dolphin-swam", [](Driver& game) { showDolphin(game, 2); })
        .onMachine("Vuvuzedoruzur")
        .shotAfter(0.5f);
}
