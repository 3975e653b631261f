#include "themes/vevivozovivezu/VevivOzovivezuMachine.h"

#include "jackpots/popups/JackpotWonLayer.h"
#include "machine/MachineServices.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/results/CustomRespinOverLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/wins/FullLightingRewardLayer.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/link/dev/LinkMoments.h"
#include "themes/vevivozovivezu/VevivOzovivezuGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"
#include "tools/dev/screens/TournamentMachine.h"
#include "tools/driver/LevelRows.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

constexpr float kLongestSpin = 30;

using linkfamily::moments::landCoins;

VevivOzovivezuGameLayer* witch() {
    return dynamic_cast<VevivOzovivezuGameLayer*>(GameMainLayer::Instance());
}

/// Eight coins locked over the covered reels while the respins run.
void roundRunning(Driver& game) {
    landCoins(8, 11);
    engine::post(ScreenMessage::kSpinPressed);
    game.waitUntil([] { return witch() && witch()->witch().phase() == LinkRules::Phase::Respinning; },
                   kLongestSpin);
    landCoins(0, 11);
}

/// Three of the best symbol on the middle row.
void winLine(Driver& game) {
    landCoins(0);
    spinOntoRigged(game, {"12345", "00034", "45612"});
}

/// A round of six coins that grows to eight, being counted up.
void roundPaid(Driver& game) {
    landCoins(6, 8);
    engine::post(ScreenMessage::kSpinPressed);
    game.waitUntil([] { return witch() && witch()->witch().phase() == LinkRules::Phase::Collecting; }, 60);
    landCoins(0);
}

/// Eight coins on every respin fill the window: the grand reward's chests.
void grandReward(Driver& game) {
    landCoins(8, 8);
    engine::post(ScreenMessage::kSpinPressed);
    game.waitUntil([] { return witch() && witch()->witch().phase() == LinkRules::Phase::Collecting; }, 60);
    landCoins(0);
}

void roundResult(Driver& game) {
    roundPaid(game);
    game.waitFor<CustomRespinOverLayer>(60);
}

/// Three scatters: five free spins, or a round at once.
void offerChoice(Driver& game) {
    landCoins(0);
    spinOntoRigged(game, {"01234", "SSS34", "01234"});
    game.waitUntil([] { return witch() && witch()->chooseLayer(); }, kLongestSpin);
}

/// The scatters' show, before the choice opens.
void scatterShow(Driver& game) {
    landCoins(0);
    spinOntoRigged(game, {"01234", "SSS34", "01234"});
    game.waitUntil([] { return witch() && !witch()->scatterShow().empty(); }, kLongestSpin);
}

/// The free spins chosen: their banner.
void freeSpinBanner(Driver& game) {
    offerChoice(game);
    game.wait(1);
    game.tapMember("touch_sprite1");
    game.waitFor<CustomFreeSpinLayer>(kLongestSpin);
}

/// A free spin that turns two reels wild: the witch flies over them as it starts.
void witchFlies(Driver& game) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecRandomChangeBigSymbolProb = always(2);
        level.vecRandomSpecialSymbolProbFree = always(0);
    });
    freeSpinBanner(game);
    game.wait(1);
    game.tapLabel("START");
    game.waitUntil(
        [] {
            return gameState().getCurrSpinMode() == SPIN_MODE::Free && witch() &&
                   !witch()->witch().comingWildColumns().empty();
        },
        kLongestSpin);
}

} // namespace

void VevivOzovivezuMachine::addDevScreens(ScreenTable& screens) {
    // Its pools beside the title stand close under the bar on a wide window, where a completed challenge's
    // toast drops.
    moments::addTaskToastOn(screens, "VevivOzovivezu");
    const moments::MachineMoments add(screens, "VevivOzovivezu");
    add(
        "rest", [](Driver& /*game*/) {}, 1.0f);
    add("win", winLine, 4.0f);
    add("round", roundRunning, 3.0f);
    add("respin-locked", roundRunning, 4.5f);
    add("count-up", roundPaid, 4.0f);
    add("round-result", roundResult, 4.0f);
    add("grand-reward", grandReward, 3.0f);
    add("choice", offerChoice, 1.0f);
    add("scatter-show", scatterShow, 1.0f);
    add("free-spin-banner", freeSpinBanner, 1.0f);
    add("witch", witchFlies, 1.8f);
    add("witch-wilds", witchFlies, 6.0f);

    // The reward that lights the whole screen, over the witch's machine's art.
    screens.add("wins/full-lighting", [](Driver& game) {
        gameState().setCurrLevelCsvName("VevivOzovivezu");
        game.scene()->addChild(FullLightingRewardLayer::create(nullptr, 0));
    });
    // The pool's won popup, fitted to the witch's machine's frame.
    screens.add("jackpots/won-fitted", [](Driver& game) {
        constexpr std::int64_t kWin = 24'680'000;
        gameState().setCurrLevelCsvName("VevivOzovivezu");
        JackpotWonLayer* popup = JackpotWonLayer::create(nullptr, JACKPOT_MAJOR);
        popup->setWinAndType(kWin, JACKPOT_MAJOR);
        popup->setPosition(engine::screenCenter());
        game.scene()->addChild(popup);
    });
}
