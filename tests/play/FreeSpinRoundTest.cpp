/*
 * Plays free-spin rounds through the machine's screen, from the award to the result and its
 * payment, and checks where the money stands at each stage. While a round runs, its win gathers in
 * lastWin() and unpaidWin() and the balance stays still; collecting moves it over once. Most tests
 * reach the result by playRound(), then collect, buy a repeat or answer for a video. Grids are
 * rigged only once the reels turn, and balances are read after the machine is open and after a
 * purchase, since both can add coins.
 */
#include "machine/freespins/BonusGameOver.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "machine/freespins/results/FreespinOver.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/events/EventHooks.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "state/BonusGameTable.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/support/RoundPopups.h"
#include "tools/dev/screens/SamplePickGame.h"
#include "util/JniGameForAndroidNS.h"

using namespace machine;

namespace {

class FreeSpinRoundTest : public FeatureTest {
public:
    /// With the day's free-spin task done and paid, so that only the round moves the balance.
    [[nodiscard]] bool openMachine(const std::string& levelKey = kPlainMachine) {
        if (!FeatureTest::openMachine(levelKey)) {
            return false;
        }
        // The finished task pays its reward after the tip is offered, and the wait lets that
        // payment land. A balance read before this point would count the reward as part of the
        // round.
        EventHooks::countDailyTask("task_free_spin");
        screen().events().offerTaskTip();
        wait(3);
        return true;
    }

    /// Plays a round of these spins up to its result.
    bool playRound(std::initializer_list<Grid> spins) {
        // One spin is awarded for each grid, so the result follows the last of them. A grid that
        // wins more spins would leave the round running and the wait for the result would fail.
        awardFreeSpins(static_cast<int>(spins.size()));
        return playSpins(spins) && waitForPopup<RewardFreespinOver>();
    }
};

TEST_F(FreeSpinRoundTest, ScattersStartARoundThatCostsNothingAndIsPaidOnCollecting) {
    ASSERT_TRUE(openMachine());
    startSpin(scatterGrid());
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    const int spins = lineLogic().getFreeSpinCount();
    ASSERT_GT(spins, 1);
    EXPECT_EQ(find<engine::Sprite>("freenum")->pictureName(), fmt::format("Orchard_free_{}.png", spins));
    // Read after the scatter spin has taken its bet, so any later change before collecting would
    // be a charge or an early payment by the free spins.
    const std::int64_t before = coins();
    const auto spinsBefore = gameState().getTotalSpinNum();

    ASSERT_TRUE(playNextSpin(smallWinGrid()));
    const std::int64_t each = lastWin();
    ASSERT_GT(each, 0);
    // The first two spins win and the rest lose. With 8 spins the loop plays 7 more, of which only
    // spin 1 pays, so the round is worth 2 * each.
    for (int spin = 1; spin < spins; ++spin) {
        ASSERT_TRUE(playNextSpin(spin == 1 ? smallWinGrid() : losingGrid())) << spin << describe();
    }
    ASSERT_TRUE(waitForPopup<RewardFreespinOver>());
    EXPECT_EQ(gameState().getTotalSpinNum() - spinsBefore, spins);
    EXPECT_EQ(textOf("lab_coin"), DataCenter::changeNumToString(2 * each));
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(unpaidWin(), 2 * each);

    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), before + 2 * each);
    EXPECT_EQ(savedCoins(), coins()) << "the win must be stored before its spare copy goes";
    EXPECT_EQ(unpaidWin(), 0);
    // Long enough for a spin that was still scheduled to start, which would show that the round
    // had not really ended.
    wait(5);
    EXPECT_FALSE(reelsTurn());
    EXPECT_TRUE(screen().ButtonIsCanClicked());
}

TEST_F(FreeSpinRoundTest, TheWinningSpinsOwnPayIsNoPartOfTheRound) {
    ASSERT_TRUE(openMachine());
    // The top row pays a line while the middle row brings the scatters, so the spin that wins the
    // round has a win of its own. The losing free spin must then show 0, not that earlier win.
    startSpin({"88834", "SSS34", "01234"});
    ASSERT_TRUE(waitFor<FreeSpinLayer>());
    ASSERT_GT(lastWin(), 0);
    ASSERT_TRUE(playNextSpin(losingGrid()));
    EXPECT_EQ(lastWin(), 0);
}

