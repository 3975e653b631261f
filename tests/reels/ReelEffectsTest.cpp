/*
 * Brings single reels of a loaded machine to a stop and checks which nodes, layouts and rows they
 * then show. A test loads a machine, sets up the shared state in gameState() and outcome(), and
 * then stops a reel, because the stop reads that state. Either spin() does this in one call, or
 * fill(), scroll() and handOver() do it in steps, so that the nodes of the moving strip can be
 * examined before they come to rest. Results are read from two places that may differ: the reel's
 * own node in a row, and the node registered for that row in gameState().
 */
#include "engine/core/Random.h"
#include "outcome/OutcomeFeatures.h"
#include "reels/RotateSpriteNode.h"
#include "tests/reels/ReelTest.h"

using namespace reels;
using testing::ElementsAre;

namespace {

// Rows count from 0 at the bottom of the window, and a MatrixPos is written as row, then reel.
class ReelEffects : public ReelTest {
public:
    // Free spins are recorded in three places, the flag, the spin mode and the remaining count,
    // and this sets them together so that code reading one of them agrees with code reading
    // another.
    static void beginFreeSpins() {
        gameState().freeSpin.isInFreeSpin = true;
        gameState().setCurrSpinMode(SPIN_MODE::Free);
        lineLogic().setFreeSpinCount(5);
    }

