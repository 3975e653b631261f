/*
 * Drives the game's prize wheels from the tap on SPIN to the payout, and the motion under them on
 * bare nodes. Most tests script the random draws first, so the segment is known; they tap, let
 * game time run, then compare the wheel, the labels and the stored balances. Order matters: the
 * draws must be scripted before the tap that takes them, and the balances noted before it too. The
 * fixtures share the player's state, which their helpers bring to a known value before a spin.
 */
#include "engine/core/Random.h"
#include "machine/wins/BigWinBuyLayer.h"
#include "machine/wins/BigWinEnhance.h"
#include "rewards/MultipFunctionRolutette.h"
#include "rewards/MultipRotaryLayer.h"
#include "rewards/RewardServices.h"
#include "rewards/RotaryTableLayer.h"
#include "rewards/RouletteVipProgress.h"
#include "store/CoinStoreLayer.h"
#include "store/NoCoinProcessManager.h"
#include "store/StoreMessages.h"
#include "tests/rewards/RewardTest.h"
#include "tools/standin/StandinServer.h"
#include "tournaments/TaskDateManager.h"
#include "tournaments/TaskTip.h"
#include "util/BaseUtil.h"

#include "engine/core/Clock.h"
#include "engine/core/Notifications.h"
#include "engine/scene/DrawnArea.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <string>
#include <tuple>

