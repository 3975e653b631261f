/*
 * Checks how pay lines are loaded, parsed and drawn. The first two tests open a machine through
 * the fixture and read its lines back, while the others pass made-up input straight to the parsing
 * and drawing code. A line is compared as text, one digit per reel with rows counted from 0, and
 * layouts of five reels still give six digits, the last one 0.
 */
#include "lines/AaLines.h"
#include "lines/DrawLineLayer.h"
#include "tests/outcome/OutcomeTest.h"

using testing::ElementsAre;

using PayLines = OutcomeTest;

namespace {

std::string rowsOf(const LineTypeTag& line) {
    return fmt::format("{}", fmt::join(line.rowOnReel, ""));
}

} // namespace

TEST_F(PayLines, EveryLayoutHasItsLinesInsideItsReels) {
    const struct {
        const char* layout;
        const char* levelKey;
        std::size_t count;
        const char* secondLine;
    } kCases[] = {
        {"3x5", "Sample", 30, "222220"},         {"4x5", "Sample", 50, "000000"},
        {"2-3-3-3-2", "Sample", 30, "022200"},   {"3-4-5-6-7-7", "Sample", 80, "222221"},
        {"3-4-4-4-3", "Sample", 40, "122210"},   {"4x6", "Sample", 50, "000000"},
        {"3-4-3-4-3", "Vovaro", 50, "232210"},   {"3-4-3-4-3", "Sample", 30, "000000"},
        {"4-3-3-3-4", "Sample", 40, "111110"},   {"4-3-4-3-4", "Sample", 50, "323230"},
        {"3x6", "Sample", 30, "111111"},         {"3x6", "RazovoZuved", 25, "222222"},
        {"3x6_1", "Sample", 25, "222222"},       {"3-4-5-4-3", "Sample", 50, "001000"},
        {"3-4-4-4-4-3", "Sample", 50, "111111"}, {"3-3-6-3-3", "Sample", 30, "222220"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.layout);
        // The largest count above is 80, so asking for 99 never cuts the list short and its size
        // is what the table holds.
        open(MODE_SMALL_WILD, {{"matarix_mode", c.layout}, {"line_num", "99"}}, c.levelKey);
        ASSERT_EQ(lines().getLineType().size(), c.count);
        EXPECT_EQ(rowsOf(lines().getLineType()[1]), c.secondLine);
        for (const LineInfoTag& line : lines().getSpinLineEmptyInfo()) {
            EXPECT_TRUE(grid::except(line.winCells, grid::visible()).empty()) << "line " << line.lineIndex;
        }
    }
}

TEST_F(PayLines, TheTallReelDoublesTheLinesThatTheTableAsksFor) {
    open(MODE_CHANGE_BET_CHANGE_REEL, {{"matarix_mode", "3-3-6-3-3"}, {"line_num", "20"}});
    EXPECT_EQ(lines().getLineType().size(), 20u);
    ctrl().setTallReel(true);
    // The lines must be loaded again after the flag is set. The 20 asked for no longer limits
    // them: 60 is twice the 30 that this layout has in the test above.
    lines().updateLineTypeByCsv();
    ASSERT_EQ(lines().getLineType().size(), 60u);
    for (const LineTypeTag& line : lines().getLineType()) {
        EXPECT_EQ(line.rowOnReel[2] > 2, line.lineNo > 30) << "line " << line.lineNo;
    }
}

TEST_F(PayLines, ALineFileFillsShortEntriesAndLosesLinesOutOfRange) {
    const char* file = R"({"3-3-6-3-3": [{"LINE_1-30": [7, 8, 9, 10, 11],
        "ROW_INFO": [[1, 1, 5, 2, 2], [0, 0, 0], [3, 0, 0, 0, 0], [0, -1, 0, 0, 0], [2, 2, 2, 1, 1, 9]]}]})";
    std::vector<std::string> read;
    for (const LineTypeTag& line : GameLineConfig::parseLineFile(file, false)) {
        read.push_back(fmt::format("{}:{}", line.lineNo, rowsOf(line)));
    }
    EXPECT_THAT(read, ElementsAre("7:115220", "8:000220", "11:222110"));

    EXPECT_TRUE(GameLineConfig::parseLineFile(file, true).empty());
    for (const char* rubbish : {"", "[1]", R"({"3-3-6-3-3": 4})", R"({"3-3-6-3-3": [{"LINE_1-30": 4}]})"}) {
        EXPECT_TRUE(GameLineConfig::parseLineFile(rubbish, false).empty()) << rubbish;
    }
}

TEST_F(PayLines, AWinLineIsAStickWithCapsInOneOfEightColours) {
    std::vector<engine::Vec2> corners;
    for (const auto& vertex : AaLines::outline({0, 0}, {8, 0}, 4)) {
        corners.push_back(vertex.position);
    }
    EXPECT_EQ(corners, (std::vector<engine::Vec2>{
                           {-4, -4}, {-4, 4}, {0, -4}, {0, 4}, {8, -4}, {8, 4}, {12, -4}, {12, 4}}));
    // Two equal points give no direction, yet the corner is where a line to the right would have
    // it: 1 - 4 = -3.
    EXPECT_EQ(AaLines::outline({1, 1}, {1, 1}, 4)[0].position, (engine::Vec2{-3, -3}));

    LineInfoTag win;
    win.linePoints = {{0, 0}, {100, 50}, {200, 0}};
    for (int colour = 0; colour < 8; ++colour) { // A picture that the pack lacks fails the test.
        data().setLineColorNum(colour);
        EXPECT_NE(DrawLineLayer::create(win), nullptr);
    }
    EXPECT_STREQ(DrawLineLayer::pictureFor(15), "Orchard_line_red.png");
}

TEST_F(PayLines, AWinLineRunsOnlyBetweenTheCellsThatPay) {
    LineInfoTag win;
    win.linePoints = {{0, 0}, {10, 5}, {20, 0}, {30, 5}, {40, 0}};
    // A cell's reel is its y. Points lie 10 apart, so a start of 10 means the stretch from reel 1
    // to reel 2.
    const auto reelsJoined = [&win](std::vector<int> reels) {
        win.winCells.clear();
        for (const int reel : reels) {
            win.winCells.push_back({.x = reel % 3, .y = reel});
        }
        std::vector<float> starts;
        for (const auto& [from, to] : DrawLineLayer::segmentsOf(win)) {
            EXPECT_EQ(to.x - from.x, 10);
            starts.push_back(from.x);
        }
        return starts;
    };
    EXPECT_THAT(reelsJoined({0, 1, 2}), ElementsAre(0, 10)); // Three of a kind: not on to reels 3 and 4.
    EXPECT_THAT(reelsJoined({0, 1, 2, 3, 4}), ElementsAre(0, 10, 20, 30));
    EXPECT_THAT(reelsJoined({4, 0, 1, 2}), ElementsAre(0, 10)); // Leading wilds and a scatter further on.
    EXPECT_THAT(reelsJoined({}), ElementsAre(0, 10, 20, 30));   // A win that names no cells is drawn whole.
}
