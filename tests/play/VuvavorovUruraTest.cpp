// Clockwork Tower played whole: the mode popup at entry and the tall middle reel that the bet switches; a
// special line that starts free spins whose lines pay twice; an award of 16 spins or more offered as coins,
// taken or kept; and a round left on an earlier visit, resumed with its win, which is paid once whichever the
// player chooses.

#include "devtools/TestSlotProg.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/layout/Layout.h"
#include "lines/ResultGrid.h"
#include "machine/freespins/CustomFreeSpinLayer.h"
#include "machine/freespins/results/CustomRespinWinLayer.h"
#include "machine/freespins/results/FreespinOver.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/SlotGameModeOne.h"
#include "machine/screen/TestSpinPath.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "machine/wins/LineDisplay.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/Config.h"
#include "state/RewardMarks.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/support/QuestOnMachine.h"
#include "tests/support/Spoil.h"
#include "themes/common/FeatureCredit.h"
#include "themes/vuvavorovurura/VuvavorovUruraChooseGameReward.h"
#include "themes/vuvavorovurura/VuvavorovUruraChooseLayer.h"
#include "themes/vuvavorovurura/VuvavorovUruraGameLayer.h"
#include "tools/driver/soak/SoakAudit.h"
#include "tournaments/TournamentManager.h"
#include "util/SafePath.h"

using namespace machine;

namespace {

constexpr TAG_SYMBOL_TYPE kGear = VuvavorovUruraRules::kSpecialSymbol;

class VuvavorovUruraTest : public FeatureTest {
protected:
    void SetUp() override {
        CsvUtil::sharedCsvUtil();
        ASSERT_TRUE(open());
    }
    bool open() {
        if (!openMachine("VuvavorovUrura")) {
            return false;
        }
        finishDailyWinTasks();
        planNoSpins();
        return true;
    }
    /// No spin is planned: the tests write their own gears. The level table is read again as the mode
    /// changes.
    static void planNoSpins() {
        CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
            level.vecFreeSpinProb = {4, 0, 0};
        });
    }
    /// No line pays; the tall reel's upper cells lose too.
    static Grid plain() { return fittedToMachine({"12345", "23456", "34567"}); }
    static VuvavorovUruraGameLayer& tower() { return dynamic_cast<VuvavorovUruraGameLayer&>(screen()); }
    /// Sets the bet as its buttons do. A change across the tall step reads the level table again, with its
    /// own planned lines, so the tests' plan is made again.
    static void changeBet(int bet) {
        gameState().setLastBetValueIdx(bet);
        tower().setBetChangeData();
        planNoSpins();
    }
    bool chooseClassic() {
        const bool chosen = waitForPopup<VuvavorovUruraChooseLayer>(5) && tapLabel("PLAY CLASSIC") &&
                            waitUntil([this] { return find<VuvavorovUruraChooseLayer>() == nullptr; }, 5);
        planNoSpins();
        return chosen;
    }
    /// The next spin shows gears along whole rows (0 is the bottom one), which the rules count as special
    /// lines of five.
    static void rigGearRows(std::initializer_list<int> rows) {
        rig(plain());
        for (const int row : rows) {
            for (int reel = 0; reel < grid::reels(); ++reel) {
                grid::put({.x = row, .y = reel}, kGear);
            }
        }
        screen().getGameMode()->operatNextSpinInfo();
        screen().gameModeOne()->drawReel();
    }
    bool spinGearRows(std::initializer_list<int> rows) {
        pressSpin();
        if (!waitUntil(reelsTurn)) {
            return false;
        }
        rigGearRows(rows);
        return waitUntil([] { return !reelsTurn(); });
    }
    bool startTheRound() {
        return waitForPopup<CustomFreeSpinLayer>(10) && tapLabel("START") && waitUntil(isFreeSpinning, 5);
    }
    /// Collects the traded coins, once their popup has gone.
    bool collectCoins() {
        return tapLabel("COLLECT") &&
               waitUntil([this] { return find<CustomRespinWinLayer>() == nullptr; }, 5) && idlePastBigWins();
    }
    static int storedSpinsLeft() { return settings().getInt(VuvavorovUruraSavedRound::kSpinsLeftKey); }
};

TEST_F(VuvavorovUruraTest, TheModePopupSetsTheBetAndTheBetSwitchesTheTallReel) {
    ASSERT_TRUE(chooseClassic());
    EXPECT_LT(gameState().getLastBetValueIdx(), VuvavorovUruraModeSwitch::kFirstTallBet);
    EXPECT_FALSE(ProbabilityCtrl::SharedProbaInfo()->isTallReel());
    EXPECT_EQ(reelConfig().getReelSymbolNum(2), 3);

    changeBet(VuvavorovUruraModeSwitch::kFirstTallBet);
    EXPECT_TRUE(ProbabilityCtrl::SharedProbaInfo()->isTallReel());
    EXPECT_EQ(reelConfig().getReelSymbolNum(2), 6) << "the middle reel is a tower";
    EXPECT_EQ(lineLogic().getLineType().size(), 60U);

    changeBet(VuvavorovUruraModeSwitch::kFirstTallBet + 2);
    EXPECT_TRUE(ProbabilityCtrl::SharedProbaInfo()->isTallReel())
        << "a change above the step changes nothing";

    tower().modeSwitch().openModePopup();
    ASSERT_TRUE(chooseClassic());
    EXPECT_EQ(gameState().getLastBetValueIdx(), VuvavorovUruraModeSwitch::kFirstTallBet - 1);
    EXPECT_FALSE(ProbabilityCtrl::SharedProbaInfo()->isTallReel());
    EXPECT_EQ(reelConfig().getReelSymbolNum(2), 3);
    EXPECT_EQ(lineLogic().getLineType().size(), 30U);
    ASSERT_TRUE(idlePastBigWins());
}

// The win lines' timers, booked as a win shows them, are all stopped before the reels change.
TEST_F(VuvavorovUruraTest, ASwitchOfModeStopsEveryTimerOfTheWinLines) {
    ASSERT_TRUE(chooseClassic());
    for (const int bet :
         {VuvavorovUruraModeSwitch::kFirstTallBet, VuvavorovUruraModeSwitch::kFirstTallBet - 1}) {
        screen().runLater(&LineDisplay::hideAllValidLine, 5);
        screen().runLater(&LineDisplay::hideNormalAllLine, 5);
        screen().runLater(&LineDisplay::displayValidLineSequence, 5);
        screen().runLater(&GameMainLayer::displayValidLineSequenceLightning, 5);
        changeBet(bet);
        EXPECT_FALSE(screen().isScheduled(&screen().lines(), &LineDisplay::hideAllValidLine)) << bet;
        EXPECT_FALSE(screen().isScheduled(&screen().lines(), &LineDisplay::hideNormalAllLine)) << bet;
        EXPECT_FALSE(screen().isScheduled(&screen().lines(), &LineDisplay::displayValidLineSequence)) << bet;
        EXPECT_FALSE(screen().isScheduled(&GameMainLayer::displayValidLineSequenceLightning)) << bet;
    }
    ASSERT_TRUE(idlePastBigWins());
}

