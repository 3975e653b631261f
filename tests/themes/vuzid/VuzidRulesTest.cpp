// Vuzid's vault: its blocks as plain functions of the locked cells, and its rules on spins that the test
// writes.

#include "themes/vuzid/VuzidRules.h"

#include "engine/core/Random.h"
#include "tests/themes/common/SpinFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <utility>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// The cells marked X in a picture of the window, the top row first.
std::vector<MatrixPos> cellsOf(const std::vector<std::string>& picture) {
    std::vector<MatrixPos> cells;
    const int rows = static_cast<int>(picture.size());
    // Goes reel by reel and from the lowest row up, the order in which a block lists its own
    // cells. The picture must have at least one row, since the first gives the width.
    for (int reel = 0; reel < static_cast<int>(picture.front().size()); ++reel) {
        for (int row = 0; row < rows; ++row) {
            // Row 0 is the bottom of the window but the last string of the picture, hence the
            // flip: of three strings, row 0 reads index 2.
            if (picture[static_cast<std::size_t>(rows - 1 - row)][static_cast<std::size_t>(reel)] == 'X') {
                cells.push_back({.x = row, .y = reel});
            }
        }
    }
    return cells;
}

/// The blocks' names and origins, in key order.
std::vector<std::string> namesOf(const VaultBlocks& blocks) {
    std::vector<std::string> names;
    for (const auto& [key, block] : blocks) {
        // The origin is written row first, then reel, while the template's name gives reels first,
        // then rows: "1x2@1,2" is one reel wide and two rows tall, from row 1 of reel 2.
        names.push_back(std::string(block.templateName) + "@" + std::to_string(block.originPos.x) + "," +
                        std::to_string(block.originPos.y));
    }
    return names;
}

// Templates are tried from the largest down, and each cell belongs to one block only. In the last
// case the 2x3 takes reels 2 and 3 whole, and the cells at either side, which no longer touch a
// free neighbour, become blocks of one.
TEST(VaultBlocks, TheLargestTemplateThatFitsIsCutFirstAtItsLowestReelAndRow) {
    struct Case {
        std::vector<std::string> locked;
        std::vector<std::string> blocks;
    };
    const Case cases[] = {
        {{".....", ".....", "X...."}, {"1x1@0,0"}},
        {{"XX...", "XX...", "XX..."}, {"2x3@0,0"}}, // three rows tall before three reels wide
        {{".....", "XXX..", "XXX.."}, {"3x2@0,0"}},
        {{"XXX..", "XXX..", "XXX.."}, {"3x3@0,0"}},
        {{"XXX..", "XXX..", "XX..."}, {"2x3@0,0", "1x2@1,2"}}, // eight: a 2x3 and what is left of the 3x2
        {{"XXXXX", "XXXXX", "XXXXX"}, {"5x3@0,0"}},
        {{"X...X", "X...X", "....."}, {"1x2@1,0", "1x2@1,4"}},
        {{"..XX.", "..XXX", ".XXX."}, {"2x3@0,2", "1x1@0,1", "1x1@1,4"}},
    };
    // Compared without order, because the map sorts blocks by key and not by the turn in which
    // they were cut.
    for (const Case& c : cases) {
        EXPECT_THAT(namesOf(vaultblock::cut(cellsOf(c.locked), 3, 5)),
                    testing::UnorderedElementsAreArray(c.blocks))
            << testing::PrintToString(c.locked);
    }
    // A block's key is the set of its cells as bits, three bits to a reel: bit = 3 * reel + row.
    // Equal keys therefore mean the same cells, and two blocks of one cut cannot share a key.
    const VaultBlocks two = vaultblock::cut(cellsOf({".....", "X....", "X...."}), 3, 5);
    ASSERT_TRUE(two.contains(3)) << "rows 0 and 1 of reel 0 are bits 0 and 1";
    EXPECT_EQ(two.at(3).cellNum, 2);
    // Reel 4, rows 1 and 2: 3 * 4 + 1 = 13 and 3 * 4 + 2 = 14.
    EXPECT_TRUE(vaultblock::cut(cellsOf({"....X", "....X", "....."}), 3, 5).contains((1 << 13) + (1 << 14)));
    const VaultBlocks square = vaultblock::cut(cellsOf({".....", ".XX..", ".XX.."}), 3, 5);
    ASSERT_THAT(square, SizeIs(1));
    EXPECT_EQ(square.begin()->second.reelNum, 2);
    EXPECT_THAT(square.begin()->second.cells,
                ElementsAre(MatrixPos{0, 1}, MatrixPos{1, 1}, MatrixPos{0, 2}, MatrixPos{1, 2}));
}

