// RuvudArav's rules on grids that the test draws: the rapid count cuts or fills the grid's wilds, the looks,
// the stop's ladder, pick and added-spin effects, the play types of free spins; and the pepper pick.

#include "themes/ruvudarav/RuvudAravRules.h"

#include "tests/themes/common/SpinFixture.h"
#include "themes/ruvudarav/RuvudAravPickRules.h"

#include "engine/core/Random.h"
#include "tests/support/SuiteSeed.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using pictures::gridOf;
using pictures::Picture;

// Tests fix the level's rows or script the random numbers, then pass a spin through drawn and
// stopped. The first settles wilds, looks and multiplier on the grid; the second adds the effects,
// spins and positions that follow from them. The rules object outlives a spin: a pick set by
// setFsPlayTypeAndFsTimes holds until a free spin marked as the round's last one stops. The pick
// tests stand apart and play rounds over eight items. The three lines are the straight rows, so
// wins can be read off a picture.
constexpr LineTypeTag kBottom{.lineNo = 1, .rowOnReel = {0, 0, 0, 0, 0}};
constexpr LineTypeTag kMiddle{.lineNo = 2, .rowOnReel = {1, 1, 1, 1, 1}};
constexpr LineTypeTag kTop{.lineNo = 3, .rowOnReel = {2, 2, 2, 2, 2}};

int wildsOn(const SymbolGrid& grid) {
    return static_cast<int>(grid.holding({SYMBOL_WILD}).size());
}

// Rules, level and random source are shared by the spins of one test, so a later spin shows what
// the rules carried over from an earlier one.
class RuvudAravRulesTest : public testing::Test {
public:
    /// A spin drawn and priced, as the rules get it.
    Spin spinOf(const Picture& picture, bool inFreeSpins = false, int betIndex = 0) {
        // A free spin starts with 4 spins left, which is the 4 in the sums that later tests
        // expect.
        Spin spin{.grid = gridOf(picture),
                  .level = m_level,
                  .levelData = m_levelData,
                  .random = m_random,
                  .lines = m_lines,
                  .mode = {.kind = inFreeSpins ? SpinKind::Free : SpinKind::Paid, .inFreeSpins = inFreeSpins},
                  .bet = {.index = betIndex, .total = 300},
                  .freeSpins = {.left = inFreeSpins ? 4 : 0}};
        spin.evaluateLines();
        return spin;
    }
    // The four rows are set alike, so the count drawn does not depend on which of them the rules
    // read.
    void drawing(int count) {
        for (auto row :
             {&CsvLevelsInfo::vecWinJackpotRewardPro, &CsvLevelsInfo::vecWinJackpotRewardProOne,
              &CsvLevelsInfo::vecWinJackpotRewardProTwo, &CsvLevelsInfo::vecWinJackpotRewardProThree}) {
            m_level.*row = always(count);
        }
    }

    CsvLevelsInfo m_level;
    engine::Random m_random{suiteSeed(5)};
    RuvudAravRules m_rules;

private:
    engine::Json m_levelData;
    PayLineEvaluator m_lines{{kBottom, kMiddle, kTop}};
};

