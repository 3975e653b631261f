// Outback Bounty's rules on grids that the test writes: the free spins' wild reel, the forced big win with
// its two wild reels, and the outcome control's two sets of big-symbol rows.

#include "themes/vovivuzidari/VovivuzidAriRules.h"

#include "tests/themes/common/SpinFixture.h"

#include "engine/core/Random.h"
#include "themes/common/CellRules.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Rows = VovivuzidAriRules::BigSymbolRows;

namespace {

using pictures::gridOf;
using pictures::Picture;

// Digits alone stand here, with no wild, scatter or bonus symbol, so a wild reel that turns up on
// this grid later can only come from the rules.
const Picture kLosing{"34567", "45678", "56783"};

// Each test writes a grid, hands the spin to drawn(), stopped() or both, and then compares what
// the rules report about themselves with what the grid really holds. One m_rules lives through a
// whole test, so a big win taken over at a paid spin is still remembered at the free spins that
// follow.
class VovivuzidAriRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    // The first entry of the row is the total weight and the others weigh the reels from the left,
    // so the 10 at index 4 falls to reel 3, counted from 0. A test that wants another reel must
    // write the total as well.
    VovivuzidAriRulesTest() : SpinFixture(5) {
        // The wild reel is always the fourth.
        m_level.vecSpecialShowColProb = {10, 0, 0, 0, 10, 0};
    }

    // Reads the grid itself instead of asking fullReels(), which lets a test check one against the
    // other. A single cell that is not wild keeps its reel out, and the reels come back in
    // ascending order.
    std::vector<int> wildReels(const SymbolGrid& grid) const {
        std::vector<int> reels;
        for (int reel = 0; reel < grid.reels(); ++reel) {
            if (std::ranges::all_of(rulekit::cellsOfReel(grid, reel),
                                    [&](const MatrixPos& cell) { return grid.at(cell) == SYMBOL_WILD; })) {
                reels.push_back(reel);
            }
        }
        return reels;
    }

    VovivuzidAriRules m_rules;
};

TEST_F(VovivuzidAriRulesTest, APaidSpinKeepsItsGridAndTheSpinThatWinsFreeSpinsSwitchesTheRows) {
    Spin plain = drawnSpinOf(kLosing, SpinKind::Paid);
    drawAndStop(m_rules, plain);
    EXPECT_EQ(plain.grid, gridOf(kLosing));
    EXPECT_THAT(m_rules.fullReels(), IsEmpty());
    EXPECT_EQ(m_rules.bigSymbolRows(), Rows::Kept);

    // The award is set by hand, and drawn() alone must already switch the rows, without waiting
    // for the stop.
    Spin award = drawnSpinOf({"34S67", "S5678", "56S83"}, SpinKind::Paid);
    award.freeSpins.awarded = 8;
    m_rules.drawn(award);
    EXPECT_EQ(m_rules.bigSymbolRows(), Rows::Second);
    EXPECT_EQ(award.grid, gridOf({"34S67", "S5678", "56S83"})) << "no wild reel before free spins";
}

TEST_F(VovivuzidAriRulesTest, EveryFreeSpinTurnsTheDrawnReelWildOverWhateverItHeld) {
    Spin spin = drawnSpinOf({"345S7", "456B8", "567S3"}, SpinKind::Free, 6);
    m_rules.drawn(spin);
    EXPECT_THAT(m_rules.fullReels(), ElementsAre(3));
    EXPECT_FALSE(m_rules.clearsBigSymbols());
    EXPECT_EQ(gridOf({"345W7", "456W8", "567W3"}), spin.grid) << "its scatters and bonus go";
    EXPECT_EQ(spin.reelRuns, ReelRuns::FromScattersAndBonus);

    // A reel that the machine lacks is the first.
    m_level.vecSpecialShowColProb = {10, 0, 0, 0, 0, 0, 10};
    // The weight at index 6 names reel 5, which a grid of five reels (0 to 4) does not have, so
    // the choice falls back to reel 0.
    Spin beyond = drawnSpinOf(kLosing, SpinKind::Free, 5);
    m_rules.drawn(beyond);
    EXPECT_THAT(m_rules.fullReels(), ElementsAre(0));
}

