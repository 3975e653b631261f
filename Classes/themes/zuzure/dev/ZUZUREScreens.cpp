#include "themes/zuzure/ZUZUREMachine.h"

#include "engine/core/Notifications.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/zuzure/ZUZUREGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;

void waitFor(Driver& game, SymbolLinkTypeTag effect) {
    moments::waitForEffect(game, effect, kLongestSpin * 2);
}

/// A bonus on the middle row of the second reel turns and lays its path.
void turnBonus(Driver& game) {
    spinOntoDrawn(game, {"01234", "1B340", "23401"});
    waitFor(game, ZUZURERules::kBonusTurn);
}

/// Three scatters start the free spins; in the first, three cells take the centre's symbol.
void rainbow(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomChangeSymbolProb = {1, 0, 0, 0, 1};
    });
    spinOntoRigged(game, {"01234", "SSS34", "12340"});
    waitFor(game, ZUZURERules::kRainbow);
}

} // namespace

void ZUZUREMachine::addDevScreens(ScreenTable& screens) {
    screens.add("zuzure/bonus-path", turnBonus).onMachine("ZUZURE").shotAfter(1.8f);
    screens.add("zuzure/centre-turn", rainbow).onMachine("ZUZURE").shotAfter(0.75f);
    screens.add("zuzure/rainbow", rainbow).onMachine("ZUZURE").shotAfter(1.2f);
    screens.add("zuzure/rainbow-wilds", rainbow).onMachine("ZUZURE").shotAfter(3.2f);
}
