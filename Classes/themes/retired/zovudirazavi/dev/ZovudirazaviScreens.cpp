// Chili Elder's moments for ./dev open and ./dev shots.

#include "themes/retired/zovudirazavi/ZovudirazaviMachine.h"

#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/retired/zovudirazavi/GameModeZovudIrazavi.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/RiggedSpin.h"

namespace {

// Three strings of five symbols are asked for, one for each row of the board.
void winZovudIrazavi(Driver& game) {
    spinOntoDrawn(game, {"12345", "00067", "23456"});
}

/// A bonus symbol that brings two half-shown big wilds.
void bringBigWilds(Driver& game) {
    // The level table is shared, so the edit has to come before the spin that reads it. After the
    // first number the weights for 0, 1 and 2 are 0, 0 and 1, which leaves 2 as the sole outcome.
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomChangeBigPro = {1, 0, 0, 1};
    });
    ::moments::spinOnto(game, {"01234", "5B678", "01234"}, ZovudIrazaviRules::kBonusBigWilds);
}

} // namespace

void ZovudirazaviMachine::addDevScreens(ScreenTable& screens) {
    screens.add("zovudirazavi/rest").onMachine("Zovudirazavi").shotAfter(1);
    screens.add("zovudirazavi/win", winZovudIrazavi).onMachine("Zovudirazavi").shotAfter(3.5f);
    // This moment and the next play the same spin and differ in when the picture is taken, 0.2 and
    // 1.6.
    screens.add("zovudirazavi/bonus", bringBigWilds).onMachine("Zovudirazavi").shotAfter(0.2f);
    screens.add("zovudirazavi/pushed", bringBigWilds).onMachine("Zovudirazavi").shotAfter(1.6f);
    screens.add("zovudirazavi/free-spins", ::moments::enterFreeSpins).onMachine("Zovudirazavi").shotAfter(7);
}
