// ZozoVore's rules as plain functions of a spin that the test writes: the tree's coins, its jackpot game,
// and the coins that it drops in free spins.

#include "themes/zozovore/ZozoVoreRules.h"

#include "engine/core/Random.h"
#include "tests/support/SuiteSeed.h"
#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

#include <limits>
#include <set>

using pictures::gridOf;
using pictures::Picture;

namespace {

// Plays the tree's rules on a board with one pay line, the middle row, so that wins are easy to
// foresee. A spin goes through the draw step, which decides the jackpot and may change the grid,
// and then the stop step, which collects wilds or drops coins and queues effects. The coin count
// lives in the rules object and carries over between spins, so tests set it before playing. play()
// runs both steps; tests that must look or act between them call the steps themselves.
constexpr LineTypeTag kMiddle{.lineNo = 1, .rowOnReel = {1, 1, 1, 1, 1}};

/// The wild that a jackpot spin gains pays on the middle line wherever it lands there.
const Picture kPlain{"01234", "00000", "23456"};
// Its two wilds, on reels 1 and 4 of the middle row, are worth two coins in the base game.
const Picture kWithWilds{"01234", "5W78W", "23456"};
// Three scatters and a single wild, so a paid spin with it adds exactly one coin.
const Picture kScatters{"0S234", "5W7S1", "S3456"};

class ZozoVoreRulesTest : public testing::Test {
public:
    void SetUp() override {
        // By default the jackpot draw says yes and the tree drops no coins in free spins; a test
        // overrides the table that it is about.
        m_level.vecRandomOneSymbolNum = always(1);
        m_level.vecRandomChangeSymbolProb = always(0);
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

    /// What a spin left when it stopped.
    struct Played {
        SymbolGrid grid;
        EffectQueue effects;
        bool bigWinOwed = false;
    };
    /// Draws and stops a spin.
    Played play(const Picture& picture, bool free = false, bool bigWinOwed = false) {
        Spin spin = spinOf(picture, free);
        // Set before the draw step, where an owed win is weighed against the coin count.
        spin.bigWinOwed = bigWinOwed;
        m_rules.drawn(spin);
        m_rules.stopped(spin);
        return {spin.grid, spin.effects, spin.bigWinOwed};
    }

    CsvLevelsInfo m_level;
    engine::Random m_random{suiteSeed(23)};
    ZozoVoreRules m_rules;

private:
    engine::Json m_levelData;
    PayLineEvaluator m_lines{{kMiddle}};
};

TEST_F(ZozoVoreRulesTest, BaseGameWildsAreCoinsAndFromFiftyASpinMayStartTheTreeJackpot) {
    // The jackpot looks at the count that a spin starts with. From 48, this spin's two wilds bring
    // it to 50 without starting anything, and only the next spin, which begins at 50, may start
    // it.
    m_rules.setCoinNum(ZozoVoreRules::kCoinsForJackpot - 2);
    Played spin = play(kWithWilds);
    EXPECT_FALSE(spin.effects.contains(ZozoVoreRules::kTreeJackpot)) << "49 coins never start it";
    EXPECT_TRUE(spin.effects.contains(ZozoVoreRules::kWildsFlyToTree));
    EXPECT_EQ(m_rules.coinNum(), ZozoVoreRules::kCoinsForJackpot);
    EXPECT_EQ(m_rules.wildsForTree(), (std::vector<MatrixPos>{{1, 1}, {1, 4}}));

    spin = play(kWithWilds);
    EXPECT_TRUE(spin.effects.contains(ZozoVoreRules::kTreeJackpot));
    EXPECT_TRUE(spin.effects.contains(ZozoVoreRules::kWildsFlyToTree));
    EXPECT_EQ(m_rules.coinNum(), 0) << "the jackpot spin's own wilds start the count again";
    EXPECT_EQ(spin.grid, gridOf(kWithWilds)) << "a grid with wilds is left as it is";

    m_level.vecRandomOneSymbolNum = always(0);
    m_rules.setCoinNum(ZozoVoreRules::kCoinsForJackpot);
    spin = play(kPlain);
    EXPECT_FALSE(spin.effects.contains(ZozoVoreRules::kTreeJackpot)) << "the draw may say no";
    EXPECT_FALSE(spin.effects.contains(ZozoVoreRules::kWildsFlyToTree));
    // A refused draw costs nothing: the count stays at fifty, so a later spin can try again.
    EXPECT_EQ(m_rules.coinNum(), ZozoVoreRules::kCoinsForJackpot);
}

TEST_F(ZozoVoreRulesTest, AJackpotGridWithoutWildsGainsOneThatItPays) {
    m_rules.setCoinNum(ZozoVoreRules::kCoinsForJackpot);
    Spin spin = spinOf(kPlain);
    m_rules.drawn(spin);
    const std::vector<MatrixPos> wilds = spin.grid.holding({SYMBOL_WILD});
    ASSERT_EQ(wilds.size(), 1u);
    // Between the draw and the stop the coin count holds a marker in place of a number of coins;
    // the stop sees the jackpot through and leaves 0.
    EXPECT_EQ(m_rules.coinNum(), ZozoVoreRules::kJackpotDecided);
    // A second spin on the finished grid is priced independently. The comparison fails if the
    // first spin's wins were still those of the grid before its wild.
    Spin shown = spinOf(pictures::pictureOf(spin.grid));
    shown.evaluateLines();
    EXPECT_EQ(spin.wins, shown.wins) << "the spin pays the grid with its wild, as the reels show it";
    m_rules.stopped(spin);
    EXPECT_EQ(m_rules.wildsForTree(), wilds);
    EXPECT_EQ(m_rules.coinNum(), 0);
}

TEST_F(ZozoVoreRulesTest, AnOwedBigWinWaitsForFiftyCoinsAndIsThenTheJackpotGame) {
    // The ordinary draw always refuses here, so a jackpot can come only from the owed win.
    m_level.vecRandomOneSymbolNum = always(0);
    m_rules.setCoinNum(10);
    Played spin = play(kPlain, false, true);
    EXPECT_TRUE(spin.bigWinOwed) << "fewer than fifty coins leave it owed";
    EXPECT_FALSE(m_rules.tookBigWin());

    m_rules.setCoinNum(ZozoVoreRules::kCoinsForJackpot);
    spin = play(kPlain, false, true);
    EXPECT_FALSE(spin.bigWinOwed);
    EXPECT_TRUE(m_rules.tookBigWin());
    EXPECT_TRUE(spin.effects.contains(ZozoVoreRules::kTreeJackpot)) << "whatever the draw says";
}

TEST_F(ZozoVoreRulesTest, ADamagedStoredCountStaysACountOfCoins) {
    // The two largest counts are far above fifty; a draw that said yes would start the jackpot and
    // reset them to 0 before the sum could be checked.
    m_level.vecRandomOneSymbolNum = always(0);
    const struct {
        int stored;
        int afterTwoWilds;
    } cases[] = {
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
        {std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max()},
        {-40, 2},
        {std::numeric_limits<int>::min(), 2},
    };
    for (const auto& c : cases) {
        m_rules.setCoinNum(c.stored);
        EXPECT_GE(m_rules.coinNum(), 0) << c.stored;
        play(kWithWilds);
        EXPECT_EQ(m_rules.coinNum(), c.afterTwoWilds) << c.stored;
    }
}

TEST_F(ZozoVoreRulesTest, ScattersStartFreeSpinsInsteadOfTheJackpotAndHaveTheirCelebration) {
    m_rules.setCoinNum(ZozoVoreRules::kCoinsForJackpot);
    Spin won = spinOf(kScatters);
    m_rules.drawn(won);
    // The free spin effect has to be in the queue before the stop step, which is why this spin is
    // not run through play().
    won.effects.add(EFFECT_FREE_SPIN);
    m_rules.stopped(won);
    Played spin{won.grid, won.effects};
    EXPECT_FALSE(spin.effects.contains(ZozoVoreRules::kTreeJackpot));
    EXPECT_TRUE(spin.effects.contains(ZozoVoreRules::kScatters));
    EXPECT_FALSE(spin.effects.contains(ZozoVoreRules::kMoreScatters));
    EXPECT_EQ(m_rules.coinNum(), ZozoVoreRules::kCoinsForJackpot + 1) << "the coins still grow";
    EXPECT_EQ(m_rules.scatters().size(), 3u);

    spin = play(kScatters, true);
    EXPECT_TRUE(spin.effects.contains(ZozoVoreRules::kMoreScatters));
    for (const auto effect : {ZozoVoreRules::kWildsFlyToTree, ZozoVoreRules::kTreeJackpot,
                              ZozoVoreRules::kScatters, ZozoVoreRules::kCoinsFall}) {
        EXPECT_FALSE(spin.effects.contains(effect)) << effect;
    }
    EXPECT_TRUE(spin.grid.shows(SYMBOL_WILD)) << "three scatters keep the drawn wilds";
    EXPECT_EQ(m_rules.coinNum(), ZozoVoreRules::kCoinsForJackpot + 1) << "free spins add no coins";
}

TEST_F(ZozoVoreRulesTest, InFreeSpinsTheTreeDropsCoinsOnDistinctOrdinaryCellsRightToLeft) {
    // The number that the table gives and the coins expected from it. Three rows by five reels
    // make 15 cells, so a draw of 20 is cut to 15.
    struct Case {
        int drawn;
        int coins;
    };
    for (const Case c : {Case{0, 0}, Case{4, 4}, Case{20, 15}}) {
        SCOPED_TRACE(c.drawn);
        m_level.vecRandomChangeSymbolProb = always(c.drawn);
        Spin spin = spinOf(kWithWilds, true);
        m_rules.drawn(spin);
        // Read before the stop, which brings wilds back as coins. With the drawn ones gone, the
        // wilds counted later are the coins alone.
        EXPECT_FALSE(spin.grid.shows(SYMBOL_WILD)) << "the drawn wilds give way to the coins";
        m_rules.stopped(spin);
        const std::vector<ZozoVoreFsWildStc>& coins = m_rules.freeSpinCoins();
        ASSERT_EQ(std::ssize(coins), c.coins);
        std::set<std::pair<int, int>> cells;
        for (std::size_t coin = 0; coin < coins.size(); ++coin) {
            cells.insert({coins[coin].pos.x, coins[coin].pos.y});
            EXPECT_EQ(coins[coin].ccbName, "Socre_ZozoVore_Wild.ccbi");
            if (coin > 0) {
                // Equal reels are allowed, as several coins can share one: reels 4, 4, 2, 0 pass
                // and 4, 2, 3 fail.
                EXPECT_GE(coins[coin - 1].pos.y, coins[coin].pos.y);
            }
        }
        // The set merges repeated cells, so a coin placed twice would make it smaller than the
        // list.
        EXPECT_EQ(std::ssize(cells), c.coins) << "no cell twice";
        EXPECT_EQ(std::ssize(spin.grid.holding({SYMBOL_WILD})), c.coins)
            << "they are wild when the win counts";
        EXPECT_EQ(spin.effects.contains(ZozoVoreRules::kCoinsFall), c.coins > 0);
        EXPECT_FALSE(spin.effects.contains(ZozoVoreRules::kWildsFlyToTree));
    }
}

} // namespace