// The 1x3 on reel 0 has key 7 and the 2x2 on reels 3 and 4 has bits 9, 10, 12 and 13, so the map
// gives the 1x3 first and the square second. The checks below rely on that order.
TEST(VaultBlocks, OneReelShapesHaveFixedMultiplesAndTheOthersDrawAMultipleOrATier) {
    CsvLevelsInfo level;
    engine::Random random{3};
    VaultBlocks blocks = vaultblock::cut(cellsOf({"X....", "X..XX", "X..XX"}), 3, 5);
    level.vecRandomMartixRase2x2Prob = always(4);
    vaultblock::drawValues(blocks, level, random);
    ASSERT_THAT(blocks, SizeIs(2));
    EXPECT_EQ(blocks.begin()->second.rase, 5) << "1x3";
    EXPECT_EQ(std::next(blocks.begin())->second.rase, 0) << "outcome 4 of a 2x2 is worth nothing";

    // Outcomes 5 to 8 are the four tiers in turn: outcome 5 is tier 0, outcome 8 is tier 3. The
    // same blocks are drawn again and again, so each draw must replace the value before it.
    for (int outcome = 5; outcome <= 8; ++outcome) {
        level.vecRandomMartixRase2x2Prob = always(outcome);
        vaultblock::drawValues(blocks, level, random);
        const ValidMatrixInfo& square = std::next(blocks.begin())->second;
        EXPECT_TRUE(square.isJackpot);
        EXPECT_EQ(square.jackpotType, outcome - 5);
    }
    // The last pass of the loop left the square a jackpot, so this also shows that a draw for a
    // multiple clears the jackpot mark.
    level.vecRandomMartixRase2x2Prob = always(9); // past the table: the first multiple
    vaultblock::drawValues(blocks, level, random);
    EXPECT_FALSE(std::next(blocks.begin())->second.isJackpot);
    EXPECT_EQ(std::next(blocks.begin())->second.rase, 5);

    VaultBlocks full = vaultblock::cut(cellsOf({"XXXXX", "XXXXX", "XXXXX"}), 3, 5);
    // Each template reads a table of its own: outcome 4 is worth nothing on a 2x2 but 1000 bets on
    // a full window.
    level.vecRandomMartixRase5x3Prob = always(4);
    vaultblock::drawValues(full, level, random);
    EXPECT_EQ(full.begin()->second.rase, 1000);
}

