// Chili Rapids (RuvudArav) played whole: five rapid symbols win their ladder row, three scatters pay a total
// bet and open the pepper pick, the pick's doubling end doubles every line win of the free spins, scatters in
// free spins add the pick's spins again, and the ladder masks the rows that the bet cannot win.

#include "engine/io/Settings.h"
#include "jackpots/JackPotCenter.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/BetSelector.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SlotGameModeOne.h"
#include "machine/screen/SpinState.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "reels/SlotReelLayer.h"
#include "state/DataCenter.h"
#include "state/UserDataCenter.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/support/Pixels.h"
#include "themes/ruvudarav/RapidBonusReward.h"
#include "themes/ruvudarav/RuvudAravChoiceItem.h"
#include "themes/ruvudarav/RuvudAravFreeSpinOver.h"
#include "themes/ruvudarav/RuvudAravFsChoice.h"
#include "themes/ruvudarav/RuvudAravGameLayer.h"
#include "themes/ruvudarav/RuvudAravJackPotLayer.h"
#include "themes/ruvudarav/RuvudAravJackPotWinLayer.h"
#include "themes/ruvudarav/RuvudAravWinFreeSpin.h"
#include "tools/driver/LevelRows.h"
#include "tournaments/Tournament.h"
#include "tournaments/TournamentManager.h"

using namespace machine;

namespace {

constexpr CsvLevelsInfo::Row CsvLevelsInfo::*kCountRows[] = {
    &CsvLevelsInfo::vecWinJackpotRewardPro, &CsvLevelsInfo::vecWinJackpotRewardProOne,
    &CsvLevelsInfo::vecWinJackpotRewardProTwo, &CsvLevelsInfo::vecWinJackpotRewardProThree,
    &CsvLevelsInfo::vecFsAddJackPotPro};

/// Three scatters along the middle row, and no wild.
const MachineTest::Grid kScatters{"01234", "S1S3S", "12340"};

class RuvudAravTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("RuvudArav"));
        // With the day's tasks that these spins would finish paid, so that only the machine moves the
        // balance.
        finishDailyWinTasks();
        drawRapid(0);
    }

    /// Every count table draws `count` rapid symbols, also the free spins' own.
    static void drawRapid(int count) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData([&](CsvLevelsInfo& level) {
            for (auto row : kCountRows) {
                level.*row = count > 0 ? always(count) : CsvLevelsInfo::Row{};
            }
        });
    }
    static RuvudAravGameLayer& machineScreen() { return dynamic_cast<RuvudAravGameLayer&>(screen()); }
    static std::int64_t pool(JACKPOT_TYPE tier) {
        return JackPotCenter::getInstance()->valueInPlay("RuvudArav", tier);
    }

    /// Collects the ladder win's popup once its count-up has armed it.
    bool collectJackpot() {
        auto* popup = waitForPopup<RuvudAravJackPotWinLayer>(15);
        // The button answers once the count has reached the win.
        return popup && waitUntil([popup] { return popup->collectReady(); }, 3) &&
               (wait(1.2f), tapLabel("COLLECT")) &&
               waitUntil([this] { return !find<RuvudAravJackPotWinLayer>(); }, 3);
    }

    /// Taps the pepper of a slot.
    bool tapPepper(RuvudAravFsChoice& pick, int slot) {
        const engine::Node* holder = find("nodeShow", &pick)->childAt(slot);
        return holder && tap(holder->childAt(0));
    }

    /// Picks the free-spin items first, and then the ending item that doubles, in the pick on screen.
    bool pickUntilDoubling() {
        RuvudAravFsChoice* pick = waitFor<RuvudAravFsChoice>(15);
        if (!pick || !waitUntil([pick] { return pick->touchable(); }, 5)) {
            return false;
        }
        int doubling = -1;
        for (int slot = 0; slot < RuvudAravPick::kItems; ++slot) {
            const RuvudAravPick::Item& item = pick->round().item(slot);
            if (item.kind == CHOICE_ITEM_FREESPIN && !tapPepper(*pick, slot)) {
                return false;
            }
            if (item.kind == CHOICE_ITEM_MULTIPLE && item.value == RuvudAravPick::kDoubling) {
                doubling = slot;
            }
            wait(0.2f);
        }
        return doubling >= 0 && tapPepper(*pick, doubling);
    }

    /// A losing spin whose ladder pays, collected, with the reels at rest: the player's score in the
    /// machine's tournament, which the ladder's win raised, or 0 where the spin did not come to that.
    std::int64_t tournamentScoreAfterALadder(int tournament) {
        drawRapid(5);
        startSpin(losingGrid());
        if (!collectJackpot() || !waitUntilIdle()) {
            return 0;
        }
        return TournamentManager::instance()->getPlayerWin(tournament);
    }
};