TEST_F(RuvudAravRulesTest, TheDrawnCountCutsOrFillsTheWildsOfTheGrid) {
    struct Case {
        const char* what;
        Picture grid;
        int betIndex;
        int drawn;
        int wildsAfter;
    };
    // A count of five or more is met exactly, by cutting or filling. A smaller one fills up to
    // three and otherwise cuts only what exceeds four: one wild becomes three, four stay four and
    // six become four. The seven that is locked at bet index 0 behaves like a count of 0.
    const Case cases[] = {
        {"a locked seven at the lowest bet is none, and six are cut to four",
         {"W12W4", "0W2W4", "01W3W"},
         0,
         7,
         4},
        {"seven open at bet step one", {"W12W4", "0W2W4", "01W3W"}, 1, 7, 7},
        {"five of six stay", {"W12W4", "0W2W4", "01W3W"}, 0, 5, 5},
        {"three from one", {"01234", "12W40", "23401"}, 0, 3, 3},
        {"three keep four", {"W1234", "12W4W", "234W1"}, 0, 3, 4},
        {"none keeps three", {"W1234", "12W40", "2340W"}, 0, 0, 3},
        {"nine need more free cells than the grid has", {"WSWSW", "SWSWS", "WSWSW"}, 3, 9, 8},
    };
    for (const Case& c : cases) {
        drawing(c.drawn);
        Spin spin = spinOf(c.grid, false, c.betIndex);
        m_rules.drawn(spin);
        EXPECT_EQ(wildsOn(spin.grid), c.wildsAfter) << c.what;
        // Scatters must keep their cells whatever the count. In the last case 8 wilds and 7
        // scatters fill all 15 cells, so a count of nine finds no cell to take and 8 remain.
        EXPECT_EQ(spin.grid.holding({SYMBOL_SCATTER}), gridOf(c.grid).holding({SYMBOL_SCATTER})) << c.what;
        m_rules.stopped(spin);
        EXPECT_EQ(m_rules.getWildCount(), c.wildsAfter) << c.what;
        EXPECT_EQ(spin.effects.contains(RuvudAravRules::kJackpot), c.wildsAfter >= 5) << c.what;
        // Positions are handed out from five wilds up, the same threshold as the jackpot effect;
        // below it the list stays empty although wilds are on the grid.
        EXPECT_EQ(m_rules.getWildPos().size(), c.wildsAfter >= 5 ? std::size_t(c.wildsAfter) : 0u) << c.what;
    }
}

TEST_F(RuvudAravRulesTest, ACutWildIsDrawnBeforeThePaySymbolThatTakesItsCell) {
    drawing(5);
    Spin spin = spinOf({"W12W4", "0W2W4", "01W3W"});
    // The wild cells are noted before the draw, since afterwards the cell that was cut can no
    // longer be found by its symbol.
    const std::vector<MatrixPos> wilds = spin.grid.holding({SYMBOL_WILD});
    ASSERT_EQ(wilds.size(), 6u);
    // The count, then the wild that goes, then the pay symbol on its cell.
    m_random.script({0, 3, 7});
    m_rules.drawn(spin);
    EXPECT_EQ(spin.grid.at(wilds[3]), 7);
    EXPECT_EQ(wildsOn(spin.grid), 5);
}

TEST_F(RuvudAravRulesTest, AnOwedBigWinShowsSixRapidSymbolsAndIsTakenOver) {
    drawing(0);
    Spin spin = spinOf({"01234", "12340", "23401"});
    spin.bigWinOwed = true;
    m_rules.drawn(spin);
    // The count drawn is 0 and the picture holds no wild, so all six come from the owed win.
    // Clearing the flag keeps the next spin from paying it again.
    EXPECT_EQ(wildsOn(spin.grid), 6);
    EXPECT_FALSE(spin.bigWinOwed);
    m_rules.stopped(spin);
    EXPECT_TRUE(spin.effects.contains(RuvudAravRules::kJackpot));
    // Looks are not scripted here, so some of the six may turn into bonus cells at the stop, and
    // the count must still be 6.
    EXPECT_EQ(m_rules.getWildCount(), 6) << "bonus looks count for the ladder too";
}

TEST_F(RuvudAravRulesTest, SecondWildLooksLeaveTheJackpotSymbolsAndBonusLooksBecomeBonusCells) {
    drawing(3);
    Spin spin = spinOf({"W1234", "12W40", "234W1"});
    // The count, then a look a rapid symbol: the second wild look twice, then the bonus look.
    m_random.script({0, 0, 0, 1});
    m_rules.drawn(spin);
    ASSERT_EQ(m_rules.looks().size(), 3u);
    EXPECT_EQ(m_rules.looks()[0].ccbName, RuvudAravRules::kSecondWildLook);
    EXPECT_EQ(m_rules.looks()[2].ccbName, RuvudAravRules::kBonusLook);
    EXPECT_EQ(spin.grid.at(m_rules.looks()[2].pos), SYMBOL_WILD) << "it pays as a wild until the stop";
    m_rules.stopped(spin);
    EXPECT_EQ(spin.grid.at(m_rules.looks()[2].pos), SYMBOL_BONUS);
    // Three rapid symbols less the two with the second wild look leave one.
    EXPECT_EQ(m_rules.jpSymbolNum(), 1);
}

