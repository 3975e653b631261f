// The main road: a spin is paid for, runs, stops, pays and is saved.

#include "engine/core/Random.h"
#include "engine/scene/InputDispatcher.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusHandOff.h"
#include "machine/freespins/RewardSpins.h"
#include "machine/screen/ScreenControls.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/progress/ProgressBar.h"
#include "machine/setpieces/SetPieceState.h"
#include "machine/setpieces/symbols/RotaryPiece.h"
#include "machine/setpieces/wilds/HeldWildPiece.h"
#include "machine/wins/PayTableLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/BonusGameTable.h"
#include "state/SqliteDataCenter.h"
#include "state/TimedOffers.h"
#include "tables/PayoutTier.h"
#include "tests/support/MachineTest.h"
#include "tools/dev/screens/OtherFeatures.h"
#include "tools/driver/TempFolder.h"
#include "tools/standin/StandinServer.h"
#include "tournaments/TaskDateManager.h"
#include "tournaments/TournamentTipLeave.h"
#include "util/SceneManage.h"

#include <array>

using namespace machine;

namespace {

class SpinCycleTest : public MachineTest {
protected:
    void SetUp() override { ASSERT_TRUE(openMachine()); }

    std::string spinWord() const { return find<engine::Sprite>("spin_word")->pictureName(); }
};

TEST_F(SpinCycleTest, ASpinIsDebitedStopsPaysAndIsSaved) {
    const std::int64_t afterBet = coins() - totalBet();
    const std::int64_t win = smallWin();
    ASSERT_GT(win, 0);

    startSpin(smallWinGrid());
    EXPECT_EQ(coins(), afterBet);
    EXPECT_EQ(textOf("font_total_coin_value"), DataCenter::changeNumToString(afterBet));
    EXPECT_EQ(screen().getSpinStage(), SPIN_STAGE_RUNNING);
    EXPECT_FALSE(screen().ButtonIsCanClicked());

    ASSERT_TRUE(waitUntilIdle());
    for (int reel = 0; reel < 5; ++reel) {
        EXPECT_EQ(screen().getReelCopySymbol({1, reel})->symbolType(), "88834"[reel] - '0');
    }
    EXPECT_EQ(coins(), afterBet + win);
    EXPECT_EQ(textOf("font_last_win_value"), DataCenter::changeNumToString(win));
    EXPECT_TRUE(screen().ButtonIsCanClicked());
    wait(1.5f);
    EXPECT_EQ(textOf("font_total_coin_value"), DataCenter::changeNumToString(afterBet + win));
    EXPECT_EQ(gameState().getTestTotalWinCoin(), win);

    kill();
    ASSERT_TRUE(openMachine());
    EXPECT_EQ(coins(), afterBet + win);
    EXPECT_EQ(gameState().getTotalSpinNum(), 1);
    EXPECT_EQ(SqliteDataCenter::getInstance()->searchDataCount("select MaxWinNum from starLevelWinInfo"),
              win);
}

TEST_F(SpinCycleTest, CoinsThatArriveDuringASpinAreNotUndoneByItsSave) {
    startSpin(losingGrid());
    gameState().addTotalCoinNum(777);
    gameState().saveTotalCoinNumToXml();
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(savedCoins(), coins());
}

TEST_F(SpinCycleTest, LeavingTheGameKeepsTheBalanceThatItLeftWith) {
    startSpin(smallWinGrid());
    ASSERT_TRUE(waitUntilIdle());
    gameState().addTotalCoinNum(777); // held in memory until the game goes to the background
    const std::int64_t held = coins();
    quit();
    EXPECT_EQ(savedCoins(), held);
}

TEST_F(SpinCycleTest, AQuickStopEndsTheSpinEarlyAndIsNoSecondSpin) {
    const auto framesOfSpin = [this](bool stopsEarly) {
        startSpin(smallWinGrid());
        wait(0.25f);
        if (stopsEarly) {
            pressSpin();
        }
        int frames = 0;
        waitUntil([&] { return ++frames > 0 && screen().spinState().m_bDoneCallBackOver; });
        EXPECT_TRUE(waitUntilIdle());
        return frames;
    };
    const std::int64_t expected = coins() + 2 * (smallWin() - totalBet());
    const int fullSpin = framesOfSpin(false);
    EXPECT_LT(framesOfSpin(true), fullSpin);
    wait(3);
    EXPECT_EQ(gameState().getTotalSpinNum(), 2);
    EXPECT_EQ(coins(), expected);
    EXPECT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Normal);