// The blocks of now come first, those of the stop before second. Two more specials on the top row
// turn the 3x2 into a 2x3 and the 1x2 left on reel 2. Neither was there before, although six of
// their eight cells were already locked.
TEST(VaultBlocks, OnlyBlocksThatChangedAreDrawnAnew) {
    const VaultBlocks wide = vaultblock::cut(cellsOf({".....", "XXX..", "XXX.."}), 3, 5);
    const VaultBlocks cutAgain = vaultblock::cut(cellsOf({"XX...", "XXX..", "XXX.."}), 3, 5);
    std::vector<std::string> drawn;
    for (const ValidMatrixInfo& block : vaultblock::toDraw(cutAgain, wide)) {
        EXPECT_TRUE(block.isNewBlock);
        drawn.emplace_back(block.templateName);
    }
    EXPECT_THAT(drawn, ElementsAre("2x3", "1x2")) << "both parts of the old block are new";

    const VaultBlocks withSingle = vaultblock::cut(cellsOf({"....X", "XXX..", "XXX.."}), 3, 5);
    EXPECT_THAT(vaultblock::toDraw(withSingle, wide), IsEmpty())
        << "a new special on its own is laid by the screen, and an unchanged block stays";
    // Two blocks of one cell come out of this cut. The one on reel 4 stood there before and keeps
    // its place, while the one at the foot of reel 2 was part of the 3x2, so only that one is
    // drawn again.
    const VaultBlocks broken = vaultblock::cut(cellsOf({"XX..X", "XX...", "XXX.."}), 3, 5);
    std::vector<std::string> redrawn;
    for (const ValidMatrixInfo& block : vaultblock::toDraw(broken, withSingle)) {
        redrawn.emplace_back(block.templateName);
    }
    EXPECT_THAT(redrawn, ElementsAre("2x3", "1x1")) << "the special left of an old block is drawn again";
}

// Reel 0 is full, but the 2x2 is larger than a 1x3 and is cut first, which leaves the top cell
// alone. The single cells then pay from row 2 down, and from the first reel within a row. The 1x2
// follows with its two cells, then the 2x2 with four.
TEST(VaultBlocks, OneCellBlocksPayFromTheTopRowThenTheLargerOnesFewestCellsFirst) {
    const VaultBlocks blocks = vaultblock::cut(cellsOf({"X.X..", "XX.X.", "XX.XX"}), 3, 5);
    std::vector<std::string> order;
    for (const ValidMatrixInfo& block : vaultblock::payoutOrder(blocks)) {
        order.push_back(std::string(block.templateName) + "@" + std::to_string(block.originPos.x) + "," +
                        std::to_string(block.originPos.y));
    }
    EXPECT_THAT(order, ElementsAre("1x1@2,0", "1x1@2,2", "1x1@0,4", "1x2@0,3", "2x2@0,0"))
        << testing::PrintToString(namesOf(blocks));
}

/// A bet of 100 and four pools that a win starts again from 10.
class TestGame final : public LinkGame {
public:
    std::int64_t totalBet() const override { return 100; }
    std::int64_t lastWin() const override { return 0; }
    // No pay lines, so no line win can mix with what the vault pays.
    std::vector<LineTypeTag> payLines() const override { return {}; }
    std::int64_t pool(JACKPOT_TYPE tier, bool reset) override {
        // The amount is read before the reset, so the winner gets the pool as it stood and the
        // next win of that tier finds 10. An unknown tier throws instead of reading past the
        // array.
        const std::int64_t amount = pools.at(static_cast<std::size_t>(tier));
        if (reset) {
            pools.at(static_cast<std::size_t>(tier)) = 10;
        }
        return amount;
    }
    // Indexed by tier. Tests copy it before a payout to work out what the payout should give.
    std::array<std::int64_t, 4> pools{1000, 2000, 3000, 4000};
};

// Copies of what one spin left behind, so a test can still compare them after later spins have
// moved the rules on.
struct Stop {
    /// The grid the reels were sent to, and the one they stopped on once the rules had locked it.
    SymbolGrid drawn;
    SymbolGrid grid;
    EffectQueue effects;
    RespinRound respins;
    int awarded = 0;
};

class VuzidRulesTest : public testing::Test {
public:
    // Blocks of these three sizes draw outcome 0 unless a test sets their table. No count of
    // specials is set here: a test that needs specials must choose one itself.
    VuzidRulesTest() {
        m_level.vecRandomOneSymbolRase = always(0);
        m_level.vecRandomChangeSymbolProb = always(1);
        m_level.vecRandomMartixRase2x3Prob = always(0);
        m_level.vecRandomMartixRase3x2Prob = always(0);
        m_level.vecRandomMartixRase2x2Prob = always(0);
    }

