// Pricing pay lines as a plain function of a grid.

#include "lines/LineEvaluation.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <string_view>
#include <tuple>

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace {

constexpr std::string_view kSymbolLetters = "012345678SBW";

/// A grid as it is seen, the top row first: a digit for a pay symbol (0 the top one), and S, B and W.
SymbolGrid gridOf(const std::vector<std::string>& picture) {
    SymbolGrid grid(static_cast<int>(picture.size()), static_cast<int>(picture.at(0).size()));
    for (const MatrixPos& cell : grid.cells()) {
        grid.put(cell,
                 static_cast<int>(kSymbolLetters.find(picture.at(picture.size() - 1 - cell.x).at(cell.y))));
    }
    return grid;
}

constexpr LineTypeTag kBottom{.lineNo = 1, .rowOnReel = {0, 0, 0, 0, 0}};
constexpr LineTypeTag kMiddle{.lineNo = 2, .rowOnReel = {1, 1, 1, 1, 1}};
constexpr LineTypeTag kTop{.lineNo = 3, .rowOnReel = {2, 2, 2, 2, 2}};
constexpr LineTypeTag kVee{.lineNo = 4, .rowOnReel = {2, 1, 0, 1, 2}};
const std::vector<LineTypeTag> kLines{kBottom, kMiddle, kTop, kVee};

TEST(LineEvaluation, RunsFromTheFirstReelPayWithWildsStandingIn) {
    const struct {
        const char* why;
        std::vector<std::string> picture;
        LineRules rules;
        int line;
        TAG_SYMBOL_TYPE symbol;
        int count;
    } kCases[] = {
        {"three with a wild", {"12345", "3W378", "56781"}, {}, 1, 3, 3},
        {"wilds lead the run", {"12345", "WW478", "56781"}, {}, 1, 4, 3},
        {"the top symbol pays a pair where its row says so",
         {"12345", "00678", "56781"},
         {.shortestTopWin = 2},
         1,
         0,
         2},
        {"square machines read the second symbol as the top one",
         {"12345", "01078", "56781"},
         {.secondIsTop = true},
         1,
         0,
         3},
        {"a line of its own shape", {"12345", "31678", "56178"}, {}, 3, 1, 3},
    };
    for (const auto& test : kCases) {
        const LineWins found = evaluateLines(gridOf(test.picture), kLines, test.rules);
        ASSERT_THAT(found.wins, ElementsAre(Field(&LineInfoTag::lineIndex, test.line))) << test.why;
        EXPECT_EQ(found.wins[0].symbolType, test.symbol) << test.why;
        EXPECT_EQ(found.wins[0].matchCount, test.count) << test.why;
        EXPECT_TRUE(found.anyRun) << test.why;
        EXPECT_THAT(found.effects, IsEmpty()) << test.why;
    }

    // A pair of anything else, or a run that does not start on the first reel, pays nothing.
    for (const std::vector<std::string>& picture :
         {std::vector<std::string>{"12345", "00678", "56781"}, {"12345", "43338", "56781"}}) {
        EXPECT_THAT(evaluateLines(gridOf(picture), kLines, {}).wins, IsEmpty());
    }
}

TEST(LineEvaluation, AFullRunIsAFiveOfAKindButForSpecialsWhereTheMachineSaysSo) {
    const LineWins found = evaluateLines(gridOf({"12345", "3W333", "56781"}), kLines, {});
    ASSERT_THAT(found.wins, ElementsAre(Field(&LineInfoTag::effectType, EFFECT_FIVE_OF_KIND)));
    EXPECT_THAT(found.effects, ElementsAre(EFFECT_FIVE_OF_KIND));

    SymbolGrid specials = gridOf({"12345", "33333", "56781"});
    for (int reel = 0; reel < 5; ++reel) {
        specials.put({1, reel}, SYMBOL_SPECIAL_1);
    }
    EXPECT_THAT(evaluateLines(specials, kLines, {}).effects, ElementsAre(EFFECT_FIVE_OF_KIND));
    const LineWins plain = evaluateLines(specials, kLines, {.specialFiveOfKind = false});
    ASSERT_THAT(plain.wins, ElementsAre(Field(&LineInfoTag::effectType, EFFECT_IDLE)));
    EXPECT_THAT(plain.effects, IsEmpty());
}

TEST(LineEvaluation, ScattersAnywhereOnALineAwardFreeSpinsAndLeadTheWins) {
    // Four on the bottom line give 8 and lead; three on the top and the vee lines would give 5, and follow.
    const LineWins found = evaluateLines(gridOf({"S1S2S", "33378", "S5SSS"}), kLines, {});
    EXPECT_EQ(found.freeSpins, 8);
    EXPECT_THAT(found.effects, ElementsAre(EFFECT_FREE_SPIN));
    const auto scatters = [](int count) {
        return AllOf(Field(&LineInfoTag::symbolType, SYMBOL_SCATTER), Field(&LineInfoTag::matchCount, count),
                     Field(&LineInfoTag::effectType, EFFECT_FREE_SPIN));
    };
    EXPECT_THAT(found.wins,
                ElementsAre(scatters(4), Field(&LineInfoTag::symbolType, 3), scatters(3), scatters(3)));
    EXPECT_EQ(found.wins[0].winCells, (std::vector<MatrixPos>{{0, 0}, {0, 2}, {0, 3}, {0, 4}}));

    // Three bonuses on a line start the bonus game, unless the machine does not count them.
    const std::vector<std::string> bonuses{"12345", "B3B8B", "56781"};
    EXPECT_THAT(evaluateLines(gridOf(bonuses), kLines, {}).effects, ElementsAre(EFFECT_BONUS));
    EXPECT_THAT(evaluateLines(gridOf(bonuses), kLines, {.countsBonus = false}).effects, IsEmpty());
}

TEST(LineEvaluation, LeadingWildsBeforeAScatterPayAsWilds) {
    const LineWins found = evaluateLines(gridOf({"12345", "WWWS8", "56781"}), kLines, {});
    ASSERT_THAT(found.wins, ElementsAre(Field(&LineInfoTag::symbolType, SYMBOL_WILD)));
    EXPECT_EQ(found.wins[0].matchCount, 3);
    EXPECT_FALSE(found.anyRun);
}

TEST(LineEvaluation, EveryWildOfTheLineMultipliesItAlsoBeyondTheRun) {
    const auto multiplier = [](int row, int reel) { return row == 1 ? reel + 2 : 7; };
    const LineWins found = evaluateLines(gridOf({"12345", "W3W7W", "56781"}), kLines, {}, multiplier);
    // Wilds on reels 0, 2 and 4 of the middle line: 2 x 4 x 6, though the run ends on reel 2.
    ASSERT_THAT(found.wins, ElementsAre(Field(&LineInfoTag::matchCount, 3)));
    EXPECT_EQ(found.wins[0].lineMultiplier, 48);
    // Without a multiplier the wilds multiply nothing.
    EXPECT_EQ(evaluateLines(gridOf({"12345", "W3W7W", "56781"}), kLines, {}).wins.at(0).lineMultiplier, 1);
}

TEST(LineEvaluation, TheWatcherSeesEachLineThatShowsScattersOrBonusesAsItIsRead) {
    struct Seen final : LineScanWatcher {
        void scatters(const LineTypeTag& line, unsigned reels) override {
            lines.push_back({line.lineNo, reels});
        }
        void bonuses(const LineTypeTag& line, unsigned reels) override {
            lines.push_back({-line.lineNo, reels});
        }
        std::vector<std::pair<int, unsigned>> lines;
    } seen;
    evaluateLines(gridOf({"S1234", "3B678", "56S81"}), kLines, {}, {}, &seen);
    EXPECT_THAT(seen.lines,
                ElementsAre(std::pair{1, 0b00100U}, std::pair{-2, 0b00010U}, std::pair{3, 0b00001U},
                            std::pair{4, 0b00101U}, std::pair{-4, 0b00010U}));
}

/// What a pricing gave, and what its watcher was told, as one value to compare.
struct Priced {
    std::vector<std::tuple<int, int, int, int, int, std::vector<MatrixPos>>> wins;
    std::vector<SymbolLinkTypeTag> effects;
    int freeSpins;
    bool anyRun;
    std::vector<std::pair<int, unsigned>> told;

    bool operator==(const Priced&) const = default;
};

struct Told final : LineScanWatcher {
    void scatters(const LineTypeTag& line, unsigned reels) override { lines.push_back({line.lineNo, reels}); }
    void bonuses(const LineTypeTag& line, unsigned reels) override { lines.push_back({-line.lineNo, reels}); }
    std::vector<std::pair<int, unsigned>> lines;
};

Priced pricedAs(const LineWins& found, std::vector<std::pair<int, unsigned>> told) {
    Priced priced{.wins = {},
                  .effects = found.effects,
                  .freeSpins = found.freeSpins,
                  .anyRun = found.anyRun,
                  .told = std::move(told)};
    for (const LineInfoTag& win : found.wins) {
        priced.wins.emplace_back(win.symbolType, win.effectType, win.lineIndex, win.matchCount,
                                 win.lineMultiplier, win.winCells);
    }
    return priced;
}

TEST(LinePricer, AGridPricedAgainUnchangedIsGivenWhatItWasGivenAndAnyChangeOrAGridPricedOnceIsPricedAfresh) {
    const std::vector<std::string> picture{"S12W4", "W3W7W", "S5SBS"};
    const auto byRow = [](int row, int reel) { return row == 1 ? reel + 2 : 3; };
    const auto other = [](int row, int reel) { return row == 1 ? 5 : reel + 1; };
    std::vector<LineTypeTag> otherLines = kLines;
    std::swap(otherLines[0], otherLines[1]);
    const struct {
        const char* why;
        std::vector<std::string> picture;
        LineRules rules;
        WildMultiplier multiplier;
        const std::vector<LineTypeTag>* lines;
        int edition;
        bool repeats;
        // Priced once: afresh, and the grid remembered stays the one priced before.
        bool once = false;
    } kCases[] = {
        {"a first grid", picture, {}, byRow, &kLines, 0, false},
        {"the same grid, rules, lines and multipliers", picture, {}, byRow, &kLines, 0, true},
        {"the same again, though its wilds now multiply otherwise", picture, {}, other, &kLines, 0, true},
        {"and without multipliers", picture, {}, {}, &kLines, 0, true},
        {"one cell changed", {"S12W4", "W3W7W", "S5SB8"}, {}, byRow, &kLines, 0, false},
        {"back to the first grid", picture, {}, byRow, &kLines, 0, false},
        {"bonuses not counted", picture, {.countsBonus = false}, byRow, &kLines, 0, false},
        {"the top symbol paying pairs", picture, {.shortestTopWin = 2}, byRow, &kLines, 0, false},
        {"other lines", picture, {}, byRow, &otherLines, 0, false},
        {"the same place, another edition", picture, {}, byRow, &otherLines, 1, false},
        {"the same priced once", picture, {}, byRow, &otherLines, 1, false, true},
        {"and priced again, still the one remembered", picture, {}, byRow, &otherLines, 1, true},
        {"another grid priced once", {"S12W4", "W3W7W", "S5SB8"}, {}, other, &otherLines, 1, false, true},
        {"which is not remembered", {"S12W4", "W3W7W", "S5SB8"}, {}, other, &otherLines, 1, false},
    };
    LinePricer pricer;
    std::vector<LineInfoTag> spare;
    for (const auto& test : kCases) {
        const SymbolGrid grid = gridOf(test.picture);
        Told fresh;
        const LineWins expected = evaluateLines(grid, *test.lines, test.rules, test.multiplier, &fresh);
        const int repeatsBefore = pricer.repeats();
        const int pricingsBefore = pricer.pricings();
        Told told;
        LineWins found = test.once ? pricer.priceOnce(grid, *test.lines, test.edition, test.rules,
                                                      test.multiplier, &told, std::move(spare))
                                   : pricer.price(grid, *test.lines, test.edition, test.rules,
                                                  test.multiplier, &told, std::move(spare));
        EXPECT_EQ(pricedAs(found, told.lines), pricedAs(expected, fresh.lines)) << test.why;
        EXPECT_EQ(pricer.repeats() - repeatsBefore, test.repeats ? 1 : 0) << test.why;
        EXPECT_EQ(pricer.pricings() - pricingsBefore, test.repeats ? 0 : 1) << test.why;
        spare = std::move(found.wins);
    }
    // The grid has wins of several kinds, so that the copies given again are worth comparing.
    const LineWins first = evaluateLines(gridOf(picture), kLines, {}, byRow);
    EXPECT_GE(first.wins.size(), 2U);
    EXPECT_FALSE(first.effects.empty());
}

TEST(LinePricer, AListHandedBackIsWrittenOverWhateverItsRecordsHeld) {
    // Scatters that lead and follow, leading wilds before a bonus, a five of a kind, and no win at all.
    const std::vector<std::vector<std::string>> pictures{{"S1S2S", "33378", "S5SSS"},
                                                         {"12345", "WWWB8", "5B781"},
                                                         {"77777", "W3W7W", "56781"},
                                                         {"12345", "67812", "34567"}};
    const auto byRow = [](int row, int reel) { return row == 1 ? reel + 2 : 3; };
    const auto stale = [] {
        LineInfoTag old;
        old.symbolType = SYMBOL_BONUS;
        old.effectType = EFFECT_BONUS;
        old.lineIndex = 9;
        old.matchCount = 9;
        old.lineMultiplier = 99;
        old.linePoints = {{1, 1}, {2, 2}};
        old.winCells = {{9, 9}, {8, 8}};
        return std::vector<LineInfoTag>(6, old);
    };
    LinePricer pricer;
    for (const std::vector<std::string>& picture : pictures) {
        const SymbolGrid grid = gridOf(picture);
        const LineWins expected = evaluateLines(grid, kLines, {}, byRow);
        // Afresh and given again, each over a list of stale records longer than the wins.
        for (int pass = 0; pass < 2; ++pass) {
            const LineWins found = pricer.price(grid, kLines, 0, {}, byRow, nullptr, stale());
            EXPECT_EQ(pricedAs(found, {}), pricedAs(expected, {})) << picture[0] << " pass " << pass;
            for (const LineInfoTag& win : found.wins) {
                EXPECT_THAT(win.linePoints, IsEmpty()) << picture[0];
            }
        }
        EXPECT_EQ(pricedAs(evaluateLines(grid, kLines, {}, byRow, nullptr, stale()), {}),
                  pricedAs(expected, {}))
            << picture[0];
    }
}

TEST(LinePricer, RecordsThatOnePricingLeavesOverServeALaterOneWrittenAfresh) {
    // Many wins, none, then many again over an empty list: the last takes the records that the second left
    // over, as the game shows them (their points filled, their wilds multiplied), and writes them anew.
    const SymbolGrid many = gridOf({"1111W", "W1111", "11W11"});
    const SymbolGrid none = gridOf({"12345", "67812", "34567"});
    const SymbolGrid manyOther = gridOf({"77777", "W3W7W", "S5SSS"});
    const auto byRow = [](int row, int reel) { return row == 1 ? reel + 2 : 3; };
    LinePricer pricer;
    LineWins shown = pricer.price(many, kLines, 0, {}, byRow, nullptr, {});
    ASSERT_GE(shown.wins.size(), 4U);
    for (LineInfoTag& win : shown.wins) {
        win.linePoints = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    }
    EXPECT_THAT(pricer.price(none, kLines, 0, {}, byRow, nullptr, std::move(shown.wins)).wins, IsEmpty());
    const auto expectFresh = [&](const LineWins& found, const char* why) {
        EXPECT_EQ(pricedAs(found, {}), pricedAs(evaluateLines(manyOther, kLines, {}, {}), {})) << why;
        for (const LineInfoTag& win : found.wins) {
            EXPECT_THAT(win.linePoints, IsEmpty()) << why;
        }
    };
    expectFresh(pricer.price(manyOther, kLines, 0, {}, {}, nullptr, {}), "priced afresh");
    // Given again over a list longer than its wins, and then again over an empty one.
    std::vector<LineInfoTag> longer(12);
    longer[11].lineMultiplier = 99;
    longer[11].winCells = {{9, 9}};
    pricer.price(manyOther, kLines, 0, {}, {}, nullptr, std::move(longer));
    expectFresh(pricer.price(manyOther, kLines, 0, {}, {}, nullptr, {}), "given again");
}

/// Grids crowded with wilds, scatters and bonuses, on windows and lines of many shapes, past 128 lines too,
/// drawn at a fresh seed, each with rules of one of several kinds.
class RandomPricings {
public:
    struct Shape {
        int reels;
        int rows;
        int lines;
    };
    static constexpr Shape kShapes[] = {{5, 3, 30}, {6, 7, 80},  {5, 4, 50}, {3, 3, 9},
                                        {2, 3, 6},  {5, 3, 140}, {6, 4, 128}};

    RandomPricings() : m_random(m_seed) {}
    unsigned seed() const { return m_seed; }

    /// Lines over the largest window, some past the rows that this window shows.
    std::vector<LineTypeTag> linesOf(const Shape& shape) {
        std::vector<LineTypeTag> lines(static_cast<std::size_t>(shape.lines));
        for (std::size_t index = 0; index < lines.size(); ++index) {
            lines[index].lineNo = static_cast<int>(index) + 1;
            for (int& row : lines[index].rowOnReel) {
                row = below(std::min(shape.rows + 1, kMaxRows));
            }
        }
        return lines;
    }

    SymbolGrid gridOf(const Shape& shape) {
        SymbolGrid grid(shape.rows, shape.reels);
        for (const MatrixPos& cell : grid.cells()) {
            grid.put(cell, symbol());
        }
        return grid;
    }

    const LineRules& rules() {
        static const LineRules kRules[] = {{},
                                           {.shortestTopWin = 2},
                                           {.countsBonus = false},
                                           {.secondIsTop = true},
                                           {.wild = SYMBOL_SCORE_1, .specialFiveOfKind = false}};
        return kRules[below(std::size(kRules))];
    }

private:
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_random); }

    TAG_SYMBOL_TYPE symbol() {
        const int roll = below(100);
        if (roll < 18) {
            return SYMBOL_WILD;
        }
        if (roll < 24) {
            return SYMBOL_SCATTER;
        }
        if (roll < 30) {
            return SYMBOL_BONUS;
        }
        if (roll < 32) {
            return SYMBOL_SPECIAL_1;
        }
        return below(4);
    }

    const unsigned m_seed = std::random_device{}();
    std::mt19937 m_random;
};

