// DudorEderav's round on spins that the test writes: the start's cluster, the plan grown from it, the lit
// group that alone pays and sets the counter back, the choice, and the free spins' moving wilds.

#include "themes/dudorederav/DudorEderavRules.h"

#include "tests/themes/link/LinkRulesFixture.h"

#include <gmock/gmock.h>

#include <map>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

using namespace linktest;
using namespace dudorederav;

// Cells are written {row, reel}: x counts rows up from the bottom and y counts reels from the
// left. The numbers below rest on this window having 15 cells, three rows by five reels.
constexpr Window kWindow{};

// Keeps the order of the coins, so a test can check the order in which they were drawn and not
// only where they stand.
std::vector<MatrixPos> cellsOf(const std::vector<specialSymbolRaseInfo>& specials) {
    std::vector<MatrixPos> cells;
    for (const specialSymbolRaseInfo& special : specials) {
        cells.push_back(special.pos);
    }
    return cells;
}

/// The cells of `cells` joined to those of `from` by chains of edge neighbours among them, `from` first.
std::vector<MatrixPos> joinedTo(const std::vector<MatrixPos>& cells, std::vector<MatrixPos> from) {
    // The list is both the queue of the search and its result, and it grows while it is walked.
    // Hence the index: push_back may move the elements, which would break an iterator or a
    // range-for over it.
    for (std::size_t k = 0; k < from.size(); ++k) {
        for (const MatrixPos& next : neighbours(from[k])) {
            // A neighbour counts only if it is one of the given cells, which also drops neighbours
            // outside the window. The second search keeps a cell from being added twice; without
            // it two adjacent cells would add each other for ever.
            if (std::ranges::find(cells, next) != cells.end() &&
                std::ranges::find(from, next) == from.end()) {
                from.push_back(next);
            }
        }
    }
    return from;
}

/// Whether every cell is joined to the first by a chain of edge neighbours among them.
bool connected(const std::vector<MatrixPos>& cells) {
    // An empty list counts as connected, and the test for it must come first because front() needs
    // an element. A list that holds a cell twice fails: joinedTo finds each cell once, so the
    // sizes differ. The callers thus check for duplicates as well.
    return cells.empty() || joinedTo(cells, {cells.front()}).size() == cells.size();
}

// ---- The lit group and its outline.

struct LitCase {
    const char* what;
    // The coins already locked, each with its lit flag.
    std::vector<LockedCoin> before;
    std::vector<MatrixPos> landed;
    // The cells expected to change to lit. Coins from before that were unlit belong here too, not
    // only the landed ones.
    std::vector<MatrixPos> turnedLit;
};

TEST(DudorEderavLitGroup, ACoinTurnsLitOnlyThroughAChainOfEdgesToALitCoin) {
    // In the completed chain, (0, 1) touches the lit (0, 0), (0, 2) touches (0, 1), and (1, 2)
    // touches (0, 2) from above. One landing therefore lights three coins, two of which were
    // locked earlier.
    const std::vector<LitCase> cases{
        {"beside a lit coin", {{{0, 0}, true}}, {{0, 1}}, {{0, 1}}},
        {"diagonal contact never joins", {{{0, 0}, true}}, {{1, 1}}, {}},
        {"two new coins that touch only each other", {{{0, 0}, true}}, {{2, 3}, {2, 4}}, {}},
        {"touching only an unlit coin", {{{0, 0}, true}, {{2, 2}, false}}, {{2, 3}}, {}},
        // The new coin completes the chain: it and the unlit coin beyond it light up together.
        {"a chain completed",
         {{{0, 0}, true}, {{0, 2}, false}, {{1, 2}, false}},
         {{0, 1}},
         {{0, 1}, {0, 2}, {1, 2}}},
        {"a new coin beside a new lit one", {{{0, 0}, true}}, {{0, 1}, {1, 1}}, {{0, 1}, {1, 1}}},
    };
    for (const LitCase& each : cases) {
        // litGroup changes the lit flags in the list it is given, so it works on a copy; the
        // case's own list is needed below as the state before the call.
        std::vector<LockedCoin> before = each.before;
        const LitPass pass = litGroup(each.landed, before);
        EXPECT_THAT(pass.turnedLit, testing::UnorderedElementsAreArray(each.turnedLit)) << each.what;
        EXPECT_EQ(pass.grew, !each.turnedLit.empty()) << each.what;
        for (const LockedCoin& coin : before) {
            // A coin must be lit afterwards exactly if it was lit before or is expected to turn.
            // This catches a lit coin that goes dark as well as a coin that lights up without
            // being reported.
            const bool turned = std::ranges::find(each.turnedLit, coin.cell) != each.turnedLit.end();
            const bool was = std::ranges::find_if(each.before, [&](const LockedCoin& old) {
                                 return old.cell == coin.cell && old.lit;
                             }) != each.before.end();
            EXPECT_EQ(coin.lit, was || turned) << each.what;
        }
    }
    // With no lit coin to reach, two coins that touch each other stay unlit, so a round's first
    // coins cannot get their light from this function.
    std::vector<LockedCoin> none;
    EXPECT_THAT(litGroup({{0, 0}, {0, 1}}, none).turnedLit, IsEmpty()) << "a round's start is lit as a whole";
}