TEST_F(VuvavorovUruraTest, ASpecialLineStartsFreeSpinsWhoseLinesPayTwiceAndWhichAreStoredAsTheyPlay) {
    ASSERT_TRUE(chooseClassic());
    ASSERT_TRUE(spinGearRows({1}));
    EXPECT_EQ(tower().rules().rules().specLineFreespinNum(), VuvavorovUruraRules::kSpinsForFive);
    EXPECT_EQ(tower().rules().rules().getInLineSpecSymbolPos().size(), 5U);
    ASSERT_TRUE(startTheRound()) << describe();
    EXPECT_EQ(lineLogic().getFreeSpinCount(), VuvavorovUruraRules::kSpinsForFive);
    EXPECT_FALSE(find("node_choose_menu")->isVisible()) << "no trade for 15";

    ASSERT_TRUE(playRewritten(smallWinGrid()));
    EXPECT_EQ(storedSpinsLeft(), VuvavorovUruraRules::kSpinsForFive - 1) << "stored as the spin started";
    EXPECT_EQ(gameState().getFinalMulty(), VuvavorovUruraGameLayer::kFreeSpinLineMultiplier);
    EXPECT_EQ(lastWin(), 2 * smallWin()) << "a free spin's lines pay twice";
    ASSERT_TRUE(waitPastBigWins(reelsTurn));
}

TEST_F(VuvavorovUruraTest, AnAwardOfSixteenOrMoreIsOfferedAndTakingTheCoinsPaysThemOnce) {
    ASSERT_TRUE(chooseClassic());
    ASSERT_TRUE(spinGearRows({0, 2}));
    EXPECT_GT(tower().rules().rules().specLineFreespinNum(), VuvavorovUruraGameLayer::kSpinsWithoutOffer);
    ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(10)) << describe();
    const std::int64_t offer = tower().rules().rules().covertRewardCoin();
    EXPECT_GT(offer, 0);
    const std::int64_t before = coins();
    ASSERT_TRUE(tap(find("spr_touch1")));
    ASSERT_TRUE(waitForPopup<CustomRespinWinLayer>(5)) << describe();
    ASSERT_TRUE(collectCoins());
    EXPECT_EQ(coins(), before + offer);
    EXPECT_FALSE(isFreeSpinning());
    EXPECT_EQ(lineLogic().getFreeSpinCount(), 0);
}

// The traded coins join the tournament's score as they are paid, and are saved with it: a game killed before
// the next spin keeps them there as it keeps them in the balance. The profile's table of tournaments, which
// hides the shipped one, holds the tower.
TEST_F(VuvavorovUruraTest, TradedCoinsStayInTheTournamentsScoreWhenTheGameIsKilledBeforeTheNextSpin) {
    ASSERT_TRUE(
        engine::Files::writeFile(profile() + "Orchard_Cvs_Tournament_Info.csv",
                                 "Tower Cup,time:1200,pool:40000000,poolStep:80000,machines:VuvavorovUrura,"
                                 "robots:60,joinTicks:6,joining:3,bets:50;42;8;0,tickSeconds:5\n"));
    ASSERT_TRUE(restart() && open());
    const int id = TournamentManager::instance()->getTournamentId("VuvavorovUrura");
    ASSERT_NE(id, TournamentManager::kNoTournament);
    ASSERT_TRUE(chooseClassic());
    ASSERT_TRUE(spinGearRows({0, 2}));
    ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(10)) << describe();
    const std::int64_t offer = tower().rules().rules().covertRewardCoin();
    ASSERT_GT(offer, 0);
    const std::int64_t before = TournamentManager::instance()->getPlayerWin(id);
    ASSERT_TRUE(tap(find("spr_touch1")));
    ASSERT_TRUE(waitForPopup<CustomRespinWinLayer>(5)) << describe();
    ASSERT_TRUE(collectCoins());
    const std::int64_t score = TournamentManager::instance()->getPlayerWin(id);
    ASSERT_GE(score, before + offer);
    const std::int64_t balance = coins();
    wait(1);
    kill();
    ASSERT_TRUE(start());
    EXPECT_EQ(coins(), balance);
    EXPECT_EQ(TournamentManager::instance()->getPlayerWin(id), score)
        << "the traded coins were lost with the game";
}

// On a quest of this machine the traded coins count once as coins won and once as a free-spin win.
TEST_F(VuvavorovUruraTest, OnAQuestTheTradedCoinsCountOnceAsWonAndAsAFreeSpinWin) {
    ASSERT_TRUE(questOnMachine("VuvavorovUrura",
                               {{"WinCoin", 1'000'000'000'000}, {"FreeSpinWin", 1'000'000'000'000}}));
    ASSERT_TRUE(chooseClassic());
    ASSERT_TRUE(spinGearRows({0, 2}));
    ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(10)) << describe();
    const std::int64_t won = questProgress("WinCoin");
    const std::int64_t freeSpinWin = questProgress("FreeSpinWin");
    const std::int64_t offer = tower().rules().rules().covertRewardCoin();
    ASSERT_GT(offer, 0);
    ASSERT_TRUE(tap(find("spr_touch1")));
    ASSERT_TRUE(waitForPopup<CustomRespinWinLayer>(5)) << describe();
    ASSERT_TRUE(collectCoins());
    wait(3);
    EXPECT_EQ(questProgress("WinCoin"), won + offer);
    EXPECT_EQ(questProgress("FreeSpinWin"), freeSpinWin + offer);
}

// An award offered before its round has nothing else stored to come back by: a game ended while the offer,
// or the coins taken for it, show offers it again, where the award and the coins were lost.
TEST_F(VuvavorovUruraTest, AGameEndedOverTheOfferBeforeTheRoundOffersTheAwardAgain) {
    for (const bool taken : {false, true}) {
        SCOPED_TRACE(taken ? "while the coins show" : "while the offer shows");
        ASSERT_TRUE(chooseClassic());
        const std::int64_t before = coins() - totalBet();
        ASSERT_TRUE(spinGearRows({0, 2}));
        const std::int64_t awarding = lastWin();
        const int awarded = tower().rules().rules().specLineFreespinNum();
        ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(10)) << describe();
        if (taken) {
            ASSERT_TRUE(tap(find("spr_touch1")));
            ASSERT_TRUE(waitForPopup<CustomRespinWinLayer>(5)) << describe();
        }

        kill();
        ASSERT_TRUE(open());
        ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(10)) << "the award is offered again";
        EXPECT_EQ(tower().rules().rules().specLineFreespinNum(), awarded);
        EXPECT_EQ(coins(), before + awarding) << "nothing paid yet";
        const std::int64_t offer = tower().rules().rules().covertRewardCoin();
        ASSERT_TRUE(tap(find("spr_touch1")));
        ASSERT_TRUE(waitForPopup<CustomRespinWinLayer>(5)) << describe();
        ASSERT_TRUE(collectCoins());
        EXPECT_EQ(coins(), before + awarding + offer) << "the coins are paid once";
        EXPECT_EQ(storedSpinsLeft(), 0);
        kill();
        ASSERT_TRUE(open());
    }
}

