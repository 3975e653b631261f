// Vuvuzedoruzur's rules on grids that the test writes: the dolphin's walk, its multipliers, the triggers kept
// off its reel and the forced big win.

#include "themes/vuvuzedoruzur/VuvuzedoruzurRules.h"

#include "tests/themes/common/SpinFixture.h"

#include "engine/core/Random.h"
#include "themes/common/CellRules.h"

#include <gmock/gmock.h>

#include <string_view>

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using pictures::gridOf;
using pictures::Picture;

const Picture kLosing{"34567", "45678", "56783", "67834"};

class VuvuzedoruzurRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    VuvuzedoruzurRulesTest() : SpinFixture(11, 4) {}

    /// The spin that wins `count` free spins, and then every free spin of the round; gives the dolphin's reel
    /// at each free spin's stop.
    std::vector<int> playRound(int count) {
        Spin award = drawnSpinOf(kLosing, SpinKind::Paid);
        award.freeSpins.awarded = count;
        play(award);
        EXPECT_EQ(m_rules.presentedDolphinReel(), -1) << "the spin that wins free spins has no dolphin";
        EXPECT_FALSE(award.effects.contains(VuvuzedoruzurRules::kDolphin));
        std::vector<int> reels;
        for (int left = count; left >= 1; --left) {
            Spin free = drawnSpinOf(kLosing, SpinKind::Free, left);
            free.multipliedWilds = m_last; // The game keeps the list from spin to spin.
            play(free);
            reels.push_back(m_rules.presentedDolphinReel());
            m_last = free.multipliedWilds;
            EXPECT_TRUE(free.effects.contains(VuvuzedoruzurRules::kDolphin));
            EXPECT_EQ(free.grid.holding({SYMBOL_WILD}), rulekit::cellsOfReel(free.grid, reels.back()));
        }
        return reels;
    }

    void play(Spin& spin) {
        m_rules.beforeLines(spin);
        drawAndStop(m_rules, spin);
    }

    VuvuzedoruzurRules m_rules;
    std::vector<structChangeMultiWild> m_last;
};

TEST_F(VuvuzedoruzurRulesTest, APaidSpinIsLeftAsDrawn) {
    const Picture withWild{"34567", "4W678", "56783", "67834"};
    Spin spin = drawnSpinOf(withWild, SpinKind::Paid);
    play(spin);
    EXPECT_EQ(spin.grid, gridOf(withWild));
    EXPECT_FALSE(spin.effects.contains(VuvuzedoruzurRules::kDolphin));
    EXPECT_EQ(m_rules.presentedDolphinReel(), -1);
}

TEST_F(VuvuzedoruzurRulesTest, TheDolphinSwimsARightEachFreeSpinAndMultipliesByItsReel) {
    EXPECT_THAT(playRound(7), ElementsAre(0, 1, 2, 3, 4, 4, 4));
    EXPECT_THAT(m_last, SizeIs(4));
    EXPECT_THAT(m_last, Each(Field(&structChangeMultiWild::symbolMulti, 5)));
    EXPECT_THAT(m_last, Each(Field(&structChangeMultiWild::reel, 4)));

    // The round's x5 does not price the wilds of the next paid spin.
    Spin after = drawnSpinOf(kLosing, SpinKind::Paid);
    after.multipliedWilds = m_last;
    play(after);
    EXPECT_THAT(after.multipliedWilds, IsEmpty());
    EXPECT_FALSE(after.effects.contains(VuvuzedoruzurRules::kDolphin));

    // A new round starts again on the first reel, whose wilds pay x1: it lists no multiplier.
    Spin award = drawnSpinOf(kLosing, SpinKind::Paid);
    award.freeSpins.awarded = 2;
    play(award);
    Spin first = drawnSpinOf(kLosing, SpinKind::Free, 2);
    play(first);
    EXPECT_EQ(m_rules.presentedDolphinReel(), 0);
    EXPECT_THAT(first.multipliedWilds, IsEmpty());
    Spin second = drawnSpinOf(kLosing, SpinKind::Free, 1);
    play(second);
    EXPECT_THAT(second.multipliedWilds, Each(Field(&structChangeMultiWild::symbolMulti, 2)));
}

TEST_F(VuvuzedoruzurRulesTest, ARoundStartedWithoutAPaidSpinBetweenKeepsNoMultiplierOfTheLast) {
    playRound(6);
    ASSERT_THAT(m_last, Each(Field(&structChangeMultiWild::symbolMulti, 5)));
    // A bought repeat of the round draws its trigger without pricing a paid spin: the list is still the last
    // round's when the dolphin enters the first reel again.
    Spin award = drawnSpinOf(kLosing, SpinKind::Paid);
    award.freeSpins.awarded = 3;
    m_rules.drawn(award);
    Spin first = drawnSpinOf({"34W67", "45678", "5678W", "678W4"}, SpinKind::Free, 3);
    first.multipliedWilds = m_last;
    m_rules.beforeLines(first);
    m_rules.drawn(first);
    EXPECT_EQ(m_rules.dolphinReel(), 0);
    EXPECT_THAT(first.multipliedWilds, IsEmpty()) << "no x5 on the natural wilds of the last reel";
}