TEST(DudorEderavLitGroup, TheOutlineTracesTheGroupAndEachReelGetsOneBackdrop) {
    // Writes a piece as its side, row and reel, so that "Down12" is the lower edge of the cell in
    // row 1 on reel 2.
    const auto sides = [](const std::vector<BorderPiece>& pieces) {
        std::vector<std::string> all;
        for (const BorderPiece& piece : pieces) {
            all.push_back(piece.side + std::to_string(piece.cell.x) + std::to_string(piece.cell.y));
        }
        return all;
    };
    EXPECT_THAT(sides(borderPieces({{1, 2}})), UnorderedElementsAre("Down12", "Up12", "Right12", "Left12"));
    // One above the other: no piece between them, the higher row first.
    const std::vector<BorderPiece> pair = borderPieces({{0, 1}, {1, 1}});
    // Two cells have eight sides. The upper one of (0, 1) and the lower one of (1, 1) face each
    // other and drop out, which leaves six.
    EXPECT_THAT(sides(pair),
                UnorderedElementsAre("Down01", "Right01", "Left01", "Up11", "Right11", "Left11"));
    EXPECT_EQ(pair.front().cell.x, 1);
    for (const BorderPiece& piece : pair) {
        // The edge number tells horizontal pieces (1) from vertical ones (2).
        EXPECT_EQ(piece.edge, piece.side == "Up" || piece.side == "Down" ? 1 : 2);
    }
    // Rows 0 and 2 of a reel stand apart: both keep their upper and lower pieces.
    EXPECT_THAT(sides(borderPieces({{0, 3}, {2, 3}})),
                testing::IsSupersetOf({"Up03", "Down03", "Up23", "Down23"}));

    // Reel 3 holds rows 0 and 2, so row 1 is a gap; reel 0 holds rows 1 and 2 with none. The input
    // names reel 3 first, yet reel 0 must come out first, and the lowest cell must be found
    // although the higher row is given before it.
    const std::vector<ColumnBackground> backdrops = columnBackgrounds({{2, 3}, {0, 3}, {1, 0}, {2, 0}});
    ASSERT_THAT(backdrops, SizeIs(2));
    EXPECT_EQ(backdrops[0].reel, 0);
    EXPECT_EQ(backdrops[0].count, 2);
    EXPECT_FALSE(backdrops[0].gap);
    // The extra parentheses keep the preprocessor from taking the comma inside the braces as one
    // between macro arguments.
    EXPECT_EQ(backdrops[0].lowest, (MatrixPos{1, 0}));
    EXPECT_TRUE(backdrops[1].gap);
    EXPECT_EQ(backdrops[1].lowest, (MatrixPos{0, 3}));
}

// ---- The plans, bounded.