// An award's banner is all that stands before its spins are stored as they play: a game ended over it gives
// the award back, where the award, or the spins added inside a round, were lost.
TEST_F(VuvavorovUruraTest, AGameEndedOverTheBannerOfAnAwardGivesTheAwardBack) {
    constexpr int kFive = VuvavorovUruraRules::kSpinsForFive;
    ASSERT_TRUE(chooseClassic());
    const std::int64_t before = coins() - totalBet();
    ASSERT_TRUE(spinGearRows({1}));
    const std::int64_t awarding = lastWin();
    ASSERT_TRUE(waitForPopup<CustomFreeSpinLayer>(10)) << describe();
    kill();
    ASSERT_TRUE(open());
    EXPECT_EQ(coins(), before + awarding);
    ASSERT_TRUE(startTheRound()) << "the award comes back: " << describe();
    EXPECT_EQ(lineLogic().getFreeSpinCount(), kFive);

    // Its first spin adds fifteen more to the fourteen left.
    ASSERT_TRUE(waitPastBigWins(reelsTurn));
    rigGearRows({1});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    ASSERT_TRUE(waitForPopup<CustomFreeSpinLayer>(10)) << describe();
    const std::int64_t roundWin = lastWin();
    kill();
    ASSERT_TRUE(open());
    EXPECT_EQ(coins(), before + awarding) << "the round has paid nothing yet";
    ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(10)) << "29 spins are offered: " << describe();
    EXPECT_EQ(tower().rules().rules().specLineFreespinNum(), 2 * kFive - 1);
    EXPECT_EQ(lastWin(), roundWin);
    ASSERT_TRUE(tap(find("spr_touch2")));
    ASSERT_TRUE(startTheRound()) << describe();
    EXPECT_EQ(lineLogic().getFreeSpinCount(), 2 * kFive - 1);
    ASSERT_TRUE(waitPastBigWins(reelsTurn));
}

TEST(VuvavorovUruraChooseGameRewardTest,
     TheRangeShownRunsFromThreeTenthsToTwiceTheSpinsWorthRaisedByFifteenPercent) {
    struct Case {
        int spins;
        std::int64_t totalBet, least, most;
    };
    for (const Case& shown :
         {Case{20, 100'000, 690'000, 4'600'000}, Case{128, 120'000, 5'299'200, 35'328'000},
          Case{16, 30'000, 165'600, 1'104'000}}) {
        EXPECT_EQ(VuvavorovUruraChooseGameReward::minCoin(shown.spins, shown.totalBet), shown.least);
        EXPECT_EQ(VuvavorovUruraChooseGameReward::maxCoin(shown.spins, shown.totalBet), shown.most);
    }
}

TEST_F(VuvavorovUruraTest, KeepingTheOfferedSpinsStartsTheRoundWithTheTradeButton) {
    ASSERT_TRUE(chooseClassic());
    ASSERT_TRUE(spinGearRows({0, 2}));
    ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(10)) << describe();
    ASSERT_TRUE(tap(find("spr_touch2")));
    ASSERT_TRUE(startTheRound()) << describe();
    EXPECT_EQ(lineLogic().getFreeSpinCount(), tower().rules().rules().specLineFreespinNum());
    EXPECT_TRUE(tower().trade().isKeepFreeSpin());
    EXPECT_TRUE(find("node_choose_menu")->isVisible()) << "the trade stays on offer";
    while (lineLogic().getFreeSpinCount() > VuvavorovUruraGameLayer::kSpinsWithoutOffer + 1) {
        ASSERT_TRUE(playRewritten(plain()));
    }
    EXPECT_TRUE(find("node_choose_menu")->isVisible()) << "with 16 left";
    ASSERT_TRUE(playRewritten(plain()));
    EXPECT_FALSE(find("node_choose_menu")->isVisible()) << "but not with 15";
    ASSERT_TRUE(waitPastBigWins(reelsTurn));
}

// An offer whose download lost the coins' picture offers no trade: the player keeps the spins, as when the
// layout cannot be read, where only the spins could ever be kept.
TEST_F(VuvavorovUruraTest, AnOfferWithoutBothPicturesKeepsTheSpins) {
    const std::optional<KeptFile> kept =
        loseMemberOfDownload("VuvavorovUrura_ChooseGameReward.ccbi", "spr_touch1", profile());
    ASSERT_TRUE(kept) << "the offer is the downloaded one and binds the coins' picture";
    engine::purgeLayoutCache();
    expectFault("lacks the member \"spr_touch1\"");
    expectFault("lacks one of its pictures");
    ASSERT_TRUE(chooseClassic());
    ASSERT_TRUE(spinGearRows({0, 2}));
    ASSERT_TRUE(startTheRound()) << describe();
    EXPECT_FALSE(find<VuvavorovUruraChooseGameReward>());
    EXPECT_EQ(lineLogic().getFreeSpinCount(), tower().rules().rules().specLineFreespinNum());
    engine::Files::writeFile(kept->path, kept->text);
    engine::purgeLayoutCache();
}

TEST_F(VuvavorovUruraTest, SpinsAddedInTheRoundAreOfferedForCoinsUntilThePlayerKeepsThem) {
    ASSERT_TRUE(chooseClassic());
    ASSERT_TRUE(spinGearRows({1}));
    ASSERT_TRUE(startTheRound()) << describe();
    constexpr int kFive = VuvavorovUruraRules::kSpinsForFive;
    int left = kFive;
    for (const bool offered : {true, false}) {
        SCOPED_TRACE(offered ? "not kept yet" : "kept");
        ASSERT_TRUE(waitPastBigWins(reelsTurn));
        rigGearRows({1});
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
        left += kFive - 1;
        ASSERT_TRUE(waitForPopup<CustomFreeSpinLayer>(10)) << describe();
        ASSERT_TRUE(waitUntil([] { return lineLogic().getFreeSpinCount() > 15; }, 5)) << describe();
        EXPECT_EQ(lineLogic().getFreeSpinCount(), left) << "the award joins the round";
        if (offered) {
            ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(10)) << describe();
            ASSERT_TRUE(tap(find("spr_touch2")));
            ASSERT_TRUE(waitUntil([this] { return find<VuvavorovUruraChooseGameReward>() == nullptr; }, 5));
            EXPECT_TRUE(tower().trade().isKeepFreeSpin());
        } else {
            ASSERT_TRUE(waitUntil([this] { return find<CustomFreeSpinLayer>() == nullptr; }, 10));
            wait(1);
            EXPECT_EQ(find<VuvavorovUruraChooseGameReward>(), nullptr)
                << "the kept round is not offered again";
        }
        EXPECT_TRUE(find("node_choose_menu")->isVisible()) << "the trade button stays";
        EXPECT_TRUE(isFreeSpinning());
    }
    ASSERT_TRUE(playRewritten(plain())) << "the round goes on";
    ASSERT_TRUE(waitPastBigWins(reelsTurn));
}

// The trade button shows with the banner of the added spins, whose own offer comes 0.4 s after the banner has
// gone: a press in that gap offered them once from the button and once more on top, so that a player who
// took the coins on one and kept the spins on the other was paid the coins and played the ended round again.
TEST_F(VuvavorovUruraTest, AddedSpinsTradedFromTheButtonBeforeTheirOfferAreOfferedOnce) {
    ASSERT_TRUE(chooseClassic());
    ASSERT_TRUE(spinGearRows({1}));
    ASSERT_TRUE(startTheRound()) << describe();
    ASSERT_TRUE(waitPastBigWins(reelsTurn));
    rigGearRows({1});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    ASSERT_TRUE(waitForPopup<CustomFreeSpinLayer>(10)) << describe();
    ASSERT_TRUE(waitUntil([this] { return find<CustomFreeSpinLayer>() == nullptr; }, 5));
    ASSERT_TRUE(tapMember("choose_menu", VuvavorovUruraTrade::kTradeButton));
    ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(5)) << describe();
    wait(1);
    ASSERT_EQ(findAll<VuvavorovUruraChooseGameReward>().size(), 1U) << "the spins are offered once";
    const std::int64_t before = coins();
    const std::int64_t roundWin = lastWin();
    const std::int64_t offer = find<VuvavorovUruraChooseGameReward>()->covertReward();
    ASSERT_TRUE(tap(find("spr_touch1")));
    ASSERT_TRUE(waitForPopup<CustomRespinWinLayer>(5)) << describe();
    ASSERT_TRUE(collectCoins());
    wait(5);
    EXPECT_EQ(find<VuvavorovUruraChooseGameReward>(), nullptr);
    EXPECT_EQ(find<CustomFreeSpinLayer>(), nullptr);
    EXPECT_FALSE(isFreeSpinning());
    EXPECT_EQ(lineLogic().getFreeSpinCount(), 0);
    EXPECT_EQ(coins(), before + roundWin + offer);
}

