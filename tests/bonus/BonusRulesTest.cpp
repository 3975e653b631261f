/*
 * Checks the payout rules of the bonus games without a screen: each test builds a round object
 * from a game's rule table, feeds it picks, turns or placings, and compares the verdict and the
 * sum. Tests that fix the outcome of a shuffle script the shared random generator first and then
 * build the round, since dealing takes its draws from that script. A count of scripted draws left
 * afterwards proves how many the deal consumed. Rounds that need no fixed order look up wanted
 * values in whatever was dealt.
 */
#include "bonus/cards/CardDealGames.h"
#include "bonus/cards/CardPairGame.h"
#include "bonus/covers/BonusCandyGame.h"
#include "bonus/covers/CoverGames.h"
#include "bonus/pick/BombGames.h"
#include "bonus/rules/CoinRounds.h"
#include "bonus/rules/DoorRound.h"
#include "bonus/rules/RaceRound.h"
#include "engine/core/Random.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace {

// Stake lines for the rounds that pay by lines. An empty pick sum pays this number, and 25 times a
// half-step prize such as 2.5 leaves a fraction, which the race test needs.
constexpr int kLines = 25;

using BonusRulesTest = EngineTest;

/// Opens the items that hide these values, and expects the round to end with the last.
std::int64_t scoreOf(const PickRules& rules, const std::vector<int>& picks) {
    // The deal is random, so picks are named by value and not by place. Each value listed must
    // still be hidden, because the place found for it is opened directly.
    PickRound round(rules, kLines);
    // A copy, so that an opened item can be marked -1. A value listed twice, such as the two 100s
    // of Crock of Gold, is then found at its second place the next time.
    std::vector<int> hidden = round.values();
    for (const int value : picks) {
        EXPECT_FALSE(round.isOver());
        const auto item = std::ranges::find(hidden, value);
        round.open(static_cast<int>(item - hidden.begin()));
        *item = -1;
    }
    EXPECT_TRUE(round.isOver());
    return round.totalScore();
}

TEST_F(BonusRulesTest, PicksAddUpUntilTheLastBombAndNeverPayNothing) {
    // These two tables need a second bomb: the first 0 passes, 30 still counts, and 40 + 70 + 30
    // gives 140.
    EXPECT_EQ(scoreOf(BonusArabGame::kRow.rules, {40, 70, 0, 30, 0}), 140);
    // With nothing but bombs the sum is 0, and the round pays the 25 lines in its place.
    EXPECT_EQ(scoreOf(BonusArabGame::kRow.rules, {0, 0}), kLines);
    EXPECT_EQ(scoreOf(BonusCrockGoldGame::kRow.rules, {0, 60, 70, 80, 90, 100, 100, 110, 0}), 610);
    // Oz ends at its first bomb, so a single 0 closes the round.
    EXPECT_EQ(scoreOf(BonusOzGame::kRow.rules, {100, 0}), 100);
}

