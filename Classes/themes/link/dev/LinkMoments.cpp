// What the link machines' developer screens share: scatters and a tall wild, a round's start and banner, its
// respins under the covers, the count-up, a jackpot of full reels, the result, and the free spins' big symbol
// with its coin.

#include "themes/link/dev/LinkMoments.h"
#include "tools/dev/screens/ThemeMoments.h"

#include "jackpots/popups/JackpotGrandWinLayer.h"
#include "machine/MachineServices.h"
#include "machine/freespins/results/CustomRespinOverLayer.h"
#include "machine/freespins/results/CustomRespinWinLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "themes/link/LinkScreen.h"
#include "tools/driver/LevelRows.h"
#include "tools/driver/RiggedSpin.h"

#include <algorithm>

using namespace machine;

namespace linkfamily::moments {

LinkScreen* linkScreen() {
    return dynamic_cast<LinkScreen*>(GameMainLayer::Instance());
}

namespace {

LinkRules::Phase phase() {
    LinkScreen* screen = linkScreen();
    return screen ? screen->linkRules().phase() : LinkRules::Phase::Base;
}

} // namespace

void landCoins(int coins, int total) {
    CsvUtil::sharedCsvUtil()->editCsvLevelData([&](CsvLevelsInfo& level) {
        level.vecRandomSpecialSymbolProb = always(coins);
        level.vecRandomInrsSpecialSymbolProb = always(std::max(coins, total));
    });
}

void startRound(Driver& game, int coins, int total, int value) {
    setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProb, coins);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, total);
    setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, 1);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, value);
    engine::post(ScreenMessage::kSpinPressed);
    game.waitUntil([] { return phase() != LinkRules::Phase::Base; }, kLongestRound);
    setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProb, 0);
}

void enterFreeSpins() {
    constexpr int kFreeSpins = 8;
    ::moments::awardFreeSpins(kFreeSpins);
}

void spinUntil(Driver& game, const RiggedGrid& grid, SymbolLinkTypeTag effect) {
    setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProb, 0);
    spinOntoRigged(game, grid);
    ::moments::waitForEffect(game, effect, kLongestRound);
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

void startGrandRound(Driver& game) {
    // A window full on the spin that starts the round is paid there with no plan, and so wins no Grand; the
    // Grand is the plan's, when its respins fill the last cells. No scatter or bonus symbol lands, since a
    // coin does not land on a scatter and the plan's last coins would be cut. The schedules are the outcome
    // control's copies of the table's rows, taken again as after any reading of the table.
    drawNoScatters();
    drawNoBonus();
    startRound(game, 13, 15);
}

void grand(Driver& game) {
    startGrandRound(game);
    game.waitFor<JackpotGrandWinLayer>(kLongestRound);
}

void result(Driver& game) {
    startRound(game, 6, 9);
    game.waitFor<CustomRespinOverLayer>(kLongestRound);
}

void winResult(Driver& game) {
    startRound(game, 6, 9);
    game.waitFor<CustomRespinWinLayer>(kLongestRound);
}

void bigCoin(Driver& game) {
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, SYMBOL_BONUS);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProbFree, 3);
    setRow(&CsvLevelsInfo::vecRandomBigOneSymbolRase, 4);
    enterFreeSpins();
    game.waitUntil([] { return phase() == LinkRules::Phase::Respinning; }, kLongestRound);
}

void moreFreeSpins(Driver& game) {
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, SYMBOL_SCATTER);
    enterFreeSpins();
    ::moments::waitForEffect(game, LinkBigSymbolRules::kMoreFreeSpins, kLongestRound);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, SYMBOL_SCORE_7);
}

void jackpotCoin(Driver& game) {
    startRound(game, 6, 6, 8);
    game.waitUntil([] { return linkScreen() && linkScreen()->walk().running(); }, kLongestRound);
}

void poolBolt(Driver& game) {
    startRound(game, 6, 6, 6);
    game.waitUntil([] { return linkScreen() && linkScreen()->walk().running(); }, kLongestRound);
}

void bigSymbol(Driver& /*game*/) {
    setRow(&CsvLevelsInfo::vecRandomOneSymbolType, SYMBOL_SCORE_7);
    enterFreeSpins();
}

void freeSpinBanner(Driver& /*game*/) {
    lineLogic().setCurrFreeSpinTimes(8);
    GameMainLayer::Instance()->playFreeSpinEffect();
}

void freeSpins(Driver& /*game*/) {
    enterFreeSpins();
}

void freeSpinBar(Driver& /*game*/) {
    enterFreeSpins();
    GameMainLayer::Instance()->showGameSpecialEffect(LinkRules::kFreeSpinBar);
}

void scatters(Driver& game) {
    // Olympus Bolts' rules play no show of their scatters: the bar of the free spins that they win comes
    // first. Waiting for a show that never came, the picture caught the round played out under its big win.
    LinkScreen* screen = linkScreen();
    const bool shows = screen == nullptr || screen->linkRules().row().scatterShow;
    spinUntil(game, {"1S345", "23S56", "3456S"}, shows ? LinkRules::kScatterShow : LinkRules::kFreeSpinBar);
}

void tallWild(Driver& game) {
    setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, 0);
    setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProb, 0);
    engine::post(ScreenMessage::kSpinPressed);
    game.wait(0.1f);
    // As drawn: the rules join the run of wilds into a tall one as they draw the spin.
    rigAsDrawn({"W1145", "W2256", "W3367"});
    ::moments::waitForEffect(game, LinkRules::kBigWild, kLongestRound);
}

void jackpotCoins(Driver& game) {
    setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProb, 6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, 6);
    CsvUtil::sharedCsvUtil()->editCsvLevelData(
        [](CsvLevelsInfo& level) { level.vecRandomOneSymbolRase = {4, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}; });
    engine::post(ScreenMessage::kSpinPressed);
    game.waitUntil([] { return phase() != LinkRules::Phase::Base; }, kLongestRound);
    setRow(&CsvLevelsInfo::vecRandomSpecialSymbolProb, 0);
}

void addRoundMoments(ScreenTable& screens, const std::string& machine, float countUpAfter) {
    ::moments::addMoment(screens, machine, "scatters", scatters, 1.0f);
    ::moments::addMoment(screens, machine, "tall-wild", tallWild, 0.8f);
    ::moments::addMoment(screens, machine, "round-start", roundStarts, 0.5f);
    ::moments::addMoment(screens, machine, "round-banner", roundStarts, 2.8f);
    ::moments::addMoment(screens, machine, "respins", respins, 1.5f);
    ::moments::addMoment(screens, machine, "count-up", countUp, countUpAfter);
}

void addMultiplierWildMoments(ScreenTable& screens, const std::string& machine) {
    ::moments::addMoment(screens, machine, "round-start", roundStarts, 0.5f);
    ::moments::addMoment(screens, machine, "jackpot-coins", jackpotCoins, 0.5f);
    ::moments::addMoment(screens, machine, "round-banner", roundStarts, 4.5f);
    ::moments::addMoment(screens, machine, "respins", respins, 1.5f);
    ::moments::addMoment(screens, machine, "count-up", countUp, 1.0f);
    ::moments::addMoment(screens, machine, "result", winResult, 1.5f);
    ::moments::addMoment(screens, machine, "free-spins", freeSpins, 2.0f);
    ::moments::addMoment(screens, machine, "free-spin-banner", freeSpinBanner, 1.0f);
}

} // namespace linkfamily::moments
