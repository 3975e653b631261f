/*
 * Checks that a reel lands on its prepared column whether it runs to its end or is cut short, and
 * that its nodes, sprite table and clip rectangle fit where it stands. The usual path is to fill
 * the strip, scroll the reel to an absolute position, which is negative once the run is under way,
 * and compare what is seen with the column. A quick stop is asked for through getReelIsStop, made
 * with stopQuickly, and then getStopDistance takes the place of the full run's distance as the
 * target. A big symbol's position goes into the outcome before the strip is filled, and
 * coverValidBigSymbol comes after the fill.
 */
#include "reels/strip/StripBigSymbols.h"
#include "tests/reels/ReelTest.h"

using namespace reels;
using testing::ElementsAre;

namespace {

class ReelStop : public ReelTest {
public:
    /// A column of small symbols, and now and then a big one that starts anywhere around the window.
    std::vector<TAG_SYMBOL_TYPE> prepareSpin(int index, int runLength) {
        // Fills the reel and returns the column that must be seen once it rests, lowest row first.
        // Where the layout has no big symbol, the steps that cover cells and scatter further big
        // symbols are left out.
        const int rows = reel(index).parts().strip.rows();
        const TAG_SYMBOL_TYPE big = config().getBigSymbolType();
        // A big symbol is as tall as the reel, so these bounds leave at least one of its rows in
        // the window. With four rows the start runs from -3 to 3: -2 covers rows 0 and 1, and 2
        // covers rows 2 and 3.
        const int start =
            big != SYMBOL_NONE && Draw::chance(1, 2) ? Draw::between(1 - rows, rows - 1) : kNoBigSymbol;
        std::vector<TAG_SYMBOL_TYPE> column;
        for (int row = 0; row < rows; ++row) {
            column.push_back(
                row >= start && row < start + rows ? big : Draw::between(SYMBOL_SCORE_8, SYMBOL_BONUS));
        }
        // Set even when there is no big symbol, so that a position from an earlier spin of the
        // same reel cannot linger.
        outcome().setBigSymbolPos(index, start);
        fill(index, column, runLength);
        if (big != SYMBOL_NONE) {
            reel(index).coverValidBigSymbol();
            reel(index).randomInvalidBigSymbol(2);
        }
        return column;
    }
};

TEST_F(ReelStop, EveryLayoutStopsOnItsResultWheneverTheStopIsAskedFor) {
    struct Case {
        const char* slotMode;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"small_wild", {3, 3, 3}},
        {"small_wild", {4, 4, 4, 4, 4, 4}},
        {"small_wild", {3, 4, 5, 4, 3}},
        {"small_wild", {3, 5, 7, 5, 3}},
        {"big_wild", {3, 3, 3, 3, 3}},
        {"big_wild", {4, 4, 4, 4, 4}},
        {"square_symbol", {3, 3, 3, 3, 3}},
        {"change_bet_change_reel", {3, 3, 6, 3, 3}},
        {"symbol_pair_change_big_wild_stacked", {4, 4, 4, 4, 4}},
        {"long_column_wild", {3, 3, 3, 3, 3}},
        {"special_symbol_hight_light", {3, 3, 3, 3, 3}},
        {"jackpot_lock_it_link", {3, 3, 3, 3, 3}},
        {"jackpot_lightning_lock", {3, 3, 3, 3, 3}},
        {"sctter_change_wild", {3, 3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        // The outcome has to know about the tall reel before the layout is loaded. Six rows on the
        // third reel mark that case, so every entry needs at least three reels.
        outcome().setTallReel(c.rows[2] == 6);
        load("Test", c.slotMode, c.rows);
        int quickStops = 0;
        for (int spin = 0; spin < 120; ++spin) {
            SCOPED_TRACE(fmt::format("{} with {} rows, spin {}", c.slotMode, c.rows[2], spin));
            // The spins take the reels in turn: with five reels, spin 7 falls on reel 2.
            SlotReelLayer& spinning = reel(spin % (lastReel() + 1));
            spinning.removeSymbolBottmQuick();
            spinning.setShowBottomSymbolType({4, 5, 6, 7, 8});
            const auto column = prepareSpin(spinning.getReelIdex(), Draw::between(2, 12));

            // From the start hop to the very end of the run.
            float end = spinning.getCurrActionSliderDistance();
            spinning.setY(20);
            spinning.update(0);
            // Stops somewhere in the first nineteen twentieths of the run. For a run to -1000 and
            // a draw of 5, the reel is left at 20 - 250 = -230.
            scroll(spinning, 20 + end * static_cast<float>(Draw::below(20)) / 20);
            // The window is read before the stop, because stopQuickly rewrites cells ahead of it
            // and must leave the visible ones alone. A reel that refuses the stop keeps its old
            // end and runs on to it.
            if (const auto before = seen(spinning); spinning.getReelIsStop()) {
                spinning.stopQuickly();
                spinning.update(0);
                ASSERT_EQ(seen(spinning), before) << "the window changed under the player's eyes";
                end = spinning.getStopDistance();
                ++quickStops;
            }
            scroll(spinning, end);
            ASSERT_EQ(seen(spinning), column);
            // Nodes span about a reel height below the window, the window itself and a reel height
            // above it, with two to spare for cells cut at the edges: 11 for three rows.
            ASSERT_LE(spinning.parts().feed.nodes().size(), 3 * column.size() + 2);

            handOver(spinning);
            // Rebuilding the resting reel must give the same picture, and the game's sprite table
            // must point at visible sprites of the same kinds.
            spinning.initSymbolToFIFO();
            ASSERT_EQ(seen(spinning), column);
            for (int row = 0; row < std::ssize(column); ++row) {
                const SymbolSpriteUnit* shown = gameState().getSprite(spinning.getReelIdex(), row);
                ASSERT_TRUE(shown && shown->isVisible() && shown->symbolType() == column[row]);
            }
            step();
        }
        // Both paths have to be taken in each layout: more than 20 quick stops, and at least one
        // spin that ran its full length.
        EXPECT_GT(quickStops, 20);
        EXPECT_LT(quickStops, 120);
    }
}

TEST_F(ReelStop, ABigSymbolStopFeedsAgainFromTheFirstCellThatACutBigSymbolMayHaveChanged) {
    load("Test", "big_wild");
    int stops = 0;
    for (int spin = 0; spin < 60; ++spin) {
        SCOPED_TRACE(spin);
        SlotReelLayer& spinning = reel(spin % (lastReel() + 1));
        spinning.removeSymbolBottmQuick();
        const auto column = prepareSpin(spinning.getReelIdex(), Draw::between(4, 12));
        const float end = spinning.getCurrActionSliderDistance();
        spinning.setY(0);
        spinning.update(0);
        scroll(spinning, end * static_cast<float>(Draw::below(20)) / 20);
        const StripFeed& feed = spinning.parts().feed;
        // A copy taken before the stop, while feed is a reference and so shows the state after it.
        const int fedBefore = feed.pushIndex();
        if (spinning.getReelIsStop()) {
            ++stops;
            spinning.stopQuickly();
            // The stop cell lies ten cells ahead; the five below it are carried with the result, and a big
            // symbol from the ninth below may reach into them.
            const int stop = spinning.parts().quickStop.stopSymbolIdx();
            ASSERT_GE(stop, 10);
            // Feeding goes back to the cell nine below the stop, but never forward. With the stop
            // at cell 14 that cell is 5: a feed that had reached 8 returns to 5, one that had
            // reached 3 stays there, and no node from cell 5 up may survive.
            EXPECT_EQ(feed.pushIndex(), std::min(fedBefore, stop - 9));
            for (const auto& node : feed.nodes()) {
                EXPECT_LT(node->getPushBuffIndex(), stop - 9);
            }
            scroll(spinning, spinning.getStopDistance());
        } else {
            scroll(spinning, end);
        }
        ASSERT_EQ(seen(spinning), column);
        handOver(spinning);
        step();
    }
    EXPECT_GT(stops, 10);
}

TEST_F(ReelStop, TheStopCellKeepsWideSymbolsAndTheTallReelInStep) {
    load("Test", "small_wild");
    fill(0, {1, 2, 3});
    // The same reel accepts a stop at -410 and refuses it at -1000, where too little of the run is
    // left to cut.
    reel(0).setY(-410);
    ASSERT_TRUE(reel(0).getReelIsStop());
    EXPECT_FLOAT_EQ(reel(0).getStopDistance(), -900);
    reel(0).setY(-1000);
    EXPECT_FALSE(reel(0).getReelIsStop());

    outcome().setTallReel(true);
    load("Test", "change_bet_change_reel", {3, 3, 6, 3, 3});
    // Reel 1 is loaded with three rows and reel 2 with six, yet from the same position both must
    // come to rest at the same distance.
    for (const int index : {1, 2}) {
        fill(index, {1, 2, 3, 4, 5, 6});
        reel(index).setY(-450);
        ASSERT_TRUE(reel(index).getReelIsStop());
        EXPECT_FLOAT_EQ(reel(index).getStopDistance(), -1400);
    }

    load("RuzeZirur", "jackpot_lightning_lock");
    // The free-spin state is set before the fill, so that the strip is filled and the stop chosen
    // under it.
    gameState().freeSpin.isInFreeSpin = true;
    gameState().setCurrSpinMode(SPIN_MODE::Free);
    fill(1, {1, 2, 3}, 3);
    reel(1).setY(-250);
    ASSERT_TRUE(reel(1).getReelIsStop());
    // Cell 6 is the foot of a block of three rows, so a symbol that fills a whole block is not cut
    // by the stop.
    EXPECT_EQ(reel(1).parts().quickStop.stopSymbolIdx(), 6);
    reel(1).setY(-550);
    EXPECT_FALSE(reel(1).getReelIsStop());
}

TEST_F(ReelStop, LandingScattersAreReportedFromWhereTheReelReallyStops) {
    load("Test", "small_wild");
    fill(0, {3, SYMBOL_SCATTER, 4}, 10);
    scroll(reel(0), -150);
    ASSERT_TRUE(reel(0).getReelIsStop());
    reel(0).stopQuickly();
    scroll(reel(0), reel(0).getStopDistance());

    const SymbolSpriteUnit* scatter = gameState().getPreSprite(0, 1);
    ASSERT_TRUE(scatter);
    // The scatter sits in row 1, so its centre must rest one and a half cells above the window's
    // foot. Adding the reel's own y turns its place on the strip into a place in the window.
    EXPECT_FLOAT_EQ(scatter->y() + reel(0).y(), 1.5f * kCell);
    // The symbol in row 0 is no scatter, so nothing is reported for it.
    EXPECT_EQ(gameState().getPreSprite(0, 0), nullptr);
}

TEST_F(ReelStop, ABestSymbolOutsideAnyBigSymbolStandsWholeInItsOwnCell) {
    // The big symbols are of the best kind, and a machine's rules may turn single cells into it.
    load("Test", "big_symbol", {3, 4, 3, 4, 3});
    const std::string single = themed(art::kLoneBestSymbol);
    const std::string column = symbolInfo(SYMBOL_SCORE_9).ccbName;
    struct Case {
        int reel;
        std::vector<TAG_SYMBOL_TYPE> cells;
    };
    const Case cases[] = {
        {2, {SYMBOL_SCORE_9, 4, 8}},              // at the foot, where a cut big symbol would end
        {3, {5, SYMBOL_SCORE_9, 2, 6}},           // between two others
        {1, {3, 5, 7, SYMBOL_SCORE_9}},           // at the top, where a cut big symbol would begin
        {0, {SYMBOL_SCORE_9, SYMBOL_SCORE_9, 1}}, // two together, shorter than the reel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("reel {}", c.reel));
        SlotReelLayer& spun = reel(c.reel);
        const float windowTop = kCell * static_cast<float>(c.cells.size());
        // Clears the placement left by an earlier case, so that the best symbols here belong to no
        // big one.
        outcome().setBigSymLocalDataNull(c.reel);
        fill(c.reel, c.cells);
        scroll(spun, spun.getCurrActionSliderDistance());
        for (const SymbolSpriteUnit* symbol : spun.childrenOf<SymbolSpriteUnit>()) {
            // A big symbol that starts right at the window's top is still out of sight; the one
            // point of slack absorbs rounding.
            if (symbol->y() + spun.y() < windowTop - 1) {
                EXPECT_NE(symbol->getCCBName(), column) << "a big symbol scrolled into the window";
            }
        }
        handOver(spun);
        EXPECT_EQ(spun.getBigSymbolSp(), nullptr);
        const std::vector<TAG_SYMBOL_TYPE> shown = seen(spun);
        EXPECT_EQ(std::vector(shown.begin(), shown.begin() + std::ssize(c.cells)), c.cells);
        for (int row = 0; row < std::ssize(c.cells); ++row) {
            if (c.cells[static_cast<std::size_t>(row)] == SYMBOL_SCORE_9) {
                EXPECT_EQ(spun.getSpUnitInRow(row)->getCCBName(), single) << "row " << row;
            }
        }
    }

    // One that the outcome placed stands as a big symbol, cut by the window's foot; so does a whole column.
    outcome().setBigSymbolPos(2, -1);
    fill(2, {SYMBOL_SCORE_9, SYMBOL_SCORE_9, 4});
    reel(2).coverValidBigSymbol();
    scroll(reel(2), reel(2).getCurrActionSliderDistance());
    handOver(reel(2));
    EXPECT_NE(reel(2).getBigSymbolSp(), nullptr);
    // No position is given for this reel: four best symbols filling its four rows are enough to
    // make a big one.
    outcome().setBigSymLocalDataNull(3);
    spin(3, {SYMBOL_SCORE_9, SYMBOL_SCORE_9, SYMBOL_SCORE_9, SYMBOL_SCORE_9});
    EXPECT_NE(reel(3).getBigSymbolSp(), nullptr);
}

TEST_F(ReelStop, AFreshStripHasRoomForBigSymbolsAndARunTooLongStillShowsItsResult) {
    load("Test", "square_symbol");
    EXPECT_TRUE(detectInsertBigSymbol(reel(0).parts().strip, 60));

    // At three rows a block, a run of 149 would put the result at cell 447.
    fill(0, {1, 2, 3}, 149);
    scroll(reel(0), reel(0).getCurrActionSliderDistance());
    EXPECT_THAT(seen(reel(0)), ElementsAre(1, 2, 3));
}

TEST_F(ReelStop, TheMiddleReelGrowsAndShrinksBackToTheSameSymbols) {
    load("VuvavorovUrura", "change_bet_change_reel", {3, 3, 6, 3, 3});
    // Six kinds are written, 1 to 6, though the short reel shows the first three. Grown, the reel
    // holds those in rows 1, 3 and 5, and 4, 5 and 6 in rows 0, 2 and 4; shrinking must bring back
    // 1, 2, 3.
    for (int row = 0; row < 6; ++row) {
        reel(2).reloadChangeSprite(row, row + 1);
    }
    outcome().setTallReel(true);
    reel(2).resetReelRunInfo();
    EXPECT_THAT(seen(reel(2)), ElementsAre(4, 1, 5, 2, 6, 3));

    outcome().setTallReel(false);
    reel(2).resetReelRunInfo();
    EXPECT_THAT(seen(reel(2)), ElementsAre(1, 2, 3));
    EXPECT_EQ(config().getReelSymbolNum(2), 3);
}

TEST_F(ReelStop, EachMachineClipsItsReelsAsFarAsItsEffectsReach) {
    // A reel 200 wide and three rows of 100 high, its parent's origin at (500, 40).
    struct Case {
        const char* key;
        const char* slotMode;
        engine::Rect clip;
    };
    // Clips are x, y, width and height. An x of 400 reaches 100 to the left of the parent's
    // origin, and with a width of 800 the clip ends 700 to its right.
    const Case cases[] = {
        {"Test", "small_wild", {500, 40, 600, 300}},
        {"ViziRirid", "small_wild", {400, 40, 800, 300}},
        {"ZUZURE", "small_wild", {300, 40, 800, 300}},
        {"Vuzid", "small_wild", {300, 40, 1400, 300}},
        {"VevivOzovivezu", "small_wild", {500, 40, 200, 300}},
        {"Rovivazad2018", "small_wild", {400, 40, 600, 300}},
        {"Revaveri", "small_wild", {400, 40, 400, 300}},
        // The slot modes of a fixed big wild come before any machine, the lightning lock after them all.
        {"Test", "freespin_fix_big_wild", {300, 40, 800, 300}},
        {"Test", "jackpot_lightning_lock", {500, 40, 610, 300}},
        {"ZiDozez", "jackpot_lightning_lock", {500, 40, 620, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + std::string(" ") + c.slotMode);
        load(c.key, c.slotMode);
        reel(0).parent()->setPosition(500, 40);
        // The reel is moved far down its run to show that the clip stays with the window and does
        // not scroll along.
        reel(0).setY(-700);
        EXPECT_EQ(reel(0).clipRect(), c.clip);
    }
}

// The rectangle lies in the reels' parent space: its reach to the left scales with the reels as its width
// does.
TEST_F(ReelStop, TheClipIsAsHighAsTheReelsOwnRows) {
    load("Vuzid", "small_wild", {3, 4, 3});
    reel(0).parent()->setPosition(500, 40);
    reel(0).parent()->setScale(0.5f);
    reel(0).setY(-700);
    // At half scale the reach of 200 to the left becomes 100, so x is 500 - 100 = 400, and the
    // width of 1400 becomes 700. The height is three rows of 100 halved, not the four rows of the
    // next reel. The parent's own position is not scaled.
    EXPECT_EQ(reel(0).clipRect(), engine::Rect(400, 40, 700, 150));
}

} // namespace
