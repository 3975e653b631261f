// Top Dog Bones's moments for ./dev open and ./dev shots.

#include "themes/retired/zadadi/ZadadiMachine.h"

#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/retired/zadadi/ZadadiGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

namespace {

void sendBones(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomChangeSymbolProb = {1, 0, 0, 0, 1};
    });
    ::moments::spinOnto(game, {"01234", "5B678", "01234"}, ZadadiRules::kBones);
}

/// The award whose scatters turn into the lowest symbol, which the free spins then hold.
void chooseSymbol(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecRandomOneSymbolType = {1, 0, 0, 0, 0, 0, 0, 0, 0, 1}; });
    ::moments::spinOnto(game, {"01234", "SSS34", "01234"}, ZadadiRules::kChosenSymbol);
}

} // namespace

void ZadadiMachine::addDevScreens(ScreenTable& screens) {
    screens.add("zadadi/bones", sendBones).onMachine("Zadadi").shotAfter(0.3f);
    screens.add("zadadi/wilds", sendBones).onMachine("Zadadi").shotAfter(1.4f);
    screens.add("zadadi/chosen", chooseSymbol).onMachine("Zadadi").shotAfter(0.5f);
    screens.add("zadadi/held", chooseSymbol).onMachine("Zadadi").shotAfter(25);
}