    // A quick stop lets the tables pick the tier again, so a level that the player reaches while the reels
    // run moves it then; the stopped spin keeps the grid that it drew.
    gameState().setCurrLevelIdx(19, false);
    startSpin(losingGrid());
    EXPECT_EQ(settings().getInt(kCurrPayoutModeKey, PAYOUT_1P2), PAYOUT_1P2);
    gameState().setCurrLevelIdx(20, false);
    wait(0.25f);
    pressSpin();
    EXPECT_EQ(settings().getInt(kCurrPayoutModeKey, PAYOUT_1P2), PAYOUT_1P0);
    ASSERT_TRUE(waitUntilIdle());
    for (int reel = 0; reel < 5; ++reel) {
        EXPECT_EQ(screen().getReelCopySymbol({1, reel})->symbolType(), "01234"[reel] - '0') << reel;
    }
    EXPECT_EQ(gameState().getTotalSpinNum(), 3) << "the quick stop is no spin of its own";
}

// What a quick stop dresses the stopping reels with, and the made-up kinds and values of the symbols that
// scroll by, are look alone: the spins after it draw as they would have had the reels run out, so a tap
// changes when the reels stop and never what comes next. Each visit starts afresh, on a new profile at one
// moment and seed, so that the two differ in the taps alone; a coin of a link machine that scrolls by shows a
// made-up value, and a quick stop passes fewer of them.
TEST_F(SpinCycleTest, AQuickStopLeavesTheDrawsOfTheSpinsAfterItAsTheyWere) {
    constexpr int kSpins = 3;
    const std::int64_t startTime = options.startTime;
    const auto nextDrawAfterVisit = [&](const char* machine, bool stopsEarly) {
        const TempFolder profile;
        options.profile = profile.path();
        options.startTime = startTime;
        EXPECT_TRUE(openMachine(machine));
        // A bonus symbol that a machine draws beneath the rigged grid starts its own feature under the losing
        // one: on Rainbow Rush such a spin never came to rest. Both visits hold them off alike, so the taps
        // are still all that differs between them.
        moments::holdOffOtherFeatures(machine);
        wait(4); // for the introduction that a machine may show as it opens to close by itself
        for (int spin = 0; spin < kSpins; ++spin) {
            startSpin(losingGrid());
            wait(0.25f);
            if (stopsEarly) {
                pressSpin();
            }
            EXPECT_TRUE(waitUntilIdle());
        }
        const std::uint32_t next = engine::rng().peek(0);
        kill();
        return next;
    };
    for (const char* machine : {kPlainMachine, "ZUZURE", "Candy", "ViziRirid", "Ghost", "RorovadArurozav"}) {
        SCOPED_TRACE(machine);
        EXPECT_EQ(nextDrawAfterVisit(machine, true), nextDrawAfterVisit(machine, false));
    }
    options.profile.clear();
}

TEST_F(SpinCycleTest, AQuickStopInFreeSpinsIsNoFreeSpinForTheDailyTask) {
    TaskDateManager& tasks = *TaskDateManager::getInstance();
    const int task = TaskDateManager::getTaskIndex("task_free_spin");
    lineLogic().setCurrFreeSpinTimes(2);
    gameState().freeSpin.isInFreeSpin = true;
    playEffects({EFFECT_FREE_SPIN});
    ASSERT_TRUE(waitUntil([] { return screen().getSpinStage() == SPIN_STAGE_RUNNING; }));
    rig(losingGrid());
    ASSERT_TRUE(tasks.getTaskInfo(task).completed);

    // The day turns under the running reels: only the next free spin counts for the new one.
    skipTime(24 * 60 * 60);
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return screen().getSpinStage() == SPIN_STAGE_IDLE; }));
    tasks.getTaskID();
    EXPECT_EQ(tasks.getTaskInfo(task).count, 0);
}

