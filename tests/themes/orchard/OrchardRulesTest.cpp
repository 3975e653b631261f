// Orchard's rules as plain functions of a spin that the test writes: no profile, scene or saved game.

#include "themes/orchard/OrchardRules.h"

#include "tests/themes/common/SpinFixture.h"

#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <string_view>

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

using pictures::gridOf;
using pictures::Picture;
using pictures::pictureOf;

const Picture kLosing{"12678", "34678", "52678"};

class OrchardRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    OrchardRulesTest() : SpinFixture(7) {}
    /// A spin as the draw leaves it, five free spins left when it is a free one.
    Spin spinOf(const Picture& picture, SpinKind kind = SpinKind::Paid) {
        return drawnSpinOf(picture, kind, kind == SpinKind::Free ? 5 : 0);
    }

    OrchardRules m_rules;
};

TEST_F(OrchardRulesTest, AnySpinMayStartTheJackpotGameWhichShowsAWildForTheTree) {
    m_level.vecRandomOneSymbolNum = always(1);
    Spin spin = spinOf(kLosing);
    m_rules.drawn(spin);
    const std::vector<MatrixPos> wilds = spin.grid.holding({SYMBOL_WILD});
    ASSERT_THAT(wilds, SizeIs(1));
    SymbolGrid expected = gridOf(kLosing);
    expected.put(wilds[0], SYMBOL_WILD);
    EXPECT_EQ(spin.grid, expected) << "one plain cell turns wild, and nothing else changes";
    EXPECT_TRUE(spin.grid.written(wilds[0]));
    EXPECT_FALSE(m_rules.tookBigWin());

    // Pricing the grid again at the stop drops what was queued before, but for a level-up.
    spin.effects.add(EFFECT_BONUS);
    spin.effects.add(EFFECT_LEVELUP);
    m_rules.stopped(spin);
    EXPECT_THAT(spin.effects.list(),
                ElementsAre(EFFECT_LEVELUP, OrchardRules::kWildsFlyToTree, OrchardRules::kJackpotGame));
    EXPECT_EQ(m_rules.wildsForTree(), wilds);

    // A grid that shows a wild already is left as it is; without the draw the wilds only fly.
    const Picture withWilds{"12678", "3W678", "52W78"};
    Spin shown = spinOf(withWilds);
    m_rules.drawn(shown);
    EXPECT_EQ(pictureOf(shown.grid), withWilds);
    m_rules.stopped(shown);
    EXPECT_THAT(shown.effects.list(), ElementsAre(OrchardRules::kWildsFlyToTree, OrchardRules::kJackpotGame));

    m_level.vecRandomOneSymbolNum.clear();
    Spin flying = spinOf(withWilds);
    drawAndStop(m_rules, flying);
    EXPECT_THAT(flying.effects.list(), ElementsAre(OrchardRules::kWildsFlyToTree));
    Spin plain = spinOf(kLosing);
    drawAndStop(m_rules, plain);
    EXPECT_THAT(plain.effects.list(), IsEmpty());
    EXPECT_THAT(m_rules.wildsForTree(), IsEmpty());

    // A grid that the draws left as it was keeps the game's own pricing and what it queued.
    Spin priced = spinOf({"11178", "34678", "52678"});
    priced.wins = {LineInfoTag{.lineIndex = 7}};
    priced.effects.add(EFFECT_BONUS);
    drawAndStop(m_rules, priced);
    EXPECT_THAT(priced.wins, ElementsAre(Field(&LineInfoTag::lineIndex, 7)));
    EXPECT_THAT(priced.effects.list(), ElementsAre(EFFECT_BONUS));
}

TEST_F(OrchardRulesTest, AnOwedBigWinIsTakenOverAsTheJackpotGame) {
    Spin spin = spinOf(kLosing);
    spin.bigWinOwed = true;
    m_rules.drawn(spin);
    EXPECT_FALSE(spin.bigWinOwed);
    EXPECT_TRUE(m_rules.tookBigWin());
    EXPECT_THAT(spin.grid.holding({SYMBOL_WILD}), SizeIs(1));
    m_rules.stopped(spin);
    EXPECT_THAT(spin.effects.list(), ElementsAre(OrchardRules::kWildsFlyToTree, OrchardRules::kJackpotGame));

    Spin next = spinOf(kLosing);
    m_rules.drawn(next);
    EXPECT_FALSE(m_rules.tookBigWin());
}