TEST(DudorEderavPlans, TheClusterAndThePlanGrowFromTheirCellsAndStopWhereTheWindowEnds) {
    engine::Random random{5};
    // Counts run past the 15 cells of the window, where the growth has to stop with a full window
    // instead of searching for a free cell for ever.
    for (int count = 3; count <= 20; ++count) {
        const std::vector<MatrixPos> cluster = triggerCluster(random, kWindow.cells(), count, kWindow);
        EXPECT_EQ(std::ssize(cluster), std::min(count, 15));
        EXPECT_TRUE(connected(cluster)) << count;
    }
    // The locked coins fill reel 0, which leaves 15 - 3 = 12 cells to plan.
    const std::vector<MatrixPos> locked{{0, 0}, {1, 0}, {2, 0}};
    for (int toCome = 0; toCome <= 20; ++toCome) {
        const FeaturePlan plan = featurePlan(random, locked, toCome, kWindow);
        EXPECT_EQ(std::ssize(plan.planned), std::min(toCome, 12)) << "a total above the window plans fewer";
        // The plan has to hang together with the locked coins, not by itself: its cells may lie on
        // both sides of a locked one. So the two lists are joined before the check.
        std::vector<MatrixPos> all = locked;
        all.insert(all.end(), plan.planned.begin(), plan.planned.end());
        EXPECT_TRUE(connected(all)) << toCome;
        EXPECT_LE(plan.extra.size(), 2u);
        // An extra cell must not touch the locked coins either, since they are in the joined list
        // too. It would otherwise become part of the group and raise the planned total.
        for (const MatrixPos& extra : plan.extra) {
            for (const MatrixPos& next : neighbours(extra)) {
                EXPECT_EQ(std::ranges::find(all, next), all.end()) << "an extra cell touches nothing planned";
            }
        }
    }
}

TEST(DudorEderavPlans, EachPlannedCellIsDrawnOverTheWholeFrontierAgainWhileItFallsOnATakenOne) {
    // From (0, 0) the frontier is (1, 0), (0, 1); once (1, 0) is taken it grows by (2, 0), (1, 1) and keeps
    // (1, 0), on which the second cell's first draw falls: the draw is made again, and takes (2, 0).
    engine::Random random{1};
    // The first 0 takes (1, 0). The next 0 points at (1, 0) again and is passed over. The 2 then
    // picks the third cell of (1, 0), (0, 1), (2, 0), (1, 1), which is (2, 0). The last 0 settles
    // the extra coins.
    random.script({0, 0, 2, 0});
    const FeaturePlan plan = featurePlan(random, {{0, 0}}, 2, kWindow);
    EXPECT_THAT(plan.planned, ElementsAre(MatrixPos{1, 0}, MatrixPos{2, 0}));
    EXPECT_THAT(plan.extra, IsEmpty()) << "the last draw gives no surprise coin";
    // An empty script shows that the second draw was repeated. Had the taken cell left the
    // frontier, the second 0 would have given (0, 1) and a number would have remained.
    EXPECT_EQ(random.scriptedLeft(), 0u);
}

TEST(DudorEderavPlans, TheLandingPlanLightsJoinedCoinsAndLandsBesideTheGroupFirst) {
    engine::Random random{3};
    // The steps and the second cell are left to chance, so the checks name only what must hold in
    // every run.
    for (int run = 0; run < 50; ++run) {
        // The unlit coin farther from the lit one comes first: (0, 2) reaches (0, 0) only through
        // (0, 1). A single pass in list order would leave it unlit.
        Lighting lighting{.lit = {{0, 0}}, .unlit = {{0, 2}, {0, 1}}};
        // Only (1, 0) touches the lit group. The other two stand on reel 4, out of reach of the
        // group even once (1, 0) has joined it.
        const std::vector<MatrixPos> planned{{1, 0}, {2, 4}, {1, 4}};
        int toCome = 3;
        // The call changes both the lighting and the number still to come: two coins are
        // scheduled, so 3 - 2 leaves 1.
        const LandingPlan plan = landingPlan(random, lighting, planned, toCome, 2, kWindow);
        EXPECT_THAT(lighting.unlit, IsEmpty()) << "the chain to the lit coin lit both";
        // Only one of the two scheduled coins will land lit; the second is one of the pair on reel
        // 4.
        EXPECT_THAT(lighting.landingLit, ElementsAre(MatrixPos{1, 0}));
        EXPECT_EQ(toCome, 1);
        std::vector<MatrixPos> scheduled;
        for (const auto& [step, cells] : plan) {
            EXPECT_GE(step, 1);
            EXPECT_LE(step, 3);
            scheduled.insert(scheduled.end(), cells.begin(), cells.end());
        }
        // Must hold before the search below means anything: exactly two cells over all steps
        // together.
        ASSERT_THAT(scheduled, SizeIs(2));
        EXPECT_NE(std::ranges::find(scheduled, MatrixPos{1, 0}), scheduled.end())
            << "the first lands beside the group";
    }
}

