#include "themes/zazadozuraviz/ZazadozurAvizMachine.h"

// Storm Totem's moments: tall totems over a winning run, the reward round with its tall totem over reel 0 and
// its fixed cells, and a free spin's wild reels.

#include "lines/GameLineLogic.h"
#include "machine/MachineServices.h"
#include "machine/screen/ScreenMessages.h"
#include "state/DataCenter.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/zazadozuraviz/ZazadozurAvizGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

using namespace machine;

namespace {

constexpr float kLongest = 60;

void setRow(CsvLevelsInfo::Row CsvLevelsInfo::*row, CsvLevelsInfo::Row weights) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([&](CsvLevelsInfo& level) { level.*row = weights; });
}

ZazadozurAvizGameLayer* totem() {
    return dynamic_cast<ZazadozurAvizGameLayer*>(GameMainLayer::Instance());
}

/// Spins with many long changes until one shows tall totems.
void tallTotems(Driver& game) {
    setRow(&CsvLevelsInfo::vecRewardAutoSpinProb, {0});
    setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, {1, 0, 0, 0, 1});
    setRow(&CsvLevelsInfo::vecRandomBigSymbolLengthProb, {1, 0, 0, 1});
    for (int spin = 0; spin < 30; ++spin) {
        engine::post(ScreenMessage::kSpinPressed);
        game.waitUntil([] { return totem() && totem()->getSpinStage() != SPIN_STAGE_IDLE; }, kLongest);
        game.waitUntil([] { return totem() && totem()->getSpinStage() == SPIN_STAGE_IDLE; }, kLongest);
        // Shown as soon as they stand, before any celebration of the win.
        if (game.waitUntil([] { return totem() && !totem()->bigSymbols().empty(); }, 1.0f)) {
            return;
        }
        game.wait(4);
    }
}

/// The reward round, its fixed cells laid on the first reward spin's stop.
void rewardRound(Driver& game) {
    setRow(&CsvLevelsInfo::vecRewardAutoSpinProb, {100});
    setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, {1, 0, 1});
    engine::post(ScreenMessage::kSpinPressed);
    game.waitUntil([] { return totem() && totem()->stacks().rewardOn(); }, kLongest);
    setRow(&CsvLevelsInfo::vecRewardAutoSpinProb, {0});
    game.waitUntil(
        [] { return gameState().respin.rewardSpinNum == 1 && totem() && !totem()->fixedSprites().empty(); },
        kLongest);
}

void freeSpin(Driver& game) {
    constexpr int kFreeSpins = 5;
    moments::awardFreeSpins(kFreeSpins);
    game.waitUntil([] { return totem() && totem()->getSpinStage() != SPIN_STAGE_IDLE; }, kLongest);
}

} // namespace

void ZazadozurAvizMachine::addDevScreens(ScreenTable& screens) {
    const moments::MachineMoments add(screens, "ZazadozurAviz");
    add("tall-totems", tallTotems, 0.3f);
    add("reward-round", rewardRound, 2.5f);
    add("free-spin", freeSpin, 3.0f);
}