    // Asks the reel's own nodes and not gameState().getSprite(), which may name a tall symbol laid
    // over the row. A row that is covered therefore reads false even though something is drawn
    // there.
    std::vector<bool> visibleRows(int index) const {
        std::vector<bool> visible;
        for (int row = 0; row < windowRows(); ++row) {
            visible.push_back(reel(index).getSpUnitInRow(row)->isVisible());
        }
        return visible;
    }
};

TEST_F(ReelEffects, TheNextStopClearsWhateverTheEffectsLeft) {
    load("Vuruv", "small_wild");
    spin(1, {1, 2, 3});
    // Counted after a finished stop, so it holds what a resting reel has without effects. The stop
    // at the end has to come back to this number.
    const std::size_t bare = nodes(&reel(1)).size();

    reel(1).addWildPlayAnima(0);
    SymbolSpriteUnit* wild = gameState().getSprite(1, 0);
    // The second action plays on the wild that the first call registered; it neither makes nor
    // registers another node.
    reel(1).addWildPlayAnimaAction2(0);
    EXPECT_EQ(gameState().getSprite(1, 0), wild);
    EXPECT_EQ(wild->getFirstNode()->runningTimeline(), "actionframe2");

    reel(1).addGunPlayAnima(1);
    reel(1).addFadeInWild(2);
    reel(1).addChangeBigWildSymbol();
    reel(1).reloadObSpecialScatterSymbolAni(2);
    reel(1).reloadObSpecialSymbolAni(1, SYMBOL_WILD, 7, false, JACKPOT_MINI, false);
    // A bare node under the overlay tag is enough here, since the count at the end includes nodes
    // of any kind.
    reel(1).addChild(engine::create<engine::Node>(), 0, ReelTag::kRowOverlay);
    reel(1).hideAllSymbol();
    // Rows start at 0, so kMaxRows is one past the last row that can exist. The call must leave no
    // node behind.
    reel(1).addWildPlayAnima(kMaxRows);

    // Nothing is removed by hand in between: this stop alone has to drop the effect nodes and show
    // the hidden rows with their new symbols.
    spin(1, {4, 5, 6});
    EXPECT_EQ(nodes(&reel(1)).size(), bare);
    EXPECT_THAT(seen(reel(1)), ElementsAre(4, 5, 6));
}

TEST_F(ReelEffects, AWildGrowsOverItsReelOnce) {
    load("Test", "small_wild");
    spin(2, {1, SYMBOL_WILD, 3});
    // The wild lies in row 1, but what grows from it covers the whole reel. It is absent after 0.3
    // seconds and present after 0.7, and row 2 is then registered as the big wild too.
    reel(2).playWildChangeToBigWildAnima(1, 2);
    wait(0.3f);
    EXPECT_FALSE(reel(2).child(ReelTag::kBigWild));
    wait(0.4f);
    EXPECT_EQ(gameState().getSprite(2, 2), reel(2).child(ReelTag::kBigWild));

    // Starts an animation on a row under the big wild, so that the next stop has to clear the reel
    // after that as well.
    reel(2).getSpUnitInRow(1)->runAnimation(ANIM_ACTION);
    wait(1);
    spin(2, {1, 2, 3});
    EXPECT_FALSE(reel(2).child(ReelTag::kBigWild));
}

TEST_F(ReelEffects, TheFixedWildScrollsInAndIsHeldOnItsReelOnly) {
    load("Test", "freespin_fix_big_wild");
    beginFreeSpins();
    // The number is a reel index counted from 0: reel 3 gets the held wild and reel 2 does not.
    outcome().setFixReelNum(3);
    fill(3, {SYMBOL_WILD, SYMBOL_WILD, SYMBOL_WILD});
    // Stops short of handOver(), so the nodes examined next still belong to the feed and move with
    // the strip.
    scroll(reel(3), reel(3).getCurrActionSliderDistance());
    const auto& running = reel(3).parts().feed.nodes();
    // The result starts at strip cell 12, after four blocks of three cells. One tall node there
    // stands for cells 12, 13 and 14, so the next node in the feed carries 15.
    const auto tall =
        std::ranges::find_if(running, [](const auto& node) { return node->getPushBuffIndex() == 12; });
    ASSERT_NE(tall, running.end());
    EXPECT_EQ((*tall)->getCCBName(), "Socre_Test_Wild_2.ccbi");
    // A node's place on the screen is its own y plus that of the reel. A sum of 0 puts the foot of
    // the wild on the bottom edge of the window.
    EXPECT_FLOAT_EQ((*tall)->y() + reel(3).y(), 0);
    EXPECT_EQ(tall[1]->getPushBuffIndex(), 15);

    handOver(reel(3));
    // Reel 2 stops while reel 3 keeps its copy, which shows that the stop of one reel neither
    // removes the copy of another nor takes one itself.
    spin(2, {1, 2, 3});
    EXPECT_TRUE(reel(3).getFixCopySymbol());
    EXPECT_THAT(visibleRows(3), ElementsAre(true, false, false));
    EXPECT_FALSE(reel(2).getFixCopySymbol());

    // Once the outcome says that the fixed wild is there, the next stop of reel 3 no longer leaves
    // a copy on it.
    outcome().setHaveFixBigWild(true);
    spin(3, {1, 2, 3});
    EXPECT_FALSE(reel(3).getFixCopySymbol());
}

// The machines whose free spins hold their big wild over the reel show it so, and every other machine its
// second wild, as it scrolls in and as it is held.
TEST_F(ReelEffects, TheFixedWildIsTheBigWildOnlyWhereTheMachineHoldsItsBigWild) {
    // The first two machines show their big wild and the last two their second wild. The feature
    // key is the same for all four, so the choice depends on the machine.
    const std::pair<const char*, const char*> cases[] = {
        {"Duzado", "Score_Duzado_Big_Wild.ccbi"},
        {"Vezedur", "Score_Vezedur_Big_Wild.ccbi"},
        {"RarovivIra", "Socre_RarovivIra_Wild_2.ccbi"},
        {"DoruZodorUdi", "Socre_DoruZodorUdi_Wild_2.ccbi"},
    };
    for (const auto& [key, layout] : cases) {
        SCOPED_TRACE(key);
        load(key, "new_freespin_fix_big_wild");
        beginFreeSpins();
        outcome().setFixReelNum(3);
        fill(3, {SYMBOL_WILD, SYMBOL_WILD, SYMBOL_WILD});
        scroll(reel(3), reel(3).getCurrActionSliderDistance());
        const auto& running = reel(3).parts().feed.nodes();
        // Looks the node up by the first cell of the result, not by a fixed number, so the length
        // of the run does not matter.
        const auto held = std::ranges::find(running, reel(3).parts().strip.resultIndex(),
                                            &SymbolSpriteUnit::getPushBuffIndex);
        ASSERT_NE(held, running.end());
        EXPECT_EQ((*held)->getCCBName(), layout);
        handOver(reel(3));
        ASSERT_TRUE(reel(3).getFixCopySymbol());
        // The copy that is held must have the layout that scrolled in, or the picture would change
        // at the moment the reel stops.
        EXPECT_EQ(reel(3).getFixCopySymbol()->getCCBName(), layout);
    }
}

TEST_F(ReelEffects, TallWildsAreDrawnOnceAndHandOnWhatSticksOut) {
    load("Test", "free_spin_change_bigwild");
    ReelStrip& strip = reel(0).parts().strip;
    fill(0, {SYMBOL_WILD, 0, 0});
    strip.isFreeSpinStrip = true;
    // Each pair is the cell's place within its tall symbol, counted from the foot, and then the
    // symbol. Row 0 is the foot of a wild, and rows 1 and 2 are cells 0 and 1 of a tall symbol 0,
    // whose cell 2 lies above the window.
    strip.rowBigWildIndex = {{{0, SYMBOL_WILD}, {0, 0}, {1, 0}}};

    // The filler holds kinds that such a strip should not have; they still get their nodes.
    scroll(reel(0), -2 * config().getReelHeigth());
    EXPECT_THAT(seen(reel(0)), testing::Each(testing::Ne(SYMBOL_UNKNOWN)));

    handOver(reel(0));
    EXPECT_THAT(visibleRows(0), ElementsAre(true, false, false));
    EXPECT_EQ(gameState().getSprite(0, 2)->getCCBName(), "Socre_Test_10_0.ccbi");
    // The block that row 2 is registered with stands on row 1, whose middle is at 1.5 cells.
    EXPECT_FLOAT_EQ(gameState().getSprite(0, 2)->y(), 1.5f * kCell);
    EXPECT_EQ(gameState().getSprite(0, 2)->symbolType(), 0) << "a block pays as the symbol that it shows";
    // Cell 2 of the block did not fit into the window, so it is handed on for the strip of the
    // next spin to continue with.
    EXPECT_THAT(reel(0).getVecStrBurrerBigWild(0), ElementsAre(FreeSpinBigWildIndex{2, 0}));

    // So do the cells that wait above the window for the next spin.
    for (const int index : {0, 1, 2}) {
        strip.write(index, 3);
    }
    // None of the three cells belongs to a tall symbol now, so each needs a node of its own and
    // the feed ends up with exactly three.
    reel(0).initSymbolToFIFO();
    EXPECT_EQ(reel(0).parts().feed.nodes().size(), 3u);
}

/// The last free spin may be given a winning line written over the cells that the strips drew, so that a
/// block no longer holds one symbol in every row. The reel then shows each of those cells as it pays.
TEST_F(ReelEffects, ABlockWithACellWrittenOverShowsTheCellsAsTheyPay) {
    load("Test", "free_spin_change_bigwild");
    beginFreeSpins();
    // What pays, in grid, is kept apart from what the strips drew, in drawn. Where the two
    // disagree, the block around that row is broken.
    struct Case {
        std::vector<TAG_SYMBOL_TYPE> grid;
        std::array<FreeSpinBigWildIndex, 3> drawn;
        std::vector<bool> visible;
        int blockRow; ///< Where the one whole block left is registered, or -1.
        std::vector<FreeSpinBigWildIndex> sticksOut;
    };
    // In the last case the strips drew cells 1 and 2 of one block in rows 0 and 1 and the foot of
    // another in row 2. Row 1 is written over with 1, so rows 0 and 1 show single cells. The block
    // in row 2 stays whole, and its cells 1 and 2 stick out above the window.
    const Case cases[] = {
        // A single wild below a block, written over with the best symbol.
        {{0, 1, 1}, {{{0, 0}, {0, 1}, {1, 1}}}, {true, false, false}, 2, {{2, 1}}},
        // The middle of a block.
        {{1, 0, 1}, {{{0, 1}, {1, 0}, {2, 1}}}, {true, true, true}, -1, {}},
        // The foot of a block that comes in from below.
        {{0, 1, 0}, {{{1, 0}, {2, 1}, {0, 0}}}, {true, true, false}, 2, {{1, 0}, {2, 0}}},
    };
    for (const Case& each : cases) {
        ReelStrip& strip = reel(0).parts().strip;
        fill(0, each.grid);
        strip.isFreeSpinStrip = true;
        // Has to come after fill(), and before handOver(), which compares these cells with the
        // grid.
        std::copy(each.drawn.begin(), each.drawn.end(), strip.rowBigWildIndex.begin());
        handOver(reel(0));
        EXPECT_EQ(visibleRows(0), each.visible) << each.grid[0] << each.grid[1] << each.grid[2];
        for (int row = 0; row < windowRows(); ++row) {
            const SymbolSpriteUnit* shown = gameState().getSprite(0, row);
            ASSERT_TRUE(shown);
            // A hidden row that is not the registered one, such as row 1 of the first case, is
            // skipped here: what it pays is shown by the block that covers it.
            if (row == each.blockRow || each.visible[static_cast<std::size_t>(row)]) {
                EXPECT_EQ(shown->symbolType(), each.grid[static_cast<std::size_t>(row)]) << row;
            }
            // The block layouts share this prefix, so the check works both ways: the block is
            // registered at its row, and no other row shows one.
            EXPECT_EQ(shown->getCCBName().starts_with("Socre_Test_10_"), row == each.blockRow) << row;
        }
        EXPECT_EQ(reel(0).getVecStrBurrerBigWild(0), each.sticksOut);
    }
}

TEST_F(ReelEffects, AMachineOpenedInFreeSpinsHasItsCells) {
    // Comes before load() on purpose, since the cells are to be made by a machine that is already
    // in free spins when it opens.
    beginFreeSpins();
    load("Zombie", "bonus_change_big_wild_zombie");
    EXPECT_THAT(seen(reel(0)), testing::Each(testing::Ne(SYMBOL_UNKNOWN)));
}

/// What a coin worth `multiple` times the total bet reads: what it pays, in coins.
std::string paysText(std::int64_t multiple) {
    // Uses the bet at the time of the call, so it must be called under the same bet as the coin
    // that it is compared with.
    return gameState().getStarLevelCoin(gameState().getTotalBetNum() * multiple, 1);
}

TEST_F(ReelEffects, CoinsShowTheSameValueOnTheStripAsAtRest) {
    load("RuzeZirur", "jackpot_lightning_lock");
    // Both coins are on reel 4, in rows 0 and 2. The value is a multiple of the bet, so the first
    // reads as two bets in coins; the jackpot coin is recognised by its timeline instead.
    gameState().respin.spinSpecialInfo = {
        {.pos = {0, 4}, .value = 2},
        {.pos = {2, 4}, .value = 9, .isJackpot = true, .jackpotType = JACKPOT_MAJOR}};
    fill(4, {SYMBOL_SPECIAL_1, 3, SYMBOL_SPECIAL_1});
    scroll(reel(4), reel(4).getCurrActionSliderDistance());
    // getPreSprite() gives the cell while it is still on the strip. The same two checks follow on
    // the resting cells, so a coin cannot change its text or timeline as it lands.
    EXPECT_EQ(gameState().getPreSprite(4, 0)->valueText(), paysText(2));
    EXPECT_EQ(gameState().getPreSprite(4, 2)->getFirstNode()->runningTimeline(), "jackpot_3");

    handOver(reel(4));
    EXPECT_EQ(reel(4).getSpUnitInRow(0)->valueText(), paysText(2));
    EXPECT_EQ(reel(4).getSpUnitInRow(2)->getFirstNode()->runningTimeline(), "jackpot_3");

    // Here 1,500,000 is already an amount in coins and is not multiplied by the bet, hence the
    // text 1.5M below.
    reel(1).reloadObSpecialSymbolAni(0, SYMBOL_SPECIAL_1, 1'500'000, false, JACKPOT_MINI, true);
    // The node belongs to row 0 of reel 1, but the grid entry that the call fills is reel 3, row
    // 2.
    EXPECT_EQ(gameState().getSprite(3, 2), reel(1).getSpUnitInRow(0));
    const auto* copy = reel(1).getSpUnitInRow(0)->child<SymbolSpriteUnit>(ReelTag::kValueOverlay);
    EXPECT_EQ(copy->valueText(), "1.5M") << "the coins it pays";
    EXPECT_EQ(copy->symbolType(), SYMBOL_SPECIAL_1);
    EXPECT_EQ(copy->getCCBName(), reel(1).getSpUnitInRow(0)->getCCBName());
}

TEST_F(ReelEffects, TheLitCoinsOfTheLightningMachineShowTheirAmountOrTheirJackpot) {
    load("ViziRirid", "jackpot_lightning_lock");
    for (const char* name : {"Bonus_Light_a", "Bonus_fsLight_a", "Bonus_fsLight_b3"}) {
        // Each layout gets both spellings of the jackpot timeline, so the checks below tell which
        // one was chosen and not merely which one exists.
        engine::Files::writeFile(fmt::format("{}Socre_ViziRirid_{}.ccbi", profile(), name), R"({
            "root": {"children": [{"type": "text", "tag": 1234}]},
            "timelines": {"idleframe": {"duration": 0}, "jackpot3": {"duration": 9},
                          "jackpot_3": {"duration": 9}}})");
    }
    engine::Files::shared().contentChanged();
    gameState().respin.spinSpecialInfo = {
        {.pos = {0, 0}, .value = 2},
        {.pos = {1, 0}, .value = 2, .isJackpot = true, .jackpotType = JACKPOT_MAJOR},
        {.pos = {2, 0}, .value = 2, .isJackpot = true, .jackpotType = JACKPOT_MAJOR}};
    spin(0, {SYMBOL_SPECIAL_1, SYMBOL_SPECIAL_1, SYMBOL_SPECIAL_3});