    /// Draws and stops one spin on a losing grid with these scatters; a respin's counter is lowered between.
    Stop play(SpinKind kind = SpinKind::Paid, std::vector<MatrixPos> scatters = {},
              bool awardsFreeSpins = false) {
        // Every spin starts from the same losing grid. The older specials are not written here,
        // since the rules keep the locked cells themselves and must put them back at the stop.
        SymbolGrid grid = pictures::gridOf({"12678", "34678", "52678"});
        grid.putAll(scatters, SYMBOL_SCATTER);
        grid.settle();
        Spin spin{.grid = grid,
                  .level = m_level,
                  .levelData = m_levelData,
                  .random = m_random,
                  .lines = m_lines,
                  .mode = {.kind = kind, .inFreeSpins = kind == SpinKind::Free},
                  .freeSpins = {.left = m_freeSpinsLeft},
                  .respins = m_round};
        m_rules.drawn(spin);
        // Copied before the stop, which locks the older specials into this same grid. Without the
        // copy a test could not tell the new specials from those already held.
        const SymbolGrid drawn = spin.grid;
        spin.effects.clear();
        // Runs after the draw, which moves the rules on to the respins, and before the stop, which
        // reads the counter. The spin that starts a round keeps its full 3.
        if (spin.respins.left > 0 && m_rules.phase() == LinkRules::Phase::Respinning) {
            --spin.respins.left;
        }
        // Stands in for the game, which queues the free spins before the rules see the stop. The
        // scatters are counted after the draw, because a draw that lands a round's specials may
        // have removed them.
        if (awardsFreeSpins && spin.grid.holding({SYMBOL_SCATTER}).size() >= 3) {
            spin.effects.add(EFFECT_FREE_SPIN);
        }
        m_rules.stopped(spin);
        // Carries the counter over to the next call; without this each respin would begin as if no
        // round were running.
        m_round = spin.respins;
        return {drawn, spin.grid, spin.effects, spin.respins, spin.freeSpins.awarded};
    }

    CsvLevelsInfo m_level;
    engine::Random m_random{5};
    TestGame m_game;
    VuzidRules m_rules{m_game};
    RespinRound m_round;
    // Set by a test and not lowered by play, so several free spins in a row see the same number.
    int m_freeSpinsLeft = 0;

private:
    engine::Json m_levelData;
    PayLineEvaluator m_lines{{}};
};

const std::vector<MatrixPos> kThreeScatters{{0, 0}, {1, 2}, {2, 4}};

// The table asks for seven specials, more than a round needs, and still none lands: three scatters
// take precedence. The stop then offers both the five free spins and the choice of a round
// instead.
TEST_F(VuzidRulesTest, ScattersHoldOffARoundUntilThePlayerChoosesOneOverTheOfferedFreeSpins) {
    m_level.vecRandomSpecialSymbolProb = always(7);
    const Stop held = play(SpinKind::Paid, kThreeScatters, true);
    EXPECT_THAT(held.grid.holding({SYMBOL_SPECIAL_1}), IsEmpty()) << "no special lands beside the scatters";
    EXPECT_EQ(held.respins.left, 0);
    EXPECT_TRUE(held.effects.contains(VuzidRules::kChoice));
    EXPECT_TRUE(held.effects.contains(EFFECT_FREE_SPIN)) << "the screen takes the free spins off as it asks";
    EXPECT_EQ(held.awarded, 5);
    EXPECT_EQ(m_rules.offeredFreeSpins(), 5);

    // The round chosen: the next spin lands exactly six, scatters or not, and the round starts there.
    m_level.vecRandomSpecialSymbolProb = always(2);
    // Must come before the draw that it is meant for. It overrides both the table's count of two
    // and the scatters, and that spin uses it up.
    m_rules.forceRound();
    const Stop chosen = play(SpinKind::Paid, kThreeScatters);
    EXPECT_THAT(chosen.grid.holding({SYMBOL_SPECIAL_1}), SizeIs(6));
    EXPECT_THAT(chosen.grid.holding({SYMBOL_SCATTER}), IsEmpty());
    // Still the full 3: the spin that starts the round does not count as a respin.
    EXPECT_EQ(chosen.respins.left, 3);
    EXPECT_TRUE(chosen.effects.contains(LinkRules::kRoundStarts));
    EXPECT_FALSE(chosen.effects.contains(LinkRules::kLockNew)) << "the round's start lays the first specials";
    EXPECT_FALSE(chosen.effects.contains(VuzidRules::kChoice));
    EXPECT_FALSE(m_rules.roundForced()) << "the choice holds for one spin";
}