namespace {

using WheelMotionTest = PreparedGameTest;

TEST_F(WheelMotionTest, RestsOnItsSegmentSpinAfterSpinWhateverTheCount) {
    for (const WheelTuning& tuning : {kDailyWheelTuning, kMultiplierWheelTuning, kCollectWheelTuning}) {
        for (const int count : {7, 12, 20}) {
            auto* wheel = scene()->add<engine::Node>();
            WheelMotion motion(*wheel, tuning);
            // Repeating 5 asks for a spin onto the segment where the wheel already rests, which
            // must still turn it fully; 0 and count - 1 are the two ends of the range.
            for (const int segment : {5, 5, 0, count - 1, 2}) {
                int rests = 0;
                const float before = wheel->rotation();
                motion.spin(wheel, segment, count, [&] { ++rests; });
                // Asked for while the first spin turns, this one must change nothing: its callback
                // shares the counter, so a second rest would make it 2, and the wheel must still
                // stop on the first spin's segment.
                motion.spin(wheel, 1, count, [&] { ++rests; });
                ASSERT_TRUE(waitUntil([&] { return !motion.isTurning(); }));
                EXPECT_EQ(rests, 1);
                // The rotation keeps growing from spin to spin, so whole turns are taken out
                // before comparing. Segment 5 of 12 rests at 5 * 360 / 12 = 150 degrees, and 870
                // counts as the same place.
                EXPECT_NEAR(std::remainder(wheel->rotation() - segment * 360.0 / count, 360), 0, 0.01);
                // At least two whole turns, less a little for float rounding, even when the
                // segment does not change.
                EXPECT_GE(wheel->rotation() - before, 719.9);
            }
        }
    }
}

TEST_F(WheelMotionTest, StillStopsAfterAThousandSpins) {
    auto* wheel = scene()->add<engine::Node>();
    // At 1,080,000 degrees neighbouring floats lie 0.125 apart, so a small step can be rounded off
    // or away. A stop that waited for an exact angle might never come.
    wheel->setRotation(3000 * 360);
    WheelMotion motion(*wheel, kMultiplierWheelTuning);
    motion.spin(wheel, 3, 12, {});
    EXPECT_TRUE(waitUntil([&] { return !motion.isTurning(); }));
}

// On a display the wheel is seen frame by frame: it must glide through its steps, neither jump a step at a
// time nor stand still between two, and take seconds to ease onto its segment.
TEST_F(WheelMotionTest, TurnsFrameByFrameAndEasesOntoItsSegment) {
    for (const WheelTuning& tuning : {kDailyWheelTuning, kMultiplierWheelTuning, kCollectWheelTuning}) {
        auto* wheel = scene()->add<engine::Node>();
        WheelMotion motion(*wheel, tuning);
        motion.spin(wheel, 7, 20, {});
        std::vector<float> angles{wheel->rotation()};
        // The cap of twenty seconds of frames ends the loop for a wheel that never rests, and the
        // assertion after it then fails instead of the test hanging.
        while (motion.isTurning() && angles.size() < 20 * engine::kFramesPerSecond) {
            step();
            angles.push_back(wheel->rotation());
        }
        ASSERT_FALSE(motion.isTurning());
        EXPECT_NEAR(std::remainder(angles.back() - 7 * 18.0, 360), 0, 0.01);

        // The top speed is in degrees per step of kStepInterval, so a frame may show its share of
        // a step and no more. The 0.01 allows for float rounding.
        const float mostInAFrame =
            tuning.topSpeed * engine::kFrameSeconds / WheelMotion::kStepInterval + 0.01f;
        std::vector<float> moves;
        // adjacent_difference copies its first input unchanged before the differences, so the
        // first entry is an angle and not a move. It is erased, or it could pass for the longest
        // move.
        std::adjacent_difference(angles.begin() + 1, angles.end(), std::back_inserter(moves));
        moves.erase(moves.begin());
        // Faster than the settle onto the mark, which creeps from a stop.
        const auto fast = [](float move) { return std::abs(move) >= 3; };
        const auto first = std::find_if(moves.begin(), moves.end(), fast);
        // base() of the reverse iterator points one past the last fast move, so first to last
        // spans the turning and leaves out the slow start and the settle, where a frame without
        // movement is allowed.
        const auto last = std::find_if(moves.rbegin(), moves.rend(), fast).base();
        const auto byLength = [](float one, float other) { return std::abs(one) < std::abs(other); };
        EXPECT_LE(std::abs(*std::max_element(moves.begin(), moves.end(), byLength)), mostInAFrame);
        EXPECT_EQ(std::count(first, last, 0.0f), 0) << "stood still while turning";

        const double seconds = static_cast<double>(angles.size()) / engine::kFramesPerSecond;
        EXPECT_GT(seconds, 3);
        EXPECT_LT(seconds, 8);
    }
}

using WinWheelTest = RewardTest;

TEST_F(WinWheelTest, PaysTheFactorThatItShowsForOneOwnedSpin) {
    Privileges::grant(PrizeKind::MultiplierWheels, 1);
    const std::int64_t before = coins();
    BigWinEnhance::open(scene(), nullptr, NODE_ROULETTE_TYPE::Tournament, 1000);
    wait(1);
    // The draw of 30 lands on the factor 2.5, so a prize of 1000 pays 2500.
    scriptDraws({30});
    ASSERT_TRUE(tapLabel("SPIN"));
    wait(2);
    // Two seconds in, the wheel still turns and the spin is still owned: it is taken when the
    // wheel has come to rest, which the next test relies on when it ends the game at this point.
    EXPECT_EQ(Privileges::multiplierWheels(), 1);
    wait(10);
    EXPECT_EQ(textOf(topmost("lab_bigwin", 20)->name()), "2.5");
    EXPECT_EQ(coins(), before + 2500);
    EXPECT_EQ(Privileges::multiplierWheels(), 0);
}

// A game ended while the wheel turns keeps the spin, and the next spin lands where that one would have: the
// player cannot end a poor spin to draw again. Then the spins draw afresh.
TEST_F(WinWheelTest, ASpinThatAGameEndedLandsOnTheNextSpinWhereItWould) {
    Privileges::grant(PrizeKind::MultiplierWheels, 3);
    BigWinEnhance::open(scene(), nullptr, NODE_ROULETTE_TYPE::Tournament, 1000);
    wait(1);
    scriptDraws({120});
    ASSERT_TRUE(tapLabel("SPIN"));
    wait(2);
    kill();
    ASSERT_TRUE(start());
    show();
    // The spin was not yet taken when the game ended, so the three granted are still there after
    // the restart.
    EXPECT_EQ(Privileges::multiplierWheels(), 3);

    // The draw of 0 stops on 10: the kept spin takes none and lands on the 1.5 of the spin that the game
    // ended.
    for (const auto& [draw, factor, wheelsLeft, drawn] :
         {std::tuple{0u, "1.5", 2, false}, std::tuple{0u, "10", 1, true}}) {
        const std::int64_t before = coins();
        BigWinEnhance::open(scene(), nullptr, NODE_ROULETTE_TYPE::Tournament, 1000);
        wait(1);
        // The first round leaves its scripted draw untaken. Clearing it lets scriptedLeft() speak
        // of this round's draw alone: 1 when the kept spin ignored it, 0 when a fresh spin took
        // it.
        engine::rng().clearScript();
        scriptDraws({draw});
        ASSERT_TRUE(tapLabel("SPIN"));
        wait(12);
        EXPECT_EQ(textOf(topmost("lab_bigwin", 20)->name()), factor);
        // 1.5 pays 1500 and 10 pays 10000; both factors are exact in binary, so the cast loses
        // nothing.
        EXPECT_EQ(coins(), before + static_cast<std::int64_t>(1000 * std::stod(factor)));
        EXPECT_EQ(Privileges::multiplierWheels(), wheelsLeft);
        EXPECT_EQ(engine::rng().scriptedLeft(), drawn ? 0U : 1U);
        ASSERT_TRUE(tapLabel("COLLECT"));
        // The popup must be gone before the next round, or the labels and buttons looked up there
        // could be this one's.
        ASSERT_TRUE(closes<BigWinEnhance>());
    }
}

// A second prize's wheel spun while the first one turns draws its own segment.
TEST_F(WinWheelTest, TwoWheelsTurningAtOnceEachDrawTheirOwn) {
    Privileges::grant(PrizeKind::MultiplierWheels, 2);
    const std::int64_t before = coins();
    // The second SPIN comes about two seconds after the first, while that wheel is still turning.
    // The draw of 0 gives 10 and the draw of 120 gives 1.5.
    for (const auto& [prize, draw] : {std::pair{1000, 0u}, std::pair{2000, 120u}}) {
        BigWinEnhance::open(scene(), nullptr, NODE_ROULETTE_TYPE::Tournament, prize);
        wait(1);
        scriptDraws({draw});
        ASSERT_TRUE(tapLabel("SPIN"));
        wait(1);
    }
    wait(12);
    // 10000 and 3000. Had the second wheel taken over the draw kept for the first, it would have
    // paid 20000 instead of 3000.
    EXPECT_EQ(coins(), before + 1000 * 10 + 2000 * 3 / 2);
    EXPECT_EQ(Privileges::multiplierWheels(), 0);
}

TEST_F(WinWheelTest, AStoredCountOfWheelsNeitherWrapsNorGoesBelowNone) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // A negative count is read as none, so -5 and a grant of 3 give 3, not -2. Near the top the
    // sum stops at the largest int, where plain addition would overflow.
    for (const auto& [stored, after] :
         {std::pair{-5, 3}, std::pair{kMost - 1, kMost}, std::pair{kMost, kMost}}) {
        // Written straight to the settings, since grant() could not bring about such a starting
        // count.
        engine::Settings::shared().setInt(Privileges::kMultiplierWheelsKey, stored);
        Privileges::grant(PrizeKind::MultiplierWheels, 3);
        EXPECT_EQ(Privileges::multiplierWheels(), after) << stored;
    }
}