TEST_F(VuvavorovUruraTest, ASpinAskedForAsTheFrameChangesShowsTheGridOfTheTower) {
    ASSERT_TRUE(chooseClassic());
    for (const int bet :
         {VuvavorovUruraModeSwitch::kFirstTallBet, VuvavorovUruraModeSwitch::kFirstTallBet - 1,
          VuvavorovUruraModeSwitch::kFirstTallBet}) {
        changeBet(bet);
        // The spin button answers under the frame's shield.
        screen().SpinBtnEnProc();
        ASSERT_TRUE(waitUntil(reelsTurn));
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
        const int rows = ProbabilityCtrl::SharedProbaInfo()->isTallReel() ? 6 : 3;
        EXPECT_EQ(reelConfig().getReelSymbolNum(2), rows);
        for (int row = 0; row < rows; ++row) {
            const SymbolSpriteUnit* shown = gameState().getSprite(2, row);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->symbolType(), grid::at({.x = row, .y = 2})) << "row " << row;
        }
        ASSERT_TRUE(idlePastBigWins());
    }
}

// The soak's books close at each rest: the trade ends the round before its coins' popup pays what the round
// won, and they wait for that popup.
TEST_F(VuvavorovUruraTest, TradingInTheMiddleOfTheRoundPaysItsWinSoFarWithTheCoinsOnce) {
    ASSERT_TRUE(chooseClassic());
    SoakReport books;
    SoakAudit audit(*this, books);
    ASSERT_TRUE(spinGearRows({0, 2}));
    ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(10)) << describe();
    ASSERT_TRUE(tap(find("spr_touch2")));
    ASSERT_TRUE(startTheRound()) << describe();
    const auto stageLit = [this] { return find("freespin_light")->isVisible(); };
    ASSERT_TRUE(find("freespin_light"));
    EXPECT_TRUE(stageLit());
    const std::int64_t before = coins();
    ASSERT_TRUE(playRewritten(smallWinGrid()));
    const std::int64_t roundWin = lastWin();
    EXPECT_GT(roundWin, 0);
    EXPECT_EQ(coins(), before) << "the round pays at its end";
    // Between two free spins, while the reels rest.
    ASSERT_TRUE(tapMember("choose_menu", VuvavorovUruraTrade::kTradeButton));
    ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(5)) << describe();
    const std::int64_t offer = find<VuvavorovUruraChooseGameReward>()->covertReward();
    ASSERT_TRUE(tap(find("spr_touch1")));
    ASSERT_TRUE(waitForPopup<CustomRespinWinLayer>(5)) << describe();
    ASSERT_TRUE(collectCoins());
    EXPECT_FALSE(isFreeSpinning());
    EXPECT_FALSE(stageLit()) << "the round is over";
    EXPECT_EQ(coins(), before + roundWin + offer);
    pressSpin();
    ASSERT_TRUE(waitUntil(reelsTurn));
    rig(losingGrid());
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), before + roundWin + offer - totalBet()) << "and nothing more";
    wait(0.1f); // the audit looks once a frame
    audit.finish();
    EXPECT_THAT(books.failures, testing::IsEmpty());
    EXPECT_EQ(books.endCoins, books.startCoins - books.bet + books.won + books.otherCredits);
}

// An offer from the trade button holds none of the spin's effects: its answer ends the spin there and then,
// where an end that came 0.3 s later landed in the next spin, opened its gate as its reels stopped, and let a
// hasty player spin again, paying, before that spin's special line was offered. Each round here is kept,
// kept again from the button, then traded from it at once; the spin after it brings the next offer, which
// must come before any paid spin, whether the player spins at once or after a pause.
TEST_F(VuvavorovUruraTest, AnOfferFromTheButtonLetsTheNextSpecialLineBeOfferedBeforeAnotherSpin) {
    ASSERT_TRUE(chooseClassic());
    ASSERT_TRUE(spinGearRows({0, 2}));
    const auto offerGone = [this] { return find<VuvavorovUruraChooseGameReward>() == nullptr; };
    for (const float pause : {0.0f, 1.0f}) {
        SCOPED_TRACE(pause == 0 ? "spun at once" : "spun after a pause");
        ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(10)) << describe();
        ASSERT_TRUE(tap(find("spr_touch2")));
        ASSERT_TRUE(startTheRound()) << describe();
        ASSERT_TRUE(playRewritten(plain()));
        ASSERT_TRUE(tapMember("choose_menu", VuvavorovUruraTrade::kTradeButton));
        ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(5)) << describe();
        ASSERT_TRUE(tap(find("spr_touch2")));
        ASSERT_TRUE(waitUntil(offerGone, 5));
        ASSERT_TRUE(tapMember("choose_menu", VuvavorovUruraTrade::kTradeButton));
        ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(5)) << describe();
        ASSERT_TRUE(tap(find("spr_touch1")));
        ASSERT_TRUE(waitForPopup<CustomRespinWinLayer>(5)) << describe();
        ASSERT_TRUE(tapLabel("COLLECT"));
        ASSERT_TRUE(waitUntil([this] { return find<CustomRespinWinLayer>() == nullptr; }, 5));
        ASSERT_FALSE(isFreeSpinning());
        wait(pause);
        ASSERT_TRUE(spinGearRows({0, 2}));
        // The player presses spin whenever it answers.
        ASSERT_TRUE(waitUntil(
            [this, &offerGone] {
                pressSpin();
                return !offerGone() || reelsTurn();
            },
            10))
            << describe();
        ASSERT_FALSE(reelsTurn()) << "a paid spin came before the offer of the special line";
    }
}

// The stored round is kept until the traded coins are paid: a game that ends while they show gives the round
// back with its win, where it lost both.
TEST_F(VuvavorovUruraTest, AGameEndedWhileTheTradedCoinsShowGivesTheRoundBackWithItsWin) {
    ASSERT_TRUE(chooseClassic());
    ASSERT_TRUE(spinGearRows({0, 2}));
    ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(10)) << describe();
    ASSERT_TRUE(tap(find("spr_touch2")));
    ASSERT_TRUE(startTheRound()) << describe();
    const std::int64_t before = coins();
    ASSERT_TRUE(playRewritten(smallWinGrid()));
    const std::int64_t roundWin = lastWin();
    const int spinsLeft = lineLogic().getFreeSpinCount();
    ASSERT_TRUE(tapMember("choose_menu", VuvavorovUruraTrade::kTradeButton));
    ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(5)) << describe();
    ASSERT_TRUE(tap(find("spr_touch1")));
    ASSERT_TRUE(waitForPopup<CustomRespinWinLayer>(5)) << describe();

    kill();
    ASSERT_TRUE(open());
    ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(10)) << "the round is offered again";
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(lastWin(), roundWin);
    ASSERT_TRUE(tap(find("spr_touch2")));
    ASSERT_TRUE(startTheRound()) << describe();
    EXPECT_EQ(lineLogic().getFreeSpinCount(), spinsLeft);
    ASSERT_TRUE(waitPastBigWins(reelsTurn));
}