    // Two bets' worth, in coins.
    EXPECT_EQ(reel(0).getSpUnitInRow(0)->valueText(), paysText(2));
    // Rows 1 and 2 have equal records and differ only in their symbol. SYMBOL_SPECIAL_1 keeps its
    // amount and plays jackpot3; SYMBOL_SPECIAL_3 plays jackpot_3 and shows no amount.
    const SymbolSpriteUnit& jackpot = *reel(0).getSpUnitInRow(1);
    EXPECT_EQ(jackpot.valueText(), paysText(2));
    EXPECT_EQ(jackpot.getFirstNode()->runningTimeline(), "jackpot3");
    const SymbolSpriteUnit& lit = *reel(0).getSpUnitInRow(2);
    EXPECT_EQ(lit.getCCBName(), "Socre_ViziRirid_Bonus_fsLight_b3.ccbi");
    EXPECT_EQ(lit.getFirstNode()->runningTimeline(), "jackpot_3");
    EXPECT_EQ(lit.valueText(), "");
}

TEST_F(ReelEffects, AKeptSymbolShowsItsNumberedVariant) {
    load("RuzeZirur", "jackpot_lightning_lock");
    spin(1, {1, 2, 3});
    // A coin's layout name comes with its suffix, a plain symbol's without.
    const std::pair<TAG_SYMBOL_TYPE, const char*> cases[] = {
        {3, "Socre_RuzeZirur_6_3.ccbi"}, {SYMBOL_SPECIAL_1, "Socre_RuzeZirur_Special_1_20.ccbi"}};
    for (const auto& [type, layout] : cases) {
        // The numbered variants are written as empty layouts first, so that there is a file to
        // find under each name.
        engine::Files::writeFile(profile() + layout, R"({"root": {}})");
    }
    engine::Files::shared().contentChanged();
    for (const auto& [type, layout] : cases) {
        // Both passes redraw the same row, so the second also shows that a variant can replace
        // another one. The symbol type stays the plain one, without the number.
        reel(1).reloadObSprite(1, type);
        EXPECT_EQ(reel(1).getSpUnitInRow(1)->getCCBName(), layout);
        EXPECT_EQ(reel(1).getSpUnitInRow(1)->symbolType(), type);
    }
}