TEST_F(SpinCycleTest, APaidSpinShowsThePiggyBankFillingUntilItIsFull) {
    constexpr int kFedTag = 138;
    constexpr int kFullTag = 137;
    const engine::Node& piggy = *screen().nodes().m_nodePiggyEffect;
    startSpin(losingGrid());
    EXPECT_TRUE(piggy.child(kFedTag));
    EXPECT_FALSE(piggy.child(kFullTag));
    ASSERT_TRUE(waitUntilIdle());

    settings().setString(TimedOffers::kPiggyCoinsKey, std::to_string(TimedOffers::getPiggyCapacity()));
    startSpin(losingGrid());
    EXPECT_TRUE(piggy.child(kFullTag));
    ASSERT_TRUE(waitUntilIdle());

    // Short of coins, nothing is fed.
    settings().setString(TimedOffers::kPiggyCoinsKey, "0");
    setCoins(totalBet() - 1);
    pressSpin();
    EXPECT_TRUE(piggy.child(kFullTag)) << "a refused spin showed the bank fed";
}

TEST_F(SpinCycleTest, AutoSpinRunsUntilTheCoinsAreShort) {
    setCoins(3 * totalBet());
    holdSpin();
    ASSERT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Auto);
    EXPECT_EQ(spinWord(), "Orchard_auto.png");
    for (int spin = 1; spin <= 3; ++spin) {
        ASSERT_TRUE(waitUntil([&] { return screen().visitStats().m_iSpinCountStat == spin; }));
        rig(losingGrid());
    }
    ASSERT_TRUE(waitUntil([] { return gameState().getCurrSpinMode() == SPIN_MODE::Normal; }));
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(spinWord(), "Orchard_spin.png");
    EXPECT_TRUE(screen().spinState().areGatesOpen());
    EXPECT_EQ(screen().getSpinStage(), SPIN_STAGE_IDLE);
}

TEST_F(SpinCycleTest, TheButtonCountsRewardSpinsDownAndOffersNoneThatWillNotCome) {
    const auto reelsTurn = [] { return screen().getSpinStage() != SPIN_STAGE_IDLE; };
    const auto counter = [this] { return find<engine::Label>("spin_counter"); };
    // As a feature grants them during auto spin, on a machine whose own screen does not count them.
    const auto grant = [](int spins) {
        gameState().respin.rewardSpinNum = spins;
        screen().rewardSpins().setRewardSpinInfo();
        screen().rewardSpins().keepTimerRunning();
    };
    const auto playRewardSpin = [&](bool renewed) {
        if (!waitUntil(reelsTurn)) {
            return false;
        }
        rig(losingGrid());
        if (renewed) {
            screen().rewardSpins().setRewardSpinInfo();
        }
        return waitUntil([&] { return !reelsTurn(); }) && waitUntilIdle();
    };

    holdSpin();
    rig(losingGrid());
    grant(3);
    ASSERT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Normal);
    EXPECT_EQ(spinWord(), "Orchard_spin_reward_words.png");
    EXPECT_EQ(counter()->text(), "3");
    ASSERT_TRUE(waitUntilIdle() && playRewardSpin(true));
    EXPECT_EQ(spinWord(), "Orchard_spin_reward_words.png");
    EXPECT_EQ(counter()->text(), "2");

    // The feature gives up with spins left: the button offers a paid spin again.
    ASSERT_TRUE(playRewardSpin(false));
    EXPECT_EQ(gameState().respin.rewardSpinNum, 1);
    EXPECT_FALSE(waitUntil(reelsTurn, 3));
    EXPECT_EQ(spinWord(), "Orchard_spin.png");
    EXPECT_FALSE(counter()->isVisible());
    // Nor does the spin left come back when a later auto spin ends.
    holdSpin();
    rig(losingGrid());
    ASSERT_TRUE(waitUntil(reelsTurn));
    endAutoSpin();
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(spinWord(), "Orchard_spin.png");
    EXPECT_FALSE(counter()->isVisible());

    // A grant outside auto spin shows at once, and the last spin gives the paid spin back.
    grant(2);
    EXPECT_EQ(spinWord(), "Orchard_spin_reward_words.png");
    EXPECT_EQ(counter()->text(), "2");
    ASSERT_TRUE(playRewardSpin(true));
    EXPECT_EQ(spinWord(), "Orchard_spin_reward_words.png");
    EXPECT_EQ(counter()->text(), "1");
    ASSERT_TRUE(playRewardSpin(true));
    EXPECT_EQ(gameState().respin.rewardSpinNum, 0);
    EXPECT_FALSE(waitUntil(reelsTurn, 3));
    EXPECT_EQ(spinWord(), "Orchard_spin.png");
    EXPECT_FALSE(counter()->isVisible());
}

