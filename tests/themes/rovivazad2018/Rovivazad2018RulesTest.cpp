// Rovivazad2018's rules as plain functions of a spin that the test writes: the sticky wilds and their
// descent, the sled's wilds, the fuses' squares, and the free spins split into the balls' values.

#include "themes/rovivazad2018/Rovivazad2018Rules.h"

#include "engine/core/Random.h"
#include "tests/support/SuiteSeed.h"
#include "tests/themes/common/SpinFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <numeric>

using pictures::gridOf;
using pictures::Picture;
using testing::Each;
using testing::UnorderedElementsAreArray;

namespace {

constexpr LineTypeTag kMiddle{.lineNo = 1, .rowOnReel = {1, 1, 1, 1, 1}};

const Picture kPlain{"12345", "56781", "23456"};
const Picture kScatters{"1S345", "56781", "S34S6"};

std::vector<std::pair<int, int>> cellsOf(const std::vector<MatrixPos>& cells) {
    std::vector<std::pair<int, int>> pairs;
    for (const MatrixPos& cell : cells) {
        pairs.emplace_back(cell.x, cell.y);
    }
    return pairs;
}

class Rovivazad2018RulesTest : public testing::Test {
public:
    void SetUp() override {
        m_level.vecNormalWild1PosProb = always(0);
        m_level.vecFreespinWild1PosProb = always(0);
        m_level.vecRandomChangeSymbolProb = always(0);
        m_level.vecRandomChangeBigSymbolProb = always(0);
        m_level.vecRandomFsChangeBigSymbolProb = always(0);
        m_level.vecFreeSpinProb = always(12);
        setLevelData(0, 3);
    }

    void setLevelData(int bornRow, int side) {
        m_levelData = engine::Json::object({{"wild_bornrow", bornRow},
                                            {"fuse_latticenumber", side},
                                            {"choose_num", 3},
                                            {"onemin_num", 2},
                                            {"onemax_num", 6},
                                            {"bigwin_freespinnum", "15,15"}});
    }

    Spin spinOf(const Picture& picture, bool free = false) {
        return Spin{.grid = gridOf(picture),
                    .level = m_level,
                    .levelData = m_levelData,
                    .random = m_random,
                    .lines = m_lines,
                    .mode = {.kind = free ? SpinKind::Free : SpinKind::Paid, .inFreeSpins = free},
                    .freeSpins = {.left = free ? 5 : 0}};
    }

