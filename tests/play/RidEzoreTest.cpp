// Ruby Hearts (RidEzore): six gems start a round of respins; each respin that locks new gems raises every gem
// already locked by one multiple, and the round pays bet times the grown values once.

#include "engine/audio/Audio.h"
#include "engine/scene/Label.h"
#include "machine/MachineServices.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/LevelBgLayer.h"
#include "machine/screen/ScreenNodes.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tests/play/LinkMachineTest.h"
#include "tests/support/Pixels.h"
#include "themes/ridezore/RidEzoreGameLayer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace machine;

namespace {

class RidEzoreTest : public LinkMachineTest {
protected:
    void SetUp() override {
        open("RidEzore");
        ASSERT_NE(dynamic_cast<RidEzoreGameLayer*>(&screen()), nullptr) << "the machine's own screen";
    }

    /// The amount that the value over a reel cell shows; empty without one.
    static std::string cellAmount(const MatrixPos& cell) {
        const SymbolSpriteUnit* unit = screen().reelLayer(cell.y)->getSpUnitInRow(cell.x);
        if (!unit) {
            return {};
        }
        for (const auto& child : unit->children()) {
            if (const auto* value = dynamic_cast<const SymbolSpriteUnit*>(child.get());
                value && !value->valueText().empty()) {
                return value->valueText();
            }
        }
        return {};
    }

    /// Presses spin onto a window of scatters with six gems among them and a round of eight to come, and
    /// gives the free spins that the scatters left won.
    int startARoundOnScatters() {
        setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(0));
        setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(2));
        pressSpin();
        landCoins(6);
        rigAsDrawn({"SSSSS", "SSSSS", "SSSSS"});
        landCoins(0);
        const int awarded = machine::lineLogic().getNextFreeTimes();
        EXPECT_GE(awarded, 5) << "a row of the scatters that the gems left wins them";
        EXPECT_EQ(machine::gameState().respin.rewardSpinNum, 3) << "and the gems start a round";
        return awarded;
    }

    /// What the ended round's gems are worth now, in multiples of the bet.
    static int multiples() {
        const auto& gems = linkRules().roundSpecials();
        return std::accumulate(gems.begin(), gems.end(), 0,
                               [](int sum, const specialSymbolRaseInfo& gem) { return sum + gem.value; });
    }
};

TEST_F(RidEzoreTest, SixGemsStartARoundWhoseGemsGrowAsNewOnesLockAndWhichPaysOnce) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(0)); // a starting gem is worth the bet
    // The round's total is the draw plus eight: two more gems come at a step of the plan.
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(0));
    setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(2)); // both in one stop
    const std::int64_t before = coins();
    const SlotReelLayer& reel = *screen().reelLayer(0);
    EXPECT_EQ(reel.getSymbolTypeZoderMap(SYMBOL_SPECIAL_1), 200)
        << "the reels keep their own depths until a round";
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    EXPECT_EQ(reel.getSymbolTypeZoderMap(SYMBOL_SPECIAL_1), 210)
        << "from the round on, the gems lie over the rest";
    EXPECT_EQ(reel.getSymbolTypeZoderMap(SYMBOL_WILD), 190);
    // Each gem shows what it pays now, grown or new; as the round is paid they light up.
    const auto& gems = linkScreen().round().coins();
    const auto& cells = linkScreen().round().lockedSpecials();
    ASSERT_EQ(gems.size(), 8U);
    for (std::size_t k = 0; k < gems.size(); ++k) {
        const auto gem =
            std::ranges::find(linkRules().roundSpecials(), cells[k].pos, &specialSymbolRaseInfo::pos);
        EXPECT_EQ(gems[k]->getFirstNode()->child<engine::Label>(1234)->text(),
                  gameState().getStarLevelCoin(totalBet() * gem->value, 1));
    }
    // Under them the collect draws each gem into its reel cell with the same amount.
    const MatrixPos first = linkRules().roundSpecials().front().pos;
    EXPECT_TRUE(waitUntil([&] { return !cellAmount(first).empty(); }, 5));
    for (const specialSymbolRaseInfo& gem : linkRules().roundSpecials()) {
        EXPECT_EQ(cellAmount(gem.pos), gameState().getStarLevelCoin(totalBet() * gem.value, 1))
            << "reel " << gem.pos.y << " row " << gem.pos.x;
    }
    // All light up in the frame in which the round is paid, the first to go included, with the collect's
    // sound; half a second later the first heart flies.
    const auto lit = [&] {
        return std::ranges::count_if(
            gems, [](const auto& gem) { return gem->getFirstNode()->runningTimeline() == "actionframe1"; });
    };
    EXPECT_EQ(engine::Audio::shared().timesPlayed("sound_ridezore_all_collect.mp3"), 1);
    EXPECT_EQ(lit(), std::ssize(gems));
    wait(0.4f);
    EXPECT_FALSE(linkScreen().walk().running()) << "no heart before half a second";
    EXPECT_EQ(lit(), std::ssize(gems));
    EXPECT_TRUE(waitUntil([] { return linkScreen().walk().running(); }, 0.3f));
    ASSERT_TRUE(finishTheRound());

    ASSERT_THAT(linkRules().roundSpecials(), testing::SizeIs(8));
    // Two new gems in one stop: the six raised once to two, the two new ones at one.
    EXPECT_EQ(multiples(), 6 * 2 + 2 * 1);
    const LinkPayout& payout = paid();
    EXPECT_EQ(payout.total, multiples() * totalBet());
    EXPECT_EQ(gameState().getBigOrMegaWinNum(), payout.total) << "its big win counts up what it pays";
    EXPECT_EQ(coins(), before - totalBet() + payout.total) << "the respins cost nothing, and no line pays";
    EXPECT_EQ(savedCoins(), coins());
    EXPECT_EQ(counts.back(), 0);

    // A losing spin: no big win drawn at random holds it, nor hides a payment of the round in its own.
    const std::int64_t after = coins();
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_THAT(dynamic_cast<RidEzoreGameLayer&>(screen()).round().coins(), testing::IsEmpty())
        << "the gems go with the next spin";
    EXPECT_EQ(linkRules().phase(), LinkRules::Phase::Base);
    EXPECT_EQ(coins(), after - totalBet()) << "the next spin is a plain one";
}

