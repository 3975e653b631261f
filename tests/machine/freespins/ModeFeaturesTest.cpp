#include "engine/core/Clock.h"
#include "engine/io/Settings.h"
#include "lines/ResultGrid.h"
#include "machine/freespins/BonusCollectLeaveLayer.h"
#include "machine/freespins/BonusGameOver.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "machine/freespins/RewardSpins.h"
#include "machine/freespins/choices/ChooseFsNumLayer.h"
#include "machine/freespins/choices/SelectLayer.h"
#include "machine/freespins/choices/XmasGiftChoiceLayer.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/ScreenNodes.h"
#include "outcome/OutcomeRecords.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/BonusGameTable.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/support/RoundPopups.h"
#include "tools/dev/screens/SamplePickGame.h"

using namespace machine;

namespace {

class ModeFeatureTest : public FeatureTest {
public:
    /// Dismisses whatever celebrates a win on the way.
    bool playUntil(const std::function<bool()>& condition, float seconds = 120) {
        return collectUntil(*this, condition, seconds);
    }
    static bool isAtRest() { return screen().spinState().areGatesOpen() && !screen().spinState().isHeld(); }

    bool chooseGift(const char* place) {
        playEffects({EFFECT_BONUS});
        const engine::Vec2 point = find(place)->worldBounds().center();
        wait(4);
        tap(point);
        if (!find<XmasGiftChoiceLayer>()->runningTimeline().empty()) {
            return false;
        }
        wait(1.2f);
        tap(point);
        return waitUntil([&] { return !find<XmasGiftChoiceLayer>(); }, 2.6f);
    }
};

TEST_F(ModeFeatureTest, RewardSpinsGoOnOnlyWhileTheirFeatureRenewsThem) {
    ASSERT_TRUE(openMachine());
    const std::int64_t before = coins();
    for (int series = 0; series < 2; ++series) {
        gameState().respin.rewardSpinNum = 3;
        screen().rewardSpins().setRewardSpinInfo();
        screen().rewardSpins().keepTimerRunning();
        pressSpin();
        EXPECT_FALSE(reelsTurn());
        ASSERT_TRUE(playNextSpin(losingGrid())) << series;
        EXPECT_FALSE(waitUntil(reelsTurn, 5));
        EXPECT_EQ(gameState().respin.rewardSpinNum, 2);
    }
    EXPECT_EQ(coins(), before);
}

TEST_F(ModeFeatureTest, TheBellGivesThreeSpinsWithoutABet) {
    ASSERT_TRUE(openMachine("Zezi"));
    const auto spinsBefore = gameState().getTotalSpinNum();
    ASSERT_TRUE(chooseGift("giftChoice1"));
    ASSERT_TRUE(playUntil([] { return gameState().respin.rewardSpinNum == 0 && isAtRest(); })) << describe();
    EXPECT_EQ(gameState().getTotalSpinNum() - spinsBefore, 3);
    EXPECT_EQ(screen().visitStats().m_lServerBetTotal, 0);
}

// A present picked during free spins: the bell's three spins come first and hold the round, which then plays
// its spins left to its end, all without a bet.
TEST_F(ModeFeatureTest, TheBellRungInFreeSpinsPlaysItsSpinsBeforeTheRoundGoesOn) {
    ASSERT_TRUE(openMachine("Zezi"));
    constexpr int kRound = 5;
    // The round's spins are drawn as they come: scatters drawn there would add spins to it, and a bonus
    // symbol would offer the presents again.
    drawNoScatters();
    drawNoBonus();
    awardFreeSpins(kRound);
    ASSERT_TRUE(playNextSpin(losingGrid())) << describe();
    ASSERT_TRUE(waitUntil([] { return screen().spinState().areGatesOpen(); }, 30));
    const auto spinsBefore = gameState().getTotalSpinNum();
    ASSERT_TRUE(chooseGift("giftChoice1"));
    ASSERT_EQ(gameState().respin.rewardSpinNum, 3);
    std::vector<long long> spinsAtEachCount;
    int left = 3;
    ASSERT_TRUE(playUntil([&] {
        if (gameState().respin.rewardSpinNum != left) {
            left = gameState().respin.rewardSpinNum;
            spinsAtEachCount.push_back(gameState().getTotalSpinNum() - spinsBefore);
        }
        return isAtRest() && !isFreeSpinning();
    })) << describe();
    EXPECT_EQ(spinsAtEachCount, (std::vector<long long>{1, 2, 3}))
        << "the bell's spins came one after another";
    EXPECT_EQ(gameState().getTotalSpinNum() - spinsBefore, 3 + kRound - 1)
        << "the round played the spins it had left after the bell's";
    EXPECT_EQ(screen().visitStats().m_lServerBetTotal, 0);
}

// After a present the reels stand on a grid drawn ahead, which the next spin replaces with its own draw. What
// that grid would have won stayed queued, so that the next spin played a round of free spins or a five of a
// kind that its own grid never showed.
TEST_F(ModeFeatureTest, TheGridDrawnAheadLeavesNothingQueuedForTheNextSpin) {
    ASSERT_TRUE(openMachine("Zezi"));
    startSpin(losingGrid());
    ASSERT_TRUE(playUntil(isAtRest));
    const auto wouldPlay = [](SymbolLinkTypeTag effect) {
        return std::ranges::any_of(lineLogic().getSpinValidLineInfo(),
                                   [effect](const LineInfoTag& win) { return win.effectType == effect; });
    };
    bool freeSpins = false;
    bool fiveOfAKind = false;
    for (int draw = 0; draw < 20'000 && !(freeSpins && fiveOfAKind); ++draw) {
        screen().prepareNextSpinInfo();
        freeSpins = freeSpins || wouldPlay(EFFECT_FREE_SPIN);
        fiveOfAKind = fiveOfAKind || wouldPlay(EFFECT_FIVE_OF_KIND);
        ASSERT_TRUE(lineLogic().getQueuedEffects().empty()) << "draw " << draw;
    }
    EXPECT_TRUE(freeSpins && fiveOfAKind) << "no grid drawn ahead held both";
}

TEST_F(ModeFeatureTest, TheGiftBoxStaysOnTheMachineAndTheSockLeavesForTheBonusGame) {
    ASSERT_TRUE(openMachine("Zezi"));
    BonusGameTable::shared()->add("Zezi", SamplePickGame::createScene);
    startSpin(losingGrid());
    ASSERT_TRUE(playUntil(isAtRest));
    ASSERT_TRUE(chooseGift("giftChoice2"));
    ASSERT_TRUE(playUntil(isAtRest));
    ASSERT_TRUE(chooseGift("giftChoice3"));
    EXPECT_TRUE(waitFor<SamplePickGame>(3));
}

// The gift box's wilds draw the next grid anew, which cleared the relief mark of the spin that brought the
// gift: counted only at a spin request, that relief went uncounted unless a quick stop had requested first,
// and a player who let the reels run out met a seventh relief where one who stopped them did not.
TEST_F(ModeFeatureTest, TheReliefOfTheSpinThatBringsTheGiftBoxIsCountedOnce) {
    ASSERT_TRUE(openMachine("Zezi"));
    setCoins(1'000'000'000); // far above any relief limit: no grid after it is a relief of its own
    engine::Settings::shared().setInt(kReliefFundsTimesKey, 0);
    startSpin(losingGrid());
    ASSERT_TRUE(playUntil(isAtRest));
    // As if the spin that brought the gift had been a relief.
    ProbabilityCtrl::SharedProbaInfo()->setIsReliefFunds(true);
    ASSERT_TRUE(chooseGift("giftChoice2"));
    ASSERT_TRUE(playUntil(isAtRest)) << describe();
    EXPECT_EQ(engine::Settings::shared().getInt(kReliefFundsTimesKey), 1);
    EXPECT_FALSE(ProbabilityCtrl::SharedProbaInfo()->getIsReliefFunds());
}

// Opening a present showed what the other two held before what the picked one held, so that for a moment the
// board read as if the player had won another prize. The picked present's prize shows first, the others'
// after it, while the board still stands.
TEST_F(ModeFeatureTest, ThePickedPresentShowsItsPrizeBeforeTheOthersShowTheirs) {
    ASSERT_TRUE(openMachine("Zezi"));
    // The bell's, the gift box's and the sock's; the sock stays away from a machine without a bonus game.
    constexpr std::string_view kPrizes[] = {"3 RESPINS", "EXTRA WILDS", "BONUS GAME"};
    constexpr int kPicked = 0;
    playEffects({EFFECT_BONUS});
    ASSERT_TRUE(waitFor<XmasGiftChoiceLayer>(3));
    wait(5);
    for (const std::string_view prize : kPrizes) {
        ASSERT_FALSE(shows(prize)) << prize << " showed before a pick";
    }
    tap(find("giftChoice1")->worldBounds().center());
    int firstShown[] = {-1, -1, -1};
    for (int frame = 0; find<XmasGiftChoiceLayer>(); ++frame) {
        ASSERT_LT(frame, 5 * engine::kFramesPerSecond) << "the board stayed";
        for (int present = 0; present < 3; ++present) {
            if (firstShown[present] < 0 && shows(kPrizes[present])) {
                firstShown[present] = frame;
            }
        }
        step();
    }
    ASSERT_GE(firstShown[kPicked], 0) << "the picked prize never showed";
    // The present opens a second after the tap, its lid lifting a quarter of a second later.
    EXPECT_GE(firstShown[kPicked], 1.25f * engine::kFramesPerSecond)
        << "the prize was named over a present still shut";
    EXPECT_GT(firstShown[1], firstShown[kPicked])
        << "the gift box's prize showed before the picked one, or never";
    EXPECT_TRUE(firstShown[2] < 0 || firstShown[2] > firstShown[kPicked])
        << "the sock's prize showed before the picked one";
}

TEST_F(ModeFeatureTest, TheFirstDragonTouchedDecidesTheRound) {
    ASSERT_TRUE(openMachine("QDragon"));
    playEffects({EFFECT_SELECT_TYPE, EFFECT_FREE_SPIN});
    ASSERT_TRUE(waitForPopup<SelectLayer>());
    tap({5, 400});
    tapMember("node3");
    tapMember("node1");
    ASSERT_TRUE(waitFor<FreeSpinLayer>(2.1f));
    EXPECT_EQ(lineLogic().getFreeSpinCount(), 12);
    EXPECT_EQ(gameState().freeSpin.freeSpinSelectSymbol, 4);
}

TEST_F(ModeFeatureTest, ADragonButtonChoosesByItsTagAndAnyOtherTagNothing) {
    ASSERT_TRUE(openMachine("QDragon"));
    SelectLayer* layer = showOnRoot(SelectLayer::create(&screen()));
    const auto press = [&](int tag) {
        engine::Node* button = engine::create<engine::Node>();
        button->setTag(tag);
        layer->onPressBtn(button);
    };
    press(1);
    EXPECT_EQ(lineLogic().getCurrFreeSpinEffectTimes(), 8);
    EXPECT_EQ(gameState().freeSpin.freeSpinSelectSymbol, 2);
    press(3);
    press(-1);
    EXPECT_EQ(lineLogic().getCurrFreeSpinEffectTimes(), 8);
    EXPECT_EQ(gameState().freeSpin.freeSpinSelectSymbol, 2);
}

TEST_F(ModeFeatureTest, TheCountChoiceAnswersOnceAfterItsOpening) {
    ASSERT_TRUE(openMachine("OrchardNew"));
    std::vector<int> heard;
    screen().observe(FeatureMessage::kFreeSpinsChosen,
                     [&](const engine::Payload& index) { heard.push_back(index.asInt()); });
    screen().observe(FeatureMessage::kFreeSpinChoiceOver, [&] { heard.push_back(-1); });
    showOnRoot(ChooseFsNumLayer::createFrom("OrchardNew_ChooseFsNum", "15,2,5;10,4,3;5"));
    EXPECT_EQ(textOf("freespinnum1") + "/" + textOf("wildnum1") + "/" + textOf("wildnum2"), "10/4/");
    tapMember("touch_sprite0");
    wait(1);
    tapMember("touch_sprite1");
    tapMember("touch_sprite2");
    wait(2);
    EXPECT_EQ(heard, (std::vector{1, -1}));
}

TEST_F(ModeFeatureTest, TheMeterCollectsAcrossSpinsWarnsOnLeavingAndPaysOnce) {
    ASSERT_TRUE(openMachine("Raze"));
    const auto spinFor = [this](const Grid& grid) {
        startSpin(grid);
        ProbabilityCtrl::SharedProbaInfo()->randomBonusCollect();
    };
    spinFor({"01234", "0B2B4", "01234"});
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(textOf("bonusnum"), "2");
    EXPECT_TRUE(find("bonusnum")->isVisible()) << "a pot that holds symbols shows their count";

    tap(screen().nodes().m_menuBtnHome->item(BarButton::Home));
    ASSERT_TRUE(waitForPopup<BonusCollectLeaveLayer>());
    EXPECT_EQ(textOf("winCoinNum"), DataCenter::changeNumToString(2 * totalBet()));
    ASSERT_TRUE(tapLabel("STAY") && waitUntil([&] { return !find<BonusCollectLeaveLayer>(); }));

    const std::int64_t expected = coins() - totalBet() + 5 * totalBet();
    spinFor({"B1234", "01234", "01B3B"});
    ASSERT_TRUE(waitFor<BonusGameOver>());
    ASSERT_TRUE(waitUntilIdle(5.1f));
    EXPECT_FALSE(find<BonusGameOver>());
    EXPECT_EQ(coins(), expected);
    EXPECT_EQ(textOf("bonusnum"), "");
    EXPECT_FALSE(find("bonusnum")->isVisible()) << "an empty pot shows no empty count";
    EXPECT_EQ(gameState().getBonusCurNum(), 0);
}

TEST_F(ModeFeatureTest, TheMeterPaysOnceInFreeSpinsToo) {
    ASSERT_TRUE(openMachine("Raze"));
    const std::int64_t before = coins();
    std::int64_t given = 0; // a daily task's reward, say
    screen().observe(Privileges::kMsgCoinsGranted,
                     [&](const engine::Payload& coins) { given += coins.asInt64(); });
    awardFreeSpins(1);
    ASSERT_TRUE(waitUntil(reelsTurn));
    rig({"B1234", "01234", "01B3B"});
    ProbabilityCtrl::SharedProbaInfo()->randomBonusCollect();
    ASSERT_TRUE(playUntil([] { return isAtRest() && !isFreeSpinning(); })) << describe();
    // The pot, and whatever the round's wilds won beside it.
    const std::int64_t won = screen().visitStats().m_lServerWinTotalA;
    EXPECT_GE(won, 3 * totalBet());
    EXPECT_EQ(coins(), before + won + given);
    EXPECT_EQ(gameState().getBonusCollectCoin(), 0);
}

TEST_F(ModeFeatureTest, TheMultiplierWheelOnThePotIsWonAndPaidOnce) {
    ASSERT_TRUE(openMachine("Raze"));
    std::int64_t given = 0;
    screen().observe(Privileges::kMsgCoinsGranted,
                     [&](const engine::Payload& coins) { given += coins.asInt64(); });
    for (const bool inFreeSpins : {false, true}) {
        SCOPED_TRACE(inFreeSpins ? "in free spins" : "on a paid spin");
        const std::int64_t before = coins() - given;
        const std::int64_t wonBefore = screen().visitStats().m_lServerWinTotalA;
        Privileges::grant(PrizeKind::MultiplierWheels, 1);
        if (inFreeSpins) {
            awardFreeSpins(2);
            ASSERT_TRUE(waitUntil(reelsTurn));
            rig({"B1234", "01234", "01B3B"});
        } else {
            startSpin({"B1234", "01234", "01B3B"});
        }
        ProbabilityCtrl::SharedProbaInfo()->randomBonusCollect();
        ASSERT_TRUE(waitForPopup<BonusGameOver>());
        wait(2); // its count-up
        ASSERT_TRUE(tapLabel("MULTIPLY") && waitForPopup<BigWinEnhance>()) << describe();
        const std::int64_t pot = gameState().bonus.bonusGameWin;
        const std::int64_t beforeWheel = coins() - given;
        scriptDraws({30}); // 2.5 times
        ASSERT_TRUE(tapLabel("SPIN"));
        wait(12);
        EXPECT_EQ(coins() - given - beforeWheel, pot * 5 / 2 - pot)
            << "the extra is paid at once, as the pot was";
        ASSERT_TRUE(playUntil([] { return isAtRest() && !isFreeSpinning(); })) << describe();
        const std::int64_t won = screen().visitStats().m_lServerWinTotalA - wonBefore;
        EXPECT_GE(won, 3 * totalBet() * 5 / 2);
        EXPECT_EQ(coins() - given, before - (inFreeSpins ? 0 : totalBet()) + won);
    }
}

TEST_F(ModeFeatureTest, RewardSpinsAtTheStartOfARoundLoseNoneOfItsWin) {
    ASSERT_TRUE(openMachine("Zezi"));
    gameState().addLastWin(777);
    awardFreeSpins(2);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    const std::int64_t wonBefore = screen().visitStats().m_lServerWinTotalA;
    for (const Grid& grid : {smallWinGrid(), losingGrid()}) {
        gameState().respin.rewardSpinNum = 1;
        screen().rewardSpins().setRewardSpinInfo();
        screen().rewardSpins().keepTimerRunning();
        ASSERT_TRUE(playNextSpin(grid));
    }
    ASSERT_EQ(lineLogic().getFreeSpinCount(), 2);
    ASSERT_TRUE(playNextSpin(losingGrid()));
    EXPECT_GT(lastWin(), 0);
    EXPECT_EQ(lastWin(), screen().visitStats().m_lServerWinTotalA - wonBefore);
}

TEST_F(ModeFeatureTest, RandomWildsPayTheirGridTwiceMoreWithAWildMoreEachTime) {
    ASSERT_TRUE(openMachine("Dolphin"));
    setCoins(1'000'000'000);
    // The feature is one of the base game's: free spins drawn on the way would only hold the spins up.
    drawNoScatters();
    const auto spinUntilHeld = [&] {
        if (isAtRest()) {
            pressSpin();
        }
        return screen().spinState().m_bAutoRestarCtrlLine && !isFreeSpinning();
    };
    ASSERT_TRUE(playUntil(spinUntilHeld, 2000));
    const std::int64_t bets = screen().visitStats().m_lServerBetTotal;
    const auto spins = gameState().getTotalSpinNum();
    EXPECT_EQ(lineLogic().getVecCurrRandomWildPos().size(), 2u);

    ASSERT_TRUE(playUntil(isAtRest)) << describe();
    EXPECT_EQ(gameState().getTotalSpinNum() - spins, 2);
    EXPECT_EQ(lineLogic().getVecCurrRandomWildPos().size(), 4u);
    EXPECT_EQ(screen().visitStats().m_lServerBetTotal, bets);
}

// A restart draws anew, which clears the relief mark of the spin that started the series: counted only at the
// next spin request, that relief went uncounted unless a quick stop had requested first, and a player who let
// the reels run out met another relief on the restart where one who stopped them did not.
TEST_F(ModeFeatureTest, TheReliefOfTheSpinThatStartsTheRestartsIsCountedOnce) {
    ASSERT_TRUE(openMachine("Dolphin"));
    setCoins(1'000'000'000); // far above any relief limit: no restart is a relief of its own
    drawNoScatters();
    engine::Settings::shared().setInt(kReliefFundsTimesKey, 0);
    const auto spinUntilHeld = [&] {
        if (isAtRest()) {
            pressSpin();
        }
        return screen().spinState().m_bAutoRestarCtrlLine && !isFreeSpinning();
    };
    ASSERT_TRUE(playUntil(spinUntilHeld, 2000));
    // As if the spin that drew the random wilds had been a relief.
    ProbabilityCtrl::SharedProbaInfo()->setIsReliefFunds(true);
    ASSERT_TRUE(playUntil(isAtRest)) << describe();
    EXPECT_EQ(engine::Settings::shared().getInt(kReliefFundsTimesKey), 1);
    EXPECT_FALSE(ProbabilityCtrl::SharedProbaInfo()->getIsReliefFunds());
}

TEST_F(ModeFeatureTest, ARandomWildRoundEndsOnItsLastHit) {
    ASSERT_TRUE(openMachine("Dolphin"));
    awardFreeSpins(1);
    lineLogic().setFreeSpinBeginFlag(true);
    ASSERT_TRUE(playUntil([&] { return find<RewardFreespinOver>() != nullptr; }, 600)) << describe();
    EXPECT_EQ(gameState().freeSpin.freeHitsLeft, 0);
    EXPECT_EQ(screen().visitStats().m_lServerBetTotal, 0);
}

TEST_F(ModeFeatureTest, TheLineOfARoundsLastSpinLeavesTheBigSymbolsWhole) {
    ASSERT_TRUE(openMachine("War"));
    // A big symbol on every reel of every spin, and nothing else but the line to change the grid.
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        level.vecBigWildAccuProb.assign(level.vecColumnRowNum.size(), {1, 0, 1});
        level.vecReelScatterPro.assign(level.vecColumnRowNum.size(), -1);
        level.vecReelBonusPro.assign(level.vecColumnRowNum.size(), -1);
        level.vecScatterAccuProb = level.vecBonusAccuProb = {1, 0, 0, 0, 0, 0};
        level.vecFiveOfTheKindProb = {1, 0};
        level.vecChangeToWildProb = {1, 0, 0, 0};
    });
    ProbabilityCtrl::SharedProbaInfo()->updataSpecSymProb();

    constexpr int kRounds = 10;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        awardFreeSpins(1);
        ASSERT_TRUE(waitUntil(reelsTurn) && waitUntil([] { return !reelsTurn(); })) << describe();
        for (const MatrixPos& cell : grid::visible()) {
            const SymbolSpriteUnit* shown = gameState().getSprite(cell.y, cell.x);
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->symbolType(), grid::at(cell)) << "reel " << cell.y << ", row " << cell.x;
        }
        ASSERT_TRUE(playUntil([] { return isAtRest() && !isFreeSpinning(); })) << describe();
    }
}

} // namespace