// ---- The rules over whole rounds.

class DudorEderavRulesTest : public LinkRulesFixture<DudorEderavRules> {
protected:
    DudorEderavRulesTest() {
        // Rows that the whole-round tests share. A test that needs another coin or another number
        // of coins per plan sets the row again before it spins.
        m_level.vecRandomOneSymbolRase = always(0);
        m_level.vecRandomChangeSymbolProb = always(2);
    }
};

TEST_F(DudorEderavRulesTest, AStartLandsOneLitClusterOfCoinsWorthOneAndOnlyTheRoundsEntry) {
    // Four coins, one more than the three that other tests start a round with, so the size of the
    // cluster follows the row.
    m_level.vecRandomSpecialSymbolProb = always(4);
    m_level.vecRandomOneSymbolRase = always(9); // a Grand coin, which a start never lands
    const Stop start = play();
    ASSERT_THAT(start.respins.specials, SizeIs(4));
    EXPECT_TRUE(connected(cellsOf(start.respins.specials)));
    for (const specialSymbolRaseInfo& coin : start.respins.specials) {
        EXPECT_FALSE(coin.isJackpot);
        EXPECT_EQ(coin.value, 1);
        // The whole start is lit, though none of its coins had a lit coin to join.
        EXPECT_TRUE(m_rules.isLit(coin.pos));
    }
    EXPECT_EQ(start.respins.left, 3);
    EXPECT_TRUE(start.effects.contains(LinkRules::kRoundStarts));
    EXPECT_FALSE(start.effects.contains(LinkRules::kLockNew)) << "the entry locks the start's coins itself";
    EXPECT_EQ(m_rules.triggerCount(), 4);
}

TEST_F(DudorEderavRulesTest, TheStartsScatterGivesWayBeforeItsCoinsAreDrawn) {
    m_level.vecRandomSpecialSymbolProb = always(3);
    // The scatter stands far from the cluster at (0, 0), so it can only go because a round starts,
    // not because a coin covers it.
    m_scatters = {{2, 4}};
    // The count, the cluster's seed (0, 0), then the scatter's pay symbol, then the coins' cells and values.
    m_random.script({0, 0, 5, 0, 0, 0, 0, 0, 0});
    const Stop start = play();
    ASSERT_EQ(start.respins.left, 3);
    // The third scripted number, 5, has to be the one that picks the scatter's replacement. If the
    // coins were drawn first, they would use it up and the scatter would get another symbol.
    EXPECT_EQ(m_drawn.at({2, 4}), SYMBOL_SCORE_9 + 5);
    // This is the order in which the coins are drawn, not the order in which the cluster grew: the
    // seed (0, 0) comes last.
    EXPECT_THAT(cellsOf(start.respins.specials),
                ElementsAre(MatrixPos{1, 0}, MatrixPos{0, 1}, MatrixPos{0, 0}))
        << "the coins take the draws after the scatter's";
}