TEST(LinePricer, ReadsOnlyTheLinesThatCanPayOrTellAndGivesWhatReadingEveryLineGives) {
    // The pricer finds the lines worth reading from the first reels' cells, the scatters and the bonuses;
    // reading every line must give the same wins, effects and watcher calls, in the same order.
    RandomPricings random;
    SCOPED_TRACE(testing::Message() << "seed " << random.seed());
    LinePricer pricer;
    std::vector<LineInfoTag> spare;
    int edition = 0;
    int wins = 0;
    for (const auto& shape : RandomPricings::kShapes) {
        const std::vector<LineTypeTag> lines = random.linesOf(shape);
        ++edition;
        for (int round = 0; round < 150; ++round) {
            const SymbolGrid grid = random.gridOf(shape);
            const LineRules& rules = random.rules();
            Told everyLine;
            const LineWins expected = evaluateLines(grid, lines, rules, {}, &everyLine);
            Told told;
            LineWins found = pricer.price(grid, lines, edition, rules, {}, &told, std::move(spare));
            ASSERT_EQ(pricedAs(found, told.lines), pricedAs(expected, everyLine.lines))
                << shape.reels << "x" << shape.rows << ", " << shape.lines << " lines, round " << round;
            wins += static_cast<int>(found.wins.size());
            spare = std::move(found.wins);
        }
    }
    EXPECT_GT(wins, 1000);
}