// A second prize's wheel may open over the first before that one is collected: each answers its own wheel
// alone, pays once, and closes on its own COLLECT.
TEST_F(WinWheelTest, TwoWheelsOfOneKindEachAnswerTheirOwn) {
    Privileges::grant(PrizeKind::MultiplierWheels, 2);
    const std::int64_t before = coins();
    for (const std::int64_t prize : {1000, 2000}) {
        BigWinEnhance::open(scene(), nullptr, NODE_ROULETTE_TYPE::Tournament, prize);
        wait(1);
        scriptDraws({30});
        ASSERT_TRUE(tapLabel("SPIN"));
        wait(12);
    }
    // Both prizes are paid before either COLLECT is tapped, which is why the same sum is checked
    // again once both popups have closed.
    EXPECT_EQ(coins(), before + 2500 + 5000);
    for (const std::size_t left : {1u, 0u}) {
        ASSERT_TRUE(tapLabel("COLLECT"));
        wait(2);
        EXPECT_EQ(findAll<BigWinEnhance>().size(), left) << describe();
    }
    EXPECT_EQ(coins(), before + 2500 + 5000);
}

TEST_F(WinWheelTest, OffersSpinsToAPlayerWithoutAny) {
    BigWinEnhance::open(scene(), nullptr, NODE_ROULETTE_TYPE::Tournament, 1000);
    wait(1);
    ASSERT_TRUE(tapLabel("SPIN"));
    ASSERT_TRUE(find<BigWinBuyLayer>());
    wait(1);
    // By now the offer has finished appearing and stands at the scene's origin.
    EXPECT_EQ(find<BigWinBuyLayer>()->worldPosition(), engine::Vec2{});
    // Without a spin to pay with, the tap must not set the wheel turning behind the offer.
    EXPECT_EQ(find("node_roulette")->rotation(), 0);
}