// Kept and then traded before the first free spin has played, the round has won nothing: the win shown is
// still that of the spin that awarded it, paid as that spin landed, and the trade pays its coins alone.
TEST_F(VuvavorovUruraTest, TradingTheKeptSpinsBeforeTheFirstPaysTheCoinsAlone) {
    ASSERT_TRUE(chooseClassic());
    const std::int64_t before = coins() - totalBet();
    ASSERT_TRUE(spinGearRows({0, 2}));
    const std::int64_t awarding = lastWin();
    ASSERT_GT(awarding, 0);
    ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(10)) << describe();
    ASSERT_TRUE(tap(find("spr_touch2")));
    ASSERT_TRUE(waitForPopup<CustomFreeSpinLayer>(10) && tapLabel("START"));
    // The awarding spin's celebration, and then the trade, as the round's first spin is still to come.
    ASSERT_TRUE(waitForPopup<BigAndMegaLayer>(10)) << describe();
    ASSERT_TRUE(collectBigWin());
    ASSERT_TRUE(waitUntil([this] { return !find<BigAndMegaLayer>(); }, 5));
    ASSERT_TRUE(gameState().freeSpin.isFirstFreeSpin && !reelsTurn()) << "no free spin has played";
    ASSERT_TRUE(tapMember("choose_menu", VuvavorovUruraTrade::kTradeButton)) << describe();
    ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(5)) << describe();
    const std::int64_t offer = find<VuvavorovUruraChooseGameReward>()->covertReward();
    ASSERT_TRUE(tap(find("spr_touch1")));
    ASSERT_TRUE(waitForPopup<CustomRespinWinLayer>(5)) << describe();
    ASSERT_TRUE(collectCoins());
    EXPECT_EQ(coins(), before + awarding + offer) << "the awarding spin's win is paid once";
}

// A bought repeat starts from a shown win of nothing, whatever the spin that awarded the first round paid as
// it landed: spins traded before the repeat's first spin make the coins the repeat's whole win, and its
// result pays the better of that and the first round, once, and not that spin's win again.
TEST_F(VuvavorovUruraTest, ABoughtRepeatTradedBeforeItsFirstSpinPaysTheBetterOfTheFirstRoundAndTheCoins) {
    ASSERT_TRUE(chooseClassic());
    const std::int64_t before = coins() - totalBet();
    ASSERT_TRUE(spinGearRows({0, 2}));
    const std::int64_t awarding = lastWin();
    ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(10)) << describe();
    ASSERT_TRUE(tap(find("spr_touch2")));
    ASSERT_TRUE(waitForPopup<CustomFreeSpinLayer>(10) && tapLabel("START"));
    ASSERT_TRUE(waitForPopup<BigAndMegaLayer>(10)) << describe();
    ASSERT_TRUE(collectBigWin());
    const int spins = lineLogic().getFreeSpinCount();
    ASSERT_TRUE(playRewritten(smallWinGrid()));
    for (int spin = 1; spin < spins; ++spin) {
        ASSERT_TRUE(playRewritten(losingGrid())) << spin;
    }
    const std::int64_t firstRound = lastWin();
    ASSERT_GT(awarding, firstRound) << "the awarding spin won more than the round";
    ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << describe();
    ASSERT_TRUE(buyRepeatTime()) << describe();
    const std::int64_t bought = coins() - before - awarding;
    ASSERT_TRUE(tapMember("remenu"));
    ASSERT_TRUE(waitUntil([] { return gameState().freeSpin.repeatRunning && isFreeSpinning(); }, 10))
        << describe();
    ASSERT_TRUE(!reelsTurn() && lineLogic().getFreeSpinCount() == spins)
        << "no spin of the repeat has played";
    EXPECT_EQ(lastWin(), 0);
    tower().trade().pressTradeButton();
    ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(5)) << describe();
    const std::int64_t offer = find<VuvavorovUruraChooseGameReward>()->covertReward();
    ASSERT_TRUE(tap(find("spr_touch1")));
    ASSERT_TRUE(waitForPopup<CustomRespinWinLayer>(5)) << describe();
    ASSERT_TRUE(tapLabel("COLLECT"));
    ASSERT_TRUE(waitForPopup<FreespinOver>(10)) << "the repeat's result shows" << describe();
    EXPECT_EQ(gameState().getFreeSpinWinCoinFirst(), firstRound);
    EXPECT_EQ(gameState().getFreeSpinWinCoinSecond(), offer);
    EXPECT_EQ(coins(), before + awarding + bought) << "the result pays";
    ASSERT_TRUE(waitUntil([this] { return find("remenu")->isShown(); }, 10)) << describe();
    ASSERT_TRUE(tapMember("remenu") && waitUntil([this] { return !find<FreespinOver>(); }));
    EXPECT_EQ(coins(), before + awarding + bought + std::max(firstRound, offer));
    EXPECT_FALSE(gameState().freeSpin.repeatRunning);
    kill();
    ASSERT_TRUE(open());
    EXPECT_EQ(coins(), before + awarding + bought + std::max(firstRound, offer))
        << "nothing is owed at launch";
}

TEST_F(VuvavorovUruraTest, AFreshScreenDrawsTheMiddleReelAsTallAsItStands) {
    ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseLayer>(5));
    EXPECT_FALSE(ProbabilityCtrl::SharedProbaInfo()->isTallReel());
    EXPECT_EQ(reelConfig().getReelSymbolNum(2), 3) << "the grid has the rows that the reel shows";
    ASSERT_TRUE(chooseClassic());
    for (int spin = 0; spin < 3; ++spin) {
        screen().SpinBtnEnProc();
        ASSERT_TRUE(waitUntil(reelsTurn));
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
        ASSERT_EQ(grid::rowsOn(2), 3);
        for (int row = 0; row < 3; ++row) {
            const SymbolSpriteUnit* shown = gameState().getSprite(2, row);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->symbolType(), grid::at({.x = row, .y = 2})) << "row " << row;
        }
        ASSERT_TRUE(idlePastBigWins());
    }
}

TEST_F(VuvavorovUruraTest, TheModeButtonWaitsForTheReelsAndAnAutoSpinToRest) {
    ASSERT_TRUE(chooseClassic());
    holdSpin();
    ASSERT_TRUE(waitUntil([] { return gameState().getCurrSpinMode() == SPIN_MODE::Auto; }, 5));
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    tapMember("mode_menu", 2);
    wait(0.5f);
    EXPECT_EQ(find<VuvavorovUruraChooseLayer>(), nullptr) << "its reels would change under the next spin";
}

