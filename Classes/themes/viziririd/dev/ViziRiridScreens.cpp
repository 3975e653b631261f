// Thunder Coins' moments: scatters and a tall wild, a round of coins to the Grand and its result, a bolt on
// its pools, its free spins' number and coins, and the tip of a pool won. No bet locks a pool of it, so no
// moment shows a lock or its prompt.

#include "themes/viziririd/ViziRiridMachine.h"

#include "jackpots/popups/JackpotWinTipLayer.h"
#include "machine/MachineServices.h"
#include "themes/link/dev/LinkMoments.h"
#include "themes/viziririd/ViziRiridGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/screens/ThemeMoments.h"

using namespace machine;
using namespace linkfamily::moments;

namespace {

ViziRiridGameLayer* viziRirid() {
    return dynamic_cast<ViziRiridGameLayer*>(GameMainLayer::Instance());
}

/// A bolt strikes the Major's pool.
void poolStrike(Driver& game) {
    if (ViziRiridGameLayer* screen = viziRirid()) {
        screen->jackpotLightningAni(JACKPOT_MAJOR);
        game.wait(0.3f);
        screen->lightningResultAni();
    }
}

/// In free spins, the free spins' bar with their number.
void freeSpinNumber(Driver& game) {
    enterFreeSpins();
    game.wait(1.0f);
    if (ViziRiridGameLayer* screen = viziRirid()) {
        screen->setFreeSpinTotalNum(8);
        screen->showFreeSpinNum();
    }
}

/// Free spins that land coins beside a plain big symbol, as they rest after the spin.
void freeSpinCoins(Driver& game) {
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, SYMBOL_SCORE_7);
    setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProbFree, 4);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProbFree, 0);
    enterFreeSpins();
    game.waitUntil([] { return lineLogic().getFreeSpinCount() < 8; }, kLongestRound);
    game.waitUntil([] { return GameMainLayer::Instance()->getSpinStage() == SPIN_STAGE_IDLE; },
                   kLongestRound);
}

/// A big coin's bolt from the middle reels to the bar.
void bigCoinBolt(Driver& /*game*/) {
    if (ViziRiridGameLayer* screen = viziRirid()) {
        screen->setBigCoinValue(5);
        screen->runAnimationBigSpecialSymbol();
    }
}

/// A round planned to the Grand, as the Grand's tip opens.
void grandTip(Driver& game) {
    startGrandRound(game);
    game.waitFor<JackpotWinTipLayer>(kLongestRound);
}

} // namespace

void ViziRiridMachine::addDevScreens(ScreenTable& screens) {
    moments::addMoment(screens, "ViziRirid", "free-spin-banner", freeSpinBanner, 1.0f);
    // Its count-up once the first coin's value is on its way to the bar.
    linkfamily::moments::addRoundMoments(screens, "ViziRirid", 1.0f);
    moments::addMoment(screens, "ViziRirid", "grand", grandTip, 3.0f);
    moments::addMoment(screens, "ViziRirid", "result", result, 1.5f);
    moments::addMoment(screens, "ViziRirid", "pool-strike", poolStrike, 0.15f);
    moments::addMoment(screens, "ViziRirid", "free-spin-number", freeSpinNumber, 0.5f);
    moments::addMoment(screens, "ViziRirid", "big-coin-bolt", bigCoinBolt, 0.2f);
    moments::addMoment(screens, "ViziRirid", "free-spin-coins", freeSpinCoins, 0.5f);
    screens.add("jackpots/win-tip", [](Driver& game) {
        constexpr std::int64_t kWin = 24'680'000;
        auto* popup = JackpotWinTipLayer::create(nullptr, "jackPotGrandLayer", "Socre_ViziRirid_JackPotWin",
                                                 JACKPOT_MINI);
        popup->setCoinNum(kWin);
        game.scene()->addChild(popup);
    });
}
