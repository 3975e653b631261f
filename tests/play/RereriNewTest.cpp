// Leaf Spirit: the leaf cards that three bonus symbols open, paid once in the base game and inside free
// spins, which keep their spins; the free spins' two-reel wild; the forced big win on its chosen free
// spin; and the spirit waiting at the reels' left, in the place of the family's side piece and whole on a
// narrow window.

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "lines/ResultGrid.h"
#include "machine/freespins/BonusGameOver.h"
#include "machine/freespins/pick/BonusReward.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "machine/screen/GameScene.h"
#include "machine/screen/ScreenNodes.h"
#include "machine/screen/SlotGameModeOne.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "outcome/ProbabilityCtrl.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "state/UserDataCenter.h"
#include "tables/CsvLevelsInfo.h"
#include "tables/CsvUtil.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/support/Pixels.h"
#include "themes/rererinew/BonusGameRereriNew.h"
#include "themes/rererinew/RereriNewBonusRules.h"
#include "themes/rererinew/RereriNewGameLayer.h"

#include <algorithm>
#include <optional>

using namespace machine;

namespace {

const MachineTest::Grid kBonusGrid{"12345", "BBB45", "34567"};

/// How many pixels of the two reels from `left` change when the cells under the joined wild are hidden: none
/// when it covers them whole. Nothing when the machine cannot draw.
std::optional<int> cellPixelsShowingBeside(GameMainLayer& screen, int left) {
    const auto surface = openWindowSurface();
    if (!surface) {
        return std::nullopt;
    }
    std::vector<SymbolSpriteUnit*> cells;
    for (int reel = left; reel < left + 2; ++reel) {
        for (int row = 0; row < 3; ++row) {
            if (SymbolSpriteUnit* cell = screen.getReelCopySymbol({.x = row, .y = reel})) {
                cells.push_back(cell);
            }
        }
    }
    const auto draw = [&] { return drawScene(*surface); };
    const engine::Image shown = draw();
    for (SymbolSpriteUnit* cell : cells) {
        cell->setVisible(false);
    }
    const engine::Image hidden = draw();
    for (SymbolSpriteUnit* cell : cells) {
        cell->setVisible(true);
    }
    const auto& reels = screen.nodes().m_spriteReelUnit;
    const engine::Rect first = reels[static_cast<std::size_t>(left)]->worldBounds();
    const engine::Rect second = reels[static_cast<std::size_t>(left) + 1]->worldBounds();
    int changed = 0;
    for (int y = static_cast<int>(first.minY()); y < static_cast<int>(first.maxY()); ++y) {
        for (int x = static_cast<int>(first.minX()); x < static_cast<int>(second.maxX()); ++x) {
            changed +=
                shown.pixel(x, shown.height() - 1 - y) != hidden.pixel(x, hidden.height() - 1 - y) ? 1 : 0;
        }
    }
    return changed;
}

class RereriNewTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("RereriNew"));
        finishDailyWinTasks();
    }
    static GameModeRereriNew& rules() { return dynamic_cast<RereriNewGameLayer&>(screen()).rules(); }
    /// Plays the first free spin of a round with a 9 beside the wild first reel, up to the joined wild.
    bool joinTheFirstTwoReels() {
        drawWildReel(0, true);
        awardFreeSpins(2);
        return waitUntil(isFreeSpinning) && playRewritten({"12345", "23456", "34567"}) &&
               waitUntil([] { return dynamic_cast<RereriNewGameLayer&>(screen()).twoReelWild() != nullptr; },
                         4);
    }
    static void drawWildReel(int reel, bool pairs) {
        CsvUtil::sharedCsvUtil()->editCsvLevelData([=](CsvLevelsInfo& level) {
            level.vecRandomOneBoolTag = pairs ? std::vector<int>{1, 0, 1} : std::vector<int>{1, 1};
            level.vecSymbolShowCol = level.vecSymbolShowColFreeSpin = {1, 0, 0, 0, 0, 0};
            level.vecSymbolShowCol[static_cast<std::size_t>(reel) + 1] = 1;
            level.vecSymbolShowColFreeSpin[static_cast<std::size_t>(reel) + 1] = 1;
        });
    }
    /// Picks the cards in their order until the game ends; gives the multipliers it added.
    std::int64_t pickUntilAZero() {
        EXPECT_TRUE(waitUntil([this] { return find<BonusGameRereriNew>() != nullptr; }, 20)) << describe();
        wait(1);
        std::int64_t total = 0;
        for (BonusReward* card : findAll<BonusReward>()) {
            if (find<BonusGameRereriNew>()->picksLeft() <= 0) {
                break;
            }
            EXPECT_TRUE(tap(find("touch_sprite", card)));
            total += card->getScore();
            wait(0.5f);
        }
        EXPECT_EQ(find<BonusGameRereriNew>()->total(), total);
        EXPECT_TRUE(waitFor<BonusGameOver>(10)) << describe();
        return total;
    }
};