TEST_F(RuvudAravTest,
       FiveRapidsAndThreeScattersPayTheLadderThenThePickAndItsDoublingDoublesEveryLineWinOfTheRound) {
    drawRapid(5);
    const std::int64_t mini = pool(JACKPOT_MINI);
    ASSERT_GT(mini, 0);
    const std::int64_t before = coins();
    const std::int64_t bet = totalBet();
    startSpin(kScatters);
    ASSERT_TRUE(collectJackpot()) << describe();
    EXPECT_EQ(machineScreen().rules().rules().getWildCount(), 5);
    EXPECT_GE(lastWin(), mini) << "the row pays the pool as it stood";
    EXPECT_LT(pool(JACKPOT_MINI), mini) << "and the pool starts again";
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin(), 0)
        << "the payment owes nothing more";
    EXPECT_TRUE(waitFor<RuvudAravFsChoice>(5)) << "the pick opens only after the ladder's popup";

    drawRapid(0);
    ASSERT_TRUE(pickUntilDoubling()) << describe();
    EXPECT_EQ(textOf("lab_fs"), "17") << "five and the four free-spin items' 2, 3, 2 and 5";
    EXPECT_EQ(textOf("lab_winX2"), "2");
    ASSERT_TRUE(waitForPopup<RapidBonusReward>(10)) << describe();
    const std::int64_t baseWin = lastWin();
    EXPECT_EQ(coins(), before - bet + baseWin)
        << "the ladder and the pick's entry of one total bet are paid at once";
    EXPECT_GE(baseWin, mini + bet);
    ASSERT_TRUE(tapLabel("START"));

    ASSERT_TRUE(waitUntil([] { return isFreeSpinning(); }, 10)) << describe();
    // Scatters drawn beneath the round's rigged spins would add spins to it.
    drawNoScatters();
    EXPECT_EQ(coins(), before - bet + baseWin);
    const int spins = lineLogic().getFreeSpinCount();
    EXPECT_EQ(spins, 5 + 12);
    EXPECT_EQ(machineScreen().getFreeSpinTimes(), 17) << "what a retrigger adds";
    int played = 0;
    for (; played <= spins && isFreeSpinning() && !find<RewardFreespinOver>(); ++played) {
        ASSERT_TRUE(playNextSpin(smallWinGrid())) << "free spin " << played << "\n" << describe();
        wait(0.1f);
    }
    const std::int64_t roundWin = lastWin();
    EXPECT_EQ(played, spins);
    EXPECT_EQ(roundWin, 2 * smallWin() * spins);
    ASSERT_TRUE(waitForPopup<RewardFreespinOver>(30)) << describe();
    EXPECT_FALSE(find<RuvudAravFreeSpinOver>()) << "the round ends in the common result only";
    // The balance stays while the round is played, but for a level's reward, and takes the round's win at its
    // end.
    const std::int64_t beforeCollect = coins();
    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), beforeCollect + roundWin);
    EXPECT_EQ(savedCoins(), coins());
    EXPECT_EQ(gameState().getFinalMulty(), 1);
    EXPECT_TRUE(machineScreen().rules().rules().playTypes().empty()) << "the round's end forgets the pick";
}