TEST_F(FreeSpinRoundTest, AWheelThatRaisesTheWinningSpinsBigWinPaysItsExtraOnce) {
    ASSERT_TRUE(openMachine());
    const std::int64_t before = coins();
    // The statistics run on from earlier play, so only their growth is compared.
    const std::int64_t bookedBefore = screen().visitStats().m_lServerWinTotalA;
    startSpin({"00000", "SSS00", "00000"});
    ASSERT_TRUE(waitForPopup<BigAndMegaLayer>()) << describe();
    ASSERT_TRUE(isFreeSpinning()) << "the round is entered before the win is shown";
    const std::int64_t won = lastWin();
    tap(engine::screenCenter() + engine::Vec2{0, 200});
    ASSERT_TRUE(multiplyTheWin());
    ASSERT_TRUE(tapLabel("COLLECT"));
    // The wheel raises the win to two and a half times. Multiplying before dividing keeps the
    // half: 200 becomes 500, whereas 5 / 2 taken first would give 400.
    const std::int64_t multiplied = won * 5 / 2;
    EXPECT_EQ(coins(), before - totalBet() + multiplied);
    EXPECT_EQ(screen().visitStats().m_lServerWinTotalA - bookedBefore, multiplied)
        << "the extra is a win too";

    ASSERT_TRUE(playNextSpin(losingGrid()));
    EXPECT_EQ(lastWin(), 0) << "the extra is paid, and no part of the round";
}

TEST_F(FreeSpinRoundTest, ScattersOnTheLastSpinKeepTheRoundGoing) {
    ASSERT_TRUE(openMachine());
    awardFreeSpins(1);
    ASSERT_TRUE(playNextSpin(scatterGrid()));
    ASSERT_TRUE(waitFor<FreeSpinLayer>());
    // If the scatters bring 8 spins, the round lasts nine in all, yet roundCount stays 1. The
    // result may appear only after the last of them, which the check before each spin proves.
    const int more = lineLogic().getFreeSpinCount();
    for (int spin = 0; spin < more; ++spin) {
        ASSERT_FALSE(find<RewardFreespinOver>());
        ASSERT_TRUE(playNextSpin(losingGrid()));
    }
    EXPECT_TRUE(waitFor<RewardFreespinOver>(2));
    EXPECT_EQ(gameState().freeSpin.roundCount, 1) << "a repeat has the spins that the round began with";
}

TEST_F(FreeSpinRoundTest, ItEndsAutoSpinAndAPressSkipsThePause) {
    ASSERT_TRUE(openMachine());
    // Starts auto spin, so that the end of the round can be seen to have switched it off.
    holdSpin();
    ASSERT_TRUE(playNextSpin(scatterGrid()));
    // The press must come while the next free spin is already armed and waiting; pressed earlier,
    // it would not test whether the waiting start is cancelled.
    ASSERT_TRUE(waitUntil([] { return screen().spinState().m_bIsFreeSpinGeneratorBegan; }));
    const int left = lineLogic().getFreeSpinCount();
    pressSpin();
    EXPECT_TRUE(reelsTurn());
    rig(losingGrid());
    // Outlasts the pause, so that an armed start left over would have fired and taken a second
    // spin from the count.
    wait(2.6f);
    EXPECT_EQ(lineLogic().getFreeSpinCount(), left - 1) << "the armed spin must not start a second time";

    // Cuts the round short: the next spin becomes its last, whatever number the scatters gave.
    lineLogic().setFreeSpinCount(1);
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }) && playNextSpin(losingGrid()));
    ASSERT_TRUE(waitForPopup<RewardFreespinOver>() && collect());
    EXPECT_FALSE(waitUntil(reelsTurn, 5));
}