// Two runs are drawn, and a length of 9 is cut down to the reel's three rows. Six wild cells in
// all show that the runs lie on different reels, as two on one reel would cover only three.
TEST_F(VuzidRulesTest, FreeSpinsLandNoSpecialsButTurnRunsOfAReelWildAndScattersAddSpins) {
    m_level.vecRandomSpecialSymbolProb = always(9);
    m_level.vecRandomChangeBigSymbolProb = always(2);
    m_level.vecRandomBigSymbolLengthProb = always(9); // longer than a reel: the whole run
    m_freeSpinsLeft = 4;
    const Stop free = play(SpinKind::Free);
    EXPECT_THAT(free.grid.holding({SYMBOL_SPECIAL_1}), IsEmpty());
    EXPECT_EQ(free.respins.left, 0);
    ASSERT_THAT(m_rules.wildRuns(), SizeIs(2));
    for (const FsChangeBigWildInfo& run : m_rules.wildRuns()) {
        EXPECT_EQ(run.cellNum, 3);
        for (const MatrixPos& cell : run.cells) {
            EXPECT_EQ(free.grid.at(cell), SYMBOL_WILD);
        }
    }
    EXPECT_THAT(free.grid.holding({SYMBOL_WILD}), SizeIs(6));

    // With no runs drawn, the second spin shows the scatters alone. During free spins they queue
    // more spins and never the choice of a round.
    m_level.vecRandomChangeBigSymbolProb = always(0);
    const Stop more = play(SpinKind::Free, kThreeScatters);
    EXPECT_TRUE(more.effects.contains(VuzidRules::kMoreFreeSpins));
    EXPECT_FALSE(more.effects.contains(VuzidRules::kChoice));
    EXPECT_FALSE(more.effects.contains(LinkRules::kScatterCopies));
}

// Six specials start the round and its planned total is six as well, so 6 - 6 = 0 are left to
// land. Nothing renews the counter, which goes 3, 2, 1, 0 in three respins.
TEST_F(VuzidRulesTest, ARoundPlannedNoLargerThanItsStartLandsNoMoreAndPaysItsBlocks) {
    m_level.vecRandomSpecialSymbolProb = always(6);
    m_level.vecRandomInrsSpecialSymbolProb = always(6);
    play();
    int respins = 0;
    Stop last;
    do {
        last = play(SpinKind::Respin);
        EXPECT_THAT(m_rules.stopSpecials(), IsEmpty());
        // The limit of ten only keeps a round that fails to end from looping forever; the count
        // expected is three.
        ++respins;
    } while (m_rules.roundRunning() && respins < 10);
    EXPECT_EQ(respins, 3);
    EXPECT_TRUE(last.effects.contains(LinkRules::kRoundEnds));

    // The blocks must share out the six locked cells without gap or overlap, so their cell counts
    // add up to six. Each pays its multiple of the bet of 100, and the round's total and the
    // payout must both agree with that sum.
    std::int64_t expected = 0;
    int cells = 0;
    for (const auto& [key, block] : m_rules.blocks()) {
        expected += 100 * block.rase;
        cells += block.cellNum;
    }
    EXPECT_EQ(cells, 6);
    EXPECT_EQ(m_rules.roundTotal(), expected);
    const VuzidRules::Payout payout = m_rules.payout(m_game);
    EXPECT_EQ(payout.total, expected);
    EXPECT_THAT(payout.amounts, SizeIs(m_rules.blocks().size()));

    // One special is too few for a round. It also shows that the finished round's blocks and plan
    // are dropped by the next spin.
    m_level.vecRandomSpecialSymbolProb = always(1);
    play();
    EXPECT_THAT(m_rules.blocks(), IsEmpty()) << "the next spin outside a round has no blocks";
    EXPECT_EQ(m_rules.plan().remainingAdds, 0);
}