// The rapid cells light before the row is paid: the row is owed from then on, and its pool starts again in
// the same write, so that a kill there pays it once at the next launch and leaves nothing to win twice.
TEST_F(RuvudAravTest, AKillWhileTheRapidCellsAreLitPaysTheRowOnceAtTheNextLaunch) {
    drawRapid(5);
    const std::int64_t mini = pool(JACKPOT_MINI);
    const std::string poolTime = JackPotCenter::getJackpotTimestampKey(
        JACKPOT_MINI, JackPotCenter::getInstance()->getJackpotLinkNameForMap("RuvudArav"));
    const std::int64_t fullSince = engine::Settings::shared().getInt64(poolTime);
    const auto owedNow = [] { return UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin(); };
    startSpin({"01234", "01234", "12340"});
    ASSERT_TRUE(waitUntil([&] { return owedNow() > 0 || find<RuvudAravJackPotWinLayer>(); }, 30))
        << describe();
    ASSERT_FALSE(find<RuvudAravJackPotWinLayer>()) << "the cells are lit and the row is not paid yet";
    const std::int64_t owed = owedNow();
    EXPECT_GE(owed, mini);
    EXPECT_LT(pool(JACKPOT_MINI), mini) << "the owed row has left its pool";
    const std::int64_t restartedAt = engine::Settings::shared().getInt64(poolTime);
    EXPECT_NE(restartedAt, fullSince);
    const std::int64_t stored = savedCoins();
    kill();
    ASSERT_TRUE(openMachine("RuvudArav"));
    EXPECT_EQ(coins(), stored + owed);
    EXPECT_EQ(owedNow(), 0);
    EXPECT_EQ(engine::Settings::shared().getInt64(poolTime), restartedAt) << "the pool started again once";
}

TEST_F(RuvudAravTest, ScattersInFreeSpinsAddThePicksSpinsAgainAndDropTheScatterPay) {
    startSpin(kScatters);
    ASSERT_TRUE(waitFor<RuvudAravFsChoice>(15)) << describe();
    EXPECT_TRUE(screen().gameModeOne()->getControlNextReelData()) << "the strips wait for the pick";
    ASSERT_TRUE(pickUntilDoubling());
    ASSERT_TRUE(waitForPopup<RapidBonusReward>(10) && tapLabel("START"));
    ASSERT_TRUE(waitUntil([] { return isFreeSpinning(); }, 10));
    EXPECT_FALSE(screen().gameModeOne()->getControlNextReelData());
    const int left = lineLogic().getFreeSpinCount();

    ASSERT_TRUE(playNextSpin(kScatters));
    auto* added = waitForPopup<RuvudAravWinFreeSpin>(10);
    ASSERT_TRUE(added) << describe();
    EXPECT_EQ(textOf("lab_win_fs_times"), "17");
    ASSERT_TRUE(waitUntil([added] { return added->touchAllowed(); }, 2) && tapLabel("COLLECT"));
    ASSERT_TRUE(waitUntil([this] { return !find<RuvudAravWinFreeSpin>(); }, 3));
    EXPECT_EQ(lineLogic().getFreeSpinCount(), left - 1 + 17);
    EXPECT_EQ(lastWin(), 0) << "the scatters pay nothing in free spins, and no line won";
}

