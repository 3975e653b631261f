#include "tools/driver/RiggedSpin.h"

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "lines/FreeSpinRounds.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SlotGameModeOne.h"
#include "outcome/GameMode.h"
#include "outcome/ProbabilityCtrl.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tools/driver/Driver.h"

#include <algorithm>

using namespace machine;

namespace {

constexpr std::string_view kLetters = "012345678SBW";
constexpr int kRunOfAWin = 3;

TAG_SYMBOL_TYPE symbolOf(char letter) {
    return static_cast<TAG_SYMBOL_TYPE>(kLetters.find(letter));
}

} // namespace

RiggedGrid fittedToMachine(RiggedGrid grid) {
    if (!GameMainLayer::Instance()) {
        return grid;
    }
    const int rows = reelConfig().getReelRowNum();
    const int reels = reelConfig().getReelColumnNum();
    if (std::ssize(grid) < rows) {
        grid.insert(grid.begin(), static_cast<std::size_t>(rows) - grid.size(), "01234");
    }
    constexpr int kPaySymbols = 9;
    for (std::string& row : grid) {
        for (int reel = static_cast<int>(row.size()); reel < reels; ++reel) {
            row.push_back(static_cast<char>('0' + reel % kPaySymbols));
        }
    }
    return grid;
}

void rigSpin(const RiggedGrid& grid) {
    const int rows = static_cast<int>(grid.size());
    // A grid of another shape leaves the cells that it lacks as drawn, so that a spin meant to lose may win
    // beside it: the machine's shape is asked for, and any other fails the test that rigged it.
    const Config& config = reelConfig();
    const auto narrow = std::ranges::find_if(
        grid, [&](const std::string& row) { return std::ssize(row) != config.getReelColumnNum(); });
    if (rows != config.getReelRowNum() || narrow != grid.end()) {
        const std::string shown = narrow != grid.end() ? *narrow
                                  : grid.empty()       ? std::string()
                                                       : grid.front();
        engine::log::fault(
            "a rigged grid of {} rows with a row of {} reels (\"{}\"), on a machine of {} rows of {} "
            "reels",
            rows, shown.size(), shown, config.getReelRowNum(), config.getReelColumnNum());
    }
    for (int row = 0; row < rows; ++row) {
        int reel = 0;
        for (char letter : grid[static_cast<std::size_t>(rows - 1 - row)]) {
            reelConfig().saveSelValidSymbolType(row, reel++, symbolOf(letter));
        }
    }
    // Cascading reels price their grid when it has fallen; spinning ones were priced at the start.
    GameMainLayer* screen = GameMainLayer::Instance();
    if (SlotGameModeOne* reels = screen ? screen->gameModeOne() : nullptr) {
        const bool drawnAward = lineLogic().checkFreeSpinEffect() || lineLogic().getNextFreeTimes() > 0;
        lineLogic().repetCalcKeeping({EFFECT_LEVELUP, EFFECT_FREE_SPIN_OVER});
        // Re-pricing leaves the round's beginning as the drawn grid had it; a rigged award begins one, as it
        // would have had it been drawn.
        if (beginsFreeSpinRound(lineLogic())) {
            lineLogic().setFreeSpinBeginFlag(true);
        }
        // The round's last spin, drawn with spins won again, would go on to another; rigged without them, it
        // ends the round, as a rule that takes the award away as the reels stop ends it.
        const GameLineLogic& lines = lineLogic();
        if (drawnAward && isFreeSpinning() && lines.getFreeSpinCount() == 0 &&
            lines.getNextFreeTimes() == 0 && !lines.checkFreeSpinEffect() &&
            !lines.checkFreeSpinOverEffect()) {
            lineLogic().addAnimationOrEffectType(EFFECT_FREE_SPIN_OVER);
        }
        reels->drawReel();
    }
}

void rigAsDrawn(const RiggedGrid& grid) {
    rigSpin(grid);
    GameMainLayer& screen = *GameMainLayer::Instance();
    screen.getGameMode()->operatNextSpinInfo();
    screen.gameModeOne()->drawReel();
}

void drawNoScatters() {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecScatterAccuProb = {240, 0, 0, 0, 0, 0}; });
    ProbabilityCtrl::SharedProbaInfo()->updataSpecSymProb();
}

void drawNoBonus() {
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecBonusAccuProb = {240, 0, 0, 0, 0, 0}; });
    ProbabilityCtrl::SharedProbaInfo()->updataSpecSymProb();
}

namespace {

/// Presses spin and waits until the reels have started, so that the spin's draw is there to rig.
void pressSpinAndLetTheReelsStart(Driver& game) {
    engine::post(ScreenMessage::kSpinPressed);
    game.wait(0.1f);
}

} // namespace

void spinOntoRigged(Driver& game, const RiggedGrid& grid) {
    pressSpinAndLetTheReelsStart(game);
    rigSpin(grid);
}

void spinOntoDrawn(Driver& game, const RiggedGrid& grid) {
    pressSpinAndLetTheReelsStart(game);
    rigAsDrawn(grid);
}

RiggedGrid smallWinOnFirstLine() {
    const int rows = reelConfig().getReelRowNum();
    const int reels = reelConfig().getReelColumnNum();
    // Each reel shows one pay symbol of its own, so no line matches across reels. They are the lower ones:
    // a machine may draw its best symbols stacked or big, which a grid of loose cells would break.
    constexpr int kHighestFiller = 7;
    RiggedGrid grid(static_cast<std::size_t>(rows));
    for (std::string& line : grid) {
        for (int reel = 0; reel < reels; ++reel) {
            line += kLetters[static_cast<std::size_t>(kHighestFiller - reel)];
        }
    }
    const std::vector<LineTypeTag>& lines = lineLogic().getLineType();
    if (lines.empty()) {
        return grid;
    }
    constexpr char kLowest = '8';
    for (int reel = 0; reel < std::min(kRunOfAWin, reels); ++reel) {
        const int row = lines.front().rowOnReel[static_cast<std::size_t>(reel)];
        if (row < 0 || row >= rows) {
            continue;
        }
        grid[static_cast<std::size_t>(rows - 1 - row)][static_cast<std::size_t>(reel)] = kLowest;
    }
    return grid;
}
