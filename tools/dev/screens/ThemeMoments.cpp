#include "tools/dev/screens/ThemeMoments.h"

#include "engine/core/Notifications.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/Driver.h"

#include <cctype>

using namespace machine;

namespace moments {

bool waitForEffect(Driver& game, SymbolLinkTypeTag effect, float seconds) {
    return game.waitUntil([=] { return lineLogic().getNowPlayEffectType() == effect; }, seconds);
}

void spinOnto(Driver& game, const RiggedGrid& grid, SymbolLinkTypeTag effect) {
    spinOntoDrawn(game, grid);
    waitForEffect(game, effect);
}

void enterFreeSpins(Driver& /*game*/) {
    constexpr int kFreeSpins = 10;
    lineLogic().setFreeSpinCount(kFreeSpins);
    gameState().freeSpin.isInFreeSpin = true;
    GameMainLayer::Instance()->initFreeSpinTime();
}

void addMoment(ScreenTable& screens, const std::string& machine, const std::string& name,
               void (*open)(Driver&), float seconds) {
    std::string folder = machine;
    for (char& letter : folder) {
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    screens.add(folder + "/" + name, open).onMachine(machine).shotAfter(seconds);
}

} // namespace moments
