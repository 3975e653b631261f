/*
 * Registers pictures of the Dazov machine at rest, on a win, with multiplied wilds and during the
 * sled's free spin. The two spins get a fixed grid through spinOnto, while the sled is brought on
 * by editing the level's data. Each delay picks a moment of the animation: both sled entries share
 * one opener and differ only in being shot at 1.2 or 4.2 seconds.
 */
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SlotGameModeOne.h"
#include "outcome/GameMode.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/dazov/GameModeDazov.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;

/// Spins onto a grid whose wilds the rules multiply as they would a drawn one's.
void spinOnto(Driver& game, const RiggedGrid& grid) {
    engine::post(ScreenMessage::kSpinPressed);
    game.wait(0.1f);
    // The grid is rigged after the press has begun a spin; the outcome is then worked out again
    // and the reels redrawn from it.
    rigSpin(grid);
    GameMainLayer& screen = *GameMainLayer::Instance();
    screen.getGameMode()->operatNextSpinInfo();
    screen.gameModeOne()->drawReel();
}

void winLine(Driver& game) {
    // The middle string starts with three 8s and the others hold none, so the 8s win along that
    // one line.
    spinOnto(game, {"01234", "88834", "01234"});
}

void multiplierWild(Driver& game) {
    spinOnto(game, {"01234", "8W834", "0W234"});
}

/// A free spin whose sled throws three wilds.
void sledThrows(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomOneBoolTag = {1, 0, 1};
        level.vecRandomChangeSymbolProb = {1, 0, 0, 0, 1};
    });
    lineLogic().setCurrFreeSpinTimes(5);
    gameState().freeSpin.isInFreeSpin = true;
    GameMainLayer::Instance()->initFreeSpinTime();
    // Waiting for this effect makes the shot delays count from the throw instead of from the
    // spin's start.
    game.waitUntil([] { return lineLogic().getNowPlayEffectType() == GameModeDazov::kDroppedWilds; },
                   kLongestSpin);
}

} // namespace

void addDazovScreens(ScreenTable& screens) {
    // The opener is a plain function pointer, so a lambda passed here cannot capture anything.
    const auto add = [&screens](const std::string& name, void (*open)(Driver&), float seconds) {
        screens.add("dazov/" + name, open).onMachine("Dazov").shotAfter(seconds);
    };
    add(
        "rest", [](Driver& /*game*/) {}, 1);
    add("win", winLine, 4);
    add("multiplier-wilds", multiplierWild, 3.6f);
    add("sled", sledThrows, 1.2f);
    add("sled-wilds", sledThrows, 4.2f);
}