TEST_F(FreeSpinRoundTest, ABoughtRepeatPaysTheBetterOfTheTwoRounds) {
    ASSERT_TRUE(openMachine());
    ASSERT_TRUE(playRound({smallWinGrid(), losingGrid()}));
    const std::int64_t each = lastWin();
    std::int64_t balance = coins();
    // The purchase brings coins of its own, so the balance is read again below before the repeat
    // is judged. The repeat time is an hour in seconds, with 5 allowed for the time that passes
    // meanwhile.
    ASSERT_TRUE(buyRepeatTime()) << describe();
    EXPECT_GT(coins(), balance);
    EXPECT_NEAR(static_cast<double>(DataCenter::getRepeatTime()), 3600, 5);
    EXPECT_TRUE(shows("RESPIN ("));
    balance = coins();

    // Plays one repeat from the result card and closes the comparison. The balance is captured by
    // reference, so the second call sees the value updated after the first. Until the card is
    // closed nothing may be paid.
    const auto repeat = [&](std::initializer_list<Grid> spins) {
        ASSERT_TRUE(tapMember("remenu"));
        ASSERT_TRUE(playSpins(spins)) << describe();
        ASSERT_TRUE(waitFor<FreespinOver>());
        EXPECT_EQ(coins(), balance);
        ASSERT_TRUE(waitUntil([&] { return tapMember("remenu"); }));
        ASSERT_TRUE(waitUntilIdle());
    };
    repeat({smallWinGrid(), smallWinGrid()});
    // The first round won `each` and the repeat twice that, so 2 * each is paid and not the sum of
    // 3 * each. The += also moves the expected balance on for the second repeat.
    EXPECT_EQ(coins(), balance += 2 * each);
    EXPECT_EQ(unpaidWin(), 0);

    // Within the hour the next round is repeated for nothing; this time the first try stands.
    gameState().cleanLastWin();
    // Here the first try wins `each` and the repeat nothing, so the first one is paid.
    ASSERT_TRUE(playRound({smallWinGrid()}));
    repeat({losingGrid()});
    EXPECT_EQ(coins(), balance + each);
    EXPECT_EQ(savedCoins(), coins());
    EXPECT_FALSE(waitUntil(reelsTurn, 5));
}

TEST_F(FreeSpinRoundTest, ARepeatPlaysTheRoundsSpinsOnAMachineThatPricesItsStopAgain) {
    // Crystal Fox prices the stopped grid again, which gives the three scatters of the repeat's redrawn grid
    // their own five spins: the repeat still plays the eight that its round began with.
    constexpr int kRoundSpins = 8;
    ASSERT_TRUE(openMachine("RarovivIra"));
    ASSERT_TRUE(playRound({losingGrid()}));
    // Only one spin was played, but the repeat takes its length from this field, so it must last
    // eight spins.
    gameState().freeSpin.roundCount = kRoundSpins;
    // The repeat's own three scatters are placed, not drawn; scatters drawn beneath a rigged spin would win
    // spins that the losing grid over them does not show, and keep the round going past its last spin.
    drawNoScatters();
    ASSERT_TRUE(buyRepeatTime()) << describe();
    ASSERT_TRUE(tapMember("remenu"));
    for (int spin = 0; spin < kRoundSpins; ++spin) {
        // Checked before each spin, so a repeat that took the five spins of its scatters would be
        // caught after the fifth.
        ASSERT_FALSE(find<FreespinOver>()) << "after " << spin << " spins";
        ASSERT_TRUE(waitPastBigWins(reelsTurn)) << "spin " << spin << ": " << describe();
        rig(losingGrid());
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    }
    EXPECT_TRUE(waitPastBigWins([this] { return find<FreespinOver>() != nullptr; }));
}

TEST_F(FreeSpinRoundTest, AFailedPurchaseOrCollectingAfterOneStartsNoRepeat) {
    ASSERT_TRUE(openMachine());
    ASSERT_TRUE(playRound({smallWinGrid()}));
    const std::int64_t before = coins();
    // The argument makes the purchase fail. The balance and the repeat flag must both stay as they
    // were.
    ASSERT_TRUE(buyRepeatTime(false));
    EXPECT_EQ(coins(), before);
    EXPECT_FALSE(DataCenter::getIsBuyRepeat());

    ASSERT_TRUE(buyRepeatTime());
    // Computed after the purchase, whose own coins are in the balance by now. Only the round's win
    // is still to come.
    const std::int64_t expected = coins() + lastWin();
    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), expected);
    EXPECT_FALSE(waitUntil(reelsTurn, 5));
    // Collecting leaves the bought time unused, so it still stands for a later round.
    EXPECT_TRUE(DataCenter::getIsBuyRepeat());
}

