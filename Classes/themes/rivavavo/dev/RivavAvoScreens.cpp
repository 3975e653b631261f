#include "themes/rivavavo/RivavAvoMachine.h"

#include "engine/core/Notifications.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/rivavavo/RivavAvoGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;

/// Three scatters start the free spins; in the first, two wilds drop and walk two steps each.
void walkWilds(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecSymbolChangeToWildProb = {1, 0, 0, 1};
        level.vecFsWildContMoveProb = {1, 0, 0, 1};
    });
    spinOntoRigged(game, {"01234", "SSS34", "12340"});
    moments::waitForEffect(game, RivavAvoRules::kWalkingWilds, kLongestSpin * 2);
}

/// A base spin whose middle wild completes three of a kind: it shows the multiplier it pays.
void multiplyWild(Driver& game) {
    spinOntoRigged(game, {"01234", "8W834", "23401"});
    moments::waitForEffect(game, RivavAvoRules::kMultiplierWilds, kLongestSpin);
}

} // namespace

void RivavAvoMachine::addDevScreens(ScreenTable& screens) {
    screens.add("rivavavo/walking-wilds", walkWilds).onMachine("RivavAvo").shotAfter(2.4f);
    screens.add("rivavavo/stamped-wilds", walkWilds).onMachine("RivavAvo").shotAfter(8);
    screens.add("rivavavo/multiplier-wilds", multiplyWild).onMachine("RivavAvo").shotAfter(1);
}
