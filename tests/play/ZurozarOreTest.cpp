// Crimson Night (ZurozarOre) played whole: three bonus symbols open the coffin pick, whose description tells
// the moons at which the prize falls and a first touch puts away; a pick shields the board at once, so that
// taps before its reveal, and after the third lost life, pick nothing; the result pays the total bet times
// the multiplier once, and inside free spins the round keeps its spins. The spin after a round hands its last
// big wilds to their reels.

#include "machine/freespins/BonusGameOver.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "machine/freespins/results/RewardFreespinOver.h"
#include "reels/ReelTags.h"
#include "reels/SlotReelLayer.h"
#include "reels/SymbolSpriteUnit.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/zurozarore/ZurozarOreBonusGame.h"
#include "themes/zurozarore/ZurozarOreBonusRules.h"
#include "themes/zurozarore/ZurozarOreGameLayer.h"

#include <array>
#include <string>

using namespace machine;

namespace {

/// Bonus symbols on every cell of the first three reels, and no line win on the others.
const MachineTest::Grid kBonusReels{"BBB56", "BBB78", "BBB56", "BBB78", "BBB56"};

class ZurozarOreTest : public FeatureTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("ZurozarOre"));
        finishDailyWinTasks();
    }

    /// Puts the description away, and waits for the items.
    ZurozarOreBonusGame* openCoffins() {
        auto* game = waitFor<ZurozarOreBonusGame>(40);
        EXPECT_TRUE(game) << describe();
        if (!game) {
            return nullptr;
        }
        wait(ZurozarOreBonusGame::kTouchesAfter + 0.1f);
        tap(engine::screenCenter());
        EXPECT_TRUE(game->descriptionDismissed());
        wait(ZurozarOreBonusGame::kItemsAfterDescription + 0.1f);
        return game;
    }

    /// Picks the items in order, each as soon as the board lets it, until the result shows.
    bool pickToTheResult(ZurozarOreBonusGame& game) {
        return waitUntil(
            [&] {
                for (ZurozarOreBonusReward* item : game.items()) {
                    if (item->getCantouch()) {
                        tap(item->worldPosition());
                        break;
                    }
                }
                step(6);
                return find<BonusGameOver>() != nullptr;
            },
            60);
    }
};

TEST_F(ZurozarOreTest, TheCoffinPickPaysTheMultiplierThatStandsAtTheThirdLostLifeOnce) {
    ASSERT_TRUE(dynamic_cast<ZurozarOreGameLayer*>(&screen()));
    const std::int64_t before = coins() - totalBet();
    startSpin(kBonusReels);
    ZurozarOreBonusGame* game = openCoffins();
    ASSERT_TRUE(game);
    const std::vector<int> results = game->pendingResults();
    EXPECT_EQ(game->bonusMulty(), 20) << "the prize starts at its top";

    const auto items = game->items();
    tap(items[0]->worldPosition());
    tap(items[1]->worldPosition());
    EXPECT_TRUE(items[0]->getHavetouch());
    EXPECT_FALSE(items[1]->getHavetouch()) << "the first pick shields the board at once";
    EXPECT_EQ(game->pendingResults().size(), results.size() - 1);

    ASSERT_TRUE(pickToTheResult(*game)) << describe();
    const std::int64_t win = totalBet() * ZurozarOreBonusRules::multiplierOf(results);
    EXPECT_TRUE(game->lifeNum() == 0 || game->stepIdx() == ZurozarOreBonusRules::kLastStep);
    EXPECT_EQ(game->bonusWin(), win);
    EXPECT_EQ(gameState().bonus.bonusGameWin, win);
    for (ZurozarOreBonusReward* item : game->items()) {
        EXPECT_TRUE(item->getHavetouch()) << "the rest are shown, and none is left to pick";
    }
    EXPECT_TRUE(game->pendingResults().empty()) << "twelve results, one for each item";
    EXPECT_EQ(coins(), before + win);

    ASSERT_TRUE(waitUntil([&] { return tapLabel("COLLECT"); })) << describe();
    ASSERT_TRUE(waitUntil([&] { return !find<ZurozarOreBonusGame>(); }, 10));
    ASSERT_TRUE(idlePastBigWins()) << describe();
    EXPECT_EQ(coins(), before + win) << "paid once";
    EXPECT_EQ(savedCoins(), coins());
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle()) << "the machine plays on" << describe();
}

// The card that opens the board tells the moons at which the prize falls, as the board's steps fall: on the
// second and the fourth, not on each, and not on one that no game reaches before its third lost heart.
TEST_F(ZurozarOreTest, TheCardTellsTheMoonsAtWhichThePrizeFalls) {
    using namespace ZurozarOreBonusRules;
    constexpr std::array kOrdinals{"first", "second", "third",   "fourth",
                                   "fifth", "sixth",  "seventh", "eighth"};
    startSpin(kBonusReels);
    ASSERT_TRUE(waitFor<ZurozarOreBonusGame>(40)) << describe();
    const auto cards = findAll<engine::Label>();
    const auto card = std::ranges::find_if(
        cards, [](const engine::Label* label) { return label->text().find("moon") != std::string::npos; });
    ASSERT_NE(card, cards.end());
    const std::string& text = (*card)->text();
    const int mostMoons = kBands.back().pick - kLives;
    for (int moon = 1; moon < std::ssize(kOrdinals); ++moon) {
        const int before = kMultipliers[static_cast<std::size_t>(kFirstStep - moon + 1)];
        const int after = kMultipliers[static_cast<std::size_t>(kFirstStep - moon)];
        const std::string told =
            fmt::format("to {} at the {}", after, kOrdinals[static_cast<std::size_t>(moon - 1)]);
        EXPECT_EQ(text.find(told) != std::string::npos, after < before && moon <= mostMoons)
            << "moon " << moon << ": " << text;
    }
    EXPECT_EQ(text.find("Each moon lowers the prize"), std::string::npos) << text;
}