    CsvLevelsInfo m_level;
    engine::Json m_levelData;
    engine::Random m_random{suiteSeed(5)};
    Rovivazad2018Rules m_rules;

private:
    PayLineEvaluator m_lines{{kMiddle}};
};

TEST_F(Rovivazad2018RulesTest, StoredWildsDescendARowEachSpinAndLeaveAtTheBottom) {
    m_rules.readWildData("2,0;7,1;junk;0,4;1;1,5;2147483647,2;-1,3;2,0;0,4", 5);
    ASSERT_EQ(cellsOf(m_rules.getVecAllWildPos()), (std::vector<std::pair<int, int>>{{2, 0}, {0, 4}}))
        << "a part that is not two numbers, whose wild is above the grid or off the reels, or whose cell is "
           "already read, is passed over";
    Spin spin = spinOf(kPlain);
    m_rules.drawn(spin);
    EXPECT_EQ(m_rules.wildDataText(), "1,0");
    m_rules.stopped(spin);
    EXPECT_EQ(spin.grid.at({1, 0}), SYMBOL_WILD) << "the wilds are written when the reels stop";
    EXPECT_TRUE(spin.effects.contains(Rovivazad2018Rules::kWildAction));
    EXPECT_TRUE(spin.effects.contains(Rovivazad2018Rules::kLines));
    EXPECT_FALSE(spin.effects.contains(Rovivazad2018Rules::kFuseBlast));
}

TEST_F(Rovivazad2018RulesTest, NewWildsEnterAboveTheWindowOneAReelAndTakeTheirBornRowToArrive) {
    setLevelData(1, 3);
    m_level.vecNormalWild1PosProb = always(3);
    Spin spin = spinOf(kPlain);
    m_rules.drawn(spin);
    const std::vector<int> reels = m_rules.getVecAddWildCol();
    ASSERT_EQ(reels.size(), 3u);
    EXPECT_EQ(std::set<int>(reels.begin(), reels.end()).size(), 3u) << "each on a reel of its own";
    for (const MatrixPos& wild : m_rules.getVecAllWildPos()) {
        EXPECT_EQ(wild.x, 3) << "above the window after its first descent";
    }
    m_rules.stopped(spin);
    EXPECT_FALSE(spin.grid.shows(SYMBOL_WILD));

    m_level.vecNormalWild1PosProb = always(0);
    Spin next = spinOf(kPlain);
    m_rules.drawn(next);
    for (const MatrixPos& wild : m_rules.getVecAllWildPos()) {
        EXPECT_EQ(wild.x, 2) << "on the top row a spin later";
    }

    // A born row far above (a damaged level data) brings the wild to the highest row that a stored wild may
    // stand on, as the highest born row that the rules take does, so that the wilds still arrive and outlast
    // a relaunch.
    for (const int far : {4, 1000, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(far);
        setLevelData(far, 3);
        m_level.vecNormalWild1PosProb = always(1);
        Rovivazad2018Rules rules;
        Spin born = spinOf(kPlain);
        rules.drawn(born);
        ASSERT_EQ(rules.getVecAllWildPos().size(), 1u);
        EXPECT_EQ(rules.getVecAllWildPos().front().x, kMaxRows - 1) << "after its first descent";
        Rovivazad2018Rules relaunched;
        relaunched.readWildData(rules.wildDataText(), 5);
        EXPECT_EQ(relaunched.getVecAllWildPos().size(), 1u);
    }
}

TEST_F(Rovivazad2018RulesTest, NewWildsTakeTheFirstReelsOfTheWholeListShuffledAndTheBallsAreShuffledSo) {
    // Every later spin follows from these draws: the whole reel list is shuffled, position 1 up each swapped
    // with one drawn at or below it, however few wilds come.
    m_level.vecNormalWild1PosProb = always(2);
    m_random.script({0, /* shuffle */ 0, 2, 1, 4, /* the fuses' count */ 0, /* next */ 7});
    Spin spin = spinOf(kPlain);
    m_rules.drawn(spin);
    EXPECT_EQ(m_rules.getVecAddWildCol(), (std::vector{1, 3}));
    EXPECT_EQ(m_random.next(), 7u) << "four swaps for five reels";

    // 12 in three balls of 2 to 6: the first ball takes the draws until it closes at 6, the second the rest;
    // then the values are shuffled as the reels are.
    m_random.clearScript();
    m_random.script({0, 0, 0, 0, 0, 0, /* shuffle */ 1, 0});
    EXPECT_EQ(Rovivazad2018Rules::splitAward(m_random, 12, 3, 2, 6), (std::vector{2, 4, 6}));
}

TEST_F(Rovivazad2018RulesTest, TheSledComesOnlyFromSantasFirstStepAndFillsAtMostTheFreeCells) {
    m_level.vecRandomChangeSymbolProb = always(1);
    m_level.vecNormalWild2PosProb = always(20);
    Spin spin = spinOf(kPlain);
    m_rules.drawn(spin);
    EXPECT_TRUE(m_rules.getVecSantaClausWildPos().empty()) << "below the first step, whatever the rows say";

    m_rules.readWildData("3,2");
    m_rules.setSantaLevel(1);
    Spin sled = spinOf(kPlain);
    m_rules.drawn(sled);
    EXPECT_EQ(m_rules.getVecSantaClausWildPos().size(), 14u) << "rows 1 to 3 less the cell the wild holds";
    for (const MatrixPos& wild : m_rules.getVecSantaClausWildPos()) {
        EXPECT_GE(wild.x, 1);
        EXPECT_LE(wild.x, 3);
    }
    m_rules.stopped(sled);
    EXPECT_EQ(sled.grid.holding({SYMBOL_WILD}).size(), 15u) << "after the descent every cell is wild";
}

TEST_F(Rovivazad2018RulesTest, AFuseTurnsTheSquareAroundItWildAsFarAsTheWindowReaches) {
    EXPECT_THAT(cellsOf(Rovivazad2018Rules::blastSquare({1, 2}, 3, 3, 5)),
                UnorderedElementsAreArray(std::vector<std::pair<int, int>>{
                    {0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}));
    EXPECT_EQ(Rovivazad2018Rules::blastSquare({0, 0}, 3, 3, 5).size(), 4u)
        << "a corner keeps its inside part";
    EXPECT_EQ(cellsOf(Rovivazad2018Rules::blastSquare({2, 4}, 0, 3, 5)),
              (std::vector<std::pair<int, int>>{{2, 4}}))
        << "a side of 0 still blasts the fuse's own cell, so that the blast has a wild to land";
    EXPECT_EQ(cellsOf(Rovivazad2018Rules::blastSquare({1, 2}, std::numeric_limits<int>::max(), 3, 5)),
              cellsOf(Rovivazad2018Rules::blastSquare({1, 2}, 11, 3, 5)))
        << "a damaged side far past the window blasts the window, row by row, at once";

    m_rules.readWildData("3,2");
    Spin unchosen = spinOf({"12045", "56781", "23456"});
    m_rules.drawn(unchosen);
    EXPECT_NE(unchosen.grid.at({2, 2}), Rovivazad2018Rules::kFuseSymbol)
        << "symbol 0 under a wild marks only a fuse";

    m_level.vecRandomChangeBigSymbolProb = always(1);
    m_rules.readWildData("2,2");
    Spin spin = spinOf({"12345", "56781", "23456"});
    m_rules.drawn(spin);
    EXPECT_TRUE(m_rules.getVecFusePos().empty()) << "shown only once the reels stop";
    EXPECT_EQ(spin.grid.at({1, 2}), Rovivazad2018Rules::kFuseSymbol)
        << "the fuse shows symbol 0 under its wild";
    m_rules.stopped(spin);
    EXPECT_EQ(cellsOf(m_rules.getVecFusePos()), (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(spin.grid.holding({SYMBOL_WILD}).size(), 9u);
    EXPECT_TRUE(spin.effects.contains(Rovivazad2018Rules::kFuseBlast));
    EXPECT_FALSE(spin.wins.empty()) << "the blast's wilds pay";
}

TEST_F(Rovivazad2018RulesTest, ScattersUnderWildsAwardFreeSpinsSplitIntoBallsAndARetriggerAwardsTheSame) {
    m_rules.readWildData("1,1;0,4");
    Spin spin = spinOf({"1S345", "5S781", "S3456"});
    m_rules.drawn(spin);
    m_rules.stopped(spin);
    for (const auto effect :
         {Rovivazad2018Rules::kScatters, Rovivazad2018Rules::kBallPick, EFFECT_FREE_SPIN}) {
        EXPECT_TRUE(spin.effects.contains(effect)) << effect;
    }
    EXPECT_EQ(spin.freeSpins.awarded, 12);
    const std::vector<int>& balls = m_rules.getVecAddFreespinNum();
    ASSERT_EQ(balls.size(), 3u);
    EXPECT_EQ(std::accumulate(balls.begin(), balls.end(), 0), 12);
    for (const int ball : balls) {
        EXPECT_GE(ball, 2);
        EXPECT_LE(ball, 6);
    }

    m_level.vecFreeSpinProb = always(30);
    Spin retrigger = spinOf(kScatters, true);
    retrigger.effects.add(EFFECT_FREE_SPIN_OVER);
    m_rules.drawn(retrigger);
    m_rules.stopped(retrigger);
    EXPECT_TRUE(retrigger.effects.contains(Rovivazad2018Rules::kScatters));
    EXPECT_FALSE(retrigger.effects.contains(Rovivazad2018Rules::kBallPick));
    EXPECT_FALSE(retrigger.effects.contains(EFFECT_FREE_SPIN_OVER));
    EXPECT_EQ(retrigger.freeSpins.awarded, 12) << "the count that started the round";
}

TEST_F(Rovivazad2018RulesTest, TheSplitAlwaysAddsUpAndEndsWithAtLeastOneBall) {
    struct Case {
        int total, balls, lowest, highest;
    };
    // The fifth: level data whose least portions add up past what an int holds. The last two ask for more
    // balls than spins, which a damaged level data may (one int a ball, and a draw a ball in the shuffle):
    // they split nothing.
    constexpr int kMost = std::numeric_limits<int>::max();
    for (const Case c : {Case{12, 3, 2, 6}, Case{4, 3, 2, 6}, Case{30, 3, 2, 6}, Case{7, 0, 2, 6},
                         Case{5, 3, 1'000'000'000, 6}, Case{3, 4, 0, 6}, Case{12, kMost, 2, 6}}) {
        SCOPED_TRACE(::testing::Message() << c.total << " in " << c.balls);
        const std::vector<int> values =
            Rovivazad2018Rules::splitAward(m_random, c.total, c.balls, c.lowest, c.highest);
        if (c.balls > c.total) {
            EXPECT_TRUE(values.empty());
            continue;
        }
        EXPECT_EQ(std::ssize(values), std::max(c.balls, 1));
        EXPECT_THAT(values, Each(testing::Ge(c.lowest)));
        if (c.total >= std::int64_t{std::max(c.balls, 1)} * c.lowest) {
            EXPECT_EQ(std::accumulate(values.begin(), values.end(), 0), c.total);
        }
    }
}

TEST_F(Rovivazad2018RulesTest, AnOwedBigWinGivesFreeSpinsThatForceAWildAndAFuseOnTheSecondReel) {
    Spin spin = spinOf(kScatters);
    spin.bigWinOwed = true;
    m_rules.drawn(spin);
    m_rules.stopped(spin);
    EXPECT_FALSE(spin.bigWinOwed);
    ASSERT_TRUE(m_rules.isBigWinFreeSpin());
    EXPECT_EQ(m_rules.getTotalAddFreespinNum(), 15) << "from the level data's counts";
    const int at = m_rules.bigWinSpinNum();
    EXPECT_GE(at, 5);
    EXPECT_LE(at, 7);

    Spin wild = spinOf(kPlain, true);
    wild.freeSpins.left = at;
    m_rules.drawn(wild);
    EXPECT_EQ(m_rules.getVecAddWildCol(), std::vector{1});
    m_rules.stopped(wild);

    Spin fuse = spinOf(kPlain, true);
    fuse.freeSpins.left = at - 1;
    m_rules.drawn(fuse);
    m_rules.stopped(fuse);
    EXPECT_EQ(cellsOf(m_rules.getVecFusePos()), (std::vector<std::pair<int, int>>{{2, 1}}));

    Spin last = spinOf(kPlain, true);
    last.freeSpins.left = 0;
    m_rules.drawn(last);
    m_rules.stopped(last);
    EXPECT_FALSE(m_rules.isBigWinFreeSpin()) << "the round that it started is over";
}

// The big win's counts are what the pick's three balls can show, at most 6 each: a count past 18, or below
// none, is passed over, and with none left the award is the usual one. A stored count of billions left its
// last ball holding all but a few of them, and as many free spins. A ball shows at most a hundred: a highest
// portion past that, up to what an int holds, let a count of billions through, split by as many draws.
TEST_F(Rovivazad2018RulesTest, AnOwedBigWinAwardsOnlyWhatThePicksBallsCanShow) {
    struct Case {
        const char* counts;
        std::vector<int> awards;
        int highest = 6;
    };
    constexpr int kFar = std::numeric_limits<int>::max();
    for (const Case& row :
         {Case{"18,15", {18, 15}}, Case{"2147483647,15", {15}}, Case{"19,-3", {12}}, Case{"2147483647", {12}},
          Case{"2000000000,15", {15}, kFar}, Case{"300,301", {300}, kFar - 1}}) {
        SCOPED_TRACE(fmt::format("{} at most {} a ball", row.counts, row.highest));
        m_levelData.set("bigwin_freespinnum", row.counts);
        m_levelData.set("onemax_num", row.highest);
        for (int draw = 0; draw < 8; ++draw) {
            Rovivazad2018Rules rules;
            Spin spin = spinOf(kScatters);
            spin.bigWinOwed = true;
            rules.drawn(spin);
            rules.stopped(spin);
            ASSERT_TRUE(rules.isBigWinFreeSpin());
            EXPECT_THAT(row.awards, testing::Contains(rules.getTotalAddFreespinNum()));
            const std::vector<int>& balls = rules.getVecAddFreespinNum();
            EXPECT_EQ(std::accumulate(balls.begin(), balls.end(), 0), rules.getTotalAddFreespinNum());
            EXPECT_THAT(balls, Each(testing::Le(100)));
        }
    }
}

// The player picks at most a hundred balls. A count of balls near what an int holds let a big win's count of
// as many free spins through and split it into as many balls, billions of them, each one a draw; below the
// award, a damaged count left the pick nothing to show.
TEST_F(Rovivazad2018RulesTest, ADamagedCountOfBallsSplitsTheAwardIntoAtMostAHundred) {
    struct Case {
        int balls;
        const char* counts;
        int highest;
        int award;
        int shown;
    };
    constexpr int kFar = std::numeric_limits<int>::max();
    for (const Case& row : {Case{kFar, "5000", 100, 5000, 100}, Case{1'000'000, "150", 6, 150, 100},
                            Case{kFar, "2147483647", 1, 12, 0}, Case{-4, "6", 6, 6, 1}}) {
        SCOPED_TRACE(fmt::format("{} balls, a big win of {}", row.balls, row.counts));
        m_levelData.set("choose_num", row.balls);
        m_levelData.set("onemin_num", 1);
        m_levelData.set("onemax_num", row.highest);
        m_levelData.set("bigwin_freespinnum", row.counts);
        EXPECT_EQ(Rovivazad2018Rules::ballsToPick(m_levelData), std::clamp(row.balls, 1, 100));
        Rovivazad2018Rules rules;
        Spin spin = spinOf(kScatters);
        spin.bigWinOwed = true;
        rules.drawn(spin);
        rules.stopped(spin);
        EXPECT_EQ(rules.getTotalAddFreespinNum(), row.award);
        const std::vector<int>& balls = rules.getVecAddFreespinNum();
        ASSERT_EQ(std::ssize(balls), row.shown) << "more balls than spins split nothing";
        if (row.shown > 0) {
            EXPECT_EQ(std::accumulate(balls.begin(), balls.end(), 0), row.award);
            EXPECT_THAT(balls, Each(testing::AllOf(testing::Ge(1), testing::Le(row.highest))));
        }
    }
}

} // namespace
