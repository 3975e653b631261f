// Crystal Fox's moments: a wild's big wild, and its free spins' foxes and multiplier.

#include "themes/rarovivira/RarovivIraMachine.h"

#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

namespace {

/// A base spin of 9s: the one wild that lands wins, and its reel grows a big wild.
void foxWild(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomChangeSymbolProb = {1, 0, 1};
    });
    moments::spinOnto(game, {"00000", "01230", "00000"}, EFFECT_THEME_111);
}

/// Free spins whose wild reel is the middle one, with two foxes on every spin.
void foxFreeSpins(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomChangeBigPro = {1, 0, 0, 1, 0, 0};
        level.vecSymbolFSChangeToWildProb = {1, 0, 0, 1};
    });
    moments::enterFreeSpins(game);
}

} // namespace

void RarovivIraMachine::addDevScreens(ScreenTable& screens) {
    moments::addMoment(screens, "RarovivIra", "big-wild", foxWild, 0.6f);
    moments::addMoment(screens, "RarovivIra", "free-spin", foxFreeSpins, 5);
    moments::addMoment(screens, "RarovivIra", "multiplier", foxFreeSpins, 5.6f);
}
