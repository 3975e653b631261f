#include "engine/core/Random.h"
#include "tests/reels/ReelTest.h"

using namespace reels;
using testing::ElementsAre;

namespace {

class ReelStrips : public ReelTest {
public:
    static std::vector<int> pushIndices(const StripFeed& feed) {
        std::vector<int> indices;
        for (const auto& node : feed.nodes()) {
            indices.push_back(node->getPushBuffIndex());
        }
        return indices;
    }

    static const SymbolSpriteUnit* nodeOf(const StripFeed& feed, int index) {
        const auto found = std::ranges::find(feed.nodes(), index, &SymbolSpriteUnit::getPushBuffIndex);
        return found == feed.nodes().end() ? nullptr : found->get();
    }

    std::vector<TAG_SYMBOL_TYPE> types(int index, int first, int end) const {
        const ReelStrip& strip = reel(index).parts().strip;
        std::vector<TAG_SYMBOL_TYPE> kinds;
        for (int cell = first; cell < end; ++cell) {
            kinds.push_back(strip[cell].symbolInfo.symbolType);
        }
        return kinds;
    }
};

// Three rows of 100 points: a reel is 300 high.
TEST_F(ReelStrips, TheFeedMakesNodesAReelHeightAheadAndDropsThemAReelHeightBehind) {
    load("Test", "small_wild");
    fill(0, {1, 2, 3});
    StripFeed& feed = reel(0).parts().feed;

    // Up to the cell whose foot is a reel height above the window's top.
    feed.ctrlPushSymbolToFIFO(0);
    EXPECT_THAT(pushIndices(feed), ElementsAre(0, 1, 2, 3));
    feed.ctrlPushSymbolToFIFO(100);
    EXPECT_THAT(pushIndices(feed), ElementsAre(0, 1, 2, 3));
    feed.ctrlPushSymbolToFIFO(101);
    EXPECT_THAT(pushIndices(feed), ElementsAre(0, 1, 2, 3, 4));

    feed.ctrlPopSymbolForFIFO(600);
    EXPECT_THAT(pushIndices(feed), ElementsAre(0, 1, 2, 3, 4));
    feed.ctrlPopSymbolForFIFO(601);
    EXPECT_THAT(pushIndices(feed), ElementsAre(1, 2, 3, 4));

    // A cell under a big symbol gets no node.
    reel(0).parts().strip[5].showSprite = false;
    feed.ctrlPushSymbolToFIFO(500);
    EXPECT_THAT(pushIndices(feed), ElementsAre(1, 2, 3, 4, 6, 7, 8));
    feed.removeAlreadyPushUnit(7);
    EXPECT_THAT(pushIndices(feed), ElementsAre(1, 2, 3, 4, 6));
    EXPECT_EQ(&feed.nextCell(), &reel(0).parts().strip[7]);
}

TEST_F(ReelStrips, TheFirstWildOfTheResultDecidesTheFigureAndTheOthersOnlyDrawOne) {
    load("ZudevivIvEved", "small_wild");
    const std::string man = "Socre_ZudevivIvEved_Wild.ccbi";
    const std::string woman = "Score_ZudevivIvEved_Big_Wild.ccbi";
    // The first wild's coin is the game's, since its figure marks the reel; the others' are look alone, and
    // come from the decoration's stream.
    struct Case {
        std::uint32_t first;
        std::vector<std::uint32_t> others;
        std::vector<std::string> figures;
        bool isMarked;
    };
    const Case cases[] = {
        {1, {0, 1}, {woman, man, woman}, true},
        {0, {1, 1}, {man, woman, woman}, false},
    };
    for (const Case& c : cases) {
        outcome().setBigWildIsWoman(2, false);
        fill(2, {SYMBOL_WILD, SYMBOL_WILD, SYMBOL_WILD});
        ReelStrip& strip = reel(2).parts().strip;
        for (int index = 0; index < strip.resultIndex() + 3 * strip.rows(); ++index) {
            if (index < strip.resultIndex() || index >= strip.resultIndex() + strip.rows()) {
                strip.write(index, 3);
            }
        }
        scriptDraws({c.first});
        engine::Random::decoration().script(c.others);
        scroll(reel(2), reel(2).getCurrActionSliderDistance());
        EXPECT_EQ(engine::Random::get().scriptedLeft(), 0U);
        EXPECT_EQ(engine::Random::decoration().scriptedLeft(), 0U);
        for (int row = 0; row < 3; ++row) {
            const SymbolSpriteUnit* wild = nodeOf(reel(2).parts().feed, strip.resultIndex() + row);
            ASSERT_TRUE(wild);
            EXPECT_EQ(wild->getCCBName(), c.figures[static_cast<std::size_t>(row)]) << row;
        }
        EXPECT_EQ(outcome().getBigWildIsWoman(2), c.isMarked);
        handOver(reel(2));
    }
}

TEST_F(ReelStrips, CoinsAndValuedWildsScrollInShowingTheirValues) {
    constexpr int kValue = 3;
    const auto coins = [](std::int64_t amount) { return gameState().getStarLevelCoin(amount, 1); };
    const auto valuesOf = [](const SymbolSpriteUnit& node) {
        std::vector<std::string> texts;
        for (const SymbolSpriteUnit* value : node.childrenOf<SymbolSpriteUnit>()) {
            texts.push_back(value->valueText());
        }
        if (const engine::Node* label = node.layoutChild(ReelTag::kValueLabel)) {
            for (const SymbolSpriteUnit* value : label->childrenOf<SymbolSpriteUnit>()) {
                texts.push_back(value->valueText());
            }
        }
        return texts;
    };
    gameState().respin.spinSpecialInfo = {{.pos = {1, 0}, .value = kValue, .showValue = true}};

    // A valued wild shows a quarter of its multiple of the bet.
    load("Test", "long_column_wild");
    const std::int64_t bet = gameState().getTotalBetNum();
    ASSERT_GT(bet, 0);
    fill(0, {1, SYMBOL_WILD, 3});
    scroll(reel(0), reel(0).getCurrActionSliderDistance());
    const SymbolSpriteUnit* wild = gameState().getPreSprite(0, 1);
    ASSERT_TRUE(wild);
    EXPECT_EQ(wild->getCCBName(), "Socre_Test_Wild2.ccbi");
    EXPECT_EQ(wild->valueText(), coins(bet * kValue / 4));

    // A coin carries its value on a node of its own, and one that only passes by a made-up one, which it
    // draws from the decoration's stream.
    for (const char* mode : {"special_symbol_hight_light", "jackpot_lock_it_link"}) {
        SCOPED_TRACE(mode);
        load("Test", mode);
        fill(0, {1, SYMBOL_SPECIAL_1, 3});
        ReelStrip& strip = reel(0).parts().strip;
        const int passing = strip.rows();
        strip.write(passing, SYMBOL_SPECIAL_1);
        strip.marks.vecSpecialSymbolInfo.push_back({strip[passing].cellPos, false, {}});
        const std::uint32_t nextGameDraw = engine::rng().peek(0);
        scroll(reel(0), -2 * config().getReelHeigth());
        EXPECT_EQ(engine::rng().peek(0), nextGameDraw);
        const SymbolSpriteUnit* passer = nodeOf(reel(0).parts().feed, passing);
        ASSERT_TRUE(passer);
        ASSERT_EQ(valuesOf(*passer).size(), 1u);
        const std::string shown = valuesOf(*passer)[0];
        bool isMadeUp = false;
        for (int times = 1; times <= 6; ++times) {
            isMadeUp = isMadeUp || shown == coins(bet * times);
        }
        EXPECT_TRUE(isMadeUp) << shown;

        scroll(reel(0), reel(0).getCurrActionSliderDistance());
        EXPECT_THAT(valuesOf(*gameState().getPreSprite(0, 1)), ElementsAre(coins(bet * kValue)));
        handOver(reel(0));
        EXPECT_THAT(valuesOf(*reel(0).getSpUnitInRow(1)), ElementsAre(coins(bet * kValue)));
    }

    // While the coins are locked for a respin, those of the link machine keep their values to themselves.
    gameState().respin.isRespinReelMode = true;
    gameState().respin.isInRespinMode = true;
    spin(0, {1, SYMBOL_SPECIAL_1, 3});
    EXPECT_THAT(valuesOf(*reel(0).getSpUnitInRow(1)), testing::IsEmpty());
}

// In the lightning-lock free spins every block of the second reel passes a big symbol, which draws a kind as
// it scrolls in. The landing one draws its kind too, though it shows the kind that the outcome chose, so that
// the blocks above it take the draws that follow. Those kinds and values are look alone, and come from the
// decoration's stream: the game's draws stay as they were however many blocks pass before the reel stops.
TEST_F(ReelStrips, EachBlockOfALightningLockFreeSpinDrawsTheKindOfItsBigSymbol) {
    constexpr std::uint32_t kLandingDraw = 5;
    constexpr std::uint32_t kNextKind = 10;
    constexpr std::uint32_t kNextValue = 0; // the least of the made-up values, one bet
    load("RuzeZirur", "jackpot_lightning_lock");
    CsvUtil::sharedCsvUtil()->editCsvLevelData([](CsvLevelsInfo& level) {
        // Every kind as likely: a draw picks its remainder by twelve. The first entry is no weight.
        level.vecRandomOneSymbolType = CsvLevelsInfo::Row(SYMBOL_WILD + 2, 1);
    });
    gameState().freeSpin.isInFreeSpin = true;
    ASSERT_TRUE(gameState().getCurrIsLightningLockLevelFs());

    fill(1, {3, 3, 3});
    ReelStrip& strip = reel(1).parts().strip;
    for (int index = 0; index < strip.resultIndex() + 3 * strip.rows(); ++index) {
        if (index < strip.resultIndex() || index >= strip.resultIndex() + strip.rows()) {
            strip.write(index, 3);
        }
    }
    strip.marks.changeCellPos = strip[strip.resultIndex()].cellPos;

    // Up to the block below the result; the result's foot enters a reel height and a cell further on.
    scroll(reel(1), -kCell * static_cast<float>(strip.resultIndex()) + config().getReelHeigth() + kCell / 2);
    ASSERT_FALSE(nodeOf(reel(1).parts().feed, strip.resultIndex()));
    engine::Random& look = engine::Random::decoration();
    look.script({kLandingDraw, kNextKind, kNextValue});
    const std::uint32_t nextGameDraw = engine::rng().peek(0);
    scroll(reel(1), reel(1).getCurrActionSliderDistance());
    EXPECT_EQ(engine::rng().peek(0), nextGameDraw);
    look.clearScript();

    const SymbolSpriteUnit* above = nodeOf(reel(1).parts().feed, strip.resultIndex() + strip.rows());
    ASSERT_TRUE(above);
    EXPECT_TRUE(above->isVisible());
    EXPECT_EQ(above->getFirstNode()->runningTimeline(), fmt::format("action{}", kNextKind));
    EXPECT_EQ(above->valueText(), betText(1));
}

// A machine's border kinds dress the cells at either end of the resting block, whose records keep their own
// kinds: look alone, drawn from the decoration's stream. Which cells have a node to dress hangs on how the
// reels stopped, so a draw of the game's there moved every spin after it by the pace of the player's taps.
TEST_F(ReelStrips, TheRestingBordersDrawTheirKindsFromTheDecorationsStream) {
    load("Test", "small_wild");
    reel(0).setShowBottomSymbolType({5, 6});
    spin(0, {1, 2, 3});
    const std::vector<TAG_SYMBOL_TYPE> records = types(0, 0, 3);
    engine::Random::decoration().script({1, 0});
    // The call's one draw of the game's, for a second wild, is taken at any pace.
    const std::uint32_t afterTheSecondWild = engine::rng().peek(1);
    reel(0).initSymbolToFIFO();
    EXPECT_EQ(engine::rng().peek(0), afterTheSecondWild);
    EXPECT_EQ(engine::Random::decoration().scriptedLeft(), 0u);
    const StripFeed& feed = reel(0).parts().feed;
    ASSERT_TRUE(nodeOf(feed, 0) && nodeOf(feed, 2));
    EXPECT_EQ(nodeOf(feed, 0)->symbolType(), 6);
    EXPECT_EQ(nodeOf(feed, 2)->symbolType(), 5);
    EXPECT_EQ(types(0, 0, 3), records) << "the records keep their kinds";
}

TEST_F(ReelStrips, TheFillerLooksLikeTheMachine) {
    constexpr int kRunLength = 4;
    constexpr int kBlocks = kRunLength + 3;
    const std::vector<TAG_SYMBOL_TYPE> result{1, 2, 3};

    // Fills the strip with every draw of the filler giving `value`.
    const auto fillDrawing = [&](std::uint32_t value) {
        engine::Random::get().script(std::vector<std::uint32_t>(1000, value));
        fill(0, result, kRunLength);
        EXPECT_GT(engine::Random::get().scriptedLeft(), 0U) << "the filler drew past its script";
        engine::Random::get().clearScript();
    };

    // The edges of the blocks that pass the window show the machine's edge kinds. Every draw of the filler
    // gives 1 here, so that a cell of its own shows kind 1 and never the edge's by chance.
    constexpr TAG_SYMBOL_TYPE kEdge = 5;
    load("Test", "small_wild");
    reel(0).setShowBottomSymbolType({kEdge});
    fillDrawing(1);
    for (int block = 0; block < kBlocks; ++block) {
        SCOPED_TRACE(block);
        const auto kinds = types(0, block * 3, block * 3 + 3);
        if (block == kRunLength) {
            EXPECT_EQ(kinds, result);
            continue;
        }
        EXPECT_EQ(kinds[0] == kEdge, block < kRunLength + 2) << "bottom";
        EXPECT_NE(kinds[1], kEdge) << "middle";
        EXPECT_EQ(kinds[2] == kEdge, block >= kRunLength - 1) << "top";
    }

    // Blocks of the best symbol, each topped by a middling one: at random, and where every draw gives 4,
    // which draws a plainer kind for a cell and a roll of 0 for a block, which makes it one of the best.
    load("DodAzezar", "small_wild");
    for (int spin = 0; spin <= 10; ++spin) {
        SCOPED_TRACE(spin);
        if (spin < 10) {
            fill(0, result, kRunLength);
        } else {
            fillDrawing(4);
        }
        for (int block = 0; block < kBlocks; ++block) {
            if (block == kRunLength) {
                continue;
            }
            const auto kinds = types(0, block * 3, block * 3 + 3);
            EXPECT_GE(kinds[2], SYMBOL_SCORE_7);
            EXPECT_LE(kinds[2], config().getSymbolTypeNum() - 4);
            if (spin == 10) {
                EXPECT_EQ(kinds[0], SYMBOL_SCORE_9) << block;
                EXPECT_EQ(kinds[1], SYMBOL_SCORE_9) << block;
            }
        }
    }

    // Whole blocks of wilds, which never reach the result: at random, and where every block's roll comes up
    // 1, which makes it wild.
    load("Test", "long_column_wild");
    for (int spin = 0; spin <= 10; ++spin) {
        SCOPED_TRACE(spin);
        if (spin < 10) {
            fill(0, result, kRunLength);
        } else {
            fillDrawing(1);
        }
        EXPECT_EQ(types(0, kRunLength * 3, kRunLength * 3 + 3), result);
        for (int block = 0; spin == 10 && block < kBlocks; ++block) {
            if (block != kRunLength) {
                EXPECT_EQ(std::ranges::count(types(0, block * 3, block * 3 + 3), SYMBOL_WILD), 3) << block;
            }
        }
    }

    // The block above the result is remembered for the next spin.
    load("ViziRirid", "jackpot_lightning_lock");
    fill(0, result, kRunLength);
    EXPECT_EQ(reel(0).parts().strip.vecResultSymbolType, types(0, kRunLength * 3 + 3, kRunLength * 3 + 6));
}

} // namespace
