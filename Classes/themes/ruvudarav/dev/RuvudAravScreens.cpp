// The rapid ladder machine's moments: at rest, a line win, the ladder lit and won, its pick and free spins.

#include "themes/ruvudarav/RuvudAravMachine.h"
#include "tools/dev/screens/ThemeMoments.h"

#include "engine/core/Notifications.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/ruvudarav/RapidBonusReward.h"
#include "themes/ruvudarav/RuvudAravFreeSpinOver.h"
#include "themes/ruvudarav/RuvudAravFsChoice.h"
#include "themes/ruvudarav/RuvudAravJackPotWinLayer.h"
#include "themes/ruvudarav/RuvudAravWinFreeSpin.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/LevelRows.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;
const RiggedGrid kScatters{"01234", "S1S3S", "12340"};

/// Every count table of the rapid symbols draws `count`, or none.
void drawRapid(int count) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([&](CsvLevelsInfo& level) {
        const CsvLevelsInfo::Row row = count > 0 ? always(count) : CsvLevelsInfo::Row{};
        for (auto table : {&CsvLevelsInfo::vecWinJackpotRewardPro, &CsvLevelsInfo::vecWinJackpotRewardProOne,
                           &CsvLevelsInfo::vecWinJackpotRewardProTwo,
                           &CsvLevelsInfo::vecWinJackpotRewardProThree, &CsvLevelsInfo::vecFsAddJackPotPro}) {
            level.*table = row;
        }
    });
}

bool reelsTurn() {
    return GameMainLayer::Instance()->getSpinStage() != SPIN_STAGE_IDLE;
}

void atRest(Driver& /*game*/) {}

/// A line of three of a kind, without rapid symbols.
void lineWin(Driver& game) {
    drawRapid(0);
    spinOntoRigged(game, {"01234", "88834", "12340"});
    game.waitUntil([] { return !reelsTurn(); }, kLongestSpin);
}

/// Seven rapid symbols at a bet that opens their row light up before their row pays.
void ladderLit(Driver& game) {
    gameState().setLastBetValueIdx(1);
    drawRapid(7);
    spinOntoRigged(game, {"01234", "12340", "23401"});
    moments::waitForEffect(game, RuvudAravRules::kJackpot, kLongestSpin);
}

/// Seven rapid symbols at a bet that opens their row, up to the ladder's popup.
void winLadder(Driver& game) {
    ladderLit(game);
    game.waitFor<RuvudAravJackPotWinLayer>(kLongestSpin);
}

RuvudAravFsChoice* openPick(Driver& game) {
    drawRapid(0);
    spinOntoRigged(game, kScatters);
    RuvudAravFsChoice* pick = game.waitFor<RuvudAravFsChoice>(kLongestSpin);
    if (pick) {
        game.waitUntil([pick] { return pick->touchable(); }, 5);
    }
    return pick;
}

/// The pick with its free-spin items and the scatter item taken.
void pickSome(Driver& game) {
    RuvudAravFsChoice* pick = openPick(game);
    for (int slot = 0; pick && slot < RuvudAravPick::kItems; ++slot) {
        if (pick->round().item(slot).kind != CHOICE_ITEM_MULTIPLE) {
            pick->pickSlot(slot);
            game.wait(0.3f);
        }
    }
}

/// Ends the pick on its doubling item.
void endPick(Driver& game) {
    pickSome(game);
    RuvudAravFsChoice* pick = game.find<RuvudAravFsChoice>();
    for (int slot = 0; pick && slot < RuvudAravPick::kItems; ++slot) {
        if (pick->round().item(slot).value == RuvudAravPick::kDoubling) {
            pick->pickSlot(slot);
        }
    }
}

void showReward(Driver& game) {
    endPick(game);
    game.waitFor<RapidBonusReward>(10);
}

void startFreeSpins(Driver& game) {
    showReward(game);
    game.wait(1);
    game.tapLabel("START");
    game.waitUntil([] { return isFreeSpinning(); }, 10);
    game.waitUntil([] { return GameMainLayer::Instance()->getSpinStage() != SPIN_STAGE_IDLE; }, 10);
    rigSpin({"01234", "88834", "12340"});
}

void addSpins(Driver& game) {
    startFreeSpins(game);
    game.waitUntil([] { return GameMainLayer::Instance()->getSpinStage() == SPIN_STAGE_IDLE; }, 10);
    game.waitUntil([] { return GameMainLayer::Instance()->getSpinStage() != SPIN_STAGE_IDLE; }, 10);
    rigSpin(kScatters);
    game.waitFor<RuvudAravWinFreeSpin>(kLongestSpin);
}

} // namespace

void RuvudAravMachine::addDevScreens(ScreenTable& screens) {
    const moments::MachineMoments add(screens, "RuvudArav");
    add("rest", atRest, 1);
    add("line-win", lineWin, 0.6f);
    add("ladder-lit", ladderLit, 1.0f);
    add("ladder-win", winLadder, 1.6f);
    add(
        "pick", [](Driver& game) { openPick(game); }, 0.5f);
    add("pick-picked", pickSome, 1);
    add("pick-ended", endPick, 3);
    add("pick-reward", showReward, 1);
    add("free-spins", startFreeSpins, 2);
    add(
        "free-spin-stopped",
        [](Driver& game) {
            startFreeSpins(game);
            game.waitUntil([] { return !reelsTurn(); }, kLongestSpin);
        },
        0.5f);
    add("spins-added", addSpins, 1.2f);
    add(
        "round-result",
        [](Driver&) { RuvudAravFreeSpinOver::show(GameMainLayer::Instance(), 1'234'500, 17); }, 1.6f);
}
