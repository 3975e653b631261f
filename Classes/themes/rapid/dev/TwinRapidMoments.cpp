// What every twin rapid machine shows for ./dev shots: at rest, the popup of a ladder row won by five rapid
// symbols, the popup of the free spins that three scatters add in free spins, the choice of side and the
// roulette.

#include "themes/rapid/dev/TwinRapidMoments.h"

#include "engine/core/Notifications.h"
#include "engine/core/Random.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/rapid/TwinRapidGameLayer.h"
#include "themes/rapid/TwinRapidPopups.h"
#include "themes/rapid/TwinRapidRoulette.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/Driver.h"
#include "tools/driver/LevelRows.h"
#include "tools/driver/RiggedSpin.h"

#include <string>

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;
using Row = CsvLevelsInfo::Row CsvLevelsInfo::*;
constexpr Row kCountRows[] = {
    &CsvLevelsInfo::vecWinJackpotRewardPro, &CsvLevelsInfo::vecWinJackpotRewardProOne,
    &CsvLevelsInfo::vecWinJackpotRewardProTwo, &CsvLevelsInfo::vecWinJackpotRewardProThree};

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
    game.waitUntil(
        [] {
            const auto* twin = dynamic_cast<TwinRapidGameLayer*>(GameMainLayer::Instance());
            return twin && twin->jackpotPanel() && twin->jackpotPanel()->lastTimeline() == "yangjackPot5";
        },
        kLongestSpin);
}

/// The row pays, and its popup opens.
void ladderWin(Driver& game) {
    ladderLit(game);
    game.waitFor<RapidJackPotSettlementLayer>(kLongestSpin);
}

void sideLook(Driver& game);

/// The roulette's free spins, then three scatters in the first of them.
void spinsAdded(Driver& game) {
    sideLook(game);
    game.waitUntil(reelsTurn, kLongestSpin * 2);
    rigSpin({"012345", "1S2S4S", "234501"});
    game.waitFor<RapidFreeSpinSettlementLayer>(kLongestSpin);
}

/// Three scatters and no rapid symbols; the roulette's segments stay the machine's own.
void sideChoice(Driver& game) {
    drawRapid(-1);
    spinOntoRigged(game, {"012345", "1S2S4S", "234501"});
    game.waitFor<RapidChooseRouletteTypeLayer>(kLongestSpin);
}

/// A side's roulette, ready to spin, with the rows that the lowest bet locks masked.
void rouletteOf(Driver& game, const char* side) {
    gameState().setLastBetValueIdx(0);
    sideChoice(game);
    game.wait(1);
    game.tap(game.find(side));
    game.waitUntil([&game] { return game.find<RapidRouletteLayer>() != nullptr; }, kLongestSpin);
    game.wait(1);
}

void roulette(Driver& game) {
    rouletteOf(game, "m_yangSpr");
}

/// The upper wheel lands on its multiplier segment, the fourth, and the lower wheel rises: the machine's
/// weights at the lowest bet first reach it above a draw of 67.
void lowerWheel(Driver& game) {
    roulette(game);
    engine::Random::get().script({67});
    game.tapLabel("SPIN");
    game.waitUntil([&game] { return game.find<RapidRouletteLayer>()->runningTimeline() == "lunpan2up"; },
                   kLongestSpin);
    game.wait(1);
}

/// The roulette lands on its first segment, free spins: their popup.
void rouletteSpins(Driver& game) {
    roulette(game);
    engine::Random::get().script({0});
    game.tapLabel("SPIN");
    game.waitFor<RapidFreeSpinSettlementLayer>(kLongestSpin);
}

/// The first free spin in the yang side's look.
void sideLook(Driver& game) {
    rouletteSpins(game);
    game.wait(1);
    game.tapLabel("START");
    game.waitUntil([] { return gameState().freeSpin.isInFreeSpin; }, kLongestSpin);
    game.wait(2);
}

} // namespace

void rapid::moments::addTwinMoments(ScreenTable& screens, const std::string& folder, const char* key) {
    screens.add(folder + "/rest", atRest).onMachine(key).shotAfter(1);
    screens.add(folder + "/ladder-lit", ladderLit).onMachine(key).shotAfter(1);
    screens.add(folder + "/ladder-win", ladderWin).onMachine(key).shotAfter(1.2f);
    screens.add(folder + "/spins-added", spinsAdded).onMachine(key).shotAfter(1.2f);
    screens.add(folder + "/side-choice", sideChoice).onMachine(key).shotAfter(1);
    screens.add(folder + "/roulette", roulette).onMachine(key).shotAfter(0.5f);
    screens.add(folder + "/other-roulette", [](Driver& game) { rouletteOf(game, "m_yinSpr"); })
        .onMachine(key)
        .shotAfter(0.5f);
    screens.add(folder + "/lower-wheel", lowerWheel).onMachine(key).shotAfter(0.3f);
    screens.add(folder + "/roulette-spins", rouletteSpins).onMachine(key).shotAfter(1.2f);
    screens.add(folder + "/side-look", sideLook).onMachine(key).shotAfter(0.5f);
}