TEST_F(ReelEffects, RapidSymbolsRedrawOnlyTheirMachinesCellsOnTheirReel) {
    // Takes the row before the reel, as MatrixPos does, whereas getSprite() takes the reel first.
    const auto record = [](int row, int reel, const char* layout, TAG_SYMBOLICON_TYPE icon = SYMBOL_BONUS) {
        return std::make_shared<SepcialSymbolInfo>(
            SepcialSymbolInfo{.iconType = icon, .ccbName = layout, .pos = {row, reel}});
    };
    engine::Files::writeFile(profile() + "Rapid_A.ccbi", R"({"root": {}})");
    engine::Files::writeFile(profile() + "Rapid_B.ccbi", R"({"root": {}})");
    engine::Files::shared().contentChanged();

    load("ZivoRivoveVizidAzizo", "small_wild");
    // Two lists name row 2 of reel 3, with different layouts and icons. The mixed list wins, so
    // the cell ends with Rapid_B and 102.
    outcome().setCountingRapidSymbolInfo({record(2, 3, "Rapid_A.ccbi", 100), record(0, 1, "Rapid_A.ccbi")});
    outcome().setMixedRapidSymbolInfo({record(2, 3, "Rapid_B.ccbi", 102)});
    // A list of another machine is not this one's.
    outcome().setSidedRapidSymbolInfo({record(1, 3, "Rapid_A.ccbi")});
    spin(3, {1, 2, 3});
    const SymbolSpriteUnit& cell = *reel(3).getSpUnitInRow(2);
    EXPECT_EQ(cell.getCCBName(), "Rapid_B.ccbi");
    EXPECT_EQ(cell.getEnumSymbolSel().secondType, 102);
    // Only the look and the second type come from the record. The cell still pays as symbol 3,
    // which the spin put there.
    EXPECT_EQ(cell.symbolType(), 3);
    // The record for row 0 names reel 1, so row 0 of reel 3 must not take it.
    EXPECT_NE(reel(3).getSpUnitInRow(0)->getCCBName(), "Rapid_A.ccbi");
    EXPECT_NE(reel(3).getSpUnitInRow(1)->getCCBName(), "Rapid_A.ccbi");

    // The plain rapid machine copies no icon kind.
    load("RuvudArav", "small_wild");
    outcome().setSepcialSymbolInfo({record(0, 1, "Rapid_A.ccbi", 101)});
    spin(1, {4, 5, 6});
    EXPECT_EQ(reel(1).getSpUnitInRow(0)->getCCBName(), "Rapid_A.ccbi");
    // The record asks for icon 101, but the cell keeps the second type that the configuration
    // gives symbol 4.
    EXPECT_EQ(reel(1).getSpUnitInRow(0)->getEnumSymbolSel().secondType,
              config().seachSymbolTypeInfo(4).secondType);
}