TEST_F(DudorEderavRulesTest, OnlyALitLandingSetsTheCounterBackAndOnlyLitCoinsPayTheirGrownValues) {
    // Three coins at the start and eleven in all leave eight to land during the respins, enough
    // for lit and unlit landings.
    m_level.vecRandomSpecialSymbolProb = always(3);
    m_level.vecRandomInrsSpecialSymbolProb = always(11);
    int unlitLandings = 0;
    int grown = 0;
    for (int round = 0; round < 30; ++round) {
        play(); // the first spin after a round starts the next
        ASSERT_TRUE(m_rules.roundRunning());
        // The test's own account of what each coin is worth, by row and reel. It is kept apart
        // from the rules and compared with them when the round is over.
        std::map<std::pair<int, int>, int> worth;
        for (const specialSymbolRaseInfo& coin : m_rules.stopSpecials()) {
            worth[{coin.pos.x, coin.pos.y}] = 1;
        }
        int respins = 0;
        // The limit ends a round that would never finish; the assertion after the loop then fails
        // instead of the test hanging.
        while (m_rules.roundRunning() && ++respins < 60) {
            // Must be read before the respin, which changes the counter.
            const int before = m_round.left;
            const Stop respin = play(SpinKind::Respin);
            const bool litLanding = !m_rules.landedLit().empty();
            // Counts the stops where coins landed but none of them lit, the case in which the
            // counter must go on falling.
            unlitLandings += !m_rules.stopSpecials().empty() && !litLanding;
            grown += m_rules.litGroupGrew();
            // Checked only while the round runs on, as the counter of a finished round is not part
            // of this rule.
            if (m_rules.roundRunning()) {
                EXPECT_EQ(respin.respins.left, litLanding ? 3 : before - 1);
            }
            // When the group grows, each coin that was lit before this stop gains one. isLit
            // already answers for the state after the stop, so the coins that have just turned lit
            // are taken out again. A coin lit at worth 1 that sees two later growths ends at 3.
            if (m_rules.litGroupGrew()) {
                for (auto& [cell, value] : worth) {
                    const MatrixPos at{cell.first, cell.second};
                    if (m_rules.isLit(at) &&
                        std::ranges::find(m_rules.turnedLit(), at) == m_rules.turnedLit().end()) {
                        ++value;
                    }
                }
            }
            // The landed coins are entered only after the growth step, so that a coin does not
            // gain from its own landing. Jackpots get a 0 that is never compared.
            for (const specialSymbolRaseInfo& coin : m_rules.stopSpecials()) {
                worth[{coin.pos.x, coin.pos.y}] = coin.isJackpot ? 0 : 1;
            }
        }
        ASSERT_FALSE(m_rules.roundRunning());
        std::int64_t total = 0;
        for (const specialSymbolRaseInfo& coin : m_rules.roundSpecials()) {
            if (!coin.isJackpot) {
                EXPECT_EQ(coin.value, (worth[{coin.pos.x, coin.pos.y}]));
            }
            // Unlit coins add nothing. A lit jackpot adds its pool, and a lit coin worth 3 adds
            // 100 * 3 = 300.
            if (m_rules.isLit(coin.pos)) {
                total += coin.isJackpot ? m_game.pools[coin.jackpotType] : 100 * coin.value;
            }
        }
        EXPECT_TRUE(connected(m_rules.litCells())) << "the lit group is one group";
        EXPECT_EQ(m_rules.roundTotal(), total);
        EXPECT_THAT(m_rules.paidSpecials(), SizeIs(m_rules.litCells().size()));
    }
    // These two counts guard the test itself: if no round had an unlit landing or a growing group,
    // the checks above would pass without having tried those cases.
    EXPECT_GT(unlitLandings, 0) << "the rounds played both kinds of landing";
    EXPECT_GT(grown, 0);
}

TEST_F(DudorEderavRulesTest, ARoundThatEndsWithCoinsStillToComeLeavesLaterSpinsTheirCoins) {
    // A total of twelve, but no plan ever lands one: the round runs down with nine still to come.
    m_level.vecRandomSpecialSymbolProb = always(3);
    // The twelve include the three of the start.
    m_level.vecRandomInrsSpecialSymbolProb = always(12);
    m_level.vecRandomChangeSymbolProb = always(0);
    play();
    const Stop last = playRound();
    ASSERT_TRUE(last.effects.contains(LinkRules::kRoundEnds));
    // The end of the round has to clear the whole plan, that is the coins to come, the trigger
    // count, the control flag and the scheduled landings, or the next paid spin would still follow
    // it.
    EXPECT_EQ(m_rules.stillToCome(), 0);
    EXPECT_EQ(m_rules.triggerCount(), 0);
    EXPECT_FALSE(m_rules.controlled());
    EXPECT_THAT(m_rules.landing(), IsEmpty());

    // Two coins are too few to start a round, so this is an ordinary spin that takes its coins
    // from its own row.
    m_level.vecRandomSpecialSymbolProb = always(2);
    const Stop next = play();
    EXPECT_THAT(next.respins.specials, SizeIs(2)) << "a leftover of the plan would land none";
}