TEST_F(OrchardRulesTest, SpecialWildsOfAFreeSpinTakeThePlaceOfTheDrawnOnesAndMultiplyTheirLines) {
    // The drawn wilds become pay symbols 2 and 3; then an x2 and an x5 land on the middle row's first cells.
    m_level.vecRandomChangeSymbolProb = always(2);
    m_level.vecRandomOneSymbolRase = {1, 0, 1, 0, 1};
    m_random.script({2, 3, 0, 1, 0, 3, 1});
    Spin spin = spinOf({"3456W", "11122", "678W4"}, SpinKind::Free);
    m_rules.drawn(spin);
    EXPECT_EQ(pictureOf(spin.grid), (Picture{"34563", "WW122", "67824"}));
    EXPECT_THAT(spin.multipliedWilds,
                UnorderedElementsAre(structChangeMultiWild{1, 0, 2}, structChangeMultiWild{1, 1, 5}));
    EXPECT_THAT(m_rules.specialWilds(), IsEmpty()) << "the screen sees a spin when it stops";

    m_rules.stopped(spin);
    ASSERT_THAT(spin.wins, ElementsAre(Field(&LineInfoTag::lineIndex, 1)));
    EXPECT_EQ(spin.wins[0].symbolType, SYMBOL_SCORE_8);
    EXPECT_EQ(spin.wins[0].lineMultiplier, 10);
    EXPECT_EQ(spin.freeSpins.left, 5);
    EXPECT_THAT(spin.effects.list(), ElementsAre(OrchardRules::kSpecialWilds, OrchardRules::kWildsFlyToTree));
    // The rightmost first, as they show.
    EXPECT_THAT(m_rules.specialWilds(),
                ElementsAre(Field(&orchardFsWildStc::multiple, 5), Field(&orchardFsWildStc::multiple, 2)));
}

TEST_F(OrchardRulesTest, SpinsAddedOnTheLastFreeSpinKeepTheRoundGoing) {
    m_level.vecRandomChangeSymbolProb = always(1);
    m_level.vecRandomOneSymbolRase = always(7);
    Spin spin = spinOf(kLosing, SpinKind::Free);
    spin.freeSpins.left = 1;
    m_rules.drawn(spin);
    EXPECT_EQ(spin.freeSpins.awarded, 3) << "announced, so that the round does not end";
    EXPECT_THAT(spin.multipliedWilds, IsEmpty());

    // The spin is counted off while the reels run.
    spin.freeSpins.left = 0;
    m_rules.stopped(spin);
    EXPECT_EQ(spin.freeSpins.left, 3);
    EXPECT_EQ(m_rules.specialWilds().at(0).ccbiName, "Socre_OrchardNew_Wild_fs_3.ccbi");

    // Earlier in the round they are only added.
    Spin earlier = spinOf(kLosing, SpinKind::Free);
    m_rules.drawn(earlier);
    EXPECT_EQ(earlier.freeSpins.awarded, 0);
    m_rules.stopped(earlier);
    EXPECT_EQ(earlier.freeSpins.left, 8);
}

TEST(OrchardWildKindsTest, EachKindHasItsMultipleAndArtAndAnUnknownOneIsThePlainest) {
    const struct {
        int kind;
        int multiple;
        bool addsSpins;
        const char* art;
    } kCases[] = {
        {0, 1, false, "Socre_OrchardNew_Wild_x1.ccbi"},  {5, 10, false, "Socre_OrchardNew_Wild_x10.ccbi"},
        {6, 2, true, "Socre_OrchardNew_Wild_fs_2.ccbi"}, {7, 3, true, "Socre_OrchardNew_Wild_fs_3.ccbi"},
        {8, 1, false, "Socre_OrchardNew_Wild_x1.ccbi"},  {-1, 1, false, "Socre_OrchardNew_Wild_x1.ccbi"},
    };
    for (const auto& row : kCases) {
        orchardFsWildStc wild;
        OrchardRules::setWildInfo(row.kind, wild);
        EXPECT_EQ(wild.multiple, row.multiple) << "kind " << row.kind;
        EXPECT_EQ(wild.addsSpins(), row.addsSpins) << "kind " << row.kind;
        EXPECT_EQ(wild.ccbiName, row.art) << "kind " << row.kind;
    }
}

} // namespace
