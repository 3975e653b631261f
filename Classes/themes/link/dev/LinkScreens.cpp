// The link machines' moments: scatters and a tall wild, a round's start and banner, its respins under the
// covers, the count-up, a jackpot of full reels, the result, and the free spins' big symbol with its coin.

#include "themes/link/LinkFamily.h"

#include "machine/MachineServices.h"
#include "machine/freespins/results/CustomRespinOverLayer.h"
#include "machine/freespins/results/CustomRespinWinLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "state/Config.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/link/LinkScreen.h"
#include "themes/viziririd/ViziRiridGameLayer.h"
#include "themes/vuvediveru/VuvedIveruGameLayer.h"
#include "tools/dev/ScreenTable.h"
#include "tools/driver/LevelRows.h"
#include "tools/driver/RiggedSpin.h"

using namespace machine;

namespace {

constexpr float kLongestRound = 90;

void setRow(CsvLevelsInfo::Row CsvLevelsInfo::*row, int index) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([&](CsvLevelsInfo& level) { level.*row = always(index); });
}

LinkScreen* linkScreen() {
    return dynamic_cast<LinkScreen*>(GameMainLayer::Instance());
}

LinkRules::Phase phase() {
    LinkScreen* screen = linkScreen();
    return screen ? screen->linkRules().phase() : LinkRules::Phase::Base;
}

/// Spins with `coins` coins, in a round that ends with `total`; from then on spins land none. Each coin's
/// value code is `value` + 1.
void startRound(Driver& game, int coins, int total, int value = 2) {
    setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProb, coins);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, total);
    setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, 1);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, value);
    engine::post(ScreenMessage::kSpinPressed);
    game.waitUntil([] { return phase() != LinkRules::Phase::Base; }, kLongestRound);
    setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProb, 0);
}

void roundStarts(Driver& game) {
    startRound(game, 6, 10);
}

void respins(Driver& game) {
    startRound(game, 7, 11);
    game.waitUntil([] { return gameState().respin.isInRespinMode; }, kLongestRound);
}

void countUp(Driver& game) {
    startRound(game, 7, 11);
    game.waitUntil([] { return linkScreen() && linkScreen()->walk().running(); }, kLongestRound);
}

void fullReels(Driver& game) {
    startRound(game, 15, 15);
}

void result(Driver& game) {
    startRound(game, 6, 9);
    game.waitFor<CustomRespinOverLayer>(kLongestRound);
}

/// The result of a machine that shows it in a win popup.
void winResult(Driver& game) {
    startRound(game, 6, 9);
    game.waitFor<CustomRespinWinLayer>(kLongestRound);
}

void enterFreeSpins() {
    lineLogic().setFreeSpinCount(8);
    gameState().freeSpin.isInFreeSpin = true;
    GameMainLayer::Instance()->initFreeSpinTime();
}

/// Free spins whose big symbol over the middle reels is a coin, which starts a round at once.
void bigCoin(Driver& game) {
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, SYMBOL_BONUS);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProbFree, 3);
    setRow(&CsvLevelsInfo::vecRandomBigOneSymbolRase, 4);
    enterFreeSpins();
    game.waitUntil([] { return phase() == LinkRules::Phase::Respinning; }, kLongestRound);
}

/// Free spins whose big symbol is a scatter: three more, with their banner.
void moreFreeSpins(Driver& game) {
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, SYMBOL_SCATTER);
    enterFreeSpins();
    game.waitUntil([] { return lineLogic().getNowPlayEffectType() == LinkBigSymbolRules::kMoreFreeSpins; },
                   kLongestRound);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, SYMBOL_SCORE_7);
}

/// A round of Major coins, as the first is collected.
void jackpotCoin(Driver& game) {
    startRound(game, 6, 6, 8);
    game.waitUntil([] { return linkScreen() && linkScreen()->walk().running(); }, kLongestRound);
}

/// A round of jackpot coins of every tier, as it starts.
void jackpotCoins(Driver& game) {
    setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProb, 6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, 6);
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecRandomOneSymbolRase = {4, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}; });
    engine::post(ScreenMessage::kSpinPressed);
    game.waitUntil([] { return phase() != LinkRules::Phase::Base; }, kLongestRound);
    setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProb, 0);
}