TEST_F(RereriNewTest, ThreeBonusSymbolsOpenTheCardsWhichPayTheirSumTimesTheBetOnce) {
    const std::int64_t before = coins();
    const std::int64_t bet = totalBet();
    startSpin(kBonusGrid);
    const std::int64_t total = pickUntilAZero();
    const std::int64_t win = RereriNewBonusRules::win(total, bet);
    EXPECT_EQ(gameState().bonus.bonusGameWin, win);
    const std::int64_t paid = coins();
    EXPECT_GE(paid, before - bet + win);
    ASSERT_TRUE(waitUntil([&] { return tapLabel("COLLECT"); }, 10));
    ASSERT_TRUE(waitUntil([] { return GameMainLayer::Instance() != nullptr; }, 10));
    ASSERT_TRUE(idlePastBigWins());
    EXPECT_EQ(coins(), paid) << "and not again on the return";
}

// Dealing the cards is the board's one draw of the game's: a shuffle that takes a value for every card but
// the first. The cards that sway as they are dealt sway by look alone.
TEST_F(RereriNewTest, TheBoardTakesOfTheGamesStreamOnlyItsDeal) {
    const engine::Random before = engine::rng();
    engine::director().pushScene(BonusGameRereriNew::scene());
    step();
    ASSERT_TRUE(find<BonusGameRereriNew>());
    std::optional<int> taken;
    for (int values = 0; values < 100 && !taken; ++values) {
        if (before.peek(values) == engine::rng().peek(0)) {
            taken = values;
        }
    }
    EXPECT_EQ(taken, RereriNewBonusRules::kPicks - 1);
}

TEST_F(RereriNewTest, AZeroPickedFirstOwesTheBetThatItsResultPays) {
    const std::int64_t bet = totalBet();
    startSpin(kBonusGrid);
    ASSERT_TRUE(waitUntil([this] { return find<BonusGameRereriNew>() != nullptr; }, 20)) << describe();
    wait(1);
    const auto cards = findAll<BonusReward>();
    const auto zero = std::ranges::find_if(cards, [](BonusReward* card) { return card->getScore() == 0; });
    ASSERT_NE(zero, cards.end());
    ASSERT_TRUE(tap(find("touch_sprite", *zero)));
    wait(0.5f);
    // What a launch after a kill here would pay is what the result is about to pay.
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin(), bet);
    ASSERT_TRUE(waitFor<BonusGameOver>(10)) << describe();
    EXPECT_EQ(gameState().bonus.bonusGameWin, bet);
}

TEST_F(RereriNewTest, TheCardsInsideFreeSpinsKeepTheSpinsAndJoinTheRoundOnce) {
    drawWildReel(4, false);
    const std::int64_t before = coins();
    awardFreeSpins(3);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    ASSERT_TRUE(playRewritten(kBonusGrid));
    const int left = lineLogic().getFreeSpinCount();
    const std::int64_t total = pickUntilAZero();
    const std::int64_t win = RereriNewBonusRules::win(total, totalBet());
    EXPECT_EQ(coins(), before) << "the round pays it with its own";
    ASSERT_TRUE(waitUntil([&] { return tapLabel("COLLECT"); }, 10));
    ASSERT_TRUE(waitUntil([] { return GameMainLayer::Instance() != nullptr; }, 10));
    EXPECT_TRUE(isFreeSpinning());
    EXPECT_EQ(lineLogic().getFreeSpinCount(), left) << "the spins left are kept";

    ASSERT_TRUE(playRewritten({"12345", "23456", "34567"}));
    ASSERT_TRUE(playRewritten({"12345", "23456", "34567"}));
    ASSERT_TRUE(waitPastBigWins([this] { return find<RewardFreespinOver>() != nullptr; }) &&
                waitForPopup<RewardFreespinOver>())
        << describe();
    const std::int64_t roundWin = unpaidWin();
    EXPECT_GE(roundWin, win);
    ASSERT_TRUE(collect());
    EXPECT_EQ(coins(), before + roundWin) << "the cards' win paid once, with the round";
}