TEST_F(RuvudAravTest, ALadderWonInFreeSpinsJoinsTheRoundAndIsReportedAsAWin) {
    startSpin(kScatters);
    ASSERT_TRUE(pickUntilDoubling()) << describe();
    ASSERT_TRUE(waitForPopup<RapidBonusReward>(10) && tapLabel("START"));
    ASSERT_TRUE(waitUntil([] { return isFreeSpinning(); }, 10));
    drawRapid(5);
    const std::int64_t mini = pool(JACKPOT_MINI);
    const std::int64_t balance = coins();
    const std::int64_t reported = screen().visitStats().m_lServerWinTotalA;
    ASSERT_TRUE(collectJackpot()) << describe();
    EXPECT_EQ(coins(), balance) << "the round pays it at its end";
    EXPECT_EQ(savedCoins(), coins());
    EXPECT_GE(lastWin(), mini);
    EXPECT_GE(screen().visitStats().m_lServerWinTotalA - reported, mini);
}

TEST_F(RuvudAravTest, TheLadderMasksTheRowsTheBetCannotWinAndARaisedBetOpensThem) {
    const RuvudAravJackPotLayer* panel = machineScreen().jackpotPanel();
    ASSERT_TRUE(panel);
    struct Case {
        int betIndex;
        int firstLocked; // the row of the fewest rapid symbols that the bet cannot win
    };
    for (const Case& c : {Case{0, 2}, Case{3, 5}, Case{1, 3}, Case{2, 4}, Case{0, 2}}) {
        gameState().setLastBetValueIdx(c.betIndex);
        wait(0.2f);
        for (int row = 0; row < RapidJackpotPanel::kRows; ++row) {
            const engine::Node* mask = find("mask" + std::to_string(row + 1));
            EXPECT_EQ(mask && mask->isVisible(), row >= c.firstLocked)
                << "bet step " << c.betIndex << ", row " << row;
            EXPECT_EQ(panel->ladder().getJackPotIsLock(row), row >= c.firstLocked);
        }
    }
    EXPECT_EQ(textOf("lab_jp_range_5"), DataCenter::changeNumToString(pool(JACKPOT_MINI)))
        << "no currency sign";
}

TEST_F(RuvudAravTest, AMaskedRowShowsNothingOfItsValue) {
    gameState().setLastBetValueIdx(0);
    wait(0.2f);
    auto* open = find<engine::Label>("lab_jp_range_5");
    auto* locked = find<engine::Label>("lab_jp_range_9");
    ASSERT_TRUE(open && locked);
    const std::optional<bool> openShows = textShowsThrough(*open, "1", "88,888,888");
    if (!openShows) {
        GTEST_SKIP() << "nothing can be drawn here";
    }
    EXPECT_TRUE(*openShows);
    EXPECT_EQ(textShowsThrough(*locked, "1", "88,888,888"), false) << "the value shows through its cover";
}

TEST_F(RuvudAravTest, ABetChangeDrawsTheIdleReelsAgainWithTheRapidCountOfTheNewBet) {
    constexpr int kRapidAtSecondBet = 6;
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecWinJackpotRewardPro = level.vecWinJackpotRewardProTwo = level.vecWinJackpotRewardProThree =
            always(0);
        level.vecWinJackpotRewardProOne = always(kRapidAtSecondBet);
    });
    const auto wildsShown = [] {
        int wilds = 0;
        for (int reel = 0; SlotReelLayer* layer = screen().reelLayer(reel); ++reel) {
            for (int row = 0; row < reelConfig().getReelSymbolNum(reel); ++row) {
                wilds += layer->getSymbolType(row) == SYMBOL_WILD ? 1 : 0;
            }
        }
        return wilds;
    };
    rig(losingGrid());
    gameState().setLastBetValueIdx(0);
    screen().bets().press(BarButton::RaiseBet);
    ASSERT_EQ(gameState().getLastBetValueIdx(), 1);
    EXPECT_EQ(std::ssize(GameMode::getOneSymbolPosVec(SYMBOL_WILD)), kRapidAtSecondBet)
        << "the grid is drawn again for the new bet";
    wait(0.2f);
    EXPECT_EQ(wildsShown(), kRapidAtSecondBet) << "and the idle reels show it";
    startSpin(losingGrid());
    EXPECT_TRUE(collectJackpot()) << "the next spin draws for the same bet\n" << describe();
    EXPECT_EQ(machineScreen().rules().rules().getWildCount(), kRapidAtSecondBet);
}