// Opens the bonus wheel's screen in a known state and spins it. A test that does not call
// skipPresets() still has the first two preset spins ahead of it, and these are not decided by the
// scripted draw.
class BonusWheelTest : public RewardTest {
protected:
    using Button = MultipRotaryLayer::Button;

    // Marks the first visit as done, so that no gift changes the gems, and sets the gems to an
    // exact number by adding the difference: with 20 held, visit(3) adds -17.
    void visit(int gems = 100) {
        settings().setBool(MultipRotaryLayer::kVisitedKey, true);
        state().addTotalDiamondNum(gems - state().getTotalDiamondNum());
        show(MultipRotaryLayer::createScene());
        wait(0.5f);
    }
    // Marks both preset spins as used, so that the next spin goes by its draw.
    void skipPresets() { settings().setInt(MultipFunctionRolutette::kPresetsUsedKey, 2); }
    /// Until the wheel stands.
    void spin(std::vector<std::uint32_t> draws = {}) {
        // Counted before the tap, because earlier spins have left reports of their own; one more
        // than this tells that the new spin has ended.
        const std::size_t reported = server().reports("rotary").size();
        scriptDraws(draws);
        ASSERT_TRUE(tapMember("menu_spin", Button::Spin));
        ASSERT_TRUE(waitUntil([&] { return server().reports("rotary").size() > reported; }));
    }
    std::string shownSegment() { return topmost("lab_num", 12)->name(); }
};

// The scene change fades the screen in before it enters: the wheel and the VIP bar stand on it from its
// making.
TEST_F(BonusWheelTest, TheWheelAndItsBarStandOnTheScreenBeforeItEnters) {
    settings().setBool(MultipRotaryLayer::kVisitedKey, true);
    // Held by the test's own reference, as the scene is searched before the director has it.
    const engine::RefPtr<engine::Scene> scene = MultipRotaryLayer::createScene();
    EXPECT_EQ(findAll<MultipFunctionRolutette>({}, scene.get()).size(), 1u);
    EXPECT_EQ(findAll<RouletteVipProgress>({}, scene.get()).size(), 1u);
    show(scene.get());
    wait(0.5f);
    EXPECT_EQ(findAll<MultipFunctionRolutette>().size(), 1u) << "entering adds no second wheel";
    EXPECT_EQ(findAll<RouletteVipProgress>().size(), 1u);
}

class BonusWheelWindowTest : public BonusWheelTest, public testing::WithParamInterface<engine::Size> {
protected:
    void SetUp() override {
        // The window must be chosen before the base SetUp, which starts the game.
        options.window = GetParam();
        BonusWheelTest::SetUp();
    }
};