TEST(LinePricer, WithoutAWatcherItAwardsWhatReadingEveryLineDoesAndALaterWatcherIsToldOfEveryLine) {
    // Priced without a watcher, a grid whose scatters or bonuses lie on fewer than three reels reads no
    // line for them alone; the wins, their cells, the effects and the free spins are those of reading every
    // line. The same grid priced then for a watcher tells it of every line, as a fresh pricing does, and is
    // given again after that.
    LinePricer pricer;
    // The bonus after leading wilds is a cell of their win, though one bonus tells of nothing.
    const SymbolGrid leading = gridOf({"12345", "WWWB5", "S6S81"});
    const LineWins wilds = pricer.price(leading, kLines, 0, {}, {}, nullptr, {});
    EXPECT_EQ(pricedAs(wilds, {}), pricedAs(evaluateLines(leading, kLines, {}), {}));
    EXPECT_THAT(wilds.wins, ElementsAre(AllOf(Field(&LineInfoTag::symbolType, SYMBOL_WILD),
                                              Field(&LineInfoTag::winCells,
                                                    ElementsAre(MatrixPos{1, 3}, MatrixPos{1, 0},
                                                                MatrixPos{1, 1}, MatrixPos{1, 2})))));

    RandomPricings random;
    SCOPED_TRACE(testing::Message() << "seed " << random.seed());
    int edition = 1;
    int awards = 0;
    for (const auto& shape : RandomPricings::kShapes) {
        const std::vector<LineTypeTag> lines = random.linesOf(shape);
        ++edition;
        for (int round = 0; round < 150; ++round) {
            const SymbolGrid grid = random.gridOf(shape);
            const LineRules& rules = random.rules();
            Told everyLine;
            const LineWins expected = evaluateLines(grid, lines, rules, {}, &everyLine);
            const auto where = [&](const char* pricing) {
                return testing::Message() << pricing << ", " << shape.reels << "x" << shape.rows << ", "
                                          << shape.lines << " lines, round " << round;
            };
            ASSERT_EQ(pricedAs(pricer.price(grid, lines, edition, rules, {}, nullptr, {}), {}),
                      pricedAs(expected, {}))
                << where("without a watcher");
            Told told;
            LineWins found = pricer.price(grid, lines, edition, rules, {}, &told, {});
            ASSERT_EQ(pricedAs(found, told.lines), pricedAs(expected, everyLine.lines)) << where("watched");
            const int repeats = pricer.repeats();
            Told again;
            found = pricer.price(grid, lines, edition, rules, {}, &again, {});
            ASSERT_EQ(pricedAs(found, again.lines), pricedAs(expected, everyLine.lines)) << where("again");
            ASSERT_EQ(pricer.repeats(), repeats + 1) << where("again");
            awards += expected.freeSpins > 0 || !expected.effects.empty() ? 1 : 0;
        }
    }
    EXPECT_GT(awards, 20);
}

