// The choice-then-tiles bonus as rules: a choice once, tiles opened once each up to the picks, and the win
// the bet times the sum; Alien Acres' and Meteor Canyon's boards.

#include "themes/pickboard/ChoiceTilesRules.h"

#include "engine/core/Random.h"
#include "themes/vezedur/VezedurBonusRules.h"
#include "themes/zaraz/ZarazBonusRules.h"
#include "util/Draw.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

namespace {

// Walks one round through its gates in order: deal, one choice, then distinct tiles until the
// picks run out. Refused calls have to leave the round as it was, so the second pick of tile 0 and
// the pick of tile 15, one past the last, cost nothing, and tiles 1 and 2 still use up the three
// picks.
TEST(ChoiceTilesRules, NothingOpensBeforeTheChoiceAndEachTileCountsOnce) {
    const ChoiceTiles::Rules& rules = ZarazBonusRules::kTileBoard;
    engine::Random random{4};
    ChoiceTiles::Round round(rules, 100);
    round.deal(random);
    EXPECT_FALSE(round.pick(0)) << "before the choice";
    EXPECT_FALSE(round.choose(3));
    ASSERT_TRUE(round.choose(2));
    EXPECT_FALSE(round.choose(1)) << "once";
    EXPECT_EQ(round.picksLeft(), 3);
    const std::optional<int> first = round.pick(0);
    ASSERT_TRUE(first);
    EXPECT_FALSE(round.pick(0)) << "a tile opened twice counts once";
    EXPECT_FALSE(round.pick(15));
    round.pick(1);
    round.pick(2);
    EXPECT_TRUE(round.over());
    EXPECT_FALSE(round.pick(3)) << "the picks are spent";
    EXPECT_EQ(round.win(), round.sum() * 100);
}

// Plays complete rounds over 30 seeds for each choice. The bet is 1, and the bounds apply to the
// sum of the opened tiles: three picks of the last choice, for example, must add up to 3 to 18.
TEST(ChoiceTilesRules, EachAlienSetsItsPicksAndTheRangeOfTheSum) {
    struct Case {
        int choice;
        int picks;
        std::int64_t least;
        std::int64_t most;
    };
    for (const Case& test : {Case{0, 6, 6, 11}, Case{1, 4, 4, 16}, Case{2, 3, 3, 18}}) {
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            engine::Random random{seed};
            ChoiceTiles::Round round(ZarazBonusRules::kTileBoard, 1);
            round.deal(random);
            round.choose(test.choice);
            EXPECT_EQ(round.picksLeft(), test.picks);
            std::vector<int> tiles(15);
            std::iota(tiles.begin(), tiles.end(), 0);
            // The sample holds distinct tiles, so no pick is refused as a repeat and exactly the
            // chosen number of tiles is summed.
            for (const int tile : Draw::sample(random, tiles, test.picks)) {
                round.pick(tile);
            }
            EXPECT_THAT(round.sum(), testing::AllOf(testing::Ge(test.least), testing::Le(test.most)));
        }
    }
}

TEST(ChoiceTilesRules, TheDealDrawsAgainWhileItDrewATakenPlaceOrTile) {
    // Three tiles: the draws 2, 2, 0, 2 and 1 name 2, then 0, then (2 being taken) 1.
    ChoiceTiles::Rules rules{.picks = {1}, .values = {{10, 20, 30}}};
    for (const auto deal :
         {ChoiceTiles::Rules::Deal::TilesDrawPlaces, ChoiceTiles::Rules::Deal::PlacesDrawTiles}) {
        rules.deal = deal;
        engine::Random random{1};
        random.script({2, 2, 0, 2, 1});
        ChoiceTiles::Round round(rules, 1);
        round.deal(random);
        // All five draws must be used: three that found something free and the two repeated 2s
        // that were thrown away.
        EXPECT_EQ(random.scriptedLeft(), 0U);
        ASSERT_TRUE(round.choose(0));
        // A place is a position in the values list. When tiles draw, tile 0 gets place 2 and so
        // 30, tile 1 gets 10 and tile 2 gets 20. When places draw, the 10 of place 0 goes to tile
        // 2, the 20 to tile 0 and the 30 to tile 1.
        std::vector<int> values;
        for (int tile = 0; tile < 3; ++tile) {
            values.push_back(round.valueAt(tile));
        }
        // Meteor Canyon's tiles each draw a place; Alien Acres' places each draw a tile.
        EXPECT_THAT(values, deal == ChoiceTiles::Rules::Deal::TilesDrawPlaces
                                ? testing::ElementsAre(30, 10, 20)
                                : testing::ElementsAre(20, 30, 10));
    }
}

TEST(ChoiceTilesRules, TheDoorBoardDealsItsFifteenValuesOnceEach) {
    const ChoiceTiles::Rules rules = VezedurBonusRules::tileBoard({5, 3, 4});
    engine::Random random{8};
    ChoiceTiles::Round round(rules, 10);
    round.deal(random);
    ASSERT_TRUE(round.choose(0));
    EXPECT_EQ(round.picksLeft(), 5);
    std::vector<int> values;
    for (int tile = 0; tile < 15; ++tile) {
        values.push_back(round.valueAt(tile));
    }
    // The comparison goes element by element, so it also needs the listed board to be in ascending
    // order.
    std::ranges::sort(values);
    EXPECT_TRUE(std::ranges::equal(values, VezedurBonusRules::kBoard));
    for (int tile = 0; tile < 5; ++tile) {
        round.pick(tile);
    }
    EXPECT_THAT(round.sum(), testing::AllOf(testing::Ge(250), testing::Le(500)));
}

} // namespace