// A daily task completed before the wheel opens is announced on it, from 50 points over the screen's top
// edge, and its coins are counted up on the wheel's balance, which the toast leaves readable, on the design's
// window and on the narrowest.
TEST_P(BonusWheelWindowTest, AnnouncesACompletedTaskFromOverTheTopEdgeClearOfTheBalance) {
    settings().setBool(MultipRotaryLayer::kVisitedKey, true);
    // Completed while the wheel's screen does not exist yet, so the announcement has to wait for
    // it to open.
    TaskDateManager::getInstance()->updateTaskData("task_tournament");
    show(MultipRotaryLayer::createScene());
    ASSERT_TRUE(waitFor<TaskTip>(2));
    auto* toast = find<TaskTip>();
    EXPECT_EQ(toast->parent(), find<MultipRotaryLayer>());
    EXPECT_EQ(toast->zOrder(), 5);
    EXPECT_EQ(toast->tag(), 508);
    const engine::Vec2 place{BaseUtil::screenW() * 0.5f, BaseUtil::screenH() + 50};
    wait(1);
    ASSERT_TRUE(find<TaskTip>()) << "it is still up when it has come to rest";
    EXPECT_FLOAT_EQ(toast->position().x, place.x);
    EXPECT_FLOAT_EQ(toast->position().y, place.y);
    for (const char* balance : {"lab_coins", "lab_diamond"}) {
        const engine::Rect figure = find(balance)->worldBounds();
        for (const engine::Node* part : findAll<engine::Node>({}, toast)) {
            // Hidden parts and nodes without a size cover nothing. The parts are checked one by
            // one because they can reach beyond the toast's own bounds.
            if (part->isShown() && !part->size().isEmpty()) {
                EXPECT_FALSE(part->worldBounds().intersects(figure)) << balance << " under " << part->name();
            }
        }
    }
}

