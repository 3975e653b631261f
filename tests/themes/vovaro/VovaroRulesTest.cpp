// Vovaro's rules as plain functions of a spin that the test writes, on its 3-4-3-4-3 window.

#include "themes/vovaro/VovaroRules.h"

#include "tests/themes/common/SpinFixture.h"

#include "engine/core/Random.h"
#include "tests/support/SuiteSeed.h"

#include <gmock/gmock.h>

#include <set>
#include <string_view>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

using pictures::Picture;

/// The top row first; reels 0, 2 and 4 have no fourth row, shown as a dot.
SymbolGrid gridOf(const Picture& picture) {
    // The reels stand on a common bottom row, so row 0 exists on all five and row 3 only on reels
    // 1 and 3.
    return pictures::gridOf(picture, {3, 4, 3, 4, 3});
}

// Only rows 0 and 1 have a pay line in these tests, so symbols in the upper rows never make a line
// win.
constexpr LineTypeTag kBottom{.lineNo = 1, .rowOnReel = {0, 0, 0, 0, 0}};
constexpr LineTypeTag kMiddle{.lineNo = 2, .rowOnReel = {1, 1, 1, 1, 1}};

const Picture kLosing{".1.3.", "12345", "34567", "56701"};
// The wilds stand in row 2 of reel 1 and row 1 of reel 2, so removing them concerns reels of both
// heights.
const Picture kWithWilds{".1.3.", "1W345", "34W67", "56701"};
// Three bonus symbols in row 1 of reels 0 to 2.
const Picture kBonus{".1.3.", "12345", "BBB67", "56701"};

// A big symbol is four rows tall, like reels 1 and 3, so it is wholly in the window only when it
// starts at row 0. From row 1 its top row sticks out.
constexpr int kWhole = 0;

