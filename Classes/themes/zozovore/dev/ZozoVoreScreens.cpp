/*
 * Steers the running game to chosen moments of this machine, for the table of development screens.
 * Each step sets the draw weights it depends on, spins onto a prepared grid and waits until the
 * wanted effect or layer appears. Steps build on one another: the result needs the picks, and the
 * picks need the jackpot game.
 */
#include "themes/zozovore/ZozoVoreMachine.h"

#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/zozovore/BonusGameZozoVore.h"
#include "themes/zozovore/BonusGameZozoVoreOver.h"
#include "themes/zozovore/BonusRewardZozoVore.h"
#include "themes/zozovore/ZozoVoreGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;

// Null when the current screen is not this machine's; callers then leave the tree's count as it
// is.
ZozoVoreGameLayer* vore() {
    return dynamic_cast<ZozoVoreGameLayer*>(GameMainLayer::Instance());
}

// Takes a pointer to member, so one helper can replace whichever weight row a step names.
void setRow(CsvLevelsInfo::Row CsvLevelsInfo::*row, CsvLevelsInfo::Row weights) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([&](CsvLevelsInfo& level) { level.*row = weights; });
}

/// Three wilds' coins on their way to a tree that has some already.
void coinsFly(Driver& game) {
    // Together with a count below 50, this keeps the tree's jackpot game out of the spin.
    setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, {1, 1, 0});
    if (ZozoVoreGameLayer* screen = vore()) {
        screen->rules().rules().setCoinNum(12);
    }
    // The grid holds three wilds, so the count goes from 12 to 15 when the reels stop.
    spinOntoRigged(game, {"01234", "5W78W", "2W456"});
    moments::waitForEffect(game, ZozoVoreRules::kWildsFlyToTree, kLongestSpin);
}

/// Up to the tree's jackpot game.
void enterJackpot(Driver& game) {
    // Puts the weight on a draw other than 0, which starts the jackpot game once the count reaches
    // 50.
    setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, {1, 0, 1});
    if (ZozoVoreGameLayer* screen = vore()) {
        screen->rules().rules().setCoinNum(ZozoVoreRules::kCoinsForJackpot);
    }
    // No wild is in this grid, so the rules put one on an ordinary cell and evaluate the lines
    // again.
    spinOntoRigged(game, {"01234", "56781", "23456"});
    game.waitFor<BonusGameZozoVore>(kLongestSpin);
    game.wait(BonusGameZozoVore::kIntroSeconds + 0.2f);
}

/// Picks coins until three alike.
void pickCoins(Driver& game) {
    enterJackpot(game);
    for (BonusRewardZozoVore* coin : game.findAll<BonusRewardZozoVore>()) {
        game.tap(game.find("touch_sprite", coin));
        game.wait(0.3f);
    }
}

void jackpotResult(Driver& game) {
    pickCoins(game);
    game.waitFor<BonusGameZozoVoreOver>(15);
}

/// The scatters' celebration, and the machine's banner of a new round.
void freeSpinBanner(Driver& game) {
    setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, {1, 1, 0});
    // Three scatters are just enough for free spins, and they also rule out the tree's jackpot
    // game on this spin.
    spinOntoRigged(game, {"0S234", "56781", "S3S56"});
    game.waitFor<CustomFreeSpinLayer>(kLongestSpin);
}

/// Into free spins, and a spin whose coins fall from the tree.
void coinsFall(Driver& game) {
    setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, {1, 1, 0});
    spinOntoRigged(game, {"0S234", "56781", "S3S56"});
    game.waitUntil([&game] { return game.tapLabel("START") || isFreeSpinning(); }, kLongestSpin);
    // Moves the weight to the last entry, so that the free spin draws some falling coins rather
    // than none.
    setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, {1, 0, 0, 0, 0, 1});
    game.waitUntil(
        [] { return isFreeSpinning() && GameMainLayer::Instance()->getSpinStage() != SPIN_STAGE_IDLE; },
        kLongestSpin);
    // Fewer than three scatters are needed here, or the rules draw no coins for the tree to drop.
    rigSpin({"01234", "56781", "23456"});
    moments::waitForEffect(game, ZozoVoreRules::kCoinsFall, kLongestSpin);
}

} // namespace

void ZozoVoreMachine::addDevScreens(ScreenTable& screens) {
    const moments::MachineMoments add(screens, "ZozoVore");
    add("coins-fly", coinsFly, 0.4f);
    add("tree-jackpot", enterJackpot, 0.5f);
    add("coins-picked", pickCoins, 0.5f);
    add("jackpot-result", jackpotResult, 1.5f);
    add("free-spin-banner", freeSpinBanner, 1);
    add("coins-fall", coinsFall, 0.4f);
}