/// The first coin of a round of Minis, as its bolt and its pool's fly.
void poolBolt(Driver& game) {
    startRound(game, 6, 6, 6);
    game.waitUntil([] { return linkScreen() && linkScreen()->walk().running(); }, kLongestRound);
}

/// The same at the first bet that opens the Major, with Major coins.
void majorPoolBolt(Driver& game) {
    const int bets = static_cast<int>(Config::SharedConfig()->getBetCoinNum().size());
    for (int bet = gameState().getLastBetValueIdx();
         bet < bets && gameState().getTotalBetNum() < VuvedIveruGameLayer::kMajorFrom; ++bet) {
        gameState().setLastBetValueIdx(bet);
    }
    GameMainLayer::Instance()->setBetChangeData();
    startRound(game, 6, 6, 8);
    game.waitUntil([] { return linkScreen() && linkScreen()->walk().running(); }, kLongestRound);
}

/// Free spins whose big symbol is a pay symbol.
void bigSymbol(Driver& /*game*/) {
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, SYMBOL_SCORE_7);
    enterFreeSpins();
}

/// The banner that free spins open under.
void freeSpinBanner(Driver& /*game*/) {
    lineLogic().setCurrFreeSpinTimes(8);
    GameMainLayer::Instance()->playFreeSpinEffect();
}

/// Free spins on the drawn grid, with their look.
void freeSpins(Driver& /*game*/) {
    enterFreeSpins();
}

/// Spins onto `grid`, with no coins, until the queue plays `effect`.
void spinUntil(Driver& game, const RiggedGrid& grid, SymbolLinkTypeTag effect) {
    setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProb, 0);
    engine::post(ScreenMessage::kSpinPressed);
    game.wait(0.1f);
    rigSpin(grid);
    game.waitUntil([effect] { return lineLogic().getNowPlayEffectType() == effect; }, kLongestRound);
}

/// Three scatters: their copies play over the reels as they award free spins.
void scatters(Driver& game) {
    spinUntil(game, {"1S345", "23S56", "3456S"}, LinkRules::kScatterShow);
}

/// A run of three wilds down a reel, shown as one tall wild.
void tallWild(Driver& game) {
    setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, 0);
    spinUntil(game, {"W1145", "W2256", "W3367"}, LinkRules::kBigWild);
}

/// DodAzezar's lock respin: reel 1 turned to 9s and its first batch locked; later spins start none.
void lockSeries(Driver& game) {
    setRow(&CsvLevelsInfo::vecRandomOnePlayType, 0);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, 9);
    engine::post(ScreenMessage::kSpinPressed);
    game.waitUntil([] { return gameState().respin.isInRespinMode; }, kLongestRound);
    setRow(&CsvLevelsInfo::vecRandomOnePlayType, 1);
}

/// DodAzezar's series as it opens, before its locks fall.
void lockSeriesOpens(Driver& game) {
    setRow(&CsvLevelsInfo::vecRandomOnePlayType, 0);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolNum, 9);
    engine::post(ScreenMessage::kSpinPressed);
    game.waitUntil([] { return gameState().respin.rewardSpinNum > 0; }, kLongestRound);
    setRow(&CsvLevelsInfo::vecRandomOnePlayType, 1);
}

ViziRiridGameLayer* viziRirid() {
    return dynamic_cast<ViziRiridGameLayer*>(GameMainLayer::Instance());
}

/// Thunder Coins' looks that its play never shows: the Grand's lock mark with the prompt and its wave.
void jackpotLocks(Driver& /*game*/) {
    if (ViziRiridGameLayer* screen = viziRirid()) {
        screen->jackpotLockAni(JACKPOT_GRAND);
        screen->initJackpotUnlokPrompt();
        screen->updateJackpotPromptItemShowAni(JACKPOT_GRAND, false, false);
    }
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

} // namespace