TEST_F(RuvudAravRulesTest, ThreeScattersOpenThePickInTheBaseGameAndAddThePicksSpinsInFreeSpins) {
    drawing(0);
    const Picture scatters{"01234", "S1S3S", "23401"};
    Spin base = spinOf(scatters);
    m_rules.drawn(base);
    m_rules.stopped(base);
    EXPECT_TRUE(base.effects.contains(RuvudAravRules::kPepperPick));
    EXPECT_FALSE(base.effects.contains(RuvudAravRules::kFreeSpinsAdded));
    EXPECT_EQ(m_rules.getThreeScatterPos().size(), 3u);

    // The pick is set by hand, in place of a played one: its kinds, 12 spins and no doubling.
    m_rules.setFsPlayTypeAndFsTimes({CHOICE_ITEM_FREESPIN, CHOICE_ITEM_MULTIPLE}, 12, false);
    Spin free = spinOf(scatters, true);
    m_rules.drawn(free);
    m_rules.stopped(free);
    EXPECT_FALSE(free.effects.contains(RuvudAravRules::kPepperPick));
    EXPECT_TRUE(free.effects.contains(RuvudAravRules::kFreeSpinsAdded));
    EXPECT_EQ(free.freeSpins.left, 4 + 12);
    EXPECT_EQ(free.freeSpins.awarded, 12);
    EXPECT_EQ(m_rules.getScatterPos().size(), 3u);
    // In free spins the scatters grant spins, so their win is taken out of the list and is not
    // paid as well.
    EXPECT_TRUE(std::ranges::none_of(
        free.wins, [](const LineInfoTag& win) { return win.symbolType == SYMBOL_SCATTER; }));
    // The base spin left three positions on the same rules object, so this also shows that they
    // are cleared.
    EXPECT_THAT(m_rules.getThreeScatterPos(), IsEmpty());
}

TEST_F(RuvudAravRulesTest, TheScatterPlayTypeClearsDrawnScattersAndMayShowTwoOnALineThatGrantTheSpinsAgain) {
    drawing(0);
    m_rules.setFsPlayTypeAndFsTimes({CHOICE_ITEM_SCATTER, CHOICE_ITEM_MULTIPLE}, 7, false);
    // This row is a plain list of reels, not a total with weights: reels 0, 2 and 4 may show a
    // scatter.
    m_level.vecScatterShowColProb = {0, 2, 4};

    m_level.vecFsShowTwoScatterPro = always(0);
    Spin without = spinOf({"S1234", "12S40", "2340S"}, true);
    m_rules.drawn(without);
    EXPECT_THAT(without.grid.holding({SYMBOL_SCATTER}), IsEmpty());
    m_rules.stopped(without);
    EXPECT_FALSE(without.effects.contains(RuvudAravRules::kFreeSpinsAdded));

    m_level.vecFsShowTwoScatterPro = always(1);
    Spin shown = spinOf({"S1234", "12S40", "2340S"}, true);
    // The mark for the round's end is put on beforehand, so that the stop has something to take
    // off when the spins are granted.
    shown.effects.add(EFFECT_FREE_SPIN_OVER);
    m_rules.drawn(shown);
    const auto placed = shown.grid.holding({SYMBOL_SCATTER});
    ASSERT_EQ(placed.size(), 2u) << "one of the three listed reels is left out";
    EXPECT_EQ(placed[0].x, placed[1].x) << "both on the rows of one straight line";
    // The award is on the spin as soon as it is drawn; the spins left grow at the stop, from 4 to
    // 11.
    EXPECT_EQ(shown.freeSpins.awarded, 7);
    m_rules.stopped(shown);
    EXPECT_TRUE(shown.effects.contains(EFFECT_FREE_SPIN));
    EXPECT_TRUE(shown.effects.contains(RuvudAravRules::kFreeSpinsAdded));
    EXPECT_FALSE(shown.effects.contains(EFFECT_FREE_SPIN_OVER)) << "the spins granted keep the round going";
    EXPECT_EQ(shown.freeSpins.left, 4 + 7);
    EXPECT_EQ(m_rules.getScatterPos(), placed);
}