TEST_F(DudorEderavRulesTest, ATotalBeyondTheWindowEndsInTheGrandAndAFullWindowPaysAtOnce) {
    m_level.vecRandomSpecialSymbolProb = always(3);
    // With three coins locked, 25 leaves 22 to come but the window has only 12 free cells. The
    // round must end on the full window and not wait for the other ten.
    m_level.vecRandomInrsSpecialSymbolProb = always(25);
    // Five coins to a plan fill the window in few respins.
    m_level.vecRandomChangeSymbolProb = always(5);
    play();
    const Stop last = playRound();
    EXPECT_TRUE(last.effects.contains(LinkRules::kRoundEnds));
    EXPECT_FALSE(m_rules.roundRunning()) << "the plan stops where the window ends";
    EXPECT_TRUE(m_rules.grandMarked());
    EXPECT_LE(m_rules.roundSpecials().size(), 15u);
}

TEST_F(DudorEderavRulesTest, ScattersWinTheChoiceAndTheChoiceStartsARoundOfThreeLitCoinsOnTheTopRow) {
    // Five coins would start a round by themselves, so their absence below shows that the scatters
    // took precedence.
    m_level.vecRandomSpecialSymbolProb = always(5);
    m_scatters = {{0, 0}, {1, 2}, {2, 4}};
    m_queuedAtStop = EFFECT_FREE_SPIN;
    const Stop offered = play();
    EXPECT_THAT(offered.respins.specials, IsEmpty()) << "the free spins come first";
    // The choice takes the place of the queued free spins effect, while the five spins of the
    // award are kept to be offered.
    EXPECT_TRUE(offered.effects.contains(DudorEderavRules::kChoice));
    EXPECT_FALSE(offered.effects.contains(EFFECT_FREE_SPIN));
    EXPECT_EQ(offered.freeSpins.awarded, 5);
    EXPECT_EQ(m_rules.offeredFreeSpins(), 5);

    m_queuedAtStop = EFFECT_THEME_2;
    // This carries the player's pick into the next spin, so it has to be called before that spin
    // is played.
    m_rules.resetNextData(true);
    const Stop chosen = play();
    // The cells are fixed, the middle three reels of row 2, and do not depend on the row of five
    // coins set above.
    EXPECT_THAT(cellsOf(chosen.respins.specials),
                ElementsAre(MatrixPos{2, 1}, MatrixPos{2, 2}, MatrixPos{2, 3}));
    EXPECT_TRUE(chosen.effects.contains(LinkRules::kRoundStarts));
    EXPECT_EQ(chosen.respins.left, 3);
    EXPECT_EQ(m_rules.reelRun(), DudorEderavRules::ReelRun::Normal) << "outside free spins it runs as ever";

    // Chosen before free spins, the choice only runs the first free spin's reels long.
    playRound();
    // Without scatters the spins below award nothing new, and no further choice gets in their way.
    m_scatters.clear();
    m_rules.resetNextData(true);
    play(SpinKind::Free);
    // One call affects two free spins: the first runs long, the second brings the reels back, and
    // from the third on they run normally.
    EXPECT_EQ(m_rules.reelRun(), DudorEderavRules::ReelRun::Long);
    play(SpinKind::Free);
    EXPECT_EQ(m_rules.reelRun(), DudorEderavRules::ReelRun::Back);
    play(SpinKind::Free);
    EXPECT_EQ(m_rules.reelRun(), DudorEderavRules::ReelRun::Normal);
}

TEST_F(DudorEderavRulesTest, AnOwedBigWinIsARoundOfTenOrElevenAndTheRoundTakesIt) {
    // Both rows give no coins, so all that lands comes from the owed win.
    m_level.vecRandomSpecialSymbolProb = always(0);
    m_level.vecRandomInrsSpecialSymbolProb = always(0);
    // The scatters would otherwise offer the choice; the owed round has to remove them first.
    m_scatters = {{0, 0}, {1, 2}, {2, 4}};
    m_bigWinOwed = true;
    const Stop start = play();
    EXPECT_THAT(start.respins.specials, SizeIs(3));
    EXPECT_THAT(start.grid.holding({SYMBOL_SCATTER}), IsEmpty());
    EXPECT_TRUE(m_rules.bigWinControl());
    playRound();
    // The plan grows the round's ten or eleven from the start's three, each beside another; beyond them
    // stand the one or two surprise coins that the plan may add, which touch none of them.
    const std::vector<MatrixPos> round = cellsOf(m_rules.roundSpecials());
    // Starting from the cells of the first stop, the search reaches the planned coins but no
    // surprise coin. The size of the group is thus the planned total.
    const std::size_t planned = joinedTo(round, cellsOf(start.respins.specials)).size();
    EXPECT_TRUE(planned == 10 || planned == 11) << planned;
    EXPECT_LE(round.size(), planned + 2);
    EXPECT_TRUE(m_rules.tookBigWin());
    // The round has used up the owed win; a flag left standing would call for a second one.
    EXPECT_FALSE(m_bigWinOwed);
}

