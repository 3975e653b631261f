// Zarer's rules as plain functions of a spin that the test writes: the dice of a bonus symbol and the wild
// reel of a free spin.

#include "themes/retired/zarer/ZarerRules.h"

#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

#include <numeric>

using testing::Each;
using testing::Ge;
using testing::Le;

namespace {

constexpr std::int64_t kTotalBet = 3000;

class ZarerRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    ZarerRulesTest() : SpinFixture(7) {}

    Spin play(const pictures::Picture& picture, SpinKind kind = SpinKind::Paid) {
        Spin spin = spinOf(picture, kind, 5);
        spin.bet.total = kTotalBet;
        drawAndStop(m_rules, spin);
        return spin;
    }
    static int sum(const ZarerRules::Dice& dice) { return std::accumulate(dice.begin(), dice.end(), 0); }

    ZarerRules m_rules;
};

TEST_F(ZarerRulesTest, ABonusRollsThreeDiceOnceAndTheyPayTheirSumTimesTheTotalBet) {
    for (int trial = 0; trial < 200; ++trial) {
        const Spin spin = play({"0123B", "B1234", "01B34"});
        EXPECT_EQ(m_rules.getBonuPosStore(), (MatrixPos{.x = 1, .y = 0})) << "the first bonus in reel order";
        const ZarerRules::Dice& dice = m_rules.getDiceScore();
        EXPECT_THAT(dice, Each(testing::AllOf(Ge(1), Le(6))));
        EXPECT_EQ(m_rules.diceWin(), sum(dice) * kTotalBet);
        EXPECT_TRUE(spin.effects.contains(ZarerRules::kDice));
    }
    // A die draws one of eighteen places, three a face, so that every face is as likely: each place, drawn in
    // turn over six rolls of three dice, gives its face.
    std::vector<int> faces;
    for (std::uint32_t roll = 0; roll < 6; ++roll) {
        m_random.script({3 * roll, 3 * roll + 1, 3 * roll + 2});
        play({"0123B", "B1234", "01B34"});
        EXPECT_EQ(m_random.scriptedLeft(), 0U);
        faces.insert(faces.end(), m_rules.getDiceScore().begin(), m_rules.getDiceScore().end());
    }
    EXPECT_THAT(faces, testing::ElementsAre(1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6));

    // A free spin's bonus rolls too; a spin without one pays nothing and shows no dice.
    play({"0123B", "01234", "01234"}, SpinKind::Free);
    EXPECT_GE(m_rules.diceWin(), 3 * kTotalBet);
    const Spin none = play({"01234", "12340", "23401"});
    EXPECT_EQ(m_rules.diceWin(), 0);
    EXPECT_EQ(sum(m_rules.getDiceScore()), 0);
    EXPECT_FALSE(none.effects.contains(ZarerRules::kDice));
}

TEST_F(ZarerRulesTest, AFreeSpinsWildReelMovesItsScatterAwayAndIsWildOnlyForThatSpin) {
    m_level.vecFsBonusProb = always(1);
    m_level.vecRandomChangeBigPro = always(2);
    for (int trial = 0; trial < 30; ++trial) {
        Spin spin = spinOf({"01S34", "01234", "W1234"}, SpinKind::Free, 5);
        m_rules.drawn(spin);
        EXPECT_EQ(m_rules.wildReel(), 2);
        EXPECT_EQ(spin.grid.holding({SYMBOL_SCATTER}).size(), 1U) << "the scatter moved, not lost";
        const MatrixPos old{.x = 2, .y = 2};
        EXPECT_TRUE(spin.grid.at(old) < SYMBOL_SCATTER || m_rules.getWildPos() == old)
            << "its old cell shows a pay symbol, or the wild that seeds the reel";
        for (const MatrixPos& cell : spin.grid.holding({SYMBOL_SCATTER})) {
            EXPECT_NE(cell.y, 2);
        }
        EXPECT_EQ(spin.grid.holding({SYMBOL_WILD}), std::vector<MatrixPos>{m_rules.getWildPos()})
            << "the drawn wilds go; one seeds the reel";
        EXPECT_EQ(m_rules.getWildPos().y, 2);
        m_rules.stopped(spin);
        EXPECT_TRUE(spin.grid.reelShows(2, SYMBOL_WILD));
        EXPECT_EQ(spin.grid.holding({SYMBOL_WILD}).size(), 3U);
        EXPECT_TRUE(spin.effects.contains(ZarerRules::kWildReel));
    }

    // The record goes with the spin: the next one, a paid one here, holds no reel wild.
    const Spin next = play({"01234", "12340", "23401"});
    EXPECT_EQ(m_rules.wildReel(), -1);
    EXPECT_TRUE(next.grid.holding({SYMBOL_WILD}).empty());
    EXPECT_FALSE(next.effects.contains(ZarerRules::kWildReel));
}

TEST_F(ZarerRulesTest, NoWildReelWithFourScattersWhenTheWeightsSayNoOrWhenTheirReelLiesOutsideTheWindow) {
    struct Case {
        const char* why;
        std::vector<int> fsBonus;
        std::vector<int> reel;
        pictures::Picture grid;
    };
    const Case cases[] = {
        {"four scatters", always(1), always(1), {"S1S3S", "01234", "S1234"}},
        {"the weights say no", always(0), always(1), {"01234", "12340", "23401"}},
        {"reel 7 of five", always(1), always(7), {"01234", "12340", "23401"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        m_level.vecFsBonusProb = c.fsBonus;
        m_level.vecRandomChangeBigPro = c.reel;
        const Spin spin = play(c.grid, SpinKind::Free);
        EXPECT_EQ(m_rules.wildReel(), -1);
        EXPECT_TRUE(spin.grid.holding({SYMBOL_WILD}).empty());
        EXPECT_FALSE(spin.effects.contains(ZarerRules::kWildReel));
    }
}

} // namespace