TEST_F(VovivuzidAriRulesTest, TheStopPricesAgainKeepingTheRoundsEndTheLevelUpAndTheBonus) {
    struct Case {
        std::vector<SymbolLinkTypeTag> queued;
        bool ends;
    };
    // The round's end survives only when no new free spins are queued beside it: the second case
    // queues both and loses the end. The cases share m_rules, so the Kept expected there also
    // proves that First from the case before does not linger.
    for (const Case& test : {Case{{EFFECT_FREE_SPIN_OVER, EFFECT_LEVELUP, EFFECT_BONUS}, true},
                             Case{{EFFECT_FREE_SPIN_OVER, EFFECT_FREE_SPIN}, false}, Case{{}, false}}) {
        Spin spin = drawnSpinOf(kLosing, SpinKind::Free, 1);
        for (const SymbolLinkTypeTag effect : test.queued) {
            spin.effects.add(effect);
        }
        m_rules.stopped(spin);
        EXPECT_EQ(spin.effects.contains(EFFECT_FREE_SPIN_OVER), test.ends);
        EXPECT_EQ(m_rules.bigSymbolRows(), test.ends ? Rows::First : Rows::Kept);
        for (const SymbolLinkTypeTag kept : {EFFECT_LEVELUP, EFFECT_BONUS}) {
            // An effect that was queued must remain and one that was not must not appear, so the
            // one line checks both directions.
            EXPECT_EQ(spin.effects.contains(kept), std::ranges::count(test.queued, kept) == 1) << kept;
        }
    }
}

TEST_F(VovivuzidAriRulesTest, AnOwedBigWinIsWrittenAtItsFreeSpinWithTwoWildReels) {
    Spin owed = drawnSpinOf(kLosing, SpinKind::Paid);
    owed.bigWinOwed = true;
    m_rules.drawn(owed);
    EXPECT_FALSE(owed.bigWinOwed) << "taken over";
    ASSERT_EQ(m_rules.bigWins().vecBigWinTimes().size(), 1U);
    // Copied now, because the list is empty once the win has been written.
    const int at = m_rules.bigWins().vecBigWinTimes().front();
    EXPECT_THAT(at, testing::AllOf(testing::Ge(1), testing::Le(5)));

    // The planned time is compared with the free spins left, which count down, so the spin with
    // one more left comes first and still gets the ordinary single reel.
    Spin before = drawnSpinOf(kLosing, SpinKind::Free, at + 1);
    m_rules.drawn(before);
    EXPECT_THAT(m_rules.fullReels(), ElementsAre(3)) << "not yet";

    Spin due = drawnSpinOf(kLosing, SpinKind::Free, at);
    m_rules.drawn(due);
    EXPECT_TRUE(m_rules.clearsBigSymbols());
    ASSERT_EQ(m_rules.fullReels().size(), 2U);
    EXPECT_EQ(m_rules.fullReels().front(), VovivuzidAriRules::kBigWinMiddleReel);
    EXPECT_LE(m_rules.fullReels().back(), 1);
    // The rules name the middle reel first while wildReels() goes from left to right, hence the
    // match in any order. Since wildReels() lists a reel once, this also proves that the two reels
    // differ.
    EXPECT_THAT(wildReels(due.grid),
                UnorderedElementsAre(m_rules.fullReels().front(), m_rules.fullReels().back()));
    EXPECT_THAT(m_rules.bigWins().vecBigWinTimes(), IsEmpty()) << "written once";
    // The fourth and fifth reels hold one of the two patterns' pay symbols, and the wilds make lines of them.
    EXPECT_FALSE(due.wins.empty());
    // The symbol values rise from SYMBOL_SCORE_9 to SYMBOL_SCORE_1, so the bounds must stay in
    // this order.
    for (const MatrixPos& cell : rulekit::cellsOfReel(due.grid, 3)) {
        EXPECT_THAT(due.grid.at(cell),
                    testing::AllOf(testing::Ge(SYMBOL_SCORE_9), testing::Le(SYMBOL_SCORE_1)));
    }
}

} // namespace