// The result of a bought repeat sets the two rounds side by side; the win box under it says what the repeat
// won, its last spin included, as the RESPIN card does, where it said the repeat's win before its last spin.
TEST_F(FreeSpinRoundTest, TheWinBoxSaysWhatTheRepeatWonWhenTheTwoRoundsAreCompared) {
    ASSERT_TRUE(openMachine());
    ASSERT_TRUE(playRound({smallWinGrid(), losingGrid()}));
    ASSERT_TRUE(buyRepeatTime()) << describe();
    ASSERT_TRUE(tapMember("remenu"));
    // The repeat wins on its last spin only, so a box that was last set before that spin would
    // show no win.
    ASSERT_TRUE(playSpins({losingGrid(), smallWinGrid()})) << describe();
    ASSERT_TRUE(waitFor<FreespinOver>());
    const std::int64_t repeatWon = gameState().getFreeSpinWinCoinSecond();
    ASSERT_GT(repeatWon, 0);
    EXPECT_EQ(screen().nodes().m_labelLastWin->text(), DataCenter::changeNumToString(repeatWon));
}

TEST_F(FreeSpinRoundTest, AVideoDoublesTheWinOnceAndTakesTheRepeatAway) {
    ASSERT_TRUE(openMachine());
    ASSERT_TRUE(playRound({smallWinGrid()}));
    // Must be read before the answers, because a video doubles lastWin() itself.
    const std::int64_t expected = coins() + 2 * lastWin();
    // The flag is raised before both answers, so the second is not turned away merely for want of
    // it. A win of 500 must end as 1,000, not 2,000.
    for (int answer = 0; answer < 2; ++answer) {
        gameState().ads.videoForRewardFreeSpin = true;
        engine::post(JniGameForAndroidNS::kMsgVideoReward, 1);
    }
    EXPECT_FALSE(find("remenu")->isShown());
    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), expected);
}

// A film skipped before its end answers with nothing: the win stays single and is paid once, and the repeat
// goes as after any video, so that no second answer can double it later.
TEST_F(FreeSpinRoundTest, ASkippedVideoLeavesTheWinSingleAndTakesTheRepeatAway) {
    ASSERT_TRUE(openMachine());
    ASSERT_TRUE(playRound({smallWinGrid()}));
    const std::int64_t won = lastWin();
    ASSERT_GT(won, 0);
    const std::int64_t expected = coins() + won;
    // The message is posted without the 1 that the full answer carries, which stands for a film
    // that was not watched to its end.
    gameState().ads.videoForRewardFreeSpin = true;
    engine::post(JniGameForAndroidNS::kMsgVideoReward);
    EXPECT_EQ(textOf("lab_coin"), DataCenter::changeNumToString(won));
    EXPECT_FALSE(find("remenu")->isShown());
    // Unlike the test above, the flag is not raised again, so the skip must have used up the one
    // chance to double.
    engine::post(JniGameForAndroidNS::kMsgVideoReward, 1);
    EXPECT_EQ(textOf("lab_coin"), DataCenter::changeNumToString(won)) << "a late answer after a skip";
    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), expected);
    EXPECT_EQ(savedCoins(), coins());
}

TEST_F(FreeSpinRoundTest, TheWinBoxSaysWhatTheResultSaysFromItsFirstFrameAndAfterAVideo) {
    ASSERT_TRUE(openMachine());
    const auto winBox = [] { return screen().nodes().m_labelLastWin->text(); };
    // The last spin's win is the one that the box has not yet been told of when the result arrives.
    ASSERT_TRUE(playRound({smallWinGrid(), losingGrid(), smallWinGrid()}));
    ASSERT_GT(lastWin(), 0);
    EXPECT_EQ(textOf("lab_coin"), DataCenter::changeNumToString(lastWin()));
    EXPECT_EQ(winBox(), textOf("lab_coin"));
    // The doubled win has to reach the card, the box and lastWin() together; the two checks below
    // compare all three.
    gameState().ads.videoForRewardFreeSpin = true;
    engine::post(JniGameForAndroidNS::kMsgVideoReward, 1);
    EXPECT_EQ(winBox(), textOf("lab_coin"));
    EXPECT_EQ(winBox(), DataCenter::changeNumToString(lastWin()));
}

