// Ghost's rules as plain functions of a spin that the test writes: the stepping bonus and the free spins'
// wild reel.

#include "themes/ghost/GhostRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

using pictures::pictureOf;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

// Plays hand-written grids through GhostRules, the draw first and then the stop, and checks the
// grid, the effect queue and the respin count that they leave. The draw cuts the bonus symbols
// down to one cell or none, and the stop turns that cell's reel wild and grants two reward spins.
// A free spin takes its wild reel from the level table instead. The rules remember the reel and
// the steps left from spin to spin, so the spins of a test must run in order. Grids are written
// top row first, while x counts rows from the bottom.
class GhostRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    GhostRulesTest() : SpinFixture(9) {}
    /// Draws and stops one spin.
    Spin play(const pictures::Picture& picture, SpinKind kind = SpinKind::Paid) {
        return playOf(m_rules, picture, kind);
    }

    GhostRules m_rules;
};

TEST_F(GhostRulesTest, ABonusIsKeptAloneOnAReelWithoutScattersWhichPaysWild) {
    for (int trial = 0; trial < 30; ++trial) {
        // New rules for each trial, because a reel held by the last trial would carry over into
        // this one.
        GhostRules rules;
        Spin spin = spinOf({"B3456", "0S0BS", "B4567"});
        rules.drawn(spin);
        const std::vector<MatrixPos> bonuses = spin.grid.holding({SYMBOL_BONUS});
        // Three bonuses were drawn, two on reel 0 and one on reel 3, and one is left. It may sit
        // on reel 2, which had none, so the cell is chosen anew and not picked from the drawn
        // ones.
        ASSERT_THAT(bonuses, SizeIs(1));
        EXPECT_THAT(bonuses.front().y, testing::AnyOf(0, 2, 3)) << "reels 1 and 4 hold scatters";
        EXPECT_EQ(rules.bonusReel(), bonuses.front().y);
        EXPECT_EQ(rules.steps(), GhostRules::kSteps);

        rules.stopped(spin);
        EXPECT_EQ(spin.respins.left, 2) << "two reward spins follow";
        EXPECT_EQ(rules.steps(), 1);
        EXPECT_EQ(spin.grid.holding({SYMBOL_WILD}).size(), 3U);
        EXPECT_TRUE(spin.grid.reelShows(rules.bonusReel(), SYMBOL_WILD));
        EXPECT_TRUE(spin.effects.contains(GhostRules::kBonusReel));
        EXPECT_EQ(rules.presentedBonusCell(), bonuses.front());
        EXPECT_EQ(rules.presentedSteps(), 2);
    }
}

TEST_F(GhostRulesTest, TheBonusReelIsHeldWildThroughBothRewardSpinsAndTheSpinAfter) {
    m_random.script({5, 0, 1}); // the landed bonus becomes a 5; reel 0 of those without scatters, row 1
    const Spin trigger = play({"1345S", "B2223", "24567"});
    ASSERT_EQ(m_rules.bonusReel(), 0);
    EXPECT_EQ(m_rules.presentedBonusCell(), (MatrixPos{.x = 1, .y = 0}));
    // Paid with its reel wild: the middle line's four 2s.
    EXPECT_THAT(pictureOf(trigger.grid), ElementsAre("W345S", "W2223", "W4567"));
    ASSERT_THAT(trigger.wins, SizeIs(1));
    EXPECT_EQ(trigger.wins.front().matchCount, 4);

    // The reward grid brings scatters on reels 0 and 2 and new bonuses, and all of them must go.
    // Three wilds with reel 0 fully wild means that no other cell is wild.
    const Spin first = play({"S3B56", "22S23", "B4567"}, SpinKind::Reward);
    EXPECT_FALSE(first.grid.shows(SYMBOL_SCATTER));
    EXPECT_FALSE(first.grid.shows(SYMBOL_BONUS));
    EXPECT_THAT(first.grid.holding({SYMBOL_WILD}), SizeIs(3));
    EXPECT_TRUE(first.grid.reelShows(0, SYMBOL_WILD));
    EXPECT_EQ(first.respins.left, 1);
    EXPECT_TRUE(first.effects.contains(GhostRules::kBonusReel));
    EXPECT_EQ(m_rules.presentedSteps(), 1);

    const Spin second = play({"S3B56", "22S23", "B4567"}, SpinKind::Reward);
    EXPECT_FALSE(second.grid.shows(SYMBOL_SCATTER));
    EXPECT_THAT(second.grid.holding({SYMBOL_WILD}), SizeIs(3));
    EXPECT_FALSE(second.effects.contains(GhostRules::kBonusReel)) << "the last step shows its lines as usual";
    EXPECT_EQ(m_rules.presentedSteps(), 0);

    // A paid spin after the second reward spin: the held reel has been let go, so the grid has no
    // wild and the queue is empty.
    const Spin after = play({"12345", "23456", "34567"});
    EXPECT_FALSE(after.grid.shows(SYMBOL_WILD));
    EXPECT_TRUE(after.effects.empty());
}

TEST_F(GhostRulesTest, NoBonusStartsOnASpinThatStartsOrEndsFreeSpinsOrWhereEveryReelHoldsAScatter) {
    struct Case {
        const char* name;
        pictures::Picture picture;
        SymbolLinkTypeTag queued;
    };
    const Case cases[] = {
        {"awards free spins", {"B1234", "S1S1S", "23B45"}, EFFECT_FREE_SPIN},
        {"ends free spins", {"B1234", "12345", "23B45"}, EFFECT_FREE_SPIN_OVER},
        {"a scatter on every reel", {"SSSB4", "B12SS", "23456"}, EFFECT_IDLE},
    };
    for (const Case& c : cases) {
        GhostRules rules;
        Spin spin = spinOf(c.picture);
        // EFFECT_IDLE stands for a case that queues nothing. The others are queued before the
        // draw, where the rules decide on the bonus.
        if (c.queued != EFFECT_IDLE) {
            spin.effects.add(c.queued);
        }
        drawAndStop(rules, spin);
        EXPECT_FALSE(spin.grid.shows(SYMBOL_BONUS)) << c.name;
        EXPECT_EQ(rules.steps(), 0) << c.name;
        EXPECT_FALSE(spin.effects.contains(GhostRules::kBonusReel)) << c.name;
        EXPECT_EQ(spin.respins.left, 0) << c.name;
    }
}

TEST_F(GhostRulesTest, EveryFreeSpinHasOneReelWildDrawnFromTheLevelTable) {
    // The table can give only reel 3, so the wild cells are known exactly: rows 0 to 2 of that
    // reel.
    m_level.vecSymbolShowCol = always(3);
    const Spin spin = play({"B1234", "12B45", "23456"}, SpinKind::Free);
    EXPECT_FALSE(spin.grid.shows(SYMBOL_BONUS));
    EXPECT_EQ(m_rules.freeSpinWildReel(), 3);
    EXPECT_EQ(spin.grid.holding({SYMBOL_WILD}), (std::vector<MatrixPos>{{0, 3}, {1, 3}, {2, 3}}));
    EXPECT_EQ(m_rules.steps(), 0);
    EXPECT_TRUE(spin.effects.empty() || !spin.effects.contains(GhostRules::kBonusReel));
}

} // namespace
