// Sleuth's Lens's moments, for ./dev shots: at rest, its magnifier laid on a bonus symbol, searching its
// window, and the wilds it found.

#include "themes/zazaro/ZazaroMachine.h"

#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/zazaro/ZazaroRules.h"
#include "tools/dev/screens/ThemeMoments.h"

using namespace moments;

namespace {

void atRest(Driver& /*game*/) {}

void search(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecSymbolChangeWildProb = {1, 0, 0, 0, 1};
    });
    spinOnto(game, {"01234", "12B45", "23456"}, ZazaroRules::kMagnifier);
}

} // namespace

void ZazaroMachine::addDevScreens(ScreenTable& screens) {
    addMoment(screens, "Zazaro", "rest", atRest, 1);
    addMoment(screens, "Zazaro", "magnifier", search, 1);
    addMoment(screens, "Zazaro", "search", search, 3.6f);
    addMoment(screens, "Zazaro", "wilds", search, 5.2f);
}