TEST_F(FreeSpinRoundTest, ACascadingMachinePlaysAndRepeatsItsRound) {
    ASSERT_TRUE(openMachine("Candy"));
    // Sets the bought hour directly, since this test is about the cascades and not the purchase.
    DataCenter::setIsBuyRepeat(true);
    DataCenter::setRepeatTime(3600);
    const auto playUntil = [&](const std::function<bool()>& over) { return collectUntil(*this, over, 400); };
    // A cascade's award is known only after its win has been paid.
    gameState().addLastWin(777);
    // Awards two spins by hand and plays the effect that enters the round. The 777 before it was
    // already paid and must not be carried into the round's win.
    lineLogic().setCurrFreeSpinTimes(2);
    playEffects({EFFECT_FREE_SPIN});
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    constexpr std::int64_t kUnpaidRestOfCascade = 55;
    // Added after the round is entered, so unlike the 777 it must be kept: the final win is what
    // the visit's statistics booked plus 55.
    gameState().addLastWin(kUnpaidRestOfCascade);
    ASSERT_TRUE(playUntil([&] { return !isFreeSpinning() && gameState().freeSpin.roundEnded; }))
        << describe();
    EXPECT_EQ(lastWin(), screen().visitStats().m_lServerWinTotalA + kUnpaidRestOfCascade);
    ASSERT_TRUE(waitForPopup<RewardFreespinOver>() && tapMember("remenu"));
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    // The repeat starts again with the two spins of the award, although the first round has used
    // them up.
    EXPECT_EQ(lineLogic().getFreeSpinCount(), 2);
    EXPECT_TRUE(playUntil([&] { return find<FreespinOver>() != nullptr; })) << describe();
}

TEST_F(FreeSpinRoundTest, ABonusGameInsideTheRoundJoinsItsWinAndLeavesItsSpins) {
    ASSERT_TRUE(openMachine());
    // Gives the plain machine a bonus game, which its three bonus symbols open inside the round.
    BonusGameTable::shared()->add(kPlainMachine, SamplePickGame::createScene);
    awardFreeSpins(3);
    ASSERT_TRUE(playNextSpin(smallWinGrid()));
    const std::int64_t lineWin = lastWin();
    const std::int64_t before = coins();
    ASSERT_TRUE(waitUntil(reelsTurn));
    rig({"01234", "BBB34", "01234"});
    ASSERT_TRUE(waitForPopup<SamplePickGame>()) << describe();

    // Picks only the items scored 5 or more. They are worth 5, 6 and 7, which makes 18 * 100 =
    // 1,800 for the bonus.
    for (BonusReward* item : findAll<BonusReward>()) {
        if (item->getScore() >= 5) {
            tap(item->worldPosition());
        }
    }
    constexpr std::int64_t kBonusWin = (5 + 6 + 7) * 100;
    ASSERT_TRUE(waitFor<BonusGameOver>());
    // Outside a round a bonus game pays by itself. Here its win only joins the unpaid one, or
    // collecting would pay it a second time.
    EXPECT_EQ(savedCoins(), before) << "the round's result pays the bonus";
    EXPECT_EQ(unpaidWin(), lineWin + kBonusWin);
    ASSERT_TRUE(waitUntil([&] { return tapLabel("COLLECT"); }));

    ASSERT_TRUE(waitFor<GameMainLayer>());
    // Three spins were awarded and two played, so one is left: the change of scene neither loses a
    // spin nor uses one.
    EXPECT_EQ(lineLogic().getFreeSpinCount(), 1);
    ASSERT_TRUE(playNextSpin(losingGrid()) && waitForPopup<RewardFreespinOver>());
    EXPECT_EQ(textOf("lab_coin"), DataCenter::changeNumToString(lineWin + kBonusWin));
    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), before + lineWin + kBonusWin);
}

