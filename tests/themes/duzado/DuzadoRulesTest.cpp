// Duzado's rules on grids that the test writes: a 1 pairs with a 0 beside it in its row, each cell in one
// pair at most; in free spins the fixed reel is wild and the other 1s turn wild too; the pay follows the
// cells that turned.

#include "themes/duzado/DuzadoRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

using pictures::pictureOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

// Each test gets a new fixture and so new rules; a fixed reel set in one test does not reach the
// next.
class DuzadoRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    DuzadoRulesTest() : SpinFixture(42) {}

    DuzadoRules m_rules;
};

TEST_F(DuzadoRulesTest, ABaseGameOneBetweenTwoZerosPairsWithTheFirstAndTurnsWildAtTheStop) {
    // The last string is the bottom row, row 0. Its 1 on reel 2 has a 0 on either side, so it
    // could pair with both.
    Spin spin = spinOf({"23456", "34567", "40105"});
    m_rules.drawn(spin);
    const MatrixPos one{.x = 0, .y = 2};
    // A pair is listed with the 1 first and its 0 second. The 0 on the left is taken and the one
    // on reel 3 stays free.
    EXPECT_THAT(m_rules.drawnPairs(), ElementsAre(one, MatrixPos{.x = 0, .y = 1}));
    EXPECT_THAT(m_rules.drawnButterflies(), IsEmpty()) << "no butterflies in the base game";
    EXPECT_EQ(spin.grid.at(one), DuzadoRules::kButterfly) << "the pair keeps its symbols while the reels run";

    // Only the stop turns the pair wild. The grid of drawn() still has to show the symbols on
    // which the reels land.
    m_rules.stopped(spin);
    EXPECT_THAT(pictureOf(spin.grid), ElementsAre("23456", "34567", "4WW05"));
    EXPECT_TRUE(spin.effects.contains(DuzadoRules::kPairs));
    EXPECT_FALSE(spin.effects.contains(DuzadoRules::kButterflies));
    EXPECT_THAT(m_rules.doublePos(), ElementsAre(one, MatrixPos{.x = 0, .y = 1}));
}

TEST_F(DuzadoRulesTest, OnesAndZerosApartOrOnOtherRowsNeverPairAndTheBonusNeverShows) {
    // The bonus symbols stand where no pay symbol that replaces them could pair.
    Spin spin = spinOf({"1334B", "23145", "1303B"});
    m_rules.drawn(spin);
    EXPECT_THAT(m_rules.drawnPairs(), IsEmpty());
    EXPECT_TRUE(spin.grid.holding({SYMBOL_BONUS}).empty());
    m_rules.stopped(spin);
    EXPECT_FALSE(spin.effects.contains(DuzadoRules::kPairs));
    EXPECT_TRUE(spin.grid.holding({SYMBOL_WILD}).empty());
}

TEST_F(DuzadoRulesTest, AFreeSpinHoldsTheFixedReelWildAndTurnsEveryUnpairedOneWildAndPaysTheShownGrid) {
    m_rules.setFixedReel(4);
    // The bottom row has a pair on reels 0 and 1, and the top row has a lone 1 and a drawn wild.
    // None of these lies on the fixed reel 4, which would hide it.
    Spin spin = spinOf({"13W45", "23456", "10567"}, SpinKind::Free, 5);
    m_rules.drawn(spin);
    for (const std::string& row : pictureOf(spin.grid)) {
        // The last character of a row is reel 4.
        EXPECT_EQ(row.back(), 'W') << "the fixed reel is wild from top to bottom";
    }
    EXPECT_NE(spin.grid.at({.x = 2, .y = 2}), SYMBOL_WILD) << "the drawn wild gives way to a pay symbol";
    EXPECT_THAT(m_rules.drawnPairs(), ElementsAre(MatrixPos{.x = 0, .y = 0}, MatrixPos{.x = 0, .y = 1}));
    // Contains rather than an exact list, because the symbol that replaces the drawn wild at (2,
    // 2) is left to chance and may be a 1 as well.
    EXPECT_THAT(m_rules.drawnButterflies(), Contains(MatrixPos{.x = 2, .y = 0})) << "the unpaired 1";
    EXPECT_THAT(m_rules.drawnButterflies(), Not(Contains(MatrixPos{.x = 0, .y = 0}))) << "the paired 1";
    // Taken between the two calls, so that the comparison shows what the stop alone adds.
    const std::size_t winsBefore = spin.wins.size();

    m_rules.stopped(spin);
    for (const MatrixPos& cell :
         {MatrixPos{.x = 0, .y = 0}, MatrixPos{.x = 0, .y = 1}, MatrixPos{.x = 2, .y = 0}}) {
        EXPECT_EQ(spin.grid.at(cell), SYMBOL_WILD);
    }
    EXPECT_TRUE(spin.effects.contains(DuzadoRules::kPairs));
    EXPECT_TRUE(spin.effects.contains(DuzadoRules::kButterflies));
    // After the stop the bottom row reads wild, wild, 5, 6, wild, so three 5s line up from the
    // left where there was 1, 0, 5 before.
    EXPECT_GT(spin.wins.size(), winsBefore) << "the bottom row pays through its new wilds";
}

TEST_F(DuzadoRulesTest, AFreeSpinWithoutOnesStillPlaysTheButterfliesSoThatTheBigWildShows) {
    m_rules.setFixedReel(2);
    // No 1 and no 0 anywhere, hence nothing to pair and nothing to turn.
    Spin spin = spinOf({"23456", "34567", "45678"}, SpinKind::Free, 3);
    drawAndStop(m_rules, spin);
    EXPECT_THAT(m_rules.changeWildPos(), IsEmpty());
    // The effect is queued even with an empty list of cells, so it cannot serve as a sign that
    // some cell turned wild.
    EXPECT_TRUE(spin.effects.contains(DuzadoRules::kButterflies));
    EXPECT_FALSE(spin.effects.contains(DuzadoRules::kPairs));
}

TEST_F(DuzadoRulesTest, TheGridThatStartsARoundDrawsItsFixedReelAndNoOtherGridMovesIt) {
    // A draw of the fixed reel gives 3, which differs from the 1 set before each case, so a move
    // is plain to see.
    m_level.vecRandomChangeBigPro = always(3);
    m_rules.setFixedReel(1);
    struct Case {
        const char* what;
        pictures::Picture picture;
        SpinKind kind;
        int left;
        // The fixed reel expected after drawn(): 3 if the grid drew a new one, 1 if it kept the
        // old.
        int fixedReel;
    };
    for (const Case& test : {
             Case{"three scatters start a round", {"S3SS6", "34567", "45678"}, SpinKind::Paid, 0, 3},
             Case{"a paid spin without an award", {"23456", "34567", "45678"}, SpinKind::Paid, 0, 1},
             Case{"a retrigger inside the round", {"S3SS6", "34567", "45678"}, SpinKind::Free, 4, 1},
         }) {
        // Set again for each case, because the first one moves the reel to 3 and the rules are
        // shared by the loop.
        m_rules.setFixedReel(1);
        Spin spin = spinOf(test.picture, test.kind, test.left);
        // Makes sure the pictures do what the cases claim: those with scatters award free spins.
        // The retrigger thus has an award and must still leave the reel alone.
        ASSERT_EQ(spin.freeSpins.awarded > 0, test.picture.front().front() == 'S') << test.what;
        m_rules.drawn(spin);
        EXPECT_EQ(m_rules.fixedReel(), test.fixedReel) << test.what;
        EXPECT_EQ(m_rules.roundBegins(), test.fixedReel == 3) << test.what;
    }
}

} // namespace