TEST_F(DudorEderavRulesTest, OutsideARoundOneMajorAtMostAndJackpotsStandAsTheirOwnSymbols) {
    m_level.vecRandomSpecialSymbolProb = always(2);
    // Both coins draw the Major. The first keeps it and the second is lowered to the Minor.
    m_level.vecRandomOneSymbolRase = always(8); // the Major
    const Stop stop = play();
    ASSERT_THAT(stop.respins.specials, SizeIs(2));
    EXPECT_EQ(stop.respins.specials[0].jackpotType, JACKPOT_MAJOR);
    EXPECT_EQ(stop.respins.specials[1].jackpotType, JACKPOT_MINOR);
    // A jackpot coin's symbol is the Mini's symbol plus the jackpot type.
    EXPECT_EQ(stop.grid.at(stop.respins.specials[1].pos), SYMBOL_SPECIAL_JACKPOT_MINI + JACKPOT_MINOR);
    // Two coins start no round, so there are no respins.
    EXPECT_EQ(stop.respins.left, 0);
}

TEST_F(DudorEderavRulesTest, FreeSpinsLandNoCoinsAndTheirWildsSlideInToFillWholeReels) {
    // Six coins would start a round in a paid spin; a free spin must ignore the row.
    m_level.vecRandomSpecialSymbolProb = always(6);
    m_level.vecRandomChangeBigSymbolProb = always(1);
    // A wild from the draw itself, on a reel the moving wild may or may not take.
    m_grid.put({1, 1}, SYMBOL_WILD);
    m_scatters = {{0, 0}};
    m_freeSpinsLeft = 4;
    // The moving wild is three rows high and starts at row 3 - rise. A rise of 3 gives row 0,
    // which covers the reel at once; a rise of 0 gives row 3, just above the top row.
    for (const int rise : {3, 0}) {
        m_level.vecRandomBigSymbolLengthProb = always(rise); // starts at row 0, or wholly above the window
        const Stop free = play(SpinKind::Free);
        EXPECT_THAT(free.respins.specials, IsEmpty());
        ASSERT_THAT(m_rules.getChangeBigSymbolInfo(), SizeIs(1));
        const DudorEderavChangeInfo& wild = m_rules.getChangeBigSymbolInfo().front();
        EXPECT_NE(wild.start.y, 0) << "never on the scatter's reel";
        EXPECT_EQ(wild.start.x, 3 - rise);
        EXPECT_EQ(wild.height, 3);
        for (int row = 0; row < 3; ++row) {
            // The drawn grid and the stop differ on purpose for a rise of 0: the reel first lands
            // without wilds, and the wild slides down over it afterwards.
            EXPECT_EQ(m_drawn.at({row, wild.start.y}) == SYMBOL_WILD, rise == 3)
                << "the drawn grid shows what entered";
            EXPECT_EQ(free.grid.at({row, wild.start.y}), SYMBOL_WILD) << "the stop shows a whole wild reel";
        }
        // If the moving wild took reel 1, a wild at (1, 1) may be its own, so the check applies
        // only to the other reels.
        if (wild.start.y != 1) {
            EXPECT_NE(m_drawn.at({1, 1}), SYMBOL_WILD) << "the draw's own wilds go";
        }
        EXPECT_TRUE(free.effects.contains(DudorEderavRules::kMovingWilds));
        if (rise == 0) {
            EXPECT_THAT(m_rules.getInLineWildCol(), IsEmpty()) << "a wild above the window lies on no line";
        }
    }
}

} // namespace
