// The moments of the machines whose features turn whole reels wild, for ./dev shots: Reaper's Night's strike
// in free spins.

#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SlotGameModeOne.h"
#include "outcome/GameMode.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/Driver.h"
#include "tools/driver/RiggedSpin.h"

#include <string>

using namespace machine;

namespace {

/// A weight row of the level table that always draws this index.
std::vector<int> always(int index) {
    std::vector<int> row(static_cast<std::size_t>(index) + 2, 0);
    row.front() = 1;
    row.back() = 1;
    return row;
}

/// Spins onto the grid and has the machine's rules rewrite it as a drawn one, up to the effect.
void spinOnto(Driver& game, const RiggedGrid& grid, SymbolLinkTypeTag effect) {
    constexpr float kLongestSpin = 30;
    engine::post(ScreenMessage::kSpinPressed);
    game.wait(0.1f);
    rigSpin(grid);
    GameMainLayer& screen = *GameMainLayer::Instance();
    screen.getGameMode()->operatNextSpinInfo();
    screen.gameModeOne()->drawReel();
    game.waitUntil([=] { return lineLogic().getNowPlayEffectType() == effect; }, kLongestSpin);
}

void enterFreeSpins() {
    constexpr int kFreeSpins = 10;
    lineLogic().setFreeSpinCount(kFreeSpins);
    // As the spin that awards them would have left it.
    gameState().freeSpin.isInFreeSpin = true;
    GameMainLayer::Instance()->initFreeSpinTime();
}

/// Free spins in which the reaper strikes every spin: one big-wild reel and three further wilds.
void reaperStrikes(Driver& /*game*/) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecFreespinChangeSpecialBigwild = always(1);
        level.vecSymbolChangeToWildProb = always(3);
    });
    enterFreeSpins();
}

/// A viking beside two wilds: two pairs are drawn, and each throws its axe.
void vikingsThrow(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecRandChangeToWildProb = always(0); });
    spinOnto(game, {"1B3W5", "2W4B6", "34567"}, EFFECT_THEME_48);
}

/// Free spins in which two vikings come each spin.
void vikingsInFreeSpins(Driver& /*game*/) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecSymbolChangeToWildProb = always(2); });
    enterFreeSpins();
}

/// Free spins as the machine draws them.
void freeSpins(Driver& /*game*/) {
    enterFreeSpins();
}

/// A special play on reels 1 and 4, whose figures stand through the respin.
void specialPlay(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecNormalSpecialPlayProb = always(1);
        level.vecNormalWild1PosProb = always(1);
        level.vecNormalWild2PosProb = always(4);
    });
    engine::post(ScreenMessage::kSpinPressed);
    game.wait(0.1f);
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecNormalSpecialPlayProb = always(0); });
}

} // namespace

void addWildReelScreens(ScreenTable& screens) {
    const auto add = [&screens](const std::string& machine, const std::string& name, void (*open)(Driver&),
                                float seconds) {
        std::string folder = machine;
        for (char& letter : folder) {
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        }
        screens.add(folder + "/" + name, open).onMachine(machine).shotAfter(seconds);
    };
    add("Vuruv", "reaper-grows", reaperStrikes, 5.6f);
    add("Vuruv", "big-wild", reaperStrikes, 8.2f);
    add("Vuruv", "fire", reaperStrikes, 9.2f);
    add("Vuruv", "wilds", reaperStrikes, 11);
    add("VovEveraza", "throw", vikingsThrow, 0.5f);
    add("VovEveraza", "axes", vikingsThrow, 2.2f);
    add("VovEveraza", "wild-reels", vikingsThrow, 3.6f);
    add("VovEveraza", "free-spin", vikingsInFreeSpins, 8);
    add("ZudevivIvEved", "special-play", specialPlay, 4);
    add("ZudevivIvEved", "respin", specialPlay, 7);
    add("ZudevivIvEved", "free-spin", freeSpins, 8);
}
