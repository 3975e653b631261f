// Vav's rules as plain functions of a spin that the test writes: the medals of a spin, which never open a
// bonus game, the wild reel of free spins, and the bonus schedule that follows the free spins.

#include "themes/retired/vav/RioRules.h"

#include "tests/themes/retired/RetiredRulesTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Checks what a spin leaves in the rules: its medal cells, its wild reel and its bonus schedule.
// Each is worked out anew for every spin, so the tests play several spins on one object and look
// for traces of the earlier ones.
class RioRulesTest : public RetiredRulesTest<RioRules> {
public:
    RioRulesTest() : RetiredRulesTest(103) {}
};

TEST_F(RioRulesTest, ASpinsMedalsAreCollectedAndNeverOpenABonusGame) {
    const Spin medals = play({"B1234", "56781", "BBB3B"});
    // Medals are listed reel by reel and, within a reel, from row 0 upwards: reel 0 gives rows 0
    // and 2 before reel 1 follows.
    EXPECT_THAT(m_rules.getBonusPos(), ElementsAre(MatrixPos{0, 0}, MatrixPos{2, 0}, MatrixPos{0, 1},
                                                   MatrixPos{0, 2}, MatrixPos{0, 4}));
    EXPECT_TRUE(medals.effects.contains(RioRules::kMedals));
    EXPECT_FALSE(medals.effects.contains(EFFECT_BONUS)) << "three on a line start no game";
    EXPECT_EQ(m_rules.wildReel(), -1);
    EXPECT_TRUE(medals.grid.holding({SYMBOL_WILD}).empty()) << "the base game turns no reel wild";

    const Spin none = play({"01234", "56781", "23456"});
    EXPECT_THAT(m_rules.getBonusPos(), IsEmpty());
    EXPECT_FALSE(none.effects.contains(RioRules::kMedals));
}

TEST_F(RioRulesTest, AFreeSpinTurnsTheDrawnReelWildBeforeItsMedalsAndLinesCount) {
    for (const auto& [drawn, reel] : {std::pair{3, 3}, std::pair{9, 0}}) {
        SCOPED_TRACE(drawn);
        m_level.vecRandomChangeBigPro = always(drawn);
        // The medals stand on reels 0, 3 and 4, so both wild reels, 3 and 0, cover one. It would
        // still be listed if medals were collected before the reel turned wild.
        const Spin free = play({"B1234", "5678B", "012B4"}, SpinKind::Free);
        EXPECT_EQ(m_rules.wildReel(), reel) << "a draw past the window takes the first reel";
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(free.grid.at({.x = row, .y = reel}), SYMBOL_WILD);
        }
        for (const MatrixPos& medal : m_rules.getBonusPos()) {
            EXPECT_NE(medal.y, reel) << "a medal under the wild reel is gone";
        }
    }
}

TEST_F(RioRulesTest, TheBonusScheduleFollowsTheFreeSpins) {
    play({"01234", "56781", "SSS56"});
    EXPECT_EQ(m_rules.schedule(), RioRules::Schedule::FreeSpins);
    play({"01234", "56781", "23456"});
    // The spin before answered FreeSpins; an ordinary one answers Kept, so the schedule tells of a
    // change made by this spin and not of a lasting state.
    EXPECT_EQ(m_rules.schedule(), RioRules::Schedule::Kept);

    Spin last = spinOf({"01234", "56781", "23456"}, SpinKind::Free, 1);
    last.effects.add(EFFECT_FREE_SPIN_OVER);
    drawAndStop(m_rules, last);
    EXPECT_EQ(m_rules.schedule(), RioRules::Schedule::Normal);
}

} // namespace