/// The measuring run plays the rounds that special lines start, at twice their lines' pay, and pays the base
/// game's lines once again after each round.
TEST_F(VuvavorovUruraTest, TheMeasuringRunPlaysTheRoundsOfSpecialLinesAndThenPaysTheBaseGameOnce) {
    ASSERT_TRUE(chooseClassic());
    engine::RefPtr<TestSlotProg> harness = TestSlotProg::create(&screen());
    ASSERT_TRUE(harness);
    // One spin in ten writes three gears along a line from the first reel.
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecFreeSpinProb = {10, 1, 0};
        level.vecRandAddSpecSymbolNum = {0, 0, 0, 0, 1};
    });
    setCoins(1'000'000'000);
    int rounds = 0;
    for (int spin = 0; spin < 60; ++spin) {
        const int roundsBefore = gameState().getTestFreeActionTimes();
        const int freeSpinsBefore = gameState().getTestFreeSpinCount();
        const std::int64_t before = coins();
        const std::int64_t wonBefore = gameState().getTestTotalWinCoin();
        ASSERT_TRUE(screen().part<TestSpinPath>().playPaidSpin());
        ASSERT_EQ(coins() - before, gameState().getTestTotalWinCoin() - wonBefore - totalBet())
            << "spin " << spin;
        const int started = gameState().getTestFreeActionTimes() - roundsBefore;
        rounds += started;
        EXPECT_GE(gameState().getTestFreeSpinCount() - freeSpinsBefore,
                  started * VuvavorovUruraRules::kSpinsForThree)
            << "spin " << spin << ": each award's spins are played";
        EXPECT_FALSE(isFreeSpinning()) << "spin " << spin;
        EXPECT_EQ(gameState().getFinalMulty(), 1) << "spin " << spin << ": the base game's lines pay once";
    }
    EXPECT_GT(rounds, 0);
}

class VuvavorovUruraResumeTest : public VuvavorovUruraTest {
protected:
    static constexpr std::int64_t kStoredWin = 50'000;

    void SetUp() override {}
    /// A round left on an earlier visit, with its spins, bet, awards and win so far; given the first round's
    /// win, a bought repeat.
    bool openWithStoredRound(int spinsLeft, std::int64_t repeatFirstWin = -1) {
        if (!restart()) {
            return false;
        }
        engine::Settings& store = settings();
        store.setInt(VuvavorovUruraSavedRound::kSpinsLeftKey, spinsLeft);
        store.setInt(VuvavorovUruraSavedRound::kBetKey, 2);
        store.setInt(VuvavorovUruraSavedRound::kAwardsKey, spinsLeft);
        store.setInt64(std::string(VuvavorovUruraSavedRound::kWinKeyPrefix) + "VuvavorovUrura", kStoredWin);
        store.setInt64(VuvavorovUruraSavedRound::kRepeatFirstWinKey, repeatFirstWin);
        store.flush();
        return open();
    }

    /// Waits for the banner of the spins added on the round's last spin, ends the game on it, and plays the
    /// round to its end after the next launch: nothing is owed at launch, the round comes back with its spins
    /// and its win, and its result pays that win once. `leastWin` is what the round's win must pass by then;
    /// `roundWin` and `afterTheResult` give the round's win and the balance once its result is collected.
    void endOnTheAddedSpinsBannerAndFinishTheRound(std::int64_t leastWin, const char* why,
                                                   std::int64_t& roundWin, std::int64_t& afterTheResult) {
        ASSERT_TRUE(waitForPopup<CustomFreeSpinLayer>(10)) << describe();
        ASSERT_TRUE(waitUntil([] { return lineLogic().getFreeSpinCount() > 0; }, 5)) << describe();
        const int added = lineLogic().getFreeSpinCount();
        roundWin = lastWin();
        ASSERT_GT(roundWin, leastWin) << why;
        const std::int64_t atTheEnd = coins();
        kill();

        ASSERT_TRUE(open());
        EXPECT_EQ(coins(), atTheEnd) << "nothing is owed at launch";
        EXPECT_EQ(unpaidWin(), 0);
        ASSERT_EQ(storedSpinsLeft(), added);
        ASSERT_TRUE(startTheRound()) << describe();
        EXPECT_EQ(lastWin(), roundWin);
        for (int spin = 0; spin < added; ++spin) {
            ASSERT_TRUE(playRewritten(losingGrid())) << spin;
        }
        ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << describe();
        const std::int64_t atTheResult = coins();
        ASSERT_TRUE(collect());
        afterTheResult = coins();
        EXPECT_EQ(afterTheResult, atTheResult + roundWin);
    }
};

// A damaged store brings back no more than a round can hold: a bet off the ladder resumes at its nearest end,
// a count past a round's most resumes that most, and a win below nothing shows none.
TEST_F(VuvavorovUruraResumeTest, ADamagedStoredRoundResumesNoMoreThanARoundCanHold) {
    struct Damage {
        int spins;
        int bet;
        std::int64_t win;
        int spinsBack;
        std::int64_t winBack;
    };
    for (const Damage damage :
         {Damage{20, 999, kStoredWin, 20, kStoredWin}, Damage{20, -7, kStoredWin, 20, kStoredWin},
          Damage{2'000'000'000, 2, kStoredWin, VuvavorovUruraRules::kMostFreeSpins, kStoredWin},
          Damage{20, 2, -kStoredWin, 20, 0}}) {
        SCOPED_TRACE(testing::Message()
                     << damage.spins << " spins at bet " << damage.bet << ", won " << damage.win);
        ASSERT_TRUE(restart());
        engine::Settings& store = settings();
        store.setInt(VuvavorovUruraSavedRound::kSpinsLeftKey, damage.spins);
        store.setInt(VuvavorovUruraSavedRound::kBetKey, damage.bet);
        store.setInt64(std::string(VuvavorovUruraSavedRound::kWinKeyPrefix) + "VuvavorovUrura", damage.win);
        store.flush();
        ASSERT_TRUE(open());
        ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(10)) << describe();
        const int lastStep = static_cast<int>(reelConfig().getBetCoinNum().size()) - 1;
        EXPECT_EQ(gameState().getLastBetValueIdx(), std::clamp(damage.bet, 0, lastStep)) << "on the ladder";
        EXPECT_EQ(lineLogic().getCurrFreeSpinEffectTimes(), damage.spinsBack);
        EXPECT_EQ(lastWin(), damage.winBack);
    }
}

TEST_F(VuvavorovUruraResumeTest, ARoundOfSixteenOrMoreResumedAndTradedPaysItsWinWithTheCoins) {
    ASSERT_TRUE(openWithStoredRound(20));
    ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(10)) << describe();
    EXPECT_EQ(gameState().getLastBetValueIdx(), 2);
    EXPECT_EQ(lastWin(), kStoredWin) << "the round's win comes back";
    const std::int64_t offer = find<VuvavorovUruraChooseGameReward>()->covertReward();
    EXPECT_EQ(offer, tower().rules().rules().covertRewardCoin());
    const std::int64_t before = coins();
    ASSERT_TRUE(tap(find("spr_touch1")));
    ASSERT_TRUE(waitForPopup<CustomRespinWinLayer>(5)) << describe();
    ASSERT_TRUE(collectCoins());
    EXPECT_EQ(coins(), before + kStoredWin + offer) << "the stored win is paid with the coins";
    EXPECT_EQ(storedSpinsLeft(), 0);
}