// With no reward spin left the button offers the paid spin again, and in free spins their count; Thunder
// Coins alone goes on counting its respins there, down to none.
TEST_F(SpinCycleTest, TheLastRespinReadsAsItsMachineCountsIt) {
    struct Case {
        const char* key;
        bool inFreeSpins;
        const char* word;
        const char* count; ///< null: the counter is hidden
    };
    constexpr Case kCases[] = {
        {"ZiDozez", false, "Orchard_spin.png", nullptr},
        {"ZiDozez", true, "Orchard_spin_free_words.png", "4"},
        {"ViziRirid", false, "Orchard_spin.png", nullptr},
        {"ViziRirid", true, "Orchard_spin_reward_words.png", "0"},
    };
    for (const Case& machine : kCases) {
        SCOPED_TRACE(std::string(machine.key) + (machine.inFreeSpins ? " in free spins" : ""));
        ASSERT_TRUE(openMachine(machine.key));
        gameState().freeSpin.isInFreeSpin = machine.inFreeSpins;
        lineLogic().setFreeSpinCount(machine.inFreeSpins ? 4 : 0);
        gameState().respin.rewardSpinNum = 0;
        engine::post(ScreenMessage::kShowRewardSpins);
        const auto* counter = find<engine::Label>("spin_counter");
        EXPECT_EQ(spinWord(), machine.word);
        EXPECT_EQ(counter->isVisible(), machine.count != nullptr);
        if (machine.count) {
            EXPECT_EQ(counter->text(), machine.count);
        }
        gameState().freeSpin.isInFreeSpin = false;
        lineLogic().setFreeSpinCount(0);
    }
}

TEST_F(SpinCycleTest, ATapAnywhereEndsAutoSpinAndASlideNeverStartsIt) {
    const engine::Vec2 button = find("spin_button")->worldPosition();
    drag(button, button + engine::Vec2{0, 400}, 1.5f);
    EXPECT_EQ(gameState().getTotalSpinNum(), 0);

    holdSpin();
    rig(losingGrid());
    tap(engine::screenCenter());
    wait(8);
    EXPECT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Normal);
    EXPECT_EQ(gameState().getTotalSpinNum(), 1);
}

TEST_F(SpinCycleTest, TapsAtAPlayersPaceAreHeardInEveryPhaseThatHearsThem) {
    const auto spins = [] { return gameState().getTotalSpinNum(); };
    // One tap every 4.5 s: each finds the machine at rest, wins or not, and spins.
    const std::array grids = {losingGrid(), smallWinGrid(), losingGrid(), losingGrid(), smallWinGrid()};
    for (int tap = 1; tap <= std::ssize(grids); ++tap) {
        startSpin(grids[tap - 1]);
        wait(4.5f);
        ASSERT_EQ(spins(), tap) << "tap " << tap;
    }
    // In auto spin a tap between two spins, when no shield is up, ends auto spin, and the spin that the
    // pause had booked does not start. A tap while the reels turn ends it with the spin that runs.
    holdSpin();
    rig(losingGrid());
    ASSERT_TRUE(waitUntil([] {
        return screen().spinState().areGatesClosed() && screen().getSpinStage() == SPIN_STAGE_IDLE &&
               screen().ButtonIsCanClicked();
    }));
    int before = spins();
    pressSpin();
    EXPECT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Normal);
    wait(4);
    EXPECT_EQ(spins(), before) << "auto spin ended in the pause";

    holdSpin();
    rig(losingGrid());
    before = spins();
    ASSERT_EQ(screen().getSpinStage(), SPIN_STAGE_RUNNING);
    pressSpin();
    EXPECT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Normal);
    ASSERT_TRUE(waitUntilIdle());
    wait(4);
    EXPECT_EQ(spins(), before) << "auto spin ended with the spin that ran";
}