TEST_F(VuvuzedoruzurRulesTest, TriggersAreSetAgainOnOneLineOffTheDolphin) {
    playRound(3); // The next round's first free spin is drawn with the dolphin about to enter reel 0.
    Spin award = drawnSpinOf(kLosing, SpinKind::Paid);
    award.freeSpins.awarded = 5;
    play(award);

    // Three bonus symbols, one on the first reel, and scatters that would retrigger: the bonus is kept alone.
    const Picture both{"B4S67", "45B78", "5678B", "S78S4"};
    Spin spin = drawnSpinOf(both, SpinKind::Free, 5);
    spin.effects.add(EFFECT_BONUS);
    spin.freeSpins.awarded = 5;
    m_rules.beforeLines(spin);
    m_rules.drawn(spin);
    const std::vector<MatrixPos> bonus = spin.grid.holding({SYMBOL_BONUS});
    ASSERT_THAT(bonus, SizeIs(3));
    EXPECT_THAT(spin.grid.holding({SYMBOL_SCATTER}), IsEmpty());
    for (const MatrixPos& cell : bonus) {
        EXPECT_NE(cell.y, 0) << "off the dolphin's reel";
        EXPECT_EQ(cell.x, bonus.front().x) << "on one of the straight lines";
    }
    EXPECT_EQ(spin.reelRuns, ReelRuns::FromScattersAndBonus);

    // Five cannot fit on the four reels a line has beside the dolphin: none is set again.
    const Picture five{"B4567", "4B678", "56B83", "678BB"};
    Spin crowded = drawnSpinOf(five, SpinKind::Free, 4);
    crowded.effects.add(EFFECT_BONUS);
    m_rules.drawn(crowded);
    EXPECT_THAT(crowded.grid.holding({SYMBOL_BONUS}), IsEmpty());
}

TEST_F(VuvuzedoruzurRulesTest, ChoosesTheBigWinGridByTheRatioOfTheLastWin) {
    struct Case {
        std::int64_t ratio;
        int grid; ///< -1: none.
    };
    for (const Case& test : {Case{31, -1}, Case{30, 0}, Case{26, 0}, Case{25, 1}, Case{16, 1}, Case{15, 2},
                             Case{6, 2}, Case{5, 3}, Case{0, 3}}) {
        const rulekit::GridPattern* grid = VuvuzedoruzurRules::bigWinGridFor(test.ratio);
        EXPECT_EQ(grid == nullptr ? -1 : grid - VuvuzedoruzurRules::kBigWinGrids.data(), test.grid)
            << test.ratio;
    }
}

TEST_F(VuvuzedoruzurRulesTest, PlaysAnOwedBigWinAtTwoSpinsLeftUnlessTheRoundHasWonMuch) {
    Spin owed = drawnSpinOf(kLosing, SpinKind::Paid);
    owed.bigWinOwed = true;
    play(owed);
    EXPECT_FALSE(owed.bigWinOwed) << "the rules take the owed win over";
    EXPECT_EQ(owed.grid, gridOf(kLosing));
    EXPECT_EQ(m_rules.bigWinAt(), 2);

    Spin award = drawnSpinOf(kLosing, SpinKind::Paid);
    award.freeSpins.awarded = 3;
    play(award);
    Spin three = drawnSpinOf(kLosing, SpinKind::Free, 3);
    play(three);
    EXPECT_EQ(m_rules.bigWinAt(), 2) << "not yet";

    m_rules.setLastWin(31 * 100);
    Spin rich = drawnSpinOf(kLosing, SpinKind::Free, 2);
    m_rules.drawn(rich);
    EXPECT_EQ(rich.grid, gridOf(kLosing)) << "the round has won more than 30 bets";
    EXPECT_EQ(m_rules.bigWinAt(), 2);

    m_rules.setLastWin(20 * 100);
    Spin due = drawnSpinOf(kLosing, SpinKind::Free, 2);
    m_rules.drawn(due);
    EXPECT_FALSE(m_rules.bigWinAt().has_value());
    const rulekit::GridPattern& pattern = VuvuzedoruzurRules::kBigWinGrids[1];
    std::vector<int> b;
    std::vector<int> c;
    for (const MatrixPos& cell : due.grid.cells()) {
        const int code = pattern.rows[static_cast<std::size_t>(cell.x)][static_cast<std::size_t>(cell.y)];
        const int type = due.grid.at(cell);
        if (code == rulekit::cell::kA) {
            b.push_back(type);
        } else if (code == rulekit::cell::kB) {
            c.push_back(type);
        } else {
            EXPECT_THAT(type, testing::AllOf(testing::Ge(SYMBOL_SCORE_6), testing::Le(SYMBOL_SCORE_1)));
        }
    }
    ASSERT_THAT(b, SizeIs(4));
    ASSERT_THAT(c, SizeIs(4));
    EXPECT_THAT(b, Each(b.front()));
    EXPECT_THAT(c, Each(c.front()));
    EXPECT_NE(b.front(), c.front());
    EXPECT_LE(b.front(), SYMBOL_SCORE_7);
    EXPECT_LE(c.front(), SYMBOL_SCORE_7);
}

} // namespace
