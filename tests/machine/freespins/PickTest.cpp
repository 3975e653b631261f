/*
 * Exercises pick-game items by tapping them at their positions and reading back labels, timelines
 * and results. The sample board is played on an opened machine through to its BonusGameOver, while
 * the themed items are built from a small layout and run against stub games. Each stub keeps its
 * results in a queue: an item reads the front one, and updateResultVec drops it, so what is left
 * in the queue shows how many picks were counted.
 */
#include "machine/freespins/BonusGameOver.h"
#include "machine/freespins/pick/CoinScoreItem.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/support/EngineTest.h"
#include "themes/dodozader/BonusRewardDodozadER.h"
#include "themes/orchard/BonusRewardOrchard.h"
#include "themes/zozovore/BonusRewardZozoVore.h"
#include "tools/dev/screens/SamplePickGame.h"

using namespace machine;

namespace {

using PickGameTest = FeatureTest;

TEST_F(PickGameTest, EachItemIsPickedOnceAndNoneAfterTheLastPick) {
    ASSERT_TRUE(openMachine());
    show(SamplePickGame::createScene());
    std::vector<BonusReward*> items = findAll<BonusReward>();
    std::ranges::sort(items, {}, &BonusReward::getScore);
    // These are positions in the sorted order, not scores. The second tap on each item must not
    // use up a pick, so four taps count as two.
    for (std::size_t score : {0, 0, 4, 4}) {
        tap(items[score]->worldPosition());
    }
    EXPECT_EQ(textOf("bonus_step"), "1");
    EXPECT_EQ(items[0]->runningTimeline(), "actionframe3");
    EXPECT_EQ(items[4]->runningTimeline(), "actionframe1");

    tap(items[7]->worldPosition());
    // The comma operator taps another item on each poll before looking for the result, so a pick
    // accepted after the last one would change the win checked below.
    ASSERT_TRUE(
        waitUntil([&] { return tap(items[6]->worldPosition()), find<BonusGameOver>() != nullptr; }, 3.2f));
    EXPECT_EQ(items[6]->lastTimeline(), "actionframe2");
    EXPECT_EQ(gameState().bonus.bonusGameWin, 1'100);
    EXPECT_EQ(lastWin(), 1'100);
}

TEST_F(PickGameTest, ACoinShowsItsNumberOnlyBetweenNothingAndTheTopPrize) {
    ASSERT_TRUE(openMachine("Candy"));
    const int top = 6 * reelConfig().getGameLineNum();
    // Exactly 0 and exactly the top prize leave the label blank; -5 still reads "-5". With 20
    // lines the top would be 120, and 119 would show.
    for (int score : {0, -5, top - 1, top}) {
        BounsGameCoinJp* coin = showOnRoot(BounsGameCoinJp::create());
        coin->setLabelScoreNum(score);
        coin->setLabelScoreColor();
        EXPECT_EQ(textOf("label_coin_score", coin), score == 0 || score == top ? "" : std::to_string(score));
    }
}

class DealtItemTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        writeFile("Item.ccbi", R"({"root": {"class": "bonus_reward", "pos": [300, 300], "children": [
            {"type": "sprite", "member": "touch_sprite"},
            {"type": "sprite", "member": "spr_jackpot"},
            {"type": "text", "member": "multipleLab"},
            {"type": "menu", "member": "menu", "children": [{"type": "button", "size": [80, 80], "callback": "button"}]}]},
            "timelines": {"actionframe": {"duration": 1}, "actionframe1": {"duration": 1}, "down": {"duration": 1}}})");
    }
};

// Results come back as a copy, so an item can use one up only through updateResultVec, which must
// not be called while the queue is empty.
struct TierGame : engine::Node, JackpotPickGame {
    std::vector<JACKPOT_TYPE> pending;
    std::vector<JACKPOT_TYPE> getReelResultSymbolVec() const override { return pending; }
    void updateResultVec() override { pending.erase(pending.begin()); }
};

TEST_F(DealtItemTest, AJackpotItemTakesTheNextTierAndOnlyOrchardsIsSpentWithoutOne) {
    auto* game = scene()->add<TierGame>();
    BonusRewardOrchard* orchard = BonusRewardOrchard::createReward(game, "Item");
    BonusRewardZozoVore* zozo = BonusRewardZozoVore::createReward(game, "Item");
    game->addChild(orchard);
    game->addChild(zozo);
    // Both items lie at the same point, so one tap reaches both; removing the menus keeps their
    // buttons out of it.
    for (engine::Node* area : findAll("touch_sprite")) {
        area->setSize({80, 80});
        find("menu", area->parent())->removeFromParent();
    }
    tap({300, 300});
    EXPECT_FALSE(orchard->getCantouch());
    EXPECT_TRUE(zozo->getCantouch());

    // The top tier has no picture, so this test needs none.
    game->pending = {JACKPOT_GRAND_PLUS, JACKPOT_GRAND_PLUS, JACKPOT_MINI};
    // The tap without a tier spent this item, so it is made touchable again by hand.
    orchard->setCantouch(true);
    tap({300, 300});
    tap({300, 300});
    EXPECT_EQ(orchard->getJackpotType(), JACKPOT_GRAND_PLUS);
    EXPECT_EQ(game->pending, std::vector{JACKPOT_MINI}) << "one touch picks both items, once";
}

struct MultiplierGame : engine::Node, MultiplierPickGame {
    std::vector<int> pending{5, 8};
    std::vector<int> picked;
    bool open = true;
    void setAllSymbolCanTouch(bool touchable) override { open = touchable; }
    std::vector<int> getReelResultSymbolVec() const override { return pending; }
    void setClickReward(int itemTag) override { picked.push_back(itemTag); }
    void updateResultVec() override { pending.erase(pending.begin()); }
};

TEST_F(DealtItemTest, AMultiplierItemBlocksTheBoardAndReportsOnceAfterItsReveal) {
    auto* game = scene()->add<MultiplierGame>();
    BonusRewardDodozadER* item = BonusRewardDodozadER::createReward(game, "Item");
    item->setItemTag(3);
    game->addChild(item);
    tap({300, 300});
    EXPECT_FALSE(game->open);
    EXPECT_EQ(textOf("multipleLab"), "x5");
    EXPECT_TRUE(game->picked.empty());

    // Outlasts the layout's one-second timelines, so the reveal has ended.
    wait(1.1f);
    // Even when touchable again, the item must neither report its tag twice nor take the 8.
    item->setCantouch(true);
    tap({300, 300});
    item->showOtherMultiple(2, false);
    wait(1.1f);
    EXPECT_EQ(game->picked, std::vector{3});
    EXPECT_EQ(game->pending, std::vector{8});
}

} // namespace