// A ladder won on a spin without a line win: the WIN meter shows it at the end of the spin's effects, and the
// tournament box's YOUR WIN with it. With the bell off no climb is told, so only the meter brings the box up.
TEST_F(RuvudAravTest, ALadderWonWithoutALineWinReachesTheTournamentBoxWithTheWinMeter) {
    TournamentManager& tournaments = *TournamentManager::instance();
    const int id = tournaments.getTournamentId("RuvudArav");
    ASSERT_NE(id, TournamentManager::kNoTournament);
    engine::Settings::shared().setBool(Tournament::kNotificationKey, false);
    const std::int64_t before = tournaments.getPlayerWin(id);
    drawRapid(5);
    startSpin(losingGrid());
    ASSERT_TRUE(collectJackpot()) << describe();
    ASSERT_TRUE(waitUntilIdle()) << describe();
    const std::int64_t won = lastWin();
    ASSERT_GT(won, 0);
    EXPECT_EQ(tournaments.getPlayerWin(id), before + won);
    EXPECT_EQ(screen().nodes().m_labelLastWin->text(), DataCenter::changeNumToString(won));
    EXPECT_EQ(screen().nodes().m_labelTourWin->text(), DataCenter::changeNumToString(before + won));
}

// The ladder's win is saved with the score when the game closes, also where no spin follows it.
TEST_F(RuvudAravTest, ALaddersWinStaysInTheTournamentsScoreWhenTheGameClosesBeforeTheNextSpin) {
    const int id = TournamentManager::instance()->getTournamentId("RuvudArav");
    ASSERT_NE(id, TournamentManager::kNoTournament);
    const std::int64_t score = tournamentScoreAfterALadder(id);
    ASSERT_GT(score, 0) << describe();
    wait(60);
    quit();
    ASSERT_TRUE(start());
    EXPECT_EQ(TournamentManager::instance()->getPlayerWin(id), score)
        << "the ladder's win was lost with the game";
}

// Saved as the ladder pays it: a game killed before the next spin, with no chance to save, keeps it too.
TEST_F(RuvudAravTest, ALaddersWinStaysInTheTournamentsScoreWhenTheGameIsKilledBeforeTheNextSpin) {
    const int id = TournamentManager::instance()->getTournamentId("RuvudArav");
    ASSERT_NE(id, TournamentManager::kNoTournament);
    const std::int64_t score = tournamentScoreAfterALadder(id);
    ASSERT_GT(score, 0) << describe();
    const std::int64_t balance = coins();
    wait(1);
    kill();
    ASSERT_TRUE(start());
    EXPECT_EQ(coins(), balance);
    EXPECT_EQ(TournamentManager::instance()->getPlayerWin(id), score)
        << "the ladder's win was lost with the game";
}

TEST_F(RuvudAravTest, TheRoundResultOfItsOwnCountsUpAndCreditsTheWinOnce) {
    auto* result = RuvudAravFreeSpinOver::show(&screen(), 1000, 12);
    ASSERT_TRUE(result);
    EXPECT_EQ(textOf("lab_win_fs_times"), "12");
    const std::int64_t before = coins();
    wait(0.5f);
    EXPECT_TRUE(result->collectReady());
    EXPECT_LT(result->shown(), 1000);
    wait(0.8f);
    EXPECT_EQ(result->shown(), 1000) << "twenty steps of a twentieth";
    ASSERT_TRUE(tapLabel("COLLECT"));
    (void)tapLabel("COLLECT");
    wait(1);
    EXPECT_FALSE(find<RuvudAravFreeSpinOver>());
    EXPECT_EQ(coins(), before + 1000);
    EXPECT_EQ(savedCoins(), coins());
}

} // namespace
