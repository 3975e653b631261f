#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SlotGameModeOne.h"
#include "themes/retired/vovur/GameModeVovur.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;

/// Spins onto the grid, which the machine's rules rewrite as they would a drawn one, and waits until the
/// spin's presentation plays the effect.
void spinUntilEffect(Driver& game, const RiggedGrid& grid, SymbolLinkTypeTag effect) {
    engine::post(ScreenMessage::kSpinPressed);
    game.wait(0.1f);
    rigSpin(grid);
    GameMainLayer& screen = *GameMainLayer::Instance();
    screen.getGameMode()->operatNextSpinInfo();
    screen.gameModeOne()->drawReel();
    game.waitUntil([effect] { return lineLogic().getNowPlayEffectType() == effect; }, kLongestSpin);
}

void riseFruitReel(Driver& game) {
    spinUntilEffect(game, smallWinOnFirstLine(), GameModeVovur::kFruitRise);
}

} // namespace

void addRetiredScreens(ScreenTable& screens) {
    screens.add("vovur/rise", riseFruitReel).onMachine("Vovur").shotAfter(0.7f);
    screens.add("vovur/raised", riseFruitReel).onMachine("Vovur").shotAfter(1.6f);
}