// A player who taps at the pace of the machine goes down on the button just before the reels come to rest,
// and lifts the finger when the machine could spin again: that is a tap, and it spins.
TEST_F(SpinCycleTest, ATapThatBeginsAsTheReelsComeToRestSpinsWhenItsFingerLifts) {
    // Both spins run alike: no scatters or bonus symbols drawn beneath a rigged grid lengthen one's reels.
    drawNoScatters();
    drawNoBonus();
    int framesOfSpin = 0;
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntil([&] { return ++framesOfSpin > 0 && screen().ButtonIsCanClicked(); }));

    startSpin(losingGrid());
    step(framesOfSpin - 3);
    ASSERT_EQ(screen().getSpinStage(), SPIN_STAGE_RUNNING);
    const engine::Vec2 button = find("spin_button")->worldPosition();
    engine::InputDispatcher::get().touchBegan(button);
    ASSERT_TRUE(waitUntil([] { return screen().ButtonIsCanClicked(); }, 0.2f));
    engine::InputDispatcher::get().touchEnded(button);
    step();
    EXPECT_EQ(gameState().getTotalSpinNum(), 3);
    EXPECT_NE(screen().getSpinStage(), SPIN_STAGE_IDLE);
    rig(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
}

TEST_F(SpinCycleTest, ABarButtonBetweenTwoAutoSpinsEndsAutoSpinBeforeItsPopupOpens) {
    const auto spins = [] { return gameState().getTotalSpinNum(); };
    holdSpin();
    rig(losingGrid());
    // The pause after a spin, once the auto-spin tick has booked the next one: no shield, so the bar hears.
    ASSERT_TRUE(waitUntil([] {
        return screen().spinState().areGatesClosed() && screen().getSpinStage() == SPIN_STAGE_IDLE &&
               screen().ButtonIsCanClicked();
    }));
    const int before = spins();
    const std::int64_t balance = coins();
    // The tick booked the start-of-spin clean-ups with the spin; they clear what the last spin left.
    const auto cleanUpIsBooked = [] {
        return screen().isScheduled(&screen().part<RotaryPiece>(), &RotaryPiece::removeAllRotary);
    };
    ASSERT_TRUE(cleanUpIsBooked());
    screen().part<ScreenControls>().onButtonClicked(BarButton::PayTable);
    ASSERT_TRUE(waitFor<PayTableLayer>(1));
    EXPECT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Normal);
    EXPECT_FALSE(cleanUpIsBooked()) << "the clean-ups of a spin taken back";
    wait(4);
    EXPECT_EQ(spins(), before) << "a spin started under the popup";
    EXPECT_EQ(coins(), balance);
    EXPECT_EQ(screen().getSpinStage(), SPIN_STAGE_IDLE);
    EXPECT_TRUE(screen().spinState().areGatesOpen()) << "the machine is left ready for the next press";
}

TEST_F(SpinCycleTest, EffectsThatNobodyHandlesDoNotStopTheQueue) {
    BonusGameTable::shared()->add(kPlainMachine, {});
    playEffects({EFFECT_IDLE, EFFECT_SILENT_23, EFFECT_THEME_87, CHANGET_FS_TO_WILD, EFFECT_BONUS,
                 EFFECT_SNAKE_LADDER_DICE});
    EXPECT_TRUE(waitUntilIdle());
    EXPECT_EQ(reelConfig().getCurrGoScreen(), TAG_SCREEN_TYPE::Machine);
}