// A test sets the types of the big symbols and where they have landed, then calls drawn and
// stopped. The draw settles types, whole columns and the number of small wilds; the stop writes
// those wilds and queues the effects.
class VovaroRulesTest : public testing::Test {
public:
    void SetUp() override {
        m_level.vecRandomChangeSymbolProb = always(2); // The reels keep their types.
        // Four small wilds for each column that scatters them.
        m_level.vecRandChangeToWildProb = always(4);
        // Outcome 0 means no wholly wild reel in a free spin; tests that want one set 1 here and
        // name the reel in the next table.
        m_level.vecFsBonusProb = always(0);
        m_level.vecRandomChangeBigPro = always(0);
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

    /// The big symbols of reels 1 and 3 start at these rows.
    void landBigSymbols(int onOne, int onThree) {
        // The list has one entry for each reel; reels 0, 2 and 4 have no big symbol and stay at
        // kNotWhole.
        m_rules.setBigSymbolStarts(
            {VovaroRules::kNotWhole, onOne, VovaroRules::kNotWhole, onThree, VovaroRules::kNotWhole});
    }

    CsvLevelsInfo m_level;
    engine::Random m_random{suiteSeed(11)};
    VovaroRules m_rules;

private:
    engine::Json m_levelData;
    PayLineEvaluator m_lines{{kBottom, kMiddle}};
};

TEST_F(VovaroRulesTest, AWholeSpecialColumnScattersSmallWildsWhenTheReelsStop) {
    m_rules.setWildType(3, VovaroRules::kSpecialBigSymbol);
    landBigSymbols(VovaroRules::kNotWhole, kWhole);
    Spin spin = spinOf(kLosing);
    m_rules.drawn(spin);
    EXPECT_EQ(spin.grid, gridOf(kLosing)) << "the wilds wait for the stop";
    EXPECT_FALSE(m_rules.oneColFullWild());
    EXPECT_TRUE(m_rules.threeColFullWild());

    m_rules.stopped(spin);
    const std::vector<MatrixPos>& wilds = m_rules.changeWildStore();
    ASSERT_THAT(wilds, SizeIs(4)) << "drawn with replacement, so a cell may come twice";
    std::set<int> distinct;
    for (const MatrixPos& cell : wilds) {
        // Reel and row are packed into one number, such as 32 for row 2 of reel 3. Rows stay below
        // ten, so two cells never share a key.
        distinct.insert(cell.y * 10 + cell.x);
    }
    // The losing grid has no wild of its own, so its wilds now are the distinct cells drawn, which
    // may be fewer than four.
    EXPECT_EQ(spin.grid.holding({SYMBOL_WILD}).size(), distinct.size());
    EXPECT_TRUE(spin.effects.contains(VovaroRules::kSmallWilds));
    EXPECT_FALSE(spin.effects.contains(VovaroRules::kChoice));
}

TEST_F(VovaroRulesTest, OnlyAWholeSpecialSymbolCountsAndOfTwoOnlyReelThrees) {
    struct Case {
        const char* name;
        int typeOnOne, typeOnThree, startOnOne, startOnThree;
        bool one, three;
    };
    // Type 1 is the special symbol and type 0 the plain wild. In the first case reel 1 is special
    // but starts at row 1, so it does not count. In the last both are whole and special, and only
    // reel 3 keeps its effect.
    const Case cases[] = {
        {"sticking out of the window", 1, 0, 1, VovaroRules::kNotWhole, false, false},
        {"a plain big wild", 0, 0, kWhole, kWhole, false, false},
        {"reel 1 alone", 1, 0, kWhole, kWhole, true, false},
        {"both: reel 1 turns plain", 1, 1, kWhole, kWhole, false, true},
    };
    for (const Case& c : cases) {
        VovaroRules rules;
        // The types set here last through the draw only because the level table yields 2, which
        // changes neither.
        rules.setWildType(1, c.typeOnOne);
        rules.setWildType(3, c.typeOnThree);
        rules.setBigSymbolStarts({VovaroRules::kNotWhole, c.startOnOne, VovaroRules::kNotWhole,
                                  c.startOnThree, VovaroRules::kNotWhole});
        Spin spin = spinOf(kLosing);
        rules.drawn(spin);
        rules.stopped(spin);
        EXPECT_EQ(rules.oneColFullWild(), c.one) << c.name;
        EXPECT_EQ(rules.threeColFullWild(), c.three) << c.name;
        EXPECT_EQ(spin.effects.contains(VovaroRules::kSmallWilds), c.one || c.three) << c.name;
        EXPECT_EQ(rules.changeWildStore().empty(), !(c.one || c.three)) << c.name;
    }
}

TEST_F(VovaroRulesTest, EachSpinMayChangeTheTypeOfABigSymbolWhichOtherwiseStays) {
    // An outcome of 1 makes a big symbol special and 0 makes it plain.
    m_level.vecRandomChangeSymbolProb = always(1);
    Spin spin = spinOf(kLosing);
    landBigSymbols(VovaroRules::kNotWhole, VovaroRules::kNotWhole);
    m_rules.drawn(spin);
    EXPECT_EQ(m_rules.wildType(1), VovaroRules::kSpecialBigSymbol);
    EXPECT_EQ(m_rules.wildType(3), VovaroRules::kSpecialBigSymbol);

    m_level.vecRandomChangeSymbolProb = always(3);
    // The types were special before this draw, so finding them special again shows that they were
    // kept, not set.
    m_rules.drawn(spin);
    EXPECT_EQ(m_rules.wildType(1), VovaroRules::kSpecialBigSymbol) << "a draw of 2 or more keeps the type";
    m_level.vecRandomChangeSymbolProb = always(0);
    m_rules.drawn(spin);
    EXPECT_EQ(m_rules.wildType(3), VovaroRules::kPlainBigWild);
}

TEST_F(VovaroRulesTest, AGridThatEarnsTheBonusOffersFiveOrEightFreeSpinsInstead) {
    std::set<int> offered;
    // The offer is drawn at random, and 40 spins are there to bring up both numbers at least once.
    for (int spinNo = 0; spinNo < 40; ++spinNo) {
        VovaroRules rules;
        rules.setBigSymbolStarts({});
        Spin spin = spinOf(kBonus);
        rules.drawn(spin);
        rules.stopped(spin);
        // The effect comes from the bonus symbols of the grid. If it were missing, the checks on
        // the choice would say nothing, so the test stops here.
        ASSERT_TRUE(spin.effects.contains(EFFECT_BONUS)) << "the evaluation queues the bonus";
        EXPECT_TRUE(spin.effects.contains(VovaroRules::kChoice));
        EXPECT_TRUE(rules.choicePending());
        EXPECT_EQ(spin.freeSpins.awarded, rules.nextFreeSpinTime());
        offered.insert(rules.nextFreeSpinTime());
    }
    // Equality of the sets demands that both offers occur and that no other number does.
    EXPECT_EQ(offered, (std::set{5, 8}));

    Spin plain = spinOf(kLosing);
    m_rules.drawn(plain);
    m_rules.stopped(plain);
    EXPECT_FALSE(plain.effects.contains(VovaroRules::kChoice));
    EXPECT_FALSE(m_rules.choicePending());
}

TEST_F(VovaroRulesTest, InFreeSpinsNoDrawnWildStaysButADrawnReelTurnsWhollyWild) {
    Spin spin = spinOf(kWithWilds, true);
    // Both big symbols are whole, so the false of threeColFullWild below must come from the free
    // spin clearing them.
    landBigSymbols(kWhole, kWhole);
    m_rules.drawn(spin);
    EXPECT_THAT(spin.grid.holding({SYMBOL_WILD}), IsEmpty());
    EXPECT_TRUE(m_rules.bigSymbolsCleared());
    EXPECT_FALSE(m_rules.fullWildReel());
    EXPECT_FALSE(m_rules.threeColFullWild()) << "the drawn big symbols are gone";

    m_level.vecFsBonusProb = always(1);
    m_level.vecRandomChangeBigPro = always(3);
    // The drawn wilds of reels 1 and 2 must go here too, since the check expects wilds on reel 3
    // alone, in its four rows.
    Spin withColumn = spinOf(kWithWilds, true);
    m_rules.drawn(withColumn);
    EXPECT_EQ(m_rules.fullWildReel(), 3);
    EXPECT_EQ(withColumn.grid.holding({SYMBOL_WILD}),
              (std::vector<MatrixPos>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
    EXPECT_TRUE(m_rules.threeColFullWild()) << "a column on reel 3 brings its small wilds";
    m_rules.stopped(withColumn);
    EXPECT_TRUE(withColumn.effects.contains(VovaroRules::kSmallWilds));

    // Reel 2 carries no big symbol, so its wild column is only a column.
    m_level.vecRandomChangeBigPro = always(2);
    Spin onReelTwo = spinOf(kLosing, true);
    m_rules.drawn(onReelTwo);
    m_rules.stopped(onReelTwo);
    EXPECT_EQ(m_rules.fullWildReel(), 2);
    EXPECT_FALSE(onReelTwo.effects.contains(VovaroRules::kSmallWilds)) << "reel 2 brings no small wilds";
}

TEST_F(VovaroRulesTest, AFreeSpinsWildsBecomeAnyOfTheNinePaySymbolsTheWitchAmongThem) {
    // Each drawn wild is redrawn among all nine, so a lone witch may stand anywhere, outside her columns.
    const Picture allWild{".W.W.", "WWWWW", "WWWWW", "WWWWW"};
    std::set<TAG_SYMBOL_TYPE> drawn;
    for (int spinNo = 0; spinNo < 30; ++spinNo) {
        Spin spin = spinOf(allWild, true);
        landBigSymbols(VovaroRules::kNotWhole, VovaroRules::kNotWhole);
        m_rules.drawn(spin);
        for (int reel = 0; reel < spin.grid.reels(); ++reel) {
            // Asks each reel for its own height, since reels 0, 2 and 4 have no row 3.
            for (int row = 0; row < spin.grid.rowsOn(reel); ++row) {
                drawn.insert(spin.grid.at({.x = row, .y = reel}));
            }
        }
    }
    // The set must match exactly, so a wild, scatter or bonus symbol among the replacements fails
    // as surely as a missing pay symbol.
    EXPECT_EQ(drawn, (std::set<TAG_SYMBOL_TYPE>{SYMBOL_SCORE_9, SYMBOL_SCORE_8, SYMBOL_SCORE_7,
                                                SYMBOL_SCORE_6, SYMBOL_SCORE_5, SYMBOL_SCORE_4,
                                                SYMBOL_SCORE_3, SYMBOL_SCORE_2, SYMBOL_SCORE_1}));
}

TEST_F(VovaroRulesTest, HowManySmallWildsAColumnScattersIsDrawnBelowTheRowsDeclaredTotal) {
    // The row weighs one wild once in a million: a draw below that total almost always passes the weight,
    // which scatters none, where a draw over the weights alone would scatter one every time.
    m_level.vecRandChangeToWildProb = {1'000'000, 0, 1};
    m_rules.setWildType(3, VovaroRules::kSpecialBigSymbol);
    std::size_t wilds = 0;
    for (int round = 0; round < 20; ++round) {
        landBigSymbols(VovaroRules::kNotWhole, kWhole);
        Spin spin = spinOf(kLosing);
        m_rules.drawn(spin);
        m_rules.stopped(spin);
        // Shows that a column stood ready in each round, so the sum of zero comes from the count
        // and not from a missing column.
        ASSERT_TRUE(m_rules.threeColFullWild());
        wilds += m_rules.changeWildStore().size();
    }
    EXPECT_EQ(wilds, 0U);
}

TEST_F(VovaroRulesTest, AColumnWithNoOrdinaryCellLeftStillDrawsHowManySmallWildsItWouldScatter) {
    // The count is drawn before it meets the cells there are, so the spins after this one draw alike.
    m_rules.setWildType(3, VovaroRules::kSpecialBigSymbol);
    landBigSymbols(VovaroRules::kNotWhole, kWhole);
    // Under a row whose only weight is on outcome 2, the two zeros still draw 2, so the types set
    // above are kept. The 9 marks the place after the third draw.
    m_random.script({/* the reels' types */ 0, 0, /* the small wilds' count */ 0, /* next */ 9});
    // Wilds, scatters and bonus symbols fill the window, which leaves no cell that a small wild
    // could take.
    Spin spin = spinOf({".W.W.", "WWWWW", "SSSWW", "BBBWW"});
    m_rules.drawn(spin);
    ASSERT_TRUE(m_rules.threeColFullWild());
    // The draw must have used exactly three values. Skipping the count would return its 0 here,
    // and one draw more would have taken the 9. Checked before the stop, so it also fixes the
    // count's place in drawn.
    EXPECT_EQ(m_random.next(), 9u);
    m_rules.stopped(spin);
    EXPECT_THAT(m_rules.changeWildStore(), IsEmpty());
}

} // namespace