// The round goes on as its starting gems lock, as it does when a respin locks new ones: no pause of its own
// comes before the first respin.
TEST_F(RidEzoreTest, TheFirstRespinFollowsTheStartingGemsAsARespinFollowsNewOnes) {
    // Frames from the gems locking to the next respin's reels turning.
    const auto framesToNextRespin = [this] {
        int frames = 0;
        EXPECT_TRUE(waitUntil([] { return !reelsTurn(); }, 10));
        EXPECT_TRUE(waitUntil(
            [&frames] {
                ++frames;
                return reelsTurn();
            },
            10))
            << describe();
        return frames;
    };
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(0));
    setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(1));
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return linkScreen().round().coins().size() == 6; }, 30)) << describe();
    landCoins(0);
    const int afterStart = framesToNextRespin();
    ASSERT_TRUE(waitUntil([] { return linkScreen().round().coins().size() == 7; }, 30)) << describe();
    const int afterRespin = framesToNextRespin();
    EXPECT_LE(afterStart, afterRespin + 3);
}

TEST_F(RidEzoreTest, EachHeartFliesToTheLastWinAtEightHundredPointsASecondAndPaysAsItArrives) {
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(0));
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(0));
    setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(2));
    std::vector<int> counts;
    ASSERT_TRUE(playUntilPaid(counts));
    landCoins(0);
    ASSERT_TRUE(waitUntil([] { return linkScreen().walk().running(); }, 10)) << "the first gem lifts";
    const MatrixPos first = linkWalkOrder(linkRules().paidSpecials(), LinkWalk::ReelFirst).front().pos;
    const auto& cells = linkScreen().round().lockedSpecials();
    const auto at = std::ranges::find(cells, first, &specialSymbolRaseInfo::pos);
    ASSERT_NE(at, cells.end());
    const engine::Node& gem = *linkScreen().round().coins()[static_cast<std::size_t>(at - cells.begin())];
    const engine::Vec2 way = rootLayer().toLocal(screen().nodes().m_labelLastWin->worldPosition()) -
                             rootLayer().toLocal(gem.worldPosition());
    const float seconds = std::hypot(way.x, way.y) / 800 + 0.1f;
    const engine::Audio& audio = engine::Audio::shared();
    wait(seconds - 0.1f);
    EXPECT_EQ(linkScreen().walk().collected(), 0) << "the heart is still on its way: " << seconds << " s";
    EXPECT_EQ(audio.timesPlayed("sound_ridezore_fly_heart.mp3"), 0);
    wait(0.2f);
    EXPECT_GT(linkScreen().walk().collected(), 0) << "its amount joined the last win as it arrived";
    EXPECT_EQ(audio.timesPlayed("sound_ridezore_fly_heart.mp3"), 1) << "the heart sounds as it arrives";
    ASSERT_TRUE(finishTheRound());
}

