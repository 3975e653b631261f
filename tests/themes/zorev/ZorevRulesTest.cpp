// Zorev's rules as plain functions of a spin that the test writes: no profile, scene or saved game.

#include "themes/zorev/ZorevRules.h"

#include "tests/themes/common/SpinFixture.h"

#include "engine/core/Random.h"
#include "tools/driver/LevelRows.h"

#include <gmock/gmock.h>

#include <set>
#include <string_view>

using testing::IsEmpty;
using testing::SizeIs;

namespace {

using pictures::Picture;

// Runs the rules on written spins and checks both what they store and what they change in the
// spin. Each test fills the level's tables, builds a spin, lets the draw step place symbols and
// the lock line, and then lets the stop step turn thieves wild and queue effects. Some checks sit
// between the two steps, because the stop overwrites what the draw left. The rules object lives
// through a whole test, so an armed big win carries from one spin to the next.
bool isGold(TAG_SYMBOL_TYPE type) {
    return type == ZorevRules::kGoldBox || type == ZorevRules::kGoldBag;
}

class ZorevRulesTest : public testing::Test, public pictures::SpinFixture {
public:
    ZorevRulesTest() : SpinFixture(5) {}
    /// A spin as the draw leaves it.
    Spin spinOf(const Picture& picture, SpinKind kind = SpinKind::Paid, int left = 0) {
        return drawnSpinOf(picture, kind, left);
    }