TEST_F(RereriNewTest, APairedFreeSpinJoinsTheWildReelAndItsNeighbourIntoOneWild) {
    ASSERT_TRUE(joinTheFirstTwoReels());
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(grid::at({.x = row, .y = 0}), SYMBOL_WILD);
        EXPECT_EQ(grid::at({.x = row, .y = 1}), SYMBOL_WILD) << "the 9's reel turns wild at the stop";
    }

    // The joined wild stays over the reels until they stop again, then goes with the next spin's overlays.
    const engine::WeakPtr<SymbolSpriteUnit> joined =
        dynamic_cast<RereriNewGameLayer&>(screen()).twoReelWild();
    drawWildReel(0, false);
    ASSERT_TRUE(playRewritten({"12345", "23456", "34567"}));
    wait(0.1f);
    EXPECT_TRUE(!joined || !joined->parent()) << "the last spin's two-reel wild is cleared at this stop";
}

// No cell of the two reels, nor the banner of a wild one, shows at the joined wild's edges or corners, on the
// wide window and on the narrow one that scales the reels down.
TEST_F(RereriNewTest, TheJoinedWildCoversTheCellsOfBothReelsWhole) {
    for (const engine::Size window : {engine::Size{1370, 768}, engine::Size{1024, 768}}) {
        kill();
        options.window = window;
        ASSERT_TRUE(openMachine("RereriNew"));
        finishDailyWinTasks();
        ASSERT_TRUE(joinTheFirstTwoReels());
        wait(0.9f); // Past its pulse, before the win's celebration stands over the reels.
        ASSERT_EQ(find<BigAndMegaLayer>(), nullptr);
        const std::optional<int> showing = cellPixelsShowingBeside(screen(), 0);
        if (!showing) {
            GTEST_SKIP() << "nothing can be drawn here";
        }
        EXPECT_EQ(*showing, 0) << "pixels of the cells under the joined wild show at " << window.width;
    }
}

// The spirit flies to the reels for each join and is waiting in her place again once she has landed, where
// she stayed gone, faded out over the reels, for as long as the machine was open.
TEST_F(RereriNewTest, TheSpiritWaitsInHerPlaceAgainAfterEachFlight) {
    const auto spirit = [this] {
        const auto* layer = dynamic_cast<RereriNewGameLayer*>(&screen());
        const std::vector<engine::Sprite*> pictures = layer && layer->flyingFigure()
                                                          ? findAll<engine::Sprite>({}, layer->flyingFigure())
                                                          : std::vector<engine::Sprite*>{};
        return pictures.empty() ? nullptr : pictures.front();
    };
    ASSERT_NE(spirit(), nullptr);
    wait(2); // Past her first bob.
    const engine::Vec2 waiting = spirit()->worldBounds().origin;
    ASSERT_TRUE(joinTheFirstTwoReels());
    wait(2);
    EXPECT_EQ(spirit()->opacity(), 255) << "she is still faded out";
    EXPECT_NEAR(spirit()->worldBounds().origin.x, waiting.x, 1) << "she stays over the reels";
    EXPECT_NEAR(spirit()->worldBounds().origin.y, waiting.y, 1);
}

TEST_F(RereriNewTest, TheTwoReelsEffectGoesOnWhenItsWildReelHasNoBigSymbol) {
    // Outside free spins no reel holds a big symbol, and the presentation has no wild reel.
    ASSERT_EQ(screen().reelLayer(0)->getBigSymbolSp(), nullptr);
    playEffects({RereriNewRules::kTwoReels});
    EXPECT_TRUE(idlePastBigWins(5)) << "the queue goes on";
}