TEST_F(ReelEffects, TheFirstReelHoldsItsBigWildThroughTheFreeSpinsAndGivesItsRowsBack) {
    load("RovozaRedizeVuva", "small_wild");
    outcome().setFixBigWildState(true);
    spin(0, {1, 2, 3});
    spin(2, {1, 2, 3});
    EXPECT_THAT(visibleRows(0), ElementsAre(false, false, false));
    EXPECT_EQ(reel(0).child(ReelTag::kHeldSymbol)->position(), engine::Vec2(kWidth / 2, 0));
    // While the wild is held, the grid still names the reel's own node, although that node is
    // hidden.
    EXPECT_EQ(gameState().getSprite(0, 2), reel(0).getSpUnitInRow(2));
    EXPECT_FALSE(reel(2).child(ReelTag::kHeldSymbol));
    EXPECT_THAT(visibleRows(2), ElementsAre(true, true, true));

    // The free spins end: the rows come back under one big wild on the first reel, and as they are elsewhere.
    outcome().setFixBigWildState(false);
    spin(0, {1, 2, 3});
    // The rows are given back one at a time, yet the three calls must lay a single big wild
    // between them, which the count below checks.
    for (const int row : {0, 1, 2}) {
        reel(0).reloadFixSymbol(row);
    }
    reel(2).reloadFixSymbol(1);
    const engine::Node* held = reel(0).child(ReelTag::kHeldSymbol);
    ASSERT_TRUE(held);
    EXPECT_EQ(
        std::ranges::count(reel(0).childrenOf<SymbolSpriteUnit>(), ReelTag::kHeldSymbol, &engine::Node::tag),
        1);
    EXPECT_THAT(visibleRows(0), ElementsAre(true, false, false));
    EXPECT_EQ(reel(0).getSpUnitInRow(2)->getCCBName(), "Socre_RovozaRedizeVuva_9.ccbi");
    // Unlike during the free spins, the three rows are now registered as the held wild.
    for (const int row : {0, 1, 2}) {
        EXPECT_EQ(gameState().getSprite(0, row), held);
    }
    EXPECT_EQ(reel(2).getSpUnitInRow(1)->getCCBName(), "Socre_RovozaRedizeVuva_9.ccbi");
    EXPECT_EQ(gameState().getSprite(2, 1), reel(2).getSpUnitInRow(1));
}

