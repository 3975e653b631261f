// Taiji Harmony's moments for ./dev open and ./dev shots.

#include "themes/retired/zazariro/ZazariroMachine.h"
#include "tools/dev/screens/ThemeMoments.h"

#include "machine/MachineServices.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/retired/zazariro/GameModeZazariro.h"
#include "tools/dev/ScreenTable.h"

using namespace machine;

namespace {

void drawRowWilds(Driver& game) {
    ::moments::spinOnto(game, {"01234", "W123B", "56780"}, ZazariroRules::kBonusWilds);
}

void showTaiji(Driver& game) {
    ::moments::spinOnto(game, {"01234", "SSS34", "01234"}, ZazariroRules::kChangeType);
}

/// The free spins of an award that draws the first symbol type, three of which land on each free spin and
/// fill their reels.
void fillReels(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomOneSymbolType = {1, 1};
        level.vecRandomChangeSymbolProb = {1, 0, 0, 0, 1};
    });
    showTaiji(game);
    ::moments::waitForEffect(game, ZazariroRules::kChangeToSame, 60);
}

} // namespace

void ZazariroMachine::addDevScreens(ScreenTable& screens) {
    screens.add("zazariro/bonus", drawRowWilds).onMachine("Zazariro").shotAfter(0.6f);
    screens.add("zazariro/wilds", drawRowWilds).onMachine("Zazariro").shotAfter(1.6f);
    screens.add("zazariro/taiji", showTaiji).onMachine("Zazariro").shotAfter(1.2f);
    screens.add("zazariro/free-spin", fillReels).onMachine("Zazariro").shotAfter(2.5f);
}