    ZorevRules m_rules;
};

TEST_F(ZorevRulesTest, EachPairedThiefStealsItsGoldAndAFatOneDoubles) {
    m_level.vecPairSymbolProb = always(2);
    // Which kind goes and where the pairs land are drawn, so the checks repeat to cover different
    // outcomes.
    for (int round = 0; round < 40; ++round) {
        // Three thieves and a gold: one kind goes, and two pairs are made up around what stays.
        Spin spin = spinOf({"01456", "45678", "52678"});
        // Row 0 is the bottom row, so this replaces the 8 that ends "52678".
        spin.grid.put({.x = 0, .y = 4}, ZorevRules::kGoldBag);
        drawAndStop(m_rules, spin);
        const std::vector<ChangeWildPair>& pairs = m_rules.getStorePairVec();
        ASSERT_THAT(pairs, SizeIs(2));
        std::vector<structChangeMultiWild> doubled;
        for (const ChangeWildPair& pair : pairs) {
            EXPECT_EQ(spin.grid.at(pair.first), SYMBOL_WILD) << "the thief turns wild";
            EXPECT_TRUE(isGold(spin.grid.at(pair.second)));
        }
        // A multiplied wild names its cell by row and reel, a pair by x and y: row matches x and
        // reel matches y. An entry on a cell that is no pair's thief fails here.
        for (const structChangeMultiWild& wild : spin.multipliedWilds) {
            EXPECT_EQ(wild.symbolMulti, 2);
            EXPECT_TRUE(std::ranges::any_of(pairs, [&](const ChangeWildPair& pair) {
                return pair.first == MatrixPos{.x = wild.row, .y = wild.reel};
            }));
        }
        EXPECT_TRUE(spin.effects.contains(ZorevRules::kThievesSteal));
    }
}

TEST_F(ZorevRulesTest, APairCountOfNoneLeavesOneKindAndQueuesNothing) {
    m_level.vecPairSymbolProb = always(0);
    Spin spin = spinOf({"01456", "45678", "52678"});
    spin.grid.put({.x = 0, .y = 4}, ZorevRules::kGoldBag);
    drawAndStop(m_rules, spin);
    EXPECT_THAT(m_rules.getStorePairVec(), IsEmpty());
    EXPECT_FALSE(spin.effects.contains(ZorevRules::kThievesSteal));
    const std::vector<MatrixPos> thieves = spin.grid.holding({ZorevRules::kFatThief, ZorevRules::kThinThief});
    const std::vector<MatrixPos> golds = spin.grid.holding({ZorevRules::kGoldBox, ZorevRules::kGoldBag});
    // Comparing the two empty() results with != is an exclusive or: it fails when both kinds
    // remain and also when both are gone.
    EXPECT_TRUE(thieves.empty() != golds.empty()) << "one of the two kinds was removed";
}

TEST_F(ZorevRulesTest, InFreeSpinsThievesOffTheLockLineEscapeAsWildsAndTheLasersAlwaysPlay) {
    // With a count of none the draw adds no thieves, so the ones in the picture are the ones
    // judged at the stop.
    m_level.vecFsPairSymbolProb = always(0);
    for (int round = 0; round < 30; ++round) {
        Spin spin = spinOf({"01456", "45170", "52678"}, SpinKind::Free, 5);
        // Copied before the rules run, because the stop writes wilds over escaping thieves and
        // their cells could not be found afterwards.
        const SymbolGrid before = spin.grid;
        m_rules.drawn(spin);
        const MatrixPos lock = m_rules.getLockLine();
        m_rules.stopped(spin);
        for (const MatrixPos& thief : before.holding({ZorevRules::kFatThief, ZorevRules::kThinThief})) {
            // Sharing either the row or the reel is enough. With the lock at row 0, reel 4, a
            // thief at row 2, reel 4 is caught and one at row 2, reel 1 escapes.
            const bool caught = thief.x == lock.x || thief.y == lock.y;
            EXPECT_EQ(spin.grid.at(thief) == SYMBOL_WILD, !caught);
            // The exact count also rejects a caught thief stored twice, which is possible where
            // the lock's row and reel cross.
            EXPECT_EQ(std::ranges::count(m_rules.getStoreInLineThiefVec(), thief), caught ? 1 : 0);
        }
        EXPECT_TRUE(spin.effects.contains(ZorevRules::kLockLine));
    }

    Spin empty = spinOf({"45456", "45678", "52678"}, SpinKind::Free, 5);
    empty.multipliedWilds.push_back({0, 0, 2});
    m_rules.drawn(empty);
    EXPECT_THAT(empty.multipliedWilds, IsEmpty()) << "a base spin's doubling does not carry into free spins";
    m_rules.stopped(empty);
    EXPECT_TRUE(empty.effects.contains(ZorevRules::kLockLine)) << "even with no thief";
}

TEST_F(ZorevRulesTest, ThreeBonusSymbolsNeverHoldTheQueue) {
    Spin spin = spinOf({"BBB56", "45678", "52678"});
    // Queued by hand before the rules run, so its absence afterwards shows that they took it out.
    spin.effects.add(EFFECT_BONUS);
    drawAndStop(m_rules, spin);
    EXPECT_FALSE(spin.effects.contains(EFFECT_BONUS));
}

TEST_F(ZorevRulesTest, AnOwedBigWinIsArmedAfreshEachSpinAndItsFlagFallsOnlyWhenThePatternIsWritten) {
    // A base spin that awards none disarms the mode and leaves the owed win for later.
    Spin plain = spinOf({"45456", "45678", "52678"});
    plain.bigWinOwed = true;
    m_rules.drawn(plain);
    EXPECT_TRUE(plain.bigWinOwed);
    EXPECT_FALSE(m_rules.bigWinArmed());

    // An ordinary free spin would now add thieves, which gives the exact count of seven below its
    // meaning.
    m_level.vecFsPairSymbolProb = always(3);
    std::set<int> targets;
    int written = 0;
    constexpr int kRounds = 40;
    for (int round = 0; round < kRounds; ++round) {
        // Every round starts with a new trigger, which has to arm the mode again whether the last
        // round wrote the pattern or ended with the win still owed.
        Spin trigger = spinOf({"S5456", "45S78", "526S8"});
        trigger.bigWinOwed = true;
        trigger.freeSpins.awarded = 8;
        m_rules.drawn(trigger);
        EXPECT_TRUE(trigger.bigWinOwed) << "arming takes nothing from the outcome control";
        ASSERT_TRUE(m_rules.bigWinArmed());

        bool owed = true;
        // Each pass builds a new Spin, so the owed flag is set again by hand; the local variable
        // carries the debt and ends the loop once it is paid.
        for (int left = 8; left >= 1 && owed; --left) {
            Spin free = spinOf({"45456", "45678", "52678"}, SpinKind::Free, left);
            free.bigWinOwed = true;
            m_rules.drawn(free);
            const int target = m_rules.bigWinTarget();
            ASSERT_GE(target, 1);
            ASSERT_LE(target, 3);
            targets.insert(target);
            // The pattern is written when the spins left equal the target. Targets are 1 to 3, so
            // spins 8 to 4 cannot match. If 3 left draws target 1 and 2 left draws target 2, the
            // second writes it and the last spin is not played.
            owed = left != target;
            EXPECT_EQ(free.bigWinOwed, owed) << "left " << left;
            EXPECT_EQ(m_rules.bigWinArmed(), owed);
            if (owed) {
                continue;
            }
            ++written;
            EXPECT_EQ(m_rules.getLockLine(), (MatrixPos{.x = 0, .y = 4}));
            // The pattern's thieves only, no drawn ones: caught on the bottom row and the last reel.
            const std::vector<MatrixPos> thieves =
                free.grid.holding({ZorevRules::kFatThief, ZorevRules::kThinThief});
            EXPECT_THAT(thieves, SizeIs(7)) << "the pattern's seven, and none drawn";
            m_rules.stopped(free);
            for (const MatrixPos& thief : thieves) {
                const bool caught = thief.x == 0 || thief.y == 4;
                EXPECT_EQ(std::ranges::count(m_rules.getStoreInLineThiefVec(), thief), caught ? 1 : 0);
            }
            // At least one of the seven must stand off the bottom row and the last reel, or no
            // thief would escape as a wild and the line win checked next could not count on one.
            EXPECT_TRUE(free.grid.shows(SYMBOL_WILD));
            EXPECT_THAT(free.wins, testing::Not(IsEmpty()));
        }
    }
    EXPECT_THAT(targets, SizeIs(3));
    // Each of the last three free spins draws its own target, so a round may end with the win still owed.
    EXPECT_GT(written, 0);
    EXPECT_LT(written, kRounds);
}

TEST_F(ZorevRulesTest, TheBigWinFreeSpinDrawsItsThiefCountAndAddsNoThief) {
    m_level.vecFsPairSymbolProb = always(3);
    // The target (1, the spins left), the lock line's row and reel, pattern A, its seven drawn symbols, then
    // the thief count, which the pattern sets to none; the last value is for whatever draws next.
    constexpr std::uint32_t kNext = 7;
    // Thirteen values, of which the spin must take twelve. The lock line's draws are 2 and 1, yet
    // the pattern puts it at row 0, reel 4, so they are consumed without deciding the result.
    m_random.script({0, 2, 1, 0, 0, 1, 2, 3, 4, 5, 0, 3, kNext});
    Spin free = spinOf({"45456", "45678", "52678"}, SpinKind::Free, 1);
    // No trigger spin ran before this one: the owed flag on the free spin itself is enough to get
    // the pattern.
    free.bigWinOwed = true;
    m_rules.drawn(free);
    EXPECT_FALSE(free.bigWinOwed);
    EXPECT_EQ(m_rules.getLockLine(), (MatrixPos{.x = 0, .y = 4}));
    EXPECT_THAT(free.grid.holding({ZorevRules::kFatThief, ZorevRules::kThinThief}), SizeIs(7))
        << "pattern A's thieves, and none drawn";
    ASSERT_EQ(m_random.scriptedLeft(), 1U) << "the spin draws its thief count even when it adds none";
    EXPECT_EQ(m_random.next(), kNext);
}

} // namespace