TEST_F(ReelEffects, StackedFillerStaysBetweenTheFirstBlockAndTheResult) {
    load("Test", "symbol_pair_change_big_wild_stacked");
    // Every stack is a wild one.
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        // The whole weight lies on the last entry, so the random draw has one possible result and
        // the cells can be listed exactly.
        level.vecStackedSymbolProb = {0, 0, 1};
    });
    const auto wildCells = [&](int runLength) {
        fill(0, {1, 2, 3}, runLength);
        ReelStrip& strip = reel(0).parts().strip;
        for (int index = 0; index < strip.size(); ++index) {
            // Overwrites the strip with a plain symbol first, so that a wild found afterwards was
            // written by the call under test.
            strip[index].symbolInfo.symbolType = SYMBOL_SCORE_1;
        }
        reel(0).randomInvalidStackedColumnSymbol();
        std::vector<int> cells;
        for (int index = 0; index < strip.size(); ++index) {
            if (strip[index].symbolInfo.symbolType == SYMBOL_WILD) {
                cells.push_back(index);
            }
        }
        return cells;
    };
    EXPECT_THAT(wildCells(1), testing::IsEmpty());
    // Two blocks before the result are cells 0 to 5. The first block, 0 to 2, is left alone, which
    // leaves 3, 4 and 5. With a single block nothing is left to fill.
    EXPECT_THAT(wildCells(2), ElementsAre(3, 4, 5));
    const std::vector<int> cells = wildCells(20);
    ASSERT_FALSE(cells.empty());
    EXPECT_GE(cells.front(), 3);
    // With 20 blocks of three cells the filler ends at cell 59, and the result starts at 60.
    EXPECT_LE(cells.back(), 20 * 3 - 1);
}

TEST_F(ReelEffects, AWholeReelTurnsWildAsItsMachineDrawsIt) {
    load("Vir777", "small_wild");
    spin(1, {1, 2, 3});
    reel(1).setChangeWildAnmia();
    EXPECT_THAT(visibleRows(1), ElementsAre(true, false, false));
    for (const int row : {0, 1, 2}) {
        EXPECT_EQ(reel(1).getSpUnitInRow(row)->getCCBName(), "Socre_Vir777_10.ccbi");
        // One visible node in row 0 stands for the whole reel, so the grid names it for the rows
        // above as well.
        EXPECT_EQ(gameState().getSprite(1, row), reel(1).getSpUnitInRow(0));
    }

    // Here the cells keep their symbols under a wild of its own.
    load("DivuriVivovo_r2", "small_wild");
    spin(1, {1, 2, 3});
    reel(1).setChangeWildAnmia();
    EXPECT_THAT(visibleRows(1), ElementsAre(true, true, true));
    EXPECT_EQ(reel(1).getSpUnitInRow(2)->symbolType(), 3);
    const auto* wild = reel(1).child<SymbolSpriteUnit>(ReelTag::kHeldSymbol);
    ASSERT_TRUE(wild);
    // The cells below stay visible, so the wild has to be drawn above them.
    EXPECT_EQ(wild->zOrder(), 1000);
    EXPECT_EQ(gameState().getSprite(1, 2), wild);

    // A machine that has no whole-reel wild changes nothing.
    load("Test", "small_wild");
    spin(1, {1, 2, 3});
    reel(1).setChangeWildAnmia();
    EXPECT_THAT(seen(reel(1)), ElementsAre(1, 2, 3));
    EXPECT_EQ(gameState().getSprite(1, 2), reel(1).getSpUnitInRow(2));
}

TEST_F(ReelEffects, TheRespinCoverIsLaidOnceAtItsMachinesDepth) {
    for (const auto& [key, zOrder] : {std::pair{"ViziRirid", 4000}, std::pair{"RiduzUvuda", 200}}) {
        load(key, "small_wild");
        reel(2).newEffectAddCover(kWidth, 300);
        // Laying the cover twice must leave one, and removing it twice below must be harmless.
        reel(2).newEffectAddCover(kWidth, 300);
        EXPECT_EQ(std::ranges::count_if(reel(2).children(),
                                        [](const auto& node) { return node->tag() == ReelTag::kCover; }),
                  1)
            << key;
        EXPECT_EQ(reel(2).child(ReelTag::kCover)->zOrder(), zOrder) << key;
        reel(2).newEffectRemoveCover();
        reel(2).newEffectRemoveCover();
        EXPECT_FALSE(reel(2).child(ReelTag::kCover)) << key;
    }
}

TEST_F(ReelEffects, IceCoversFrozenCellsAndDoesNotPileUp) {
    load("Vodizido", "small_wild");
    // Two of the cells are on reel 1, in rows 0 and 1; the third is on reel 3 and must not add ice
    // here.
    gameState().setMatrixPos({{0, 1}, {1, 1}, {2, 3}});
    // Three stops in a row: if the ice of the last stop were not cleared, six pieces would have
    // gathered instead of two.
    for (int round = 0; round < 3; ++round) {
        fill(1, {1, 2, 3}, 2);
        ASSERT_TRUE(reel(1).getReelIsStop());
        // Takes the quick way to a stop, which is why the reel scrolls to getStopDistance() and
        // not to the usual distance.
        reel(1).stopQuickly();
        scroll(reel(1), reel(1).getStopDistance());
        handOver(reel(1));
    }
    EXPECT_EQ(reel(1).getvecSpriteIceTime().size(), 2u);
    // Three cell nodes, of which the two frozen ones are hidden, and two pieces of ice.
    EXPECT_EQ(reel(1).childCount(), 3 + 2);
    EXPECT_THAT(visibleRows(1), ElementsAre(false, false, true));
}

