// The point board's rules as plain functions: the test deals the board and picks its places.

#include "themes/pickboard/PointBoardRules.h"

#include "engine/core/Random.h"
#include "themes/vovivuzidari/VovivuzidAriBonusRules.h"
#include "themes/vuvuzedoruzur/VuvuzedoruzurBonusRules.h"

#include <gmock/gmock.h>

using PointBoard::Landing;
using PointBoard::Prize;
using PointBoard::PrizeKind;
using PointBoard::Round;
using testing::ElementsAre;
using testing::Optional;

namespace {

// References to the two rows under test. They differ in ways the tests below use: this one asks
// for a choice of 3, 4 or 5 picks before the deal, while the other is dealt at once with three.
const PointBoard::Rules& kVuvuzedoruzur = VuvuzedoruzurBonusRules::kBoard;
const PointBoard::Rules& kVovododoz = VovivuzidAriBonusRules::kBoard;

/// Draws that leave the prizes in their listed order: each place swaps with itself.
engine::Random listedOrder(const PointBoard::Rules& rules) {
    // The deal draws a partner for places 1 to the last, so a board of 15 takes 14 draws; place 0
    // needs none. A script of another length would shift later draws or leave some to chance.
    engine::Random random(1);
    std::vector<std::uint32_t> draws;
    for (std::uint32_t place = 1; place < rules.prizes.size(); ++place) {
        draws.push_back(place);
    }
    random.script(draws);
    return random;
}

/// Picks a place and lands it, as the screen does when the pick reaches its board.
Landing pickAndLand(Round& round, int place) {
    // This check does not stop the helper, so a refused pick is reported with its place and land()
    // is still called.
    EXPECT_TRUE(round.pick(place).has_value()) << "place " << place;
    return round.land();
}

TEST(PointBoardRules, PaysPointsTimesBetTimesMultiplier) {
    // Listed order: places 0-9 points 10..90, 90; 10 and 11 a multiplier step; 12-14 two extra picks.
    Round round(kVuvuzedoruzur, 1000);
    // Four picks are chosen and none of the four places opened below holds extra picks, so the
    // game ends on the fourth landing.
    engine::Random random = listedOrder(kVuvuzedoruzur);
    ASSERT_TRUE(round.choose(4));
    ASSERT_TRUE(round.deal(random));

    const Landing multiplierFirst = pickAndLand(round, 10);
    EXPECT_FALSE(multiplierFirst.totalGrew) << "a multiplier on no points leaves the total board still";
    EXPECT_EQ(round.total(), 0);
    EXPECT_TRUE(pickAndLand(round, 0).totalGrew);
    EXPECT_EQ(round.total(), 10 * 1000 * 2);
    // The multiplier applies to the whole sum, whatever the order of finding: 10 + 90 = 100 points
    // make 200,000 at x2, and the step on place 11 lifts that to 100 * 1000 * 3.
    pickAndLand(round, 9);
    const Landing last = pickAndLand(round, 11);
    EXPECT_TRUE(last.over);
    EXPECT_EQ(round.points(), 100);
    EXPECT_EQ(round.multiplier(), 3);
    EXPECT_EQ(round.total(), 300'000);
    EXPECT_EQ(round.pick(1), std::nullopt) << "no pick once the game is over";
}

TEST(PointBoardRules, IgnoresPicksBeforeTheChoiceAndTheDeal) {
    Round round(kVuvuzedoruzur, 50);
    engine::Random random = listedOrder(kVuvuzedoruzur);
    EXPECT_EQ(round.pick(0), std::nullopt);
    EXPECT_FALSE(round.deal(random)) << "the board is dealt once the picks are chosen";
    EXPECT_FALSE(round.choose(6)) << "no turtle hides 6";
    ASSERT_TRUE(round.choose(3));
    EXPECT_FALSE(round.choose(5)) << "one choice";
    EXPECT_EQ(round.pick(0), std::nullopt) << "the chosen picks wait for the deal";
    EXPECT_EQ(round.picksLeft(), 3);
    ASSERT_TRUE(round.deal(random));
    EXPECT_FALSE(round.deal(random));
    // Place 0 still holds the first listed prize, so the deal refused before the choice used none
    // of the scripted draws and the one refused afterwards did not shuffle the board again.
    EXPECT_THAT(round.pick(0), Optional(Prize{PrizeKind::Points, 10}));
}

TEST(PointBoardRules, RefusesAPickInFlightAnOpenedPlaceAndOneOffTheBoard) {
    Round round(kVovododoz, 10);
    engine::Random random = listedOrder(kVovododoz);
    // This row is dealt without a call to choose().
    ASSERT_TRUE(round.deal(random));
    ASSERT_TRUE(round.pick(3).has_value());
    EXPECT_EQ(round.pick(4), std::nullopt) << "the last pick has not landed";
    round.land();
    EXPECT_EQ(round.land().totalGrew, false) << "a second landing does nothing";
    EXPECT_EQ(round.pick(3), std::nullopt);
    EXPECT_EQ(round.pick(-1), std::nullopt);
    EXPECT_EQ(round.pick(15), std::nullopt);
    // Three picks less the one that landed: the refused picks, the one in flight included, cost
    // nothing.
    EXPECT_EQ(round.picksLeft(), 2);
}

TEST(PointBoardRules, ExtraPicksCountWhenTheyLandSoTheGameCannotEndOnOne) {
    struct Case {
        const PointBoard::Rules* rules;
        int chosen; ///< 0: the row has no choice.
        std::vector<int> extras;
        int picksInAll;
    };
    for (const Case& game :
         {Case{&kVuvuzedoruzur, 3, {12, 13, 14}, 9}, Case{&kVovododoz, 0, {11, 12, 13, 14}, 11}}) {
        Round round(*game.rules, 1);
        engine::Random random = listedOrder(*game.rules);
        // A row without a choice must refuse one, and the deal on the next line must work all the
        // same.
        EXPECT_EQ(round.choose(3), game.chosen != 0);
        ASSERT_TRUE(round.deal(random));
        int picks = 0;
        for (const int extra : game.extras) {
            const int before = round.picksLeft();
            ASSERT_TRUE(round.pick(extra).has_value());
            ++picks;
            // Paying at the pick and adding at the landing lets the count touch 0 while a prize of
            // extra picks is still on its way; the end of the game is therefore decided at the
            // landing.
            EXPECT_EQ(round.picksLeft(), before - 1) << "the pick is paid at once";
            const Landing landing = round.land();
            EXPECT_TRUE(landing.extraPicksAdded);
            EXPECT_EQ(round.picksLeft(), before + 1);
        }
        // The extra picks sit on the highest places and are already open, so counting up from 0
        // meets unopened places until the picks run out. The totals are 3 + 3 * 2 = 9 and 3 + 4 *
        // 2 = 11.
        for (int place = 0; !round.over(); ++place) {
            pickAndLand(round, place);
            ++picks;
        }
        EXPECT_EQ(picks, game.picksInAll);
        EXPECT_GT(round.total(), 0);
    }
}

TEST(PointBoardRules, EndsWhenTheBoardIsEmptied) {
    // A single entry in pickChoices is taken without choose(). That one pick finds two more, and
    // the second prize then empties the board with one pick unused; the total is 5 points times
    // the bet of 3.
    const PointBoard::Rules small{.prizes = {{PrizeKind::ExtraPicks, 2}, {PrizeKind::Points, 5}},
                                  .pickChoices = {1}};
    Round round(small, 3);
    engine::Random random = listedOrder(small);
    ASSERT_TRUE(round.deal(random));
    ASSERT_TRUE(round.pick(0).has_value());
    EXPECT_EQ(round.picksLeft(), 0);
    EXPECT_FALSE(round.land().over) << "the last pick found two more";
    EXPECT_TRUE(pickAndLand(round, 1).over) << "a pick left and nothing to find";
    EXPECT_EQ(round.total(), 15);
}

TEST(PointBoardRules, DealsAndHidesTheChoicesFromTheFront) {
    const PointBoard::Rules three{
        .prizes = {{PrizeKind::Points, 1}, {PrizeKind::Points, 2}, {PrizeKind::Points, 3}},
        .pickChoices = {1}};
    engine::Random random(1);
    // The two draws are the swap partners of places 1 and 2, both of them place 0.
    random.script({0, 0});
    Round round(three, 1);
    ASSERT_TRUE(round.deal(random));
    // Places [0 1 2] -> [1 0 2] -> [2 0 1]: the first prize goes to place 2, the second to 0, the third to 1.
    EXPECT_EQ(round.prizeAt(0).value, 2);
    EXPECT_EQ(round.prizeAt(1).value, 3);
    EXPECT_EQ(round.prizeAt(2).value, 1);

    // Each draw takes one of the choices still left: from 3, 4, 5 the draw 2 takes the 5, then 0
    // takes the 3 and 0 again the 4.
    random.script({2, 0, 0});
    EXPECT_THAT(PointBoard::hideChoices(kVuvuzedoruzur, random), ElementsAre(5, 3, 4));
}

TEST(PointBoardRules, WritesTheBetInMillionsOnlyWhereTheRowSaysSo) {
    // The short form needs both the row's setting and a large enough bet: the same 12,000,000 is
    // written out in full on the other row.
    EXPECT_EQ(PointBoard::betText(kVovododoz, 12'000'000), "12M");
    EXPECT_EQ(PointBoard::betText(kVovododoz, 9'999'999), "9,999,999");
    EXPECT_EQ(PointBoard::betText(kVuvuzedoruzur, 12'000'000), "12,000,000");
}

TEST(PointBoardRules, APlayerAtRandomAlwaysWinsAndStaysWithinTheBoard) {
    // The most a game can find: every point prize times the bet and every multiplier step.
    for (const PointBoard::Rules* rules : {&kVuvuzedoruzur, &kVovododoz}) {
        std::int64_t points = 0;
        // The multiplier starts at 1 and steps add to it. The first row gives 540 points and 1 + 1
        // + 1 = 3, so at a bet of 100 no game may win more than 162,000.
        std::int64_t multiplier = 1;
        for (const Prize& prize : rules->prizes) {
            points += prize.kind == PrizeKind::Points ? prize.value : 0;
            multiplier += prize.kind == PrizeKind::Multiplier ? prize.value : 0;
        }
        // One generator with a fixed seed runs through all 2000 games, so the games differ from
        // each other but repeat from run to run.
        engine::Random random(7);
        for (int game = 0; game < 2000; ++game) {
            const std::int64_t win = PointBoard::playAtRandom(*rules, 100, random);
            ASSERT_GT(win, 0);
            ASSERT_LE(win, points * 100 * multiplier);
            // The bet is a factor of every win, so a remainder would mean that something was added
            // outside points times bet times multiplier.
            ASSERT_EQ(win % 100, 0);
        }
    }
}

} // namespace