// Spins traded for coins part-way through a bought repeat end the repeat's round early: the coins join the
// repeat's own win, and its result shows both rounds and pays the better once, where the first round was paid
// with the coins on top. A game ended while the coins show resumes the repeat; one ended while its result
// shows is paid the better round at launch; neither pays twice.
TEST_F(VuvavorovUruraResumeTest,
       ABoughtRepeatTradedForCoinsPaysTheBetterOfTheFirstRoundAndTheRepeatWithItsCoins) {
    enum class Kill { None, OverTheCoins, OverTheResult };
    for (const std::int64_t firstRound : {std::int64_t{1'000'000'000}, std::int64_t{0}}) {
        for (const Kill killed : {Kill::None, Kill::OverTheCoins, Kill::OverTheResult}) {
            SCOPED_TRACE(testing::Message() << "the first round won " << firstRound << ", game ended at "
                                            << static_cast<int>(killed));
            ASSERT_TRUE(openWithStoredRound(20, firstRound));
            ASSERT_TRUE(gameState().freeSpin.repeatRunning) << "the repeat comes back as one";
            ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(10)) << describe();
            std::int64_t offer = find<VuvavorovUruraChooseGameReward>()->covertReward();
            const std::int64_t before = coins();
            ASSERT_TRUE(tap(find("spr_touch1")));
            ASSERT_TRUE(waitForPopup<CustomRespinWinLayer>(5)) << describe();
            if (killed == Kill::OverTheCoins) {
                kill();
                ASSERT_TRUE(open());
                EXPECT_EQ(coins(), before) << "nothing is owed at launch";
                ASSERT_TRUE(gameState().freeSpin.repeatRunning) << "the repeat comes back";
                ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(10)) << describe();
                offer = find<VuvavorovUruraChooseGameReward>()->covertReward();
                ASSERT_TRUE(tap(find("spr_touch1")));
                ASSERT_TRUE(waitForPopup<CustomRespinWinLayer>(5)) << describe();
            }
            ASSERT_TRUE(tapLabel("COLLECT"));
            ASSERT_TRUE(waitForPopup<FreespinOver>(10)) << "the repeat's result shows" << describe();
            EXPECT_EQ(gameState().getFreeSpinWinCoinSecond(), kStoredWin + offer);
            const std::int64_t better = std::max(firstRound, kStoredWin + offer);
            EXPECT_EQ(storedSpinsLeft(), 0);
            if (killed == Kill::OverTheResult) {
                kill();
                ASSERT_TRUE(open());
                EXPECT_EQ(coins(), before + better) << "the launch pays the better round";
            } else {
                EXPECT_EQ(coins(), before) << "the result pays";
                ASSERT_TRUE(waitUntil([this] { return find("remenu")->isShown(); }, 10)) << describe();
                ASSERT_TRUE(tapMember("remenu") && waitUntil([this] { return !find<FreespinOver>(); }));
                EXPECT_EQ(coins(), before + better);
                EXPECT_FALSE(gameState().freeSpin.repeatRunning);
                kill();
                ASSERT_TRUE(open());
                EXPECT_EQ(coins(), before + better) << "nothing more is owed at launch";
            }
            EXPECT_FALSE(gameState().freeSpin.repeatRunning);
            EXPECT_EQ(storedSpinsLeft(), 0);
            EXPECT_EQ(settings().getInt64(VuvavorovUruraSavedRound::kRepeatFirstWinKey, -1), -1);
        }
    }
}

TEST_F(VuvavorovUruraResumeTest, ARoundResumedAndKeptGoesOnWithItsWinWhichItsEndPaysOnce) {
    ASSERT_TRUE(openWithStoredRound(20));
    ASSERT_TRUE(waitForPopup<VuvavorovUruraChooseGameReward>(10)) << describe();
    ASSERT_TRUE(tap(find("spr_touch2")));
    ASSERT_TRUE(startTheRound()) << describe();
    EXPECT_EQ(lineLogic().getFreeSpinCount(), 20);
    ASSERT_TRUE(playRewritten(losingGrid()));
    EXPECT_EQ(lastWin(), kStoredWin) << "the first spin keeps the win that the round brought back";
    for (int spin = 1; spin < 20; ++spin) {
        ASSERT_TRUE(playRewritten(losingGrid())) << "spin " << spin;
    }
    ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << describe();
    // The levels that the round's spins reach pay on their way: the round's own pay is its result.
    const std::int64_t before = coins();
    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), before + kStoredWin);
    EXPECT_EQ(storedSpinsLeft(), 0);
}

// The last spin leaves nothing to resume: a game that ends as it turns, or on the round's result, has the
// next launch pay the round's win, where it was lost, and the next round starts from nothing of it.
TEST_F(VuvavorovUruraResumeTest, AGameEndedOnTheLastSpinIsPaidOnTheNextLaunchAndOnlyThen) {
    for (const bool onTheResult : {false, true}) {
        SCOPED_TRACE(onTheResult ? "on the result" : "as the last spin turns");
        ASSERT_TRUE(openWithStoredRound(2));
        ASSERT_TRUE(startTheRound()) << describe();
        const std::int64_t before = coins();
        ASSERT_TRUE(playRewritten(losingGrid()));
        std::int64_t roundWin = kStoredWin;
        if (onTheResult) {
            ASSERT_TRUE(playRewritten(smallWinGrid()));
            roundWin += 2 * smallWin();
            EXPECT_EQ(lastWin(), roundWin);
            ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << describe();
        } else {
            ASSERT_TRUE(waitPastBigWins(reelsTurn));
            EXPECT_EQ(storedSpinsLeft(), 0);
        }
        kill();
        ASSERT_TRUE(open());
        EXPECT_EQ(coins(), before + roundWin);
        ASSERT_TRUE(chooseClassic()) << "nothing to resume";
    }

    // A new round, left as its first spin plays, comes back with nothing of the round paid at launch.
    ASSERT_TRUE(spinGearRows({1}));
    ASSERT_TRUE(startTheRound()) << describe();
    ASSERT_TRUE(waitPastBigWins(reelsTurn));
    kill();
    ASSERT_TRUE(open());
    ASSERT_TRUE(waitForPopup<CustomFreeSpinLayer>(10)) << describe();
    EXPECT_EQ(storedSpinsLeft(), VuvavorovUruraRules::kSpinsForFive - 1);
    EXPECT_EQ(lastWin(), 0);
}

TEST_F(VuvavorovUruraResumeTest, ASmallRoundResumesAtOnceAndItsEndPaysTheStoredWinOnce) {
    ASSERT_TRUE(openWithStoredRound(2));
    ASSERT_TRUE(startTheRound()) << describe();
    const std::int64_t before = coins();
    ASSERT_TRUE(playRewritten(losingGrid()));
    EXPECT_EQ(lastWin(), kStoredWin);
    ASSERT_TRUE(playRewritten(losingGrid()));
    ASSERT_TRUE(waitPastBigWins([this] { return find<RewardFreespinOver>() != nullptr; }) &&
                waitForPopup<RewardFreespinOver>())
        << describe();
    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), before + kStoredWin);
    EXPECT_EQ(storedSpinsLeft(), 0);
}

// A bought repeat's result pays the better of its two rounds, and so does the next launch when the game ends
// on the repeat's last spin, where it paid the repeat's own win.
TEST_F(VuvavorovUruraResumeTest, AGameEndedOnABoughtRepeatsLastSpinIsPaidTheBetterRound) {
    ASSERT_TRUE(openWithStoredRound(2));
    ASSERT_TRUE(startTheRound()) << describe();
    const std::int64_t before = coins();
    ASSERT_TRUE(playRewritten(losingGrid()));
    ASSERT_TRUE(playRewritten(smallWinGrid()));
    const std::int64_t firstRound = kStoredWin + 2 * smallWin();
    ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << describe();
    ASSERT_TRUE(buyRepeatTime()) << describe();
    const std::int64_t bought = coins() - before;
    const int levelBeforeRepeat = gameState().getCurrLevelIdx();
    ASSERT_TRUE(tapMember("remenu"));
    const auto nextSpin = [this] {
        if (find<CustomFreeSpinLayer>() && shows("START")) {
            tapLabel("START");
        }
        return reelsTurn();
    };
    // The repeat's spins lose, and the game ends as the last of them turns, once one has played.
    for (int spin = 0;; ++spin) {
        ASSERT_LT(spin, 60) << describe();
        ASSERT_TRUE(waitPastBigWins(nextSpin)) << describe();
        ASSERT_TRUE(gameState().freeSpin.repeatRunning);
        if (spin > 0 && storedSpinsLeft() == 0) {
            break;
        }
        rigRewritten(losingGrid());
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    }
    kill();
    ASSERT_TRUE(open());
    // A level that the last spin reached owes its coins, which its banner would have paid after the reels.
    EXPECT_EQ(coins(), before + bought + firstRound + levelRewardsSince(levelBeforeRepeat));
}