void LinkFamily::addDevScreens(ScreenTable& screens) {
    const auto on = [&screens](const char* key, const char* folder) {
        return [&screens, key, folder](const std::string& name, void (*open)(Driver&), float seconds) {
            screens.add(std::string(folder) + "/" + name, open).onMachine(key).shotAfter(seconds);
        };
    };
    for (const auto& [key, folder] :
         {std::pair{"VedavoDeduvu", "vedavodeduvu"}, {"RiduzUvuda", "riduzuvuda"}}) {
        const auto machine = on(key, folder);
        machine("round-start", roundStarts, 0.5f);
        machine("jackpot-coins", jackpotCoins, 0.5f);
        machine("round-banner", roundStarts, 4.5f);
        machine("respins", respins, 1.5f);
        machine("count-up", countUp, 1.0f);
        machine("result", winResult, 1.5f);
        machine("free-spins", freeSpins, 2.0f);
    }
    for (const auto& [key, folder] : {std::pair{"RiduzUvuda", "riduzuvuda"},
                                      {"VedavoDeduvu", "vedavodeduvu"},
                                      {"ZiDozez", "zidozez"},
                                      {"DodAzezar", "dodazezar"},
                                      {"ViziRirid", "viziririd"},
                                      {"RorovadArurozav", "rorovadarurozav"},
                                      {"RuzeZirur", "ruzezirur"}}) {
        on(key, folder)("free-spin-banner", freeSpinBanner, 1.0f);
    }
    const auto zidozez = on("ZiDozez", "zidozez");
    zidozez("round-start", roundStarts, 0.5f);
    zidozez("round-tip", roundStarts, 3.4f);
    zidozez("respins", respins, 1.5f);
    zidozez("count-up", countUp, 0.4f);
    zidozez("free-spin-big-symbol", bigSymbol, 4.0f);
    zidozez("free-spin-big-coin", bigCoin, 1.0f);
    const auto dodazezar = on("DodAzezar", "dodazezar");
    dodazezar("series-banner", lockSeriesOpens, 3.6f);
    dodazezar("lock-series", lockSeries, 2.5f);
    const auto ridezore = on("RidEzore", "ridezore");
    ridezore("round-start", roundStarts, 0.5f);
    ridezore("respins", respins, 1.5f);
    ridezore("count-up", countUp, 0.4f);
    struct Machine {
        const char* folder;
        const char* key;
        bool resultPopup;
        bool fullReels;
    };
    for (const Machine& machine : {Machine{"viziririd/", "ViziRirid", true, false},
                                   Machine{"rorovadarurozav/", "RorovadArurozav", true, true},
                                   Machine{"vuvediveru/", "VuvedIveru", false, false},
                                   Machine{"ruzezirur/", "RuzeZirur", false, false}}) {
        const auto add = [&](const std::string& name, void (*open)(Driver&), float seconds) {
            screens.add(machine.folder + name, open).onMachine(machine.key).shotAfter(seconds);
        };
        add("scatters", scatters, 1.0f);
        add("tall-wild", tallWild, 0.8f);
        add("round-start", roundStarts, 0.5f);
        add("round-banner", roundStarts, 2.8f);
        add("respins", respins, 1.5f);
        add("count-up", countUp, 0.4f);
        if (machine.fullReels) {
            add("full-reels", fullReels, 1.4f);
        } else {
            add("grand", fullReels, 3.0f);
        }
        if (machine.resultPopup) {
            add("result", result, 1.5f);
        }
        if (machine.key != std::string_view("ViziRirid")) {
            add("free-spin-big-symbol", bigSymbol, 4.0f);
            add("free-spin-big-coin", bigCoin, 1.0f);
            // Its win shows 1.5 s after its turn, on the machines that show it.
            add("jackpot-coin", jackpotCoin, 1.7f);
            if (machine.key == std::string_view("VuvedIveru")) {
                add("pool-bolt", poolBolt, 0.3f);
                add("major-pool-bolt", majorPoolBolt, 0.3f);
            }
        } else {
            add("jackpot-locks", jackpotLocks, 1.0f);
            add("pool-strike", poolStrike, 0.15f);
            add("free-spin-number", freeSpinNumber, 0.5f);
            add("big-coin-bolt", bigCoinBolt, 0.2f);
            add("free-spin-coins", freeSpinCoins, 0.5f);
        }
        if (machine.fullReels || machine.key == std::string_view("RuzeZirur")) {
            add("more-free-spins", moreFreeSpins, 1.0f);
        }
    }
}