// The first visit's hand, which the gift's landing sets beside SPIN, stands whole inside the window on the
// design's window and on the narrowest, where the narrowest's right edge cut its knuckles off.
TEST_P(BonusWheelWindowTest, TheFirstVisitsHandAtSpinStandsWholeInTheWindow) {
    show(MultipRotaryLayer::createScene());
    // The visit is not marked as done here, so the gift runs, and three seconds let it land and
    // bring up the hand.
    wait(3);
    const engine::Node* hand = find<MultipRotaryLayer>()->child(rewards::kGuideTag);
    ASSERT_TRUE(hand) << describe();
    // Measures what is drawn, not the node's own size, and holds no value when nothing is drawn;
    // hence the assertion before the edges are read.
    const std::optional<engine::Rect> drawn = engine::drawnArea(hand);
    ASSERT_TRUE(drawn);
    EXPECT_GE(drawn->minX(), 0);
    EXPECT_LE(drawn->maxX(), BaseUtil::screenW());
    EXPECT_GE(drawn->minY(), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, BonusWheelWindowTest,
                         testing::Values(engine::kDesignSize, engine::Size{1024, 768}),
                         [](const testing::TestParamInfo<engine::Size>& info) {
                             // The width as a whole number names the case, as a test name may hold
                             // no point. Two windows of equal width would clash.
                             return std::to_string(static_cast<int>(info.param.width));
                         });

TEST_F(BonusWheelTest, TheFirstVisitGivesGemsOnceAndTwoPresetPrivileges) {
    const std::int64_t gems = user().getDiamond();
    show(MultipRotaryLayer::createScene());
    // The gems that stand over the wheel before any spin say that they are a gift.
    wait(0.5f);
    EXPECT_TRUE(shows("WELCOME GIFT")) << describe();
    wait(2.5f);
    EXPECT_EQ(user().getDiamond(), gems + 20);
    const std::int64_t spunFrom = engine::Clock::get().now();
    for (int spins = 0; spins < 2; ++spins) {
        // No draw is scripted: the presets decide both spins, one giving a multiplier wheel and
        // the other the repeats.
        spin();
        wait(2);
    }
    EXPECT_EQ(Privileges::multiplierWheels(), 1);
    // Half an hour of repeats, counted from a moment of the spins, whose wheels turn for as long as they
    // draw.
    constexpr std::int64_t kHalfAnHour = 30 * 60;
    const std::int64_t spinning = engine::Clock::get().now() - spunFrom;
    EXPECT_LE(DataCenter::getRepeatTime(), kHalfAnHour);
    EXPECT_GE(DataCenter::getRepeatTime(), kHalfAnHour - spinning);

    show(MultipRotaryLayer::createScene());
    wait(0.5f);
    EXPECT_FALSE(shows("WELCOME GIFT"));
    wait(2.5f);
    // The gift of 20 less two spins at 4 gems. A second gift on this visit would make it 20 more.
    EXPECT_EQ(user().getDiamond(), gems + 20 - 8);
}

TEST_F(BonusWheelTest, PaysTheSegmentThatItShows) {
    struct Case {
        std::uint32_t draw;
        const char* segment;
        std::int64_t coins, gems;
    };
    skipPresets();
    visit();
    // Draws 0 and 99 reach the first and the last segment. The draw of 20 wins time, so neither
    // balance gains, but its 4 gems are still paid.
    for (const Case& row : {Case{0, "lab_num0", 100'000'000, 0}, Case{99, "lab_num11", 0, 40},
                            Case{20, "lab_num3", 0, 0}, Case{83, "lab_num10", 4'000'000, 0}}) {
        const std::int64_t coinsBefore = coins(), gemsBefore = state().getTotalDiamondNum();
        spin({row.draw});
        wait(3);
        EXPECT_EQ(shownSegment(), row.segment);
        EXPECT_EQ(savedCoins(), coinsBefore + row.coins);
        // For the draw of 99 the gems go up by 36: 40 won, less the price of 4.
        EXPECT_EQ(user().getDiamond(), gemsBefore - 4 + row.gems);
        EXPECT_EQ(textOf("lab_coins"), DataCenter::changeNumToString(coins()));
    }
    EXPECT_GT(DataCenter::getDoubleExpTime(), 1700);
}

// A privilege counts nothing up: its figure swells as its prize lands there, and settles back to its size.
TEST_F(BonusWheelTest, APrivilegesFigureSwellsAsItsPrizeLands) {
    struct Case {
        std::uint32_t draw;
        const char* figure;
    };
    skipPresets();
    visit();
    for (const Case& row : {Case{2, "lab_respin"}, Case{20, "lab_double_exp"}, Case{73, "lab_multip"}}) {
        const engine::Node* figure = find(row.figure);
        ASSERT_TRUE(figure) << row.figure;
        // Read before the spin, while the figure is at rest, so that the swell can be seen to end
        // at the same size.
        const float rest = figure->scale();
        spin({row.draw});
        // spin() returns once the wheel stands and the swell follows, so the wait can still catch
        // it. The action is looked for by its tag, since the scale may change too briefly to be
        // sampled.
        EXPECT_TRUE(waitUntil([&] { return figure->hasAction(MultipRotaryLayer::kCollectSwellTag); }, 3))
            << row.figure << " changed without a sign";
        wait(1);
        EXPECT_FLOAT_EQ(figure->scale(), rest) << row.figure;
    }
    EXPECT_GT(DataCenter::getRepeatTime(), 1700);
    EXPECT_GT(DataCenter::getDoubleExpTime(), 1700);
}

TEST_F(BonusWheelTest, AMissingPresetIsDrawnByWeight) {
    settings().setString(UserDataCenter::kMultiplierOrderKey, "");
    visit();
    // The presets have not been skipped, yet with none to be read the spin falls back on the draw,
    // and 99 lands on the last segment.
    spin({99});
    EXPECT_EQ(shownSegment(), "lab_num11");
}

TEST_F(BonusWheelTest, TimeThatWasWonIsGrantedOnceHoweverSoonThePlayerLeaves) {
    skipPresets();
    for (const float stay : {0.1f, 3.0f}) {
        // Repeat time that has run out can read below zero, which would distort the difference, so
        // it counts as 0 here.
        const std::int64_t before = std::max<std::int64_t>(DataCenter::getRepeatTime(), 0);
        visit();
        spin({2});
        // The short stay leaves before the prize has landed on its figure, the long one after it.
        wait(stay);
        show();
        wait(2);
        // One grant is 1800 seconds, less the few that pass meanwhile. A second grant would show
        // about 3600 and a lost one about 0. In the second round the new time adds to what the
        // first one left.
        EXPECT_NEAR(DataCenter::getRepeatTime() - before, 1800, 30);
    }
}

TEST_F(BonusWheelTest, TooFewGemsOpenTheStore) {
    // One gem short of the price of 4, so the tap must open the store and leave the gems alone.
    visit(3);
    ASSERT_TRUE(tapMember("menu_spin", Button::Spin));
    EXPECT_TRUE(find<CoinStoreLayer>());
    EXPECT_EQ(state().getTotalDiamondNum(), 3);
}

TEST_F(BonusWheelTest, OutOfCoinsItPaysCoinsAndKeepsThePresets) {
    state().getNoCoinProcessManager()->setInNoCoinPrecess(true);
    visit(4);
    // In ordinary play the draw of 2 wins repeat time. While the player is out of coins the same
    // draw stands for a coin segment.
    spin({2});
    EXPECT_EQ(shownSegment(), "lab_num2");
    // The presets were never skipped here, so 0 shows that this spin used none and they are left
    // for later.
    EXPECT_EQ(settings().getInt(MultipFunctionRolutette::kPresetsUsedKey), 0);
    show();
    step(2);
    ASSERT_EQ(server().reports("nocoin").size(), 1u);
    EXPECT_THAT(server().reports("nocoin")[0].dump(), testing::HasSubstr(R"("bwn":"1")"));
}

TEST_F(BonusWheelTest, TheCountUpEndsOnTheBalanceEvenForAFewCoins) {
    visit();
    for (const int gain : {7, 1'234'567}) {
        // Changes the balance without touching the label; the message posted next starts the
        // count-up, which must end on the exact balance for a tiny gain as for a large one.
        state().addTotalCoinNum(gain);
        engine::post(StoreMessage::kBalanceEffect);
        wait(2);
        EXPECT_EQ(textOf("lab_coins"), DataCenter::changeNumToString(coins()));
    }
}

TEST_F(BonusWheelTest, AVipWinAddsToBoughtPointsAndPassesALevel) {
    const VipInfoManager& levels = *VipInfoManager::getInstance();
    const int needed = levels.getVipLevelPoints(1);
    skipPresets();
    visit();
    // Ten points short of the next level, so that the win has to carry points over into it.
    state().addTotalVipPointsNum(needed - 10);
    engine::post(StoreMessage::kFillWheelVipBar);
    wait(2);
    EXPECT_NEAR(find<RouletteVipProgress>()->percent(), 100.0 * (needed - 10) / needed, 0.1);

    // This draw wins 100 points: 10 complete the level and 90 remain, so the bar shows 90 * 100 /
    // the second level's points.
    spin({45});
    wait(4);
    EXPECT_EQ(user().getVipLevel(), 2);
    EXPECT_EQ(user().getVipPoints(), 90);
    EXPECT_NEAR(find<RouletteVipProgress>()->percent(), 9000.0 / levels.getVipLevelPoints(2), 0.1);
}

// Puts a win at stake on the gamble wheel and bets on it. The win is kept as the player's last
// win, which the tests read back as plain digits, while the labels group theirs with commas.
class GambleTest : public RewardTest {
protected:
    // Red and heart share the value 2 because a tag counts within its own menu: menu_2 holds the
    // colours and menu_3 the suits.
    static constexpr int kBlack = 1, kRed = 2, kHeart = 2;

    void stake(std::int64_t win) {
        // addLastWin() adds to what is there, so an earlier win must be cleared first.
        state().cleanLastWin();
        state().addLastWin(win);
        engine::director().pushScene(engine::create<RouletteScene>());
        step(2);
    }
    void bet(const char* menu, int tag, const std::vector<std::uint32_t>& draws) {
        scriptDraws(draws);
        ASSERT_TRUE(tapMember(menu, tag));
        wait(4.5f);
    }
    // Twelve segments of 30 degrees repeat the four suits. At 100 degrees 100 / 30 gives 3, suit
    // 3; at 250 it gives 8, suit 0. A whole turn adds 12, a multiple of 4, so turns need not be
    // taken off.
    int shownSuit() { return static_cast<int>(find("rotary_table")->rotation()) / 30 % 4; }
};

TEST_F(GambleTest, TheWheelShowsWhatWasWon) {
    stake(17);
    bet("menu_2", kRed, {2, 47});
    EXPECT_EQ(shownSuit(), 1) << "nudged from the spade";
    EXPECT_EQ(textOf("you_win_label"), "34");
    // The second bet stakes the 34 just won, and a suit pays four times where a colour pays
    // double: 17, 34, 136.
    bet("menu_3", kHeart, {117});
    EXPECT_EQ(shownSuit(), 3);
    EXPECT_EQ(textOf("you_win_label"), "136");
    ASSERT_TRUE(tapLabel("COLLECT"));
    EXPECT_TRUE(closes<RotaryTableLayer>());
    EXPECT_EQ(state().getLastWin(), "136");
}

TEST_F(GambleTest, TheWheelStartsAndStopsFromRest) {
    stake(17);
    scriptDraws({300});
    ASSERT_TRUE(tapMember("menu_3", kHeart));
    const engine::Node& wheel = *find("rotary_table");
    std::vector<float> angles;
    for (int frame = 0; frame < 3 * engine::kFramesPerSecond; ++frame) {
        step();
        angles.push_back(wheel.rotation());
    }
    // Full speed is 540 degrees a second, here as the move of one frame.
    const float cruise = 540.0f / engine::kFramesPerSecond;
    EXPECT_LT(angles[1] - angles[0], cruise / 4) << "starts gently";
    EXPECT_NEAR(angles[80] - angles[79], cruise, 0.5f);
    // The first two equal angles mark the frame where the wheel stands still. The move just before
    // them is its last, and it must be slow, or the wheel would seem to hit a wall.
    const auto stop = std::adjacent_find(angles.begin(), angles.end());
    ASSERT_NE(stop, angles.end());
    EXPECT_LT(*stop - *(stop - 1), cruise / 4) << "stops gently";
}

TEST_F(GambleTest, GemsUndoOnlyTheFirstLoss) {
    for (const bool betsAgain : {false, true}) {
        // Exactly the price of one undo, so a balance of 0 afterwards shows that it was paid once
        // and in full.
        state().addTotalDiamondNum(12 - state().getTotalDiamondNum());
        stake(25'000'000);
        EXPECT_EQ(textOf("you_win_label"), "25,000,000");
        EXPECT_EQ(textOf("four_win_label"), "100,000,000");
        bet("menu_2", kBlack, {10, 48});
        // The loss empties the last win at once, before the player chooses whether to undo it.
        EXPECT_EQ(state().getLastWin(), "0");
        ASSERT_TRUE(tapMember("menu_retry", RotaryTableLayer::Button::Retry));
        wait(1.5f);
        EXPECT_EQ(state().getTotalDiamondNum(), 0);
        if (betsAgain) {
            // A second loss closes the table by itself: no COLLECT is tapped on this path, and the
            // win stays at 0. On the other path the undone stake is collected whole.
            bet("menu_2", kBlack, {10, 48});
        } else {
            ASSERT_TRUE(tapLabel("COLLECT"));
        }
        EXPECT_TRUE(closes<RotaryTableLayer>());
        EXPECT_EQ(state().getLastWin(), betsAgain ? "0" : "25000000");
    }
}

} // namespace
