// Voltage Express's moments for ./dev open and ./dev shots.

#include "themes/retired/voltaic/VoltaicMachine.h"

#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/retired/voltaic/VoltaicGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

namespace {

/// A bonus symbol that plants three trains, which its discharge turns wild.
void discharge(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomChangeSymbolProb = {1, 0, 0, 0, 1};
    });
    ::moments::spinOnto(game, {"12345", "5B678", "12345"}, VoltaicRules::kChangeToWild);
}

void valueScatters(Driver& game) {
    ::moments::spinOnto(game, {"01234", "SSS34", "01234"}, VoltaicRules::kScatterValues);
}

} // namespace

void VoltaicMachine::addDevScreens(ScreenTable& screens) {
    screens.add("voltaic/discharge", discharge).onMachine("Voltaic").shotAfter(0.8f);
    screens.add("voltaic/wilds", discharge).onMachine("Voltaic").shotAfter(2.2f);
    screens.add("voltaic/scatters", valueScatters).onMachine("Voltaic").shotAfter(0.8f);
    screens.add("voltaic/free-spin", ::moments::enterFreeSpins).onMachine("Voltaic").shotAfter(7);
}