TEST_F(BonusRulesTest, TheDealDrawsPlacesOfTheWholeTableAndDrawsAgainThoseThatHaveCome) {
    // Arab's table 0, 0, 30, 40, 50, 60, 70, 80: each draw is a place modulo 8.
    engine::rng().script({10, 2, 7, 15, 3, 0, 8, 1, 4, 13, 6});
    // Draw 10 gives place 2 (30), 2 has come, 7 gives 80, 15 is 7 again, 3 gives 40, and 8 later
    // repeats 0. Eight places and three repeats use up the eleven draws.
    EXPECT_THAT(PickRound(BonusArabGame::kRow.rules, kLines).values(),
                testing::ElementsAre(30, 80, 40, 0, 0, 50, 60, 70));
    EXPECT_EQ(engine::rng().scriptedLeft(), 0U) << "one draw a place, and one again for each that had come";

    // Crock of Gold's twelve, modulo 12.
    engine::rng().script({23, 11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_THAT(PickRound(BonusCrockGoldGame::kRow.rules, kLines).values(),
                testing::ElementsAre(110, 0, 0, 0, 0, 0, 60, 70, 80, 90, 100, 100));
    EXPECT_EQ(engine::rng().scriptedLeft(), 0U);
}

// Plays each deal perfectly: every prize card first, and the card that ends the deal last. The sum
// is then the most that the table can pay.
TEST_F(BonusRulesTest, TheBestHandOfEveryDealGivesTheLargestSum) {
    const std::pair<const CardDealRules&, int> games[] = {{FurorGameLayer::kRow.rules, 960},
                                                          {BonusMonKeyGame::kRow.rules, 720},
                                                          {BonusZeusGame::kRow.rules, 1000},
                                                          {BonusLionGame::kRow.rules, 680}};
    for (const auto& [rules, largest] : games) {
        CardDealRound round(rules, kLines);
        // Goes on as long as the hand holds a next-deal card; the first hand without one is the
        // last deal.
        for (bool dealsOn = true; dealsOn;) {
            std::vector<int> hand = round.randomCardID();
            // The special cards are taken out of the hand so that the loop below turns prizes
            // only. Turning one of them early would close the deal before its prizes were counted.
            dealsOn = std::erase(hand, CardDealRules::kNextDeal) > 0;
            std::erase(hand, CardDealRules::kFail);
            std::ranges::for_each(hand, [&](int type) { round.turn(type); });
            round.turn(dealsOn ? CardDealRules::kNextDeal : CardDealRules::kFail);
        }
        EXPECT_EQ(round.cardSum(), largest);
    }
}

TEST_F(BonusRulesTest, PairsMatchByTypeWithinALevel) {
    using Turn = CardPairRound::Turn;
    CardPairRound round(EuropeBonusGame::kRow.rules);
    // Type 0 belongs to two ids of this level and every id has two cards, hence four 0s among the
    // twelve.
    EXPECT_THAT(round.randomZerodTypeID(), testing::UnorderedElementsAre(0, 0, 0, 0, 1, 1, 2, 2, 4, 4, 6, 6));
    EXPECT_EQ(round.turn(6), Turn::NoPair);
    EXPECT_EQ(round.turn(0), Turn::NoPair);
    EXPECT_EQ(round.turn(0), Turn::NextLevel);
    EXPECT_EQ(round.randomZerodTypeID().size(), 16u);
    // A 6 was already turned on the first level. If it were still remembered, this turn would make
    // a pair at once.
    EXPECT_EQ(round.turn(6), Turn::NoPair);
    EXPECT_EQ(round.turn(6), Turn::Won);
}

TEST_F(BonusRulesTest, APairDealDrawsIdsOfTheWholeLevelAndDrawsAgainThoseWhoseTwoCardsHaveCome) {
    // Europe's first level: ids 0 to 5 of types 0, 0, 1, 2, 4, 6, each draw an id modulo 6. The third 5 (17)
    // comes when both of its cards have, and is drawn again.
    engine::rng().script({5, 11, 17, 0, 3, 6, 2, 9, 1, 8, 4, 7, 10});
    EXPECT_THAT(CardPairRound(EuropeBonusGame::kRow.rules).randomZerodTypeID(),
                testing::ElementsAre(6, 6, 0, 2, 0, 1, 2, 0, 1, 4, 0, 4));
    EXPECT_EQ(engine::rng().scriptedLeft(), 0U) << "one draw a card, and one again for each id that was full";
}

TEST_F(BonusRulesTest, EveryRacePaysItsPlaceCutToAWholeNumberAndOneFewerQualifies) {
    using Verdict = RaceRound::Verdict;
    // Each race lists the prize of first place, then of second. Three second places pay 50, 62
    // (from 62.5) and 75; the last race pays 100 for first or 87 (from 87.5) for second. Cutting
    // only the final sum would give 275 for the losing case, not 274.
    const RaceRules rules{{{{2.5f, 2.0f}, {3.0f, 2.5f}, {3.5f, 3.0f}, {4.0f, 3.5f}}}};
    for (const auto& [lastPlace, verdict, total] :
         {std::tuple{1, Verdict::WonAll, 50 + 62 + 75 + 100}, {2, Verdict::Lost, 50 + 62 + 75 + 87}}) {
        RaceRound round(rules, kLines);
        for (int race = 1; race < RaceRules::kRaces; ++race) {
            // Second place still qualifies in the races before the last. In the last it loses, yet
            // its prize is added all the same.
            round.finish(2);
            ASSERT_EQ(round.judge(), Verdict::NextRace);
        }
        round.finish(lastPlace);
        EXPECT_EQ(round.judge(), verdict);
        EXPECT_EQ(round.totalPrize(), total);
    }
}

TEST_F(BonusRulesTest, APenguinStaysOnTheFloesAndChangesLaneThriceAtMost) {
    for (int trial = 0; trial < 600; ++trial) {
        IceCourse::WayPointInfo at{.lane = trial % IceCourse::kLanes};
        int changes = 0;
        for (const IceCourse::WayPointInfo& hop : IceCourse::initJumpWay(at.lane, 0)) {
            // Checked before every hop, so a path may not go on once it has reached the last
            // column.
            ASSERT_LT(at.gridColumn, IceCourse::kColumns - 1);
            // One step sideways gives 1 + 0 and one forward 0 + 1; a diagonal hop would give 2,
            // and standing still 0.
            ASSERT_EQ(std::abs(hop.lane - at.lane) + hop.gridColumn - at.gridColumn, 1);
            ASSERT_TRUE(hop.lane >= 0 && hop.lane < IceCourse::kLanes);
            // Counts lane changes in a row: a forward hop sets it back to 0, so a whole path may
            // hold more than three.
            changes = hop.lane == at.lane ? 0 : changes + 1;
            ASSERT_LE(changes, 3);
            at = hop;
        }
        ASSERT_EQ(at.gridColumn, IceCourse::kColumns - 1);
    }
}

TEST_F(BonusRulesTest, EachPenguinDrawsAFreeFloeAndThenItsPathBeforeTheNextOneDraws) {
    // A floe is a draw modulo 6, a hop modulo 3: 0 forward, 1 down, 2 up (inwards at the edge).
    engine::rng().script({1, 0, 0, 0, 0,       // floe 1, straight on
                          7, 4, 2, 0, 0, 0, 0, // 7 is floe 1 again: floe 4, then up to 5
                          0, 1, 0, 0, 0, 0,    // floe 0, where down turns up
                          5, 0, 0, 0, 0,       //
                          2, 0, 0, 0, 0,       //
                          6, 3, 0, 0, 0, 0});  // 6 is floe 0 again
    const std::vector<IceCourse::Starter> starters = IceCourse::lineUp();
    EXPECT_EQ(engine::rng().scriptedLeft(), 0U);
    std::vector<int> lanes, lengths, lastLanes;
    for (const IceCourse::Starter& starter : starters) {
        lanes.push_back(starter.lane);
        lengths.push_back(static_cast<int>(starter.path.size()));
        lastLanes.push_back(starter.path.back().lane);
    }
    EXPECT_THAT(lanes, testing::ElementsAre(1, 4, 0, 5, 2, 3));
    // Four forward hops cross the ice and each lane change adds one, so the second and third
    // penguins need five.
    EXPECT_THAT(lengths, testing::ElementsAre(4, 5, 5, 4, 4, 4));
    EXPECT_THAT(lastLanes, testing::ElementsAre(1, 5, 1, 5, 2, 3));
}

TEST_F(BonusRulesTest, CoversPayTheirSumAndTheConsolationOfACountedFail) {
    // A fail adds 1 on the first row in BonusEgptyGame, but nothing after the 2; BonusGorillaGame
    // adds it on a later row too, 1 + 1 = 2. Four picks without a fail end the round with no
    // consolation: 6 + 7 + 8 + 8 = 29. BonusCandyGame's top cover counts for more than its face,
    // so 6, 7, 8, 9 make 37 and not 30.
    const struct {
        const CoverPickGame::Row& game;
        std::vector<int> picks;
        int totalBets;
    } cases[] = {
        {BonusEgptyGame::kRow, {0}, 1},           {BonusEgptyGame::kRow, {2, 0}, 2},
        {BonusJapanGame::kRow, {6, 7, 8, 8}, 29}, {BonusGorillaGame::kRow, {1, 0}, 2},
        {BonusNewEgyptGame::kRow, {1, 0}, 1},     {BonusClassicalGame::kRow, {7, 10, 10, 11}, 38},
        {BonusCandyGame::kRow, {6, 0}, 9},        {BonusCandyGame::kRow, {6, 7, 8, 9}, 37},
    };
    for (const auto& [game, picks, totalBets] : cases) {
        CoverRound round(game.rules);
        for (const int value : picks) {
            ASSERT_FALSE(round.isOver());
            int cover = 0;
            // The number of picks made is also the row now open. The wanted value must be in that
            // row, as only finding it stops the search.
            while (round.value(round.pickCount(), cover) != value) {
                ++cover;
            }
            round.pick(cover);
        }
        EXPECT_TRUE(round.isOver());
        EXPECT_EQ(round.totalBets(), totalBets) << game.frame.layout.file;
    }
}

TEST_F(BonusRulesTest, ACoverGamesRandomIndexesAreThoseLeftWhenSomeAreTakenOutOneDrawEach) {
    // Of 0 to 4, keep 3: take out the place 9 modulo 5 (4), then 5 modulo 4 (1); 0, 2 and 3 stay in order.
    engine::rng().script({9, 5, 77});
    EXPECT_THAT(CoverPickGame::getRandomVector(5, 3), testing::ElementsAre(0, 2, 3));
    EXPECT_EQ(engine::rng().scriptedLeft(), 1U) << "one draw for each index taken out";
    // The surplus 77 would otherwise be drawn by a later call.
    engine::rng().clearScript();
    // Asking for more than there are keeps them all; a negative count or size gives an empty list.
    EXPECT_THAT(CoverPickGame::getRandomVector(3, 5), testing::ElementsAre(0, 1, 2));
    EXPECT_THAT(CoverPickGame::getRandomVector(3, -1), testing::IsEmpty());
    EXPECT_THAT(CoverPickGame::getRandomVector(-2, 1), testing::IsEmpty());
}

TEST_F(BonusRulesTest, EachCoverOfARowTakesOneOfTheValuesLeftAtAPlaceDrawnBelowTheirCount) {
    // Each row draws places 1, 1, 4, 0, 2, 1, 0 among the values left: those listed 1, 2, 6, 0, 5, 4, 3.
    std::vector<std::uint32_t> draws;
    for (int row = 0; row < CoverRules::kRows; ++row) {
        draws.insert(draws.end(), {1, 1, 4, 0, 2, 1, 0});
    }
    engine::rng().script(draws);
    // The constructor deals all rows, so the script has to be in place before it.
    const CoverRound round(BonusEgptyGame::kRow.rules);
    EXPECT_EQ(engine::rng().scriptedLeft(), 0U) << "one draw a cover";
    const std::vector<std::vector<int>> expected{
        {1, 1, 6, 0, 2, 1, 1}, {0, 1, 7, 0, 3, 2, 1}, {0, 0, 8, 0, 3, 3, 2}, {0, 0, 8, 0, 4, 4, 0}};
    for (int row = 0; row < CoverRules::kRows; ++row) {
        std::vector<int> values;
        for (int cover = 0; cover < CoverRules::kCovers; ++cover) {
            values.push_back(round.value(row, cover));
        }
        EXPECT_EQ(values, expected[static_cast<std::size_t>(row)]) << "row " << row + 1;
    }
}

TEST_F(BonusRulesTest, TheThirdFindOfALevelEndsTheRoundInItsThirdSlot) {
    CoinLevelRound round;
    // Every level is found twice, in mirrored order, and ten finds leave the round open.
    for (const int level : {1, 2, 3, 4, 5, 5, 4, 3, 2, 1}) {
        round.find(level);
        ASSERT_FALSE(round.isOver());
    }
    // Slots count from 0 with three to a level: level 4 starts at 9, and its third slot is 11.
    EXPECT_EQ(round.find(4), 11);
    EXPECT_TRUE(round.isOver());
}

TEST_F(BonusRulesTest, TwoStonesInARowEndTheTossingUnlessTheSecondIsTheLastCoin) {
    using Turn = TurnCoinRound::Turn;
    // The totals fit 50 for gold and 25 for a stone: 50 + 25 + 25 = 100, and ten golds with two
    // stones make 550. The last case ends on two stones, but as the twelfth coin is the last one,
    // that reason wins.
    for (const auto& [coins, end, total] : {std::tuple{"gss", Turn::TwoStones, 100},
                                            {"sgsgsgsgsgsg", Turn::LastCoin, 450},
                                            {"ggggggggggss", Turn::LastCoin, 550}}) {
        TurnCoinRound round;
        Turn turn = Turn::GoOn;
        for (const char coin : std::string_view(coins)) {
            ASSERT_EQ(turn, Turn::GoOn);
            turn = round.count(coin == 'g' ? TurnCoinRound::Kind::Gold : TurnCoinRound::Kind::Stone);
        }
        EXPECT_EQ(turn, end);
        EXPECT_EQ(round.coinTotal(), total);
    }
}

TEST_F(BonusRulesTest, DoorsChangeTheTreasureInSinglePrecision) {
    // 300 becomes 360, 288 and 316.8, cut to 316. Exact arithmetic would leave 16 and 200 in the
    // other two cases; single precision falls just short of them, and the cut makes 15 and 199.
    for (const auto& [chest, doors, left] : {std::tuple{300, std::array{20, -20, 10}, 316},
                                             {100, {-20, -50, -60}, 15},
                                             {500, {0, 0, -60}, 199}}) {
        DoorRound round;
        round.takeTreasure(chest);
        for (const int percentage : doors) {
            round.passDoor(percentage);
        }
        EXPECT_EQ(round.treasureCoins(), left);
    }
}

} // namespace