TEST_F(RuvudAravRulesTest, WinsAreDoubledOnlyInFreeSpinsOfADoublingPickAndTheRoundsEndForgetsThePick) {
    drawing(0);
    const Picture losing{"01234", "12340", "23401"};
    m_rules.setFsPlayTypeAndFsTimes({CHOICE_ITEM_MULTIPLE}, 5, true);
    Spin base = spinOf(losing);
    m_rules.drawn(base);
    // The doubling pick is in force, but a paid spin keeps a multiplier of 1. It does not use the
    // pick up either, as the free spin after it gets 2.
    EXPECT_EQ(m_rules.finalMultiplier(), 1);

    Spin free = spinOf(losing, true);
    m_rules.drawn(free);
    EXPECT_EQ(m_rules.finalMultiplier(), 2);
    // The forgetting hangs on this mark and happens in stopped, so the multiplier of the round's
    // last spin is read before it.
    free.effects.add(EFFECT_FREE_SPIN_OVER);
    m_rules.stopped(free);
    EXPECT_THAT(m_rules.playTypes(), IsEmpty());
    EXPECT_EQ(m_rules.getTotleFreeSpinTimes(), 0);

    Spin next = spinOf(losing, true);
    m_rules.drawn(next);
    EXPECT_EQ(m_rules.finalMultiplier(), 1);

    m_rules.setFsPlayTypeAndFsTimes({CHOICE_ITEM_MULTIPLE}, 8, false);
    Spin undoubled = spinOf(losing, true);
    m_rules.drawn(undoubled);
    EXPECT_EQ(m_rules.finalMultiplier(), 1) << "an ending item with spins doubles nothing";
}

TEST_F(RuvudAravRulesTest, MixedBarsAreRecordedAsSpecialLinesAndBonusLinesDropped) {
    drawing(0);
    // The middle row opens with 6, 7 and 8, three different symbols that make no ordinary run,
    // while the outer rows win nothing. The one special line must therefore come from the middle.
    Spin spin = spinOf({"01234", "67801", "23401"});
    m_rules.drawn(spin);
    m_rules.stopped(spin);
    ASSERT_EQ(m_rules.specialLines().size(), 1u);
    EXPECT_EQ(m_rules.specialLines()[0].matchCount, 3);
    // The recorded line must also be in the spin's wins, where it stands last.
    EXPECT_TRUE(rapid::isSpecialLine(spin.wins.back(), m_rules.specialLines()));
}

// ---- The pepper pick.

TEST(RuvudAravPickTest, EveryDealHoldsTheSameItemsInSomeOrder) {
    engine::Random random(3);
    for (int deal = 0; deal < 20; ++deal) {
        std::vector<std::pair<int, int>> items;
        for (const RuvudAravPick::Item& item : RuvudAravPick::deal(random)) {
            // An item is reduced to its kind and spins, with 100 added for the doubling one. That
            // item brings no spins, so it shows as 100 and cannot be mistaken for another.
            items.emplace_back(item.kind, item.spins + (item.value == RuvudAravPick::kDoubling ? 100 : 0));
        }
        // Sorting removes the order of the deal, which is the one thing that may differ between
        // deals.
        std::ranges::sort(items);
        EXPECT_THAT(items, ElementsAre(std::pair{0, 0}, std::pair{1, 2}, std::pair{1, 3}, std::pair{1, 100},
                                       std::pair{2, 2}, std::pair{2, 2}, std::pair{2, 3}, std::pair{2, 5}));
    }
}