// A player who taps what the board offers reaches every coffin, whichever were picked: no item, which claims
// no touch, stands in front of the others.
TEST_F(ZurozarOreTest, EveryCoffinIsOfferedToTheTapsWhicheverArePicked) {
    startSpin(kBonusReels);
    ZurozarOreBonusGame* game = openCoffins();
    ASSERT_TRUE(game);
    const auto offered = [this] {
        return std::ranges::count_if(tappables(), [](const Stage::Tappable& tappable) {
            const auto* item = dynamic_cast<ZurozarOreBonusReward*>(tappable.node);
            return item && item->getCantouch();
        });
    };
    EXPECT_EQ(offered(), ZurozarOreBonusRules::kItems);
    tap(game->items().back()->worldPosition());
    ASSERT_TRUE(waitUntil([&] { return !game->pickShield().isUp(); }, 5));
    EXPECT_EQ(offered(), ZurozarOreBonusRules::kItems - 1);
    ASSERT_TRUE(pickToTheResult(*game)) << describe();
}

TEST_F(ZurozarOreTest, TheCoffinPickInsideFreeSpinsJoinsTheRoundAndKeepsTheSpinsLeft) {
    awardFreeSpins(5);
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    ASSERT_TRUE(waitUntilIdle());
    const std::int64_t coinsBefore = coins();
    ASSERT_TRUE(playNextSpin(kBonusReels)) << describe();
    ZurozarOreBonusGame* game = openCoffins();
    ASSERT_TRUE(game);
    const int left = lineLogic().getFreeSpinCount();
    ASSERT_TRUE(pickToTheResult(*game)) << describe();
    EXPECT_EQ(coins(), coinsBefore) << "the round pays it with its own win";
    ASSERT_TRUE(waitUntil([&] { return tapLabel("COLLECT"); })) << describe();
    ASSERT_TRUE(waitUntil([&] { return !find<ZurozarOreBonusGame>(); }, 10));
    EXPECT_EQ(lineLogic().getFreeSpinCount(), left) << "the round goes on";
    ASSERT_TRUE(isFreeSpinning());
    ASSERT_TRUE(waitPastBigWins(reelsTurn)) << "the next free spin starts" << describe();
}

} // namespace

namespace {

TEST_F(ZurozarOreTest, TheFirstFreeSpinStandsABigWildOverAMiddleReel) {
    awardFreeSpins(5);
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    ASSERT_TRUE(waitUntil(reelsTurn, 20)) << describe();
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 10));
    auto& night = dynamic_cast<ZurozarOreGameLayer&>(screen());
    const std::vector<MatrixPos> anchors = night.rules().getVecChangeToBigWildPosStore();
    ASSERT_EQ(anchors.size(), 1U);
    const MatrixPos anchor = anchors.front();
    EXPECT_GE(anchor.y, 1);
    EXPECT_LE(anchor.y, 3);
    for (int row = anchor.x; row < anchor.x + ZurozarOreRules::kBigWildRows; ++row) {
        EXPECT_EQ(reelConfig().symbolAt(row, anchor.y), SYMBOL_WILD) << row;
    }
    ASSERT_TRUE(waitUntil([&] { return night.bigWildSprites().front()->isVisible(); }, 5)) << describe();
    EXPECT_EQ(night.preBigWildPos(), anchors);
}

TEST_F(ZurozarOreTest, TheSpinAfterTheRoundHidesTheFloatingBigWildsAndLeavesThemStandingInTheirReels) {
    // The round's one spin opens no coffins and adds no spins.
    drawNoBonus();
    drawNoScatters();
    awardFreeSpins(1);
    ASSERT_TRUE(waitFor<FreeSpinLayer>()) << describe();
    auto& night = dynamic_cast<ZurozarOreGameLayer&>(screen());
    ASSERT_TRUE(waitForResult<RewardFreespinOver>()) << describe();
    const std::vector<MatrixPos> anchors = night.preBigWildPos();
    ASSERT_FALSE(anchors.empty());
    ASSERT_TRUE(collect());

    pressSpin();
    ASSERT_TRUE(reelsTurn());
    for (const auto& sprite : night.bigWildSprites()) {
        EXPECT_FALSE(sprite->isVisible());
    }
    for (const MatrixPos& anchor : anchors) {
        const auto* standing = screen().reelLayer(anchor.y)->child<SymbolSpriteUnit>(ReelTag::kRowOverlay);
        ASSERT_TRUE(standing) << anchor.y;
        EXPECT_EQ(standing->getCCBName(), night.bigWildSprites().front()->getCCBName());
    }
}

} // namespace