TEST_F(SpinCycleTest, SpinsLeftOutlastABonusGameButNotTheVisit) {
    BonusGameTable::shared()->add(kPlainMachine, [] { return engine::create<engine::Scene>(); });
    lineLogic().setFreeSpinCount(5);
    gameState().respin.rewardSpinNum = 2;
    screen().bonus().enterBonusGame();
    ASSERT_TRUE(waitUntil([] { return !GameMainLayer::Instance(); }));
    gameState().bonus.bonusGameWin = 4000;
    engine::director().popScene();
    ASSERT_TRUE(waitUntilIdle());

    EXPECT_EQ(lineLogic().getFreeSpinCount(), 5);
    EXPECT_EQ(gameState().respin.rewardSpinNum, 2);
    EXPECT_EQ(screen().visitStats().m_lServerWinTotalA, 4000);
    EXPECT_EQ(findAll<ProgressBar>().size(), 1u) << "the return built the level bar again";

    screen().clickBackHomeButton();
    wait(1);
    EXPECT_EQ(lineLogic().getFreeSpinCount(), 0);
    EXPECT_EQ(gameState().respin.rewardSpinNum, 0);
}

TEST_F(SpinCycleTest, TheMachineKeepsItsPicturesWhileItFadesOutOnTheWayHome) {
    // The screen goes on for the fade: a spin that runs then still draws its symbols.
    startSpin(smallWinGrid());
    ASSERT_EQ(screen().getSpinStage(), SPIN_STAGE_RUNNING);
    screen().clickBackHomeButton();
    ASSERT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::Lobby; }));
}

TEST_F(SpinCycleTest, AStepTheMachineHadWaitingDoesNotRunOnceItIsLeft) {
    // The held wilds are laid a frame after they light up: left in between, the step would look for its
    // pictures under no machine's name while the screen fades out.
    kill();
    ASSERT_TRUE(openMachine("RidUzur"));
    screen().part<SetPieceState>().m_vecSpecialWildPos = {{0, 0}, {1, 2}};
    screen().part<HeldWildPiece>().playSpecialWildSymbolAnima();
    screen().clickBackHomeButton();
    // A layout looked up under an empty name is a content fault, which fails the test.
    ASSERT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::Lobby; }));
}

TEST_F(SpinCycleTest, GoingHomeSavesAndReportsTheVisitAndEndsAutoSpin) {
    const std::int64_t bet = totalBet();
    const std::int64_t win = smallWin();
    holdSpin();
    rig(smallWinGrid());
    ASSERT_TRUE(waitUntilIdle());
    ASSERT_TRUE(tapMember("home"));
    // The spin may have won a prize place in the machine's tournament, which asks before letting it go.
    if (waitFor<TournamentTipLeave>(1)) {
        ASSERT_TRUE(tapLabel("LEAVE"));
    }
    ASSERT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::Lobby; }));

    EXPECT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Normal);
    EXPECT_EQ(savedCoins(), coins());
    const std::vector<engine::Json> reports = server().reports("spininfo");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["spins"].toInt(), 1);
    EXPECT_EQ(reports[0]["bets"].toString(), std::to_string(bet));
    EXPECT_EQ(reports[0]["wins"].toString(), std::to_string(win));
    EXPECT_NEAR(reports[0]["odds"].toDouble(), static_cast<double>(win) / static_cast<double>(bet), 0.01);
}

TEST_F(SpinCycleTest, LeavingOffersTheQuestionnaireWhenItIsDueAndTheLobbyAdOtherwise) {
    // At level 20 the first questionnaire (from level 18) is due, and the second (from level 28) is not.
    for (const auto& [index, questionnaire] : {std::pair{1, false}, {0, true}}) {
        ASSERT_TRUE(openMachine());
        gameState().setCurrLevelIdx(20, false);
        settings().setInt("show_qusetionnaire_idx", index);
        gameState().popups.questionnairePending = false;
        const int ads = platform.count("announceInterstitial");

        screen().clickBackHomeButton();
        EXPECT_EQ(gameState().popups.questionnairePending, questionnaire) << index;
        EXPECT_EQ(platform.count("announceInterstitial"), ads + (questionnaire ? 0 : 1)) << index;
        EXPECT_EQ(SceneManage::GetGoSceneId(), eSceneId::Lobby);
        ASSERT_TRUE(waitUntil([] { return SceneManage::GetSceneIdCurr() == eSceneId::Lobby; }));
    }
}

} // namespace