// Fifteen specials fill the window, so one stop both starts and ends the round. The next play can
// then begin a fresh one, which starts with six specials and is planned to reach eight.
TEST_F(VuzidRulesTest, RespinsShowOnlyTheNewSpecialsOnTheReelsAndAJackpotBlockWinsItsPoolOnce) {
    m_level.vecRandomSpecialSymbolProb = always(15);
    const Stop full = play();
    EXPECT_TRUE(full.effects.contains(LinkRules::kRoundStarts));
    EXPECT_TRUE(full.effects.contains(LinkRules::kRoundEnds)) << "a full window ends the round at once";
    ASSERT_THAT(m_rules.blocks(), SizeIs(1));
    EXPECT_EQ(m_rules.blocks().begin()->second.templateName, "5x3");

    m_level.vecRandomSpecialSymbolProb = always(6);
    m_level.vecRandomInrsSpecialSymbolProb = always(8);
    // Steers the larger blocks to jackpot outcomes: 7 on a 2x3 is the Major, 6 on a 2x2 the Minor.
    // Which blocks appear depends on where the specials land, so the checks below follow the
    // payout and do not name the blocks.
    m_level.vecRandomMartixRase3x3Prob = always(8);
    m_level.vecRandomMartixRase2x3Prob = always(7);
    m_level.vecRandomMartixRase3x2Prob = always(7);
    m_level.vecRandomMartixRase2x2Prob = always(6);
    play();
    for (int respin = 0; respin < 10 && m_rules.roundRunning(); ++respin) {
        const Stop stop = play(SpinKind::Respin);
        EXPECT_THAT(stop.drawn.holding({SYMBOL_SPECIAL_1}), SizeIs(m_rules.stopSpecials().size()))
            << "the older specials stand over the reels as blocks";
        EXPECT_THAT(stop.grid.holding({SYMBOL_SPECIAL_1}), SizeIs(m_rules.lockedCells().size()))
            << "the stop locks every special again before the lines are priced";
    }
    EXPECT_THAT(m_rules.lockedCells(), SizeIs(8));
    // Each jackpot block wins its pool as it stands, which starts again from 10: a second block of one tier
    // wins what the first left.
    std::array<std::int64_t, 4> pools = m_game.pools;
    // The pools are copied first, because the payout resets each pool that it wins.
    const VuzidRules::Payout payout = m_rules.payout(m_game);
    std::int64_t expected = 0;
    for (std::size_t index = 0; index < payout.blocks.size(); ++index) {
        const ValidMatrixInfo& block = payout.blocks[index];
        const std::int64_t amount =
            block.isJackpot ? std::exchange(pools.at(static_cast<std::size_t>(block.jackpotType)), 10)
                            : 100 * block.rase;
        EXPECT_EQ(payout.amounts[index], amount);
        expected += amount;
    }
    EXPECT_EQ(payout.total, expected);
    // Paying the same blocks a second time finds the won pools at 10. The total drops exactly when
    // some block is a jackpot; multiples alone would give the same sum again.
    EXPECT_EQ(m_rules.payout(m_game).total < expected,
              std::ranges::any_of(payout.blocks, &ValidMatrixInfo::isJackpot))
        << "a pool won starts again";
}