TEST(LinePricer, MarkingTellsAndAwardsWhatPricingDoesWithNoWinAndLeavesTheLastPricingRemembered) {
    // Marking tells the watcher of the same lines in the same order, awards the same free spins and queues
    // the scatters' and the bonuses' effects in pricing's order, but lists no win and no five of a kind;
    // the grid priced before it is still given again after it.
    RandomPricings random;
    SCOPED_TRACE(testing::Message() << "seed " << random.seed());
    LinePricer pricer;
    int edition = 0;
    int told = 0;
    int awards = 0;
    for (const auto& shape : RandomPricings::kShapes) {
        const std::vector<LineTypeTag> lines = random.linesOf(shape);
        ++edition;
        for (int round = 0; round < 150; ++round) {
            const SymbolGrid priced = random.gridOf(shape);
            const SymbolGrid marked = random.gridOf(shape);
            const LineRules& rules = random.rules();
            pricer.price(priced, lines, edition, rules, {}, nullptr, {});

            Told everyLine;
            LineWins expected = evaluateLines(marked, lines, rules, {}, &everyLine);
            expected.wins.clear();
            expected.anyRun = false;
            std::erase(expected.effects, EFFECT_FIVE_OF_KIND);
            Told marks;
            const LineWins found = pricer.mark(marked, lines, edition, rules, &marks);
            ASSERT_EQ(pricedAs(found, marks.lines), pricedAs(expected, everyLine.lines))
                << shape.reels << "x" << shape.rows << ", " << shape.lines << " lines, round " << round;

            const int repeats = pricer.repeats();
            pricer.price(priced, lines, edition, rules, {}, nullptr, {});
            ASSERT_EQ(pricer.repeats(), repeats + 1) << "round " << round;
            told += static_cast<int>(marks.lines.size());
            awards += found.freeSpins > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(told, 1000);
    EXPECT_GT(awards, 10);
}

} // namespace