TEST_F(RidEzoreTest, ARoundInsideFreeSpinsPaysIntoTheirWinOnce) {
    // The daily free-spin task's prize stays out of the balance that the round must leave unmoved: the tasks
    // are done as the machine opens.
    ASSERT_TRUE(enterFreeSpins());
    landCoins(6);
    setRow(&CsvLevelsInfo::vecRandomOneSymbolRase, always(1));
    setRow(&CsvLevelsInfo::vecRandomInrsSpecialSymbolProb, always(0));
    setRow(&CsvLevelsInfo::vecRandomChangeSymbolProb, always(1));
    const std::int64_t balance = coins();
    const std::int64_t before = lastWin();
    ASSERT_TRUE(playNextSpin(losingGrid()));
    ASSERT_TRUE(linkRules().roundRunning());
    ASSERT_TRUE(waitUntil([] { return linkRules().phase() == LinkRules::Phase::Collecting; }, 120));
    landCoins(0);
    ASSERT_TRUE(finishTheRound());
    const std::int64_t round = multiples() * totalBet();
    EXPECT_EQ(paid().total, round);
    EXPECT_EQ(coins(), balance) << "the round's gems wait for the end of free spins";
    EXPECT_EQ(unpaidWin(), before + round) << "the free spins' kept win holds the round's";
    for (int spin = 0; spin < 20 && !find<RewardFreespinOver>(); ++spin) {
        if (!playNextSpin(losingGrid())) {
            break;
        }
    }
    ASSERT_TRUE(waitForPopup<RewardFreespinOver>());
    EXPECT_EQ(unpaidWin(), before + round);
}

// Scatters stay through a round: those that the gems of the spin that starts it leave on the window win free
// spins, and the round plays on before the first of them. A window of scatters leaves a row of them to every
// six gems.
TEST_F(RidEzoreTest, TheScattersOfTheSpinThatStartsARoundWinFreeSpinsThatPlayOnceItIsPaid) {
    const std::int64_t before = coins();
    const int awarded = startARoundOnScatters();
    ASSERT_TRUE(tapPopupsUntil(collecting)) << describe();
    EXPECT_EQ(machine::gameState().getCurrSpinMode(), SPIN_MODE::Free);
    EXPECT_EQ(machine::lineLogic().getFreeSpinCount(), awarded) << "the respins take no free spin";
    ASSERT_TRUE(tapPopupsUntil([] { return !paid().amounts.empty(); })) << describe();
    EXPECT_EQ(paid().total, multiples() * totalBet());
    EXPECT_EQ(coins(), before - totalBet() + paid().total)
        << "the spin that won the free spins pays its round at once, and no line while the round runs";
    EXPECT_EQ(unpaidWin(), 0) << "nothing of it is left for the next launch to pay";
    ASSERT_TRUE(finishTheRound());
    EXPECT_TRUE(waitUntil([awarded] { return machine::lineLogic().getFreeSpinCount() < awarded; }, 30))
        << "the free spins play on: " << describe();
}

TEST_F(RidEzoreTest, AGameEndedAfterTheRoundThatScattersFollowWithFreeSpinsPaysTheRoundOnce) {
    startARoundOnScatters();
    ASSERT_TRUE(tapPopupsUntil([] { return collecting() && !paid().amounts.empty(); })) << describe();
    ASSERT_TRUE(finishTheRound());
    const std::int64_t paidOnce = coins();
    ASSERT_TRUE(restart());
    wait(4);
    EXPECT_EQ(coins(), paidOnce);
    EXPECT_EQ(savedCoins(), coins());
}

// Through the respins the reel under a locked gem stops on any symbol: a wild's plate and caption showed
// round the gem's foot. A locked gem stands on a plate as large as its cell, which hides whatever lies under
// it.
TEST_F(RidEzoreTest, ALockedGemHidesTheSymbolTheReelStopsOnUnderIt) {
    planRound(6, 6, 1);
    pressSpin();
    ASSERT_TRUE(waitUntil(
        [] {
            return gameState().respin.isInRespinMode && !reelsTurn() && !linkScreen().round().coins().empty();
        },
        60));
    wait(1);
    const auto surface = openWindowSurface();
    if (!surface) {
        GTEST_SKIP() << "this machine cannot draw";
    }
    std::vector<SymbolSpriteUnit*> wilds;
    for (const auto& locked : linkScreen().round().lockedSpecials()) {
        if (SymbolSpriteUnit* unit = screen().reelLayer(locked.pos.y)->getSpUnitInRow(locked.pos.x)) {
            wilds.push_back(screen().changeSpiteToWild(unit, locked.pos));
        }
    }
    ASSERT_FALSE(wilds.empty());
    wait(0.5f); // As each wild comes in.
    const engine::Image with = drawScene(*surface);
    for (SymbolSpriteUnit* wild : wilds) {
        wild->setVisible(false);
    }
    const engine::Image without = drawScene(*surface);
    int shown = 0;
    for (int row = 0; row < with.height(); ++row) {
        for (int column = 0; column < with.width(); ++column) {
            shown += with.pixel(column, row) != without.pixel(column, row) ? 1 : 0;
        }
    }
    EXPECT_EQ(shown, 0) << "pixels of the wilds under " << wilds.size() << " locked gems";
}

} // namespace
