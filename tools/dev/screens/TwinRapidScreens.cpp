// The moments of the twin rapid machines (Yin Yang Rapids, Dragon & Tiger) for ./dev shots: at rest, the
// popup of a ladder row won by five rapid symbols, and the popup of the free spins that three scatters add in
// free spins.

#include "engine/core/Notifications.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/rapid/TwinRapidPopups.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/Driver.h"
#include "tools/driver/RiggedSpin.h"

#include <string>

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;
using Row = CsvLevelsInfo::Row CsvLevelsInfo::*;
constexpr Row kCountRows[] = {
    &CsvLevelsInfo::vecWinJackpotRewardPro, &CsvLevelsInfo::vecWinJackpotRewardProOne,
    &CsvLevelsInfo::vecWinJackpotRewardProTwo, &CsvLevelsInfo::vecWinJackpotRewardProThree};

/// A weight row that always draws this index; none for a negative one.
CsvLevelsInfo::Row always(int index) {
    if (index < 0) {
        return {};
    }
    CsvLevelsInfo::Row row(static_cast<std::size_t>(index) + 2, 0);
    row.front() = row.back() = 1;
    return row;
}

void edit(Row row, CsvLevelsInfo::Row weights) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([&](CsvLevelsInfo& level) { level.*row = weights; });
}

void drawRapid(int count) {
    for (Row row : kCountRows) {
        edit(row, always(count));
    }
}

bool reelsTurn() {
    return GameMainLayer::Instance()->getSpinStage() != SPIN_STAGE_IDLE;
}

void atRest(Driver& /*game*/) {}

/// Five rapid symbols of the yang side light its lowest row while they play.
void ladderLit(Driver& game) {
    drawRapid(5);
    edit(&CsvLevelsInfo::vecJackpotTypeProb, always(1));
    edit(&CsvLevelsInfo::vecJackpotIcontypeProb, always(1));
    edit(&CsvLevelsInfo::vecMixJackpotIcontypeProb, {});
    engine::post(ScreenMessage::kSpinPressed);
    game.waitUntil([] { return GameMainLayer::Instance()->lastTimeline() == "yangjackPot5"; }, kLongestSpin);
}

/// The row pays, and its popup opens.
void ladderWin(Driver& game) {
    ladderLit(game);
    game.waitFor<RapidJackPotSettlementLayer>(kLongestSpin);
}

/// The roulette's free spins, then three scatters in the first of them.
void spinsAdded(Driver& game) {
    drawRapid(-1);
    edit(&CsvLevelsInfo::vecUpRouletteRewardType, {1, 0});
    edit(&CsvLevelsInfo::vecUpRouletteRewardNum, {9, 10});
    for (Row row : {&CsvLevelsInfo::vecUpRouletteRewardProb, &CsvLevelsInfo::vecUpRouletteRewardProbOne,
                    &CsvLevelsInfo::vecUpRouletteRewardProbTwo}) {
        edit(row, {2, 1, 1});
    }
    engine::post(ScreenMessage::kSpinPressed);
    game.wait(0.1f);
    rigSpin({"012345", "1S2S4S", "234501"});
    game.waitUntil([] { return gameState().freeSpin.isInFreeSpin; }, kLongestSpin);
    game.waitUntil(reelsTurn, kLongestSpin * 2);
    rigSpin({"012345", "1S2S4S", "234501"});
    game.waitFor<RapidFreeSpinSettlementLayer>(kLongestSpin);
}

} // namespace

void addTwinRapidScreens(ScreenTable& screens) {
    for (const auto& [folder, key] : {std::pair{"razovozuved", "RazovoZuved"},
                                      std::pair{"zivorivovevizidazizo", "ZivoRivoveVizidAzizo"}}) {
        const std::string name(folder);
        screens.add(name + "/rest", atRest).onMachine(key).shotAfter(1);
        screens.add(name + "/ladder-lit", ladderLit).onMachine(key).shotAfter(1);
        screens.add(name + "/ladder-win", ladderWin).onMachine(key).shotAfter(1.2f);
        screens.add(name + "/spins-added", spinsAdded).onMachine(key).shotAfter(1.2f);
    }
}