TEST_F(FreeSpinRoundTest, TheReelsAreDressedAndTheStageLitForTheRoundOnly) {
    // The last reel stands for all of them. A default colour means that the picture is shown
    // without a tint.
    const auto look = [] {
        return std::pair(screen().reelUnit(4)->pictureName(), screen().reelUnit(4)->color());
    };
    // The stage's light and glow, each shown and how opaque.
    const auto stage = [this] {
        std::vector<std::pair<bool, int>> shown;
        for (const char* name : {"freespin_light", "freespin_glow"}) {
            const engine::Node* node = find(name);
            // A missing node gives -1 as its opacity, so it cannot pass for one that is there but
            // hidden, which gives 255.
            shown.emplace_back(node && node->isVisible(), node ? node->opacity() : -1);
        }
        return shown;
    };
    using Shown = std::vector<std::pair<bool, int>>;
    ASSERT_TRUE(openMachine("Zeus"));
    EXPECT_EQ(stage(), (Shown{{false, 255}, {false, 255}}));
    awardFreeSpins(2);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    EXPECT_EQ(look(), std::pair(std::string("freespin_reel_Zeus.jpg"), engine::Color{}));
    // Lets the light fade in fully before it is measured.
    wait(1);
    EXPECT_EQ(stage()[0], std::pair(true, 255));
    EXPECT_TRUE(stage()[1].first);
    wait(1); // The glow breathes.
    EXPECT_TRUE(stage()[1].first);
    EXPECT_LT(stage()[1].second, 255);
    ASSERT_TRUE(playSpins({losingGrid(), losingGrid()}) && waitFor<RewardFreespinOver>());
    EXPECT_EQ(look(), std::pair(std::string("reel_Zeus.jpg"), engine::Color{}));
    // The stage goes dark gradually, while the reel pictures are already back when the result
    // appears.
    wait(1);
    EXPECT_FALSE(stage()[0].first);
    EXPECT_FALSE(stage()[1].first);
}

TEST_F(FreeSpinRoundTest, EachReelKeepsItsOwnHeightInTheRoundsPictures) {
    // Comet Chasers' reels stand three, four and five cells tall, and one picture dresses them all.
    const auto sizes = [] {
        std::vector<engine::Size> all;
        // Ends at the first reel that does not exist, for which reelUnit() gives null, so no reel
        // count is needed.
        for (int reel = 0; const engine::Sprite* unit = screen().reelUnit(reel); ++reel) {
            all.push_back(unit->size());
        }
        return all;
    };
    // Five equal rows, enough to cover the tallest reel. The parentheses matter: they ask for five
    // copies of the string.
    const Grid losing(5, "01234");
    ASSERT_TRUE(openMachine("Zerod"));
    const std::vector<engine::Size> laidOut = sizes();
    ASSERT_EQ(laidOut.size(), 5U);
    // Guards the test itself: if the reels were all equally tall, the comparisons below could not
    // notice one height given to every reel.
    ASSERT_LT(laidOut[0].height, laidOut[2].height);
    awardFreeSpins(2);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    EXPECT_EQ(screen().reelUnit(0)->pictureName(), "freespin_reel_Zerod.jpg");
    EXPECT_EQ(sizes(), laidOut);
    ASSERT_TRUE(playSpins({losing, losing}) && waitFor<RewardFreespinOver>());
    EXPECT_EQ(screen().reelUnit(0)->pictureName(), "reel_Zerod.jpg");
    EXPECT_EQ(sizes(), laidOut);
}

} // namespace

TEST_F(FreeSpinRoundTest, ARoundWhoseLastSpinLostItsEndStillEnds) {
    ASSERT_TRUE(openMachine());
    // Spins won again on the drawn grid beneath the rig would have the rig end the round by itself.
    drawNoScatters();
    awardFreeSpins(1);
    ASSERT_TRUE(waitUntil(reelsTurn));
    rig(smallWinGrid());
    // As a rule of the machine that takes away, after the spin has started, the award that had kept the round
    // from ending on it.
    ASSERT_TRUE(lineLogic().checkFreeSpinOverEffect());
    lineLogic().removeAnimationOrEffectTypeToSymbolEffectType(EFFECT_FREE_SPIN_OVER);
    ASSERT_EQ(lineLogic().getFreeSpinCount(), 0);
    // With no spins left and the end effect gone, the result must still come, and with it the
    // normal spin mode and the win waiting to be collected.
    auto* result = waitForPopup<RewardFreespinOver>();
    ASSERT_TRUE(result) << describe();
    EXPECT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Normal);
    EXPECT_EQ(unpaidWin(), lastWin());
    ASSERT_GT(lastWin(), 0);
    // Both values are taken before collecting, so the payment is measured against a win that can
    // no longer change.
    const std::int64_t before = coins();
    const std::int64_t won = lastWin();
    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), before + won);
    wait(5);
    EXPECT_FALSE(reelsTurn()) << "no spin follows the round's end";
}
