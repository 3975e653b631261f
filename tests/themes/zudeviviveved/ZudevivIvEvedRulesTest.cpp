// ZudevivIvEved's rules on six-reel grids that the test writes: the special play's two wild reels and its
// respin, the one full-wild reel an ordinary spin may keep, and the free spins' wild outer reels, which move
// a retrigger's scatters off them first.

#include "themes/zudeviviveved/ZudevivIvEvedRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Checks which reels end up wholly wild after each kind of spin: ordinary, special play, respin
// and free. The helper lists such reels in ascending order, and a reel with even one other symbol
// is left out. The fixture's tables turn the special play off and steer its two reels to 2 and 4,
// so a test only has to switch the play on. The rules object remembers those reels from the play's
// spin to its respin, so the spins of that test depend on their order.
std::vector<int> wildReels(const SymbolGrid& grid) {
    std::vector<int> reels;
    for (int reel = 0; reel < grid.reels(); ++reel) {
        if (std::ranges::all_of(rulekit::cellsOfReel(grid, reel),
                                [&](const MatrixPos& cell) { return grid.at(cell) == SYMBOL_WILD; })) {
            reels.push_back(reel);
        }
    }
    return reels;
}

class ZudevivIvEvedRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    ZudevivIvEvedRulesTest() : SpinFixture(23) {
        m_level.vecNormalSpecialPlayProb = always(0);
        m_level.vecNormalWild1PosProb = always(2);
        m_level.vecNormalWild2PosProb = {2, 0, 0, 1, 0, 1, 0};
    }

    ZudevivIvEvedRules m_rules;
};

TEST_F(ZudevivIvEvedRulesTest, AnOrdinarySpinKeepsOneFullWildReelAtMost) {
    // Which of the three reels stays is drawn, so the check repeats and accepts any of them.
    for (int trial = 0; trial < 10; ++trial) {
        Spin three = spinOf({"W1W3W5", "W2W4W0", "W3W5W1"});
        m_rules.drawn(three);
        const std::vector<int> kept = wildReels(three.grid);
        ASSERT_THAT(kept, SizeIs(1));
        EXPECT_TRUE(kept[0] == 0 || kept[0] == 2 || kept[0] == 4);
        // Nine wilds were written and three remain, so the two other reels lose all of theirs.
        EXPECT_THAT(three.grid.holding({SYMBOL_WILD}), SizeIs(3))
            << "the others are refilled with pay symbols";
        EXPECT_FALSE(m_rules.respin());
    }
    Spin one = spinOf({"W12345", "W23450", "W34501"});
    m_rules.drawn(one);
    EXPECT_THAT(wildReels(one.grid), ElementsAre(0));
}