// A game ended part-way through a bought repeat comes back as the repeat, whose result pays the better of its
// two rounds, where it came back as a plain round that paid the repeat's own win.
TEST_F(VuvavorovUruraResumeTest, AGameEndedPartWayThroughABoughtRepeatResumesItAndPaysTheBetterRound) {
    for (const bool firstIsBetter : {true, false}) {
        SCOPED_TRACE(firstIsBetter ? "the first round won more" : "the repeat won more");
        ASSERT_TRUE(openWithStoredRound(2));
        ASSERT_TRUE(startTheRound()) << describe();
        const std::int64_t before = coins();
        ASSERT_TRUE(playRewritten(losingGrid()));
        ASSERT_TRUE(playRewritten(firstIsBetter ? smallWinGrid() : losingGrid()));
        const std::int64_t firstRound = kStoredWin + (firstIsBetter ? 2 * smallWin() : 0);
        ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << describe();
        // The hour bought for the first case still runs in the second.
        if (!DataCenter::getIsBuyRepeat()) {
            ASSERT_TRUE(buyRepeatTime()) << describe();
        }
        const std::int64_t bought = coins() - before;
        ASSERT_TRUE(tapMember("remenu"));
        // The game ends once the repeat's first spin has stopped, with a spin of it still to play.
        ASSERT_TRUE(waitPastBigWins([this] {
            if (find<CustomFreeSpinLayer>() && shows("START")) {
                tapLabel("START");
            }
            return reelsTurn();
        })) << describe();
        ASSERT_TRUE(gameState().freeSpin.repeatRunning);
        rigRewritten(firstIsBetter ? losingGrid() : fittedToMachine({"88834", "88834", "88834"}));
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
        ASSERT_TRUE(idlePastBigWins()) << describe();
        const std::int64_t repeatWin = lastWin();
        const std::int64_t levelPay = coins() - before - bought;
        ASSERT_EQ(storedSpinsLeft(), 1);
        ASSERT_NE(repeatWin > firstRound, firstIsBetter) << repeatWin << " against " << firstRound;
        kill();

        ASSERT_TRUE(open());
        EXPECT_EQ(coins(), before + bought + levelPay) << "nothing is owed at launch";
        ASSERT_TRUE(startTheRound()) << describe();
        EXPECT_TRUE(gameState().freeSpin.repeatRunning);
        EXPECT_EQ(lastWin(), repeatWin);
        ASSERT_TRUE(playRewritten(losingGrid()));
        ASSERT_TRUE(waitPastBigWins([this] { return find<FreespinOver>() != nullptr; })) << describe();
        // The levels that the spins reach pay on their way: the round's own pay is its result.
        const std::int64_t atTheResult = coins();
        ASSERT_TRUE(waitUntil([this] { return find("remenu")->isShown(); }, 10)) << describe();
        ASSERT_TRUE(tapMember("remenu") && waitUntil([this] { return !find<FreespinOver>(); }));
        EXPECT_EQ(coins(), atTheResult + std::max(firstRound, repeatWin));
        EXPECT_EQ(storedSpinsLeft(), 0);
    }
}

// Spins added on the round's last spin are stored as their banner shows, in the write that lets go of the
// win that the next launch owed: a game ended then resumes the round with its win, which its end pays once,
// where the launch paid the round and the spins were lost.
TEST_F(VuvavorovUruraResumeTest, SpinsAddedOnTheLastSpinOutliveAGameEndedAsTheirBannerShows) {
    ASSERT_TRUE(openWithStoredRound(1));
    ASSERT_TRUE(startTheRound()) << describe();
    ASSERT_TRUE(waitPastBigWins(reelsTurn));
    rigGearRows({1});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    std::int64_t roundWin = 0;
    std::int64_t afterTheResult = 0;
    ASSERT_NO_FATAL_FAILURE(endOnTheAddedSpinsBannerAndFinishTheRound(
        kStoredWin, "the gears pay as they land", roundWin, afterTheResult));
    EXPECT_EQ(storedSpinsLeft(), 0);
}

// A prize on the round's last spin holds the win that the next launch owes back with the prize's mark, and
// spins added on that spin are stored once the screen has moved on: the held win lands first, so a game
// ended as their banner shows owes nothing at launch and resumes the round, prize and all, paid once.
TEST_F(VuvavorovUruraResumeTest, APrizeOnTheLastSpinBeforeAddedSpinsIsPaidOnceThroughAGameEnded) {
    ASSERT_TRUE(openWithStoredRound(1));
    ASSERT_TRUE(startTheRound()) << describe();
    ASSERT_TRUE(waitPastBigWins(reelsTurn));
    rigGearRows({1});
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    ASSERT_EQ(storedSpinsLeft(), 0) << "the added spins are not stored yet";
    // As a feature's prize pays on the spin, with the mark that takes it.
    constexpr std::int64_t prize = 400'000;
    {
        const RewardMarks::Paying paying({{"vuvavorovurura_test_prize_taken", true}});
        FeatureCredit::pay(prize);
        ASSERT_GT(unpaidWin(), 0) << "the win owed at launch is held with the prize";
    }
    ASSERT_TRUE(settings().getBool("vuvavorovurura_test_prize_taken"));
    std::int64_t roundWin = 0;
    std::int64_t afterTheResult = 0;
    ASSERT_NO_FATAL_FAILURE(endOnTheAddedSpinsBannerAndFinishTheRound(
        kStoredWin + prize, "the gears and the prize join the round's win", roundWin, afterTheResult));
    kill();
    ASSERT_TRUE(open());
    EXPECT_EQ(coins(), afterTheResult) << "and nothing again at the next launch";
}

// The last spin stores the round's end and the win that the next launch owes in one write: a game ended
// before that write landed plays the last spin again and pays the round once, where launch paid it too.
TEST_F(VuvavorovUruraResumeTest, AGameEndedAsTheLastSpinIsStoredPaysTheRoundOnce) {
    ASSERT_TRUE(openWithStoredRound(2));
    ASSERT_TRUE(startTheRound()) << describe();
    const std::int64_t before = coins();
    ASSERT_TRUE(playRewritten(losingGrid()));
    const std::string settingsFile = profile() + SafePath::kSettingsFile;
    const std::optional<std::string> beforeTheLastSpin = engine::Files::readFile(settingsFile);
    ASSERT_TRUE(beforeTheLastSpin);
    ASSERT_TRUE(waitPastBigWins(reelsTurn));
    kill();
    ASSERT_TRUE(engine::Files::writeFile(settingsFile, *beforeTheLastSpin));

    ASSERT_TRUE(open());
    EXPECT_EQ(coins(), before) << "nothing is owed at launch";
    ASSERT_TRUE(startTheRound()) << "the last spin comes back: " << describe();
    EXPECT_EQ(lineLogic().getFreeSpinCount(), 1);
    ASSERT_TRUE(playRewritten(losingGrid()));
    ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << describe();
    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), before + kStoredWin);
}

} // namespace
