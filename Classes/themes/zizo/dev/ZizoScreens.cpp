// Crow's Harvest's moments, for ./dev shots: at rest, its centre's wild as it spreads, and the crow's big
// wild in flight and landed.

#include "themes/zizo/ZizoMachine.h"

#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/zizo/ZizoRules.h"
#include "tools/dev/screens/ThemeMoments.h"

using namespace moments;

namespace {

void atRest(Driver& /*game*/) {}

void spread(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecSymbolChangeToWildProb = {1, 0, 1};
        level.vecRandChangeToWildProb = {1, 0, 0, 0, 0, 1};
    });
    spinOnto(game, {"01234", "12345", "23456"}, ZizoRules::kSpread);
}

void crow(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecSymbolChangeToWildProb = {1, 1};
        level.vecRandomChangeBigPro = {1, 0, 0, 0, 1, 0};
    });
    spinOnto(game, {"01234", "12345", "23456"}, ZizoRules::kBigWild);
}

} // namespace

void ZizoMachine::addDevScreens(ScreenTable& screens) {
    addMoment(screens, "Zizo", "rest", atRest, 1);
    addMoment(screens, "Zizo", "centre-wild", spread, 0.6f);
    addMoment(screens, "Zizo", "spread", spread, 2.4f);
    addMoment(screens, "Zizo", "crow", crow, 1.2f);
    addMoment(screens, "Zizo", "big-wild", crow, 3.2f);
}