TEST_F(ZudevivIvEvedRulesTest, TheSpecialPlayHoldsTwoReelsWildThroughItsRespinAndThenEnds) {
    m_level.vecNormalSpecialPlayProb = always(1);
    // Scatters on reels 0, 1 and 2 and two wilds on reel 3. The play removes the scatters,
    // including those off its own reels, but leaves the loose wilds, so reel 3 holds wilds without
    // being a full wild reel.
    Spin spin = spinOf({"S12W45", "2S4W50", "34S501"});
    m_rules.drawn(spin);
    EXPECT_TRUE(m_rules.specialPlay());
    EXPECT_EQ(spin.respins.left, 1);
    EXPECT_THAT(wildReels(spin.grid), ElementsAre(2, 4))
        << "the second reel is drawn again while it is the first";
    EXPECT_THAT(spin.grid.holding({SYMBOL_SCATTER}), IsEmpty());
    // Two lists in a row: the reels where the grid shows a wild (2, 3, 4), then the play's own
    // reels (2, 4). The repeats are expected.
    EXPECT_THAT(m_rules.haveWildCols(), ElementsAre(2, 3, 4, 2, 4)) << "reel 3 holds two wilds";
    m_rules.stopped(spin);
    EXPECT_TRUE(spin.effects.contains(ZudevivIvEvedRules::kRespinWilds));
    EXPECT_EQ(m_rules.firstColNum(), 2);
    EXPECT_EQ(m_rules.secondColNum(), 4);
    EXPECT_TRUE(m_rules.respin());

    // The respin: its reward spin is drawn before it is counted off.
    Spin respin = spinOf({"WS2345", "W2S450", "W34501"}, SpinKind::Reward);
    // This is a new Spin, so the respin still to be counted is set by hand; it drops to 0 before
    // the stop, after which the rules no longer report a respin.
    respin.respins.left = 1;
    m_rules.drawn(respin);
    EXPECT_THAT(wildReels(respin.grid), ElementsAre(2, 4)) << "reel 0 is refilled";
    EXPECT_THAT(respin.grid.holding({SYMBOL_SCATTER}), IsEmpty());
    EXPECT_THAT(m_rules.silentReels(), ElementsAre(2, 4));
    respin.respins.left = 0;
    m_rules.stopped(respin);
    EXPECT_TRUE(respin.effects.contains(ZudevivIvEvedRules::kRespinWilds));
    EXPECT_FALSE(m_rules.respin());

    m_level.vecNormalSpecialPlayProb = always(0);
    // An ordinary spin must forget the play, or reels 2 and 4 would stay silent on later spins.
    Spin after = spinOf({"012345", "123450", "234501"});
    m_rules.drawn(after);
    EXPECT_EQ(m_rules.type1WildCol(), -1);
    EXPECT_THAT(m_rules.silentReels(), IsEmpty());
}

TEST_F(ZudevivIvEvedRulesTest, ASpecialPlayWhoseRowsGiveOneReelOnlyIsNoPlay) {
    m_level.vecNormalSpecialPlayProb = always(1);
    // Both tables now give reel 2, so no second reel can be found. The draw has to give up rather
    // than repeat for ever, and it leaves no respin and no wild reel behind.
    m_level.vecNormalWild2PosProb = always(2);
    Spin spin = spinOf({"012345", "123450", "234501"});
    m_rules.drawn(spin);
    EXPECT_FALSE(m_rules.specialPlay());
    EXPECT_EQ(spin.respins.left, 0);
    EXPECT_THAT(wildReels(spin.grid), IsEmpty());
}

TEST_F(ZudevivIvEvedRulesTest, FreeSpinsHoldTheOuterReelsWildAndKeepARetriggersScatters) {
    Spin spin = spinOf({"0123W5", "12W450", "234501"}, SpinKind::Free, 5);
    m_rules.drawn(spin);
    EXPECT_THAT(wildReels(spin.grid), ElementsAre(0, 5));
    // Two outer reels of three rows make six; the wilds drawn on reels 2 and 4 were replaced.
    EXPECT_THAT(spin.grid.holding({SYMBOL_WILD}), SizeIs(6)) << "no wild off the outer reels";
    EXPECT_THAT(m_rules.haveWildCols(), ElementsAre(0, 5, 0, 5))
        << "as the grid shows them, then as free spins";
    m_rules.stopped(spin);
    EXPECT_TRUE(spin.effects.contains(ZudevivIvEvedRules::kFreeSpinWilds));

    // Three scatters, one on reel 0: the outer wilds would cover it, so all three move onto one line first.
    for (int trial = 0; trial < 10; ++trial) {
        Spin retrigger = spinOf({"S1S3S5", "123450", "234501"}, SpinKind::Free, 5);
        // Confirms that the picture wins free spins before the rules run, so the later check shows
        // that the award survived the move.
        ASSERT_GT(retrigger.freeSpins.awarded, 0);
        m_rules.drawn(retrigger);
        const std::vector<MatrixPos> scatters = retrigger.grid.holding({SYMBOL_SCATTER});
        ASSERT_THAT(scatters, SizeIs(3));
        for (const MatrixPos& cell : scatters) {
            EXPECT_GE(cell.y, 1);
            EXPECT_LE(cell.y, 4);
        }
        EXPECT_GT(retrigger.freeSpins.awarded, 0) << "the retrigger is kept";
    }
}

} // namespace