TEST_F(RereriNewTest, AnOwedBigWinIsWrittenOnTheFreeSpinItChose) {
    ProbabilityCtrl::SharedProbaInfo()->setIsInBigWinCtrl(true);
    // The chosen spin is one of the last five: spins that the round wins again would put it past these five,
    // and a bonus game would take the machine away from under them.
    drawNoScatters();
    drawNoBonus();
    awardFreeSpins(5);
    ASSERT_TRUE(waitUntil(isFreeSpinning));
    bool written = false;
    for (int spin = 0; spin < 5 && !written; ++spin) {
        ASSERT_TRUE(waitPastBigWins(reelsTurn));
        ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
        EXPECT_FALSE(ProbabilityCtrl::SharedProbaInfo()->getIsInBigWinCtrl());
        if (rules().rules().bigWins().vecBigWinTimes().empty()) {
            written = true;
            EXPECT_THAT(rules().rules().getBigWildIdxStore(), testing::AnyOf(0, 1));
            EXPECT_EQ(rules().rules().getvecSymbol9Store().size(), 1U)
                << "it always tries for the second reel";
            EXPECT_GT(lastWin(), 0);
        }
    }
    EXPECT_TRUE(written);
}

TEST_F(RereriNewTest, TheWaitingSpiritStandsInThePlaceOfTheSidePieceNotBeforeIt) {
    const auto units = findAll<SymbolSpriteUnit>();
    const auto spirit = std::ranges::find_if(
        units, [](const SymbolSpriteUnit* unit) { return unit->getCCBName() == "RereriNewfly.ccbi"; });
    ASSERT_NE(spirit, units.end());
    const std::vector<engine::Sprite*> own = findAll<engine::Sprite>({}, *spirit);
    ASSERT_FALSE(own.empty());
    const engine::Rect figure = own.front()->worldBounds();
    const float frameLeft = find("invalid_reel")->worldBounds().origin.x;
    for (const engine::Sprite* sprite : findAll<engine::Sprite>({}, &screen())) {
        const engine::Rect drawn = sprite->worldBounds();
        if (!sprite->isShown() || std::ranges::find(own, sprite) != own.end() || drawn.maxX() > frameLeft) {
            continue;
        }
        const bool overlaps = drawn.origin.x < figure.maxX() && figure.origin.x < drawn.maxX() &&
                              drawn.origin.y < figure.maxY() && figure.origin.y < drawn.maxY();
        EXPECT_FALSE(overlaps) << "a piece beside the frame stands under the spirit: "
                               << sprite->pictureName();
    }
}

// The screen keeps the scale that every machine takes on a narrow window, and the spirit is fitted beside it.
TEST_F(RereriNewTest, OnANarrowWindowTheWaitingSpiritStandsWhole) {
    kill();
    options.window = {1024, 768};
    ASSERT_TRUE(openMachine("RereriNew"));
    wait(1);
    EXPECT_FLOAT_EQ(GameScene::Instance()->reelScale(), 0.845f);
    const float reels = screen().nodes().m_spriteReelUnit.front()->worldBounds().minX();
    const auto spirits = findAll<SymbolSpriteUnit>();
    const auto spirit = std::ranges::find_if(
        spirits, [](const SymbolSpriteUnit* unit) { return unit->getCCBName() == "RereriNewfly.ccbi"; });
    ASSERT_NE(spirit, spirits.end());
    const std::vector<engine::Sprite*> pictures = findAll<engine::Sprite>({}, *spirit);
    ASSERT_FALSE(pictures.empty());
    for (const engine::Sprite* picture : pictures) {
        const engine::Rect drawn = picture->worldBounds();
        EXPECT_GE(drawn.origin.x, 0) << "the spirit is cut at the window's left edge";
        EXPECT_LE(drawn.maxX(), engine::visibleSize().width);
        EXPECT_LE(drawn.maxX(), reels + 0.5f) << "the spirit stands over the reels";
    }
}

} // namespace