TEST(RuvudAravPickTest, PicksAddSpinsRecordEachKindOnceAndEndOnAnEndingItem) {
    using RuvudAravPick::Item;
    // The deal is written out so that slots have known contents: slots 0, 1, 3 and 4 add 2, 3, 2
    // and 5 spins, slot 2 is the scatter, and slots 5 to 7 end the round.
    const RuvudAravPick::Deal deal{Item{CHOICE_ITEM_FREESPIN, 0, 2},  Item{CHOICE_ITEM_FREESPIN, 0, 3},
                                   Item{CHOICE_ITEM_SCATTER, 0, 0},   Item{CHOICE_ITEM_FREESPIN, 0, 2},
                                   Item{CHOICE_ITEM_FREESPIN, 0, 5},  Item{CHOICE_ITEM_MULTIPLE, 3, 3},
                                   Item{CHOICE_ITEM_MULTIPLE, -1, 0}, Item{CHOICE_ITEM_MULTIPLE, 2, 2}};

    RuvudAravPick::Round doubling(deal);
    EXPECT_TRUE(doubling.pick(6));
    EXPECT_TRUE(doubling.ended());
    EXPECT_THAT(doubling.kinds(), ElementsAre(CHOICE_ITEM_MULTIPLE));
    // The ending item in slot 6 adds no spins, so the 5 are what a round starts with.
    EXPECT_EQ(doubling.freeSpins(), 5);
    EXPECT_TRUE(doubling.doubling());
    EXPECT_FALSE(doubling.pick(0)) << "nothing is picked after the end";
    EXPECT_EQ(RuvudAravPick::rewardTimeline(doubling.kinds(), true), 2);

    RuvudAravPick::Round all(deal);
    // Slot 1 comes twice and must count once: 2 + 3 + 2 + 5 + 3 = 15, and with the 5 to start with
    // 20. The ending item in slot 5 goes last because later picks are refused.
    for (int slot : {0, 1, 1, 3, 4, 5}) {
        all.pick(slot);
    }
    EXPECT_EQ(all.extraSpins(), 15) << "a slot picked again adds nothing";
    EXPECT_EQ(all.freeSpins(), 20);
    EXPECT_THAT(all.kinds(), ElementsAre(CHOICE_ITEM_FREESPIN, CHOICE_ITEM_MULTIPLE));
    EXPECT_FALSE(all.doubling());

    RuvudAravPick::Round scatter(deal);
    for (int slot : {2, 0, 7}) {
        scatter.pick(slot);
    }
    // Kinds are listed in the order picked, each one once.
    EXPECT_THAT(scatter.kinds(),
                ElementsAre(CHOICE_ITEM_SCATTER, CHOICE_ITEM_FREESPIN, CHOICE_ITEM_MULTIPLE));
    EXPECT_EQ(RuvudAravPick::rewardTimeline(scatter.kinds(), false), 3);
}

TEST(RuvudAravPickTest, TheRewardTimelineFollowsTheKindsAndTheDoubling) {
    struct Case {
        std::vector<REPIDFIRE_CHOICE_ITEM> kinds;
        int plain;
        int doubled;
    };
    // Without doubling just the scatter matters, giving 3 with it and 1 without. With doubling the
    // free-spin kind counts too, which gives four results. The last case lists its kinds in
    // another order to show that order has no effect.
    for (const Case& c :
         {Case{{CHOICE_ITEM_MULTIPLE}, 1, 2}, Case{{CHOICE_ITEM_FREESPIN, CHOICE_ITEM_MULTIPLE}, 1, 5},
          Case{{CHOICE_ITEM_SCATTER, CHOICE_ITEM_MULTIPLE}, 3, 4},
          Case{{CHOICE_ITEM_MULTIPLE, CHOICE_ITEM_FREESPIN, CHOICE_ITEM_SCATTER}, 3, 6}}) {
        EXPECT_EQ(RuvudAravPick::rewardTimeline(c.kinds, false), c.plain);
        EXPECT_EQ(RuvudAravPick::rewardTimeline(c.kinds, true), c.doubled);
    }
}

TEST(RuvudAravPickTest, APickPlayedAtRandomAlwaysEnds) {
    engine::Random random(9);
    for (int round = 0; round < 50; ++round) {
        const RuvudAravPick::Round played = RuvudAravPick::playAtRandom(random);
        EXPECT_TRUE(played.ended());
        EXPECT_EQ(played.kinds().back(), CHOICE_ITEM_MULTIPLE);
        // The bound is the best round possible: 5 to start with, 12 from the four free-spin items
        // and 3 from the richest ending item.
        EXPECT_LE(played.freeSpins(), 20);
    }
}

} // namespace
