// Carnival Medals's moments for ./dev open and ./dev shots.

#include "themes/retired/vav/VavMachine.h"

#include "machine/MachineServices.h"
#include "themes/retired/vav/RioGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

using namespace machine;

namespace {

/// Two medals, which fly into the row.
void flyMedals(Driver& game) {
    ::moments::spinOnto(game, {"B1234", "56781", "2345B"}, RioRules::kMedals);
}

/// Five medals rest in the row, and the sixth fills it.
void fillMedalRow(Driver& game) {
    if (auto* screen = dynamic_cast<RioGameLayer*>(GameMainLayer::Instance())) {
        for (int slot = 0; slot < RioGameLayer::kSlots - 1; ++slot) {
            screen->setInitCreateFixUnit(slot, slot % 2 == 0 ? RIO_GOLD : RIO_SILVER);
        }
    }
    ::moments::spinOnto(game, {"01234", "5B781", "23456"}, RioRules::kMedals);
}

} // namespace

void VavMachine::addDevScreens(ScreenTable& screens) {
    screens.add("vav/medals", flyMedals).onMachine("Vav").shotAfter(1.8f);
    screens.add("vav/row", flyMedals).onMachine("Vav").shotAfter(3.2f);
    screens.add("vav/reward", fillMedalRow).onMachine("Vav").shotAfter(3.8f);
    screens.add("vav/wild-reel", ::moments::enterFreeSpins).onMachine("Vav").shotAfter(7);
}