// Nine scatters leave six free cells of the fifteen. If the scatters stayed, the six specials
// would have to take just those cells, so a single special on a scatter's cell proves that the
// scatters went first.
TEST_F(VuzidRulesTest, ScattersMakeWayForTheSpecialsOfARoundSoThatTheyMayLandOnTheirCells) {
    // A chosen round lands its six anywhere: the scatters go first, even nine of them.
    const std::vector<MatrixPos> nineScatters{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1},
                                              {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    m_level.vecRandomSpecialSymbolProb = always(0);
    // A planned total of 15 is the whole window, so the round can end full only if every cell is
    // open to it.
    m_level.vecRandomInrsSpecialSymbolProb = always(15);
    m_level.vecRandomChangeSymbolProb = always(9);
    m_rules.forceRound();
    const Stop chosen = play(SpinKind::Paid, nineScatters);
    ASSERT_THAT(chosen.drawn.holding({SYMBOL_SPECIAL_1}), SizeIs(6));
    EXPECT_TRUE(std::ranges::any_of(chosen.drawn.holding({SYMBOL_SPECIAL_1}), [&](const MatrixPos& cell) {
        return std::ranges::find(nineScatters, cell) != nineScatters.end();
    })) << "six of fifteen cells, some of them the scatters'";

    // Its respins, drawn with scatters on every cell still free, fill the window all the same.
    std::vector<MatrixPos> onFreeCells;
    // Collected once, after the round has started, and used for all its respins. Later respins
    // therefore also write scatters on cells locked in the meantime, and these must not displace
    // the specials held there.
    for (int reel = 0; reel < 5; ++reel) {
        for (int row = 0; row < 3; ++row) {
            if (std::ranges::find(m_rules.lockedCells(), MatrixPos{.x = row, .y = reel}) ==
                m_rules.lockedCells().end()) {
                onFreeCells.push_back({.x = row, .y = reel});
            }
        }
    }
    Stop last;
    for (int respin = 0; respin < 10 && m_rules.roundRunning(); ++respin) {
        last = play(SpinKind::Respin, onFreeCells);
    }
    EXPECT_THAT(m_rules.lockedCells(), SizeIs(15));
    EXPECT_TRUE(last.effects.contains(LinkRules::kRoundEnds));
}

// The script fixes each random draw, so a draw added, dropped or moved in the rules shows up here
// as a wrong cell, value or count left over.
TEST_F(VuzidRulesTest, ARoundDrawsItsBlocksAsTheSpinIsDrawnBeforeTheOlderSpecialsGiveWayAndNoValueForACoin) {
    // Nine equal outcomes: a scripted value is the outcome modulo 9.
    m_level.vecRandomMartixRase2x3Prob = {9, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    m_level.vecRandomSpecialSymbolProb = always(1);
    m_level.vecRandomInrsSpecialSymbolProb = always(6);
    // The chosen round: its count, then six cells each the first still free (reels 0 and 1 whole, a 2x3),
    // and no value for any of them; then its one block's value, outcome 2.
    m_rules.forceRound();
    // Eight values: one count, six cells, one block value. The count is drawn although a chosen
    // round always lands six. Each 0 then takes the first cell still free, which fills reel 0 from
    // the bottom and then reel 1.
    m_random.script({0, 0, 0, 0, 0, 0, 0, 2});
    const Stop start = play();
    EXPECT_EQ(m_random.scriptedLeft(), 0U);
    EXPECT_THAT(start.drawn.holding({SYMBOL_SPECIAL_1}),
                ElementsAre(MatrixPos{0, 0}, MatrixPos{1, 0}, MatrixPos{2, 0}, MatrixPos{0, 1},
                            MatrixPos{1, 1}, MatrixPos{2, 1}));
    ASSERT_THAT(m_rules.blocks(), SizeIs(1));
    EXPECT_EQ(m_rules.blocks().begin()->second.rase, 30);

    // The first respin plans no more: its count, the block's value drawn anew (outcome 7, the Major), and
    // only then the six pay symbols that the older specials show on the reels, in their landing order.
    m_random.script({0, 7, 0, 1, 2, 3, 4, 5});
    const Stop respin = play(SpinKind::Respin);
    EXPECT_EQ(m_random.scriptedLeft(), 0U);
    ASSERT_THAT(m_rules.blocks(), SizeIs(1));
    const ValidMatrixInfo& block = m_rules.blocks().begin()->second;
    EXPECT_TRUE(block.isJackpot);
    EXPECT_EQ(block.jackpotType, JACKPOT_MAJOR);
    const std::vector<MatrixPos> cells = m_rules.lockedCells();
    // The last six scripted values run from 0 to 5, so the cell that landed as number k shows the
    // pay symbol k places after the first one.
    for (std::size_t k = 0; k < cells.size(); ++k) {
        EXPECT_EQ(respin.drawn.at(cells[k]), SYMBOL_SCORE_8 + static_cast<int>(k)) << k;
    }
}

// The first scripted 0 goes to a count of specials that a free spin does not use. If the rules
// skipped that draw, the values would shift by one and no wild run would be drawn.
TEST_F(VuzidRulesTest, AFreeSpinDrawsItsCountOfSpecialsFromTheBaseRowBeforeItsWildRuns) {
    m_level.vecRandomSpecialSymbolProb = always(7);
    // The first number is the sum of the weights after it: three equal outcomes, 0 to 2, so that
    // the scripted 1 means one run.
    m_level.vecRandomChangeBigSymbolProb = {3, 1, 1, 1};
    m_level.vecRandomBigSymbolLengthProb = always(9);
    m_freeSpinsLeft = 4;
    // The count of specials, which free spins set to none; one wild run; on the first reel open; its length,
    // the whole reel, from its foot.
    m_random.script({0, 1, 0, 0, 0});
    const Stop free = play(SpinKind::Free);
    EXPECT_EQ(m_random.scriptedLeft(), 0U);
    EXPECT_THAT(free.grid.holding({SYMBOL_SPECIAL_1}), IsEmpty());
    ASSERT_THAT(m_rules.wildRuns(), SizeIs(1));
    EXPECT_EQ(m_rules.wildRuns().front().startPos.y, 0);
}

// The total is planned on the first respin, not on the spin that starts the round, which is why
// the phase is checked before the scatters come in.
TEST_F(VuzidRulesTest, AFirstRespinDrawnWithScattersStillPlansTheRound) {
    // Scatters hold off only the spin that would start a round; a respin drawn with three of them plans the
    // round's total as any other.
    m_level.vecRandomSpecialSymbolProb = always(6);
    m_level.vecRandomInrsSpecialSymbolProb = always(10);
    play();
    ASSERT_EQ(m_rules.phase(), LinkRules::Phase::Triggered);
    play(SpinKind::Respin, kThreeScatters);
    EXPECT_TRUE(m_rules.plan().planned);
    // Six specials of a planned ten leave four to land. Those that landed on this very stop are
    // already taken off the remaining ones, so only the two together give four: one landed leaves
    // three.
    EXPECT_EQ(m_rules.plan().remainingAdds + static_cast<int>(m_rules.stopSpecials().size()), 4);
    for (int respin = 0; respin < 12 && m_rules.roundRunning(); ++respin) {
        play(SpinKind::Respin, kThreeScatters);
    }
    // The six of the start and the four added. Scatters on each respin neither cut the round short
    // nor let it pass its plan.
    EXPECT_THAT(m_rules.lockedCells(), SizeIs(10)) << "the round lands its planned total, no more";
}

} // namespace
