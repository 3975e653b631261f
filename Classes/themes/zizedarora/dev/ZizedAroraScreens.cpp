// Tiger Dawn's moments: its tigers, their big wilds, and a free spin.

#include "themes/zizedarora/ZizedAroraMachine.h"

#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

namespace {

void tigers(Driver& game) {
    moments::spinOnto(game, {"00345", "00456", "00567"}, EFFECT_THEME_87);
}

} // namespace

void ZizedAroraMachine::addDevScreens(ScreenTable& screens) {
    moments::addMoment(screens, "ZizedArora", "tigers", tigers, 0.6f);
    moments::addMoment(screens, "ZizedArora", "big-wilds", tigers, 1.8f);
    moments::addMoment(screens, "ZizedArora", "free-spin", moments::enterFreeSpins, 8);
}
