// Zombie Night's moments: its bite, and a free spin.

#include "themes/zombie/ZombieMachine.h"

#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

namespace {

void zombieBite(Driver& game) {
    moments::spinOnto(game, {"34567", "0W345", "3456W"}, EFFECT_THEME_50);
}

} // namespace

void ZombieMachine::addDevScreens(ScreenTable& screens) {
    moments::addMoment(screens, "Zombie", "bite", zombieBite, 1.2f);
    moments::addMoment(screens, "Zombie", "free-spin", moments::enterFreeSpins, 8);
}