TEST_F(ReelEffects, AShadeHiddenWhileItFadesInStaysOff) {
    load("Zorev", "small_wild");
    const engine::Node* shade = reel(0).parts().shade.shadeLayer();
    reel(0).setShadeLayerShowOrHide(true);
    // Short enough that the fade is still running when the shade is switched off. The second after
    // that gives a leftover fade the time to show it again.
    wait(0.2f);
    reel(0).setShadeLayerShowOrHide(false);
    wait(1);
    EXPECT_FALSE(shade->isVisible());

    reel(0).setShadeLayerShowOrHide(true);
    wait(1);
    EXPECT_TRUE(shade->isVisible());
    // The interrupted fade must not spoil the next one, which still reaches its full strength.
    EXPECT_EQ(shade->opacity(), 75);
}

TEST_F(ReelEffects, ACardEndsOnItsBackOnlyWhenItTurnsWild) {
    load("Test", "small_wild");
    for (const bool turnsWild : {false, true}) {
        int calls = 0;
        auto* card = RotateSpriteNode::create(symbolInfo(3), symbolInfo(SYMBOL_WILD), turnsWild);
        scene()->addChild(card);
        // Counts the calls, since the end of the turn must be reported once and not for each half
        // or face.
        card->onDone([&calls] { ++calls; });
        card->startRotateDelay(0.2f);
        wait(4);

        EXPECT_EQ(calls, 1);
        EXPECT_EQ(card->getRotateEndSp()->symbolType(), turnsWild ? SYMBOL_WILD : 3);
        for (const SymbolSpriteUnit* face : card->childrenOf<SymbolSpriteUnit>()) {
            // Both faces remain children of the card, so the one that is not the end face has to
            // be hidden.
            EXPECT_EQ(face->isVisible(), face == card->getRotateEndSp());
        }
    }
}

TEST_F(ReelEffects, ListedWildsAreDrawnFromTheEntriesThatThereAre) {
    // The features fill these lists only by chance.
    const auto rig = [](const std::vector<MatrixPos>& list, std::vector<MatrixPos> cells) {
        // The features give out their lists as const, so the cast is the way to put chosen cells
        // into them.
        const_cast<std::vector<MatrixPos>&>(list) = std::move(cells);
    };
    load("Test", "random_wild");
    rig(outcome().features().randomWilds.sequenceWilds(), {{0, 0}, {2, 0}});
    spin(0, {SYMBOL_WILD, 1, SYMBOL_WILD});
    EXPECT_EQ(reel(0).getSpUnitInRow(0)->getCCBName(), "Score_Test_Special_0.ccbi");

    // Row 0 is now in both lists, and the free spin list decides its look. Row 2 is only in the
    // first list and keeps the art from there.
    rig(outcome().features().randomWilds.freeSpinWilds(), {{0, 0}});
    spin(0, {SYMBOL_WILD, 1, SYMBOL_WILD});
    EXPECT_EQ(reel(0).getSpUnitInRow(0)->getCCBName(), "Socre_Test_Wild");
    EXPECT_EQ(reel(0).getSpUnitInRow(2)->getCCBName(), "Score_Test_Special_0.ccbi");

    // Empties the lists before the next machine is loaded, so that its wilds come from the sticky
    // cells alone.
    outcome().features().randomWilds.reset();
    load("RidUzur", "reward_autospin");
    rig(outcome().features().rewardAutoSpin.stickyCells(), {{0, 0}, {1, 0}, {2, 0}});
    gameState().respin.rewardSpinNum = 2;
    outcome().setIsRewardAutoSpin(true);
    fill(0, {SYMBOL_WILD, SYMBOL_WILD, SYMBOL_WILD});
    scroll(reel(0), reel(0).getCurrActionSliderDistance());
    // The big wild is drawn from the strip cell that would have come next, and that cell keeps its art.
    const reelSymbolInfoTag& next = reel(0).parts().feed.nextCell();
    // Copied before handOver(), which draws the big wild from this cell; the reference is kept to
    // see afterwards what became of the cell's art.
    const TAG_SYMBOL_TYPE nextType = next.symbolInfo.symbolType;
    handOver(reel(0));
    EXPECT_THAT(visibleRows(0), ElementsAre(false, false, false));
    const auto* held = reel(0).child<SymbolSpriteUnit>(ReelTag::kHeldSymbol);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->position(), engine::Vec2(kWidth / 2, 0));
    EXPECT_EQ(held->getCCBName(), "Socre_RidUzur_Big_Wild.ccbi");
    EXPECT_EQ(held->symbolType(), nextType);
    EXPECT_EQ(next.symbolInfo.ccbName, "Socre_RidUzur_Big_Wild.ccbi");
}

// Which of its two arts a planted wild shows is look alone: a stop that comes early makes some cells anew, so
// a draw of the game's there would move every spin after it by the pace of the player's taps.
TEST_F(ReelEffects, APlantedWildDrawsItsArtFromTheDecorationsStream) {
    const auto rig = [](const std::vector<MatrixPos>& list, std::vector<MatrixPos> cells) {
        const_cast<std::vector<MatrixPos>&>(list) = std::move(cells);
    };
    load("Test", "small_wild");
    rig(outcome().features().plantedWilds.planted(), {{1, 0}});
    for (const std::uint32_t variant : {1u, 0u}) {
        fill(0, {1, SYMBOL_WILD, 3});
        // The one scripted value has to be in place before the scroll, because the art is drawn
        // when the cell gets its node.
        engine::Random::decoration().script({variant});
        const std::uint32_t nextGameDraw = engine::rng().peek(0);
        scroll(reel(0), reel(0).getCurrActionSliderDistance());
        // The next value of the game's stream is the same before and after, so the scroll took
        // nothing from it. The empty script shows that the draw came from the decoration stream.
        EXPECT_EQ(engine::rng().peek(0), nextGameDraw);
        EXPECT_EQ(engine::Random::decoration().scriptedLeft(), 0u);
        handOver(reel(0));
        EXPECT_EQ(reel(0).getSpUnitInRow(1)->getCCBName(),
                  fmt::format("Score_Test_Special_{}.ccbi", variant));
    }
    outcome().features().plantedWilds.reset();
}

TEST_F(ReelEffects, ACellThatTheStopDrawsAgainLosesTheAnimationOfTheListsBeforeIt) {
    const auto rig = [](const std::vector<MatrixPos>& list, std::vector<MatrixPos> cells) {
        const_cast<std::vector<MatrixPos>&>(list) = std::move(cells);
    };
    load("Test", "small_wild");
    // Both lists name row 1. The markers would animate the cell, but the pushed wilds draw it
    // anew, and the new look must not keep that animation or its raised depth.
    rig(outcome().features().existingBonus.markers(), {{1, 0}});
    rig(outcome().features().bonusCollect.pushedWilds(), {{1, 0}});
    spin(0, {1, 2, 3});
    const SymbolSpriteUnit& cell = *reel(0).getSpUnitInRow(1);
    EXPECT_EQ(cell.getCCBName(), "Socre_Test_Wild_2.ccbi");
    EXPECT_NE(cell.getFirstNode()->runningTimeline(), "actionframe");
    EXPECT_EQ(cell.zOrder(), 1);

    // The lists after the redraws raise their cells again.
    rig(outcome().features().booters.allCells(), {{2, 0}});
    spin(0, {1, 2, 3});
    EXPECT_EQ(reel(0).getSpUnitInRow(1)->getFirstNode()->runningTimeline(), "actionframe");
}

TEST_F(ReelEffects, ARaisedDirectionBonusRestsPointingItsWay) {
    const auto rig = [](const std::vector<MatrixPos>& list, std::vector<MatrixPos> cells) {
        const_cast<std::vector<MatrixPos>&>(list) = std::move(cells);
    };
    // This machine's row names the bonus that points the way; its reels raise the bonus cells as they stop.
    load("VovEveraza", "small_wild");
    // The layout has an actionframe timeline, so finding it not running later means that it was
    // left at rest, not that it was missing.
    engine::Files::writeFile(profile() + "Socre_VovEveraza_Bonus3.ccbi",
                             R"({"root": {}, "timelines": {"idleframe": {"duration": 0},
                                                          "actionframe": {"duration": 0.5}}})");
    engine::Files::shared().contentChanged();
    rig(outcome().features().existingBonus.markers(), {{1, 0}, {2, 0}});
    spin(0, {1, SYMBOL_BONUS, 3});
    EXPECT_FALSE(logged("######vecPosTmp"));
    // The first stop ran without this entry and logged nothing. With it, the bonus in row 1 takes
    // the layout that points the way.
    gameState().addMapForMatrixPos("bonusSymbolDir", {{1, 0}});
    spin(0, {1, SYMBOL_BONUS, 3});
    EXPECT_TRUE(logged("######vecPosTmp1"));

    const SymbolSpriteUnit& bonus = *reel(0).getSpUnitInRow(1);
    EXPECT_EQ(bonus.getCCBName(), "Socre_VovEveraza_Bonus3.ccbi");
    EXPECT_EQ(bonus.symbolType(), SYMBOL_BONUS);
    EXPECT_NE(bonus.getFirstNode()->runningTimeline(), "actionframe");
    // Row 2 is a marker without a direction, so it still plays the animation that the bonus in row
    // 1 does not.
    EXPECT_EQ(reel(0).getSpUnitInRow(2)->getFirstNode()->runningTimeline(), "actionframe");
}

TEST_F(ReelEffects, AWideSymbolCoversItsRowsUntilItBreaksUp) {
    load("Test", "change_to_big_symbol");
    // A start row of -1 puts the foot of the wide symbol one row below the window, so that it
    // covers rows 0 and 1 and leaves row 2 free.
    const_cast<RandomBigSymbol::State&>(outcome().features().randomBigSymbol.current()) = {
        .canChange = true, .startRow = -1, .type = SYMBOL_NONE};
    for (int index = 0; index <= lastReel(); ++index) {
        spin(index, {1, 1, 2});
        // Only the middle reels lie under the wide symbol; the outer ones keep showing their three
        // rows.
        EXPECT_THAT(visibleRows(index), ElementsAre(!isMiddleReel(index), !isMiddleReel(index), true));
    }
    // The middle of row 0 is at half a cell, so that of row -1 is at minus half a cell.
    EXPECT_FLOAT_EQ(reel(1).child(ReelTag::kHeldSymbol)->y(), -kCell / 2);

    reel(1).showBigSymbolToSamllSymbolAnima();
    wait(0.6f);
    EXPECT_THAT(seen(reel(1)), ElementsAre(1, 1, 2));
    // The cells come back through an animation, which must end at full size or the next spin would
    // start with shrunken symbols.
    EXPECT_EQ(reel(1).getSpUnitInRow(0)->scale(), 1);
}

} // namespace
