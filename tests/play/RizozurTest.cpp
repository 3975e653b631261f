// Lamp of Wishes (Rizozur) played whole: a bonus symbol's lamp turns its reel into a big wild that leaves
// with the next spin, and the chest pick before free spins pays its coins once in place of the spins, or
// starts the spins it rolled.

#include "engine/core/Notifications.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/layout/Layout.h"
#include "engine/scene/DrawnArea.h"
#include "machine/freespins/FreeSpinLayer.h"
#include "machine/screen/ScreenMessages.h"
#include "machine/screen/SlotGameModeOne.h"
#include "state/AmountText.h"
#include "state/Config.h"
#include "state/UserDataCenter.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "tests/support/Spoil.h"
#include "themes/rizozur/RizozurGameLayer.h"
#include "themes/rizozur/RizozurSelectLayer.h"

using namespace machine;

namespace {

const MachineTest::Grid kLosing{"01234", "12340", "23401"};
/// The share of an alcove's width that its metal rim and rounded corners take at each side.
constexpr float kAlcoveRim = 0.09f;

class RizozurTest : public FeatureTest {
protected:
    void SetUp() override { ASSERT_TRUE(openMachine("Rizozur")); }

    static RizozurGameLayer& lamps() { return static_cast<RizozurGameLayer&>(screen()); }

    /// Writes the grid over the one drawn for the spin whose reels have just started, and lets the rules
    /// rewrite it as they would a drawn one.
    void startDrawn(const Grid& grid) {
        pressSpin();
        ASSERT_TRUE(waitUntil(reelsTurn));
        rigRewritten(grid);
    }

    RizozurSelectLayer* openChestPick() {
        drawNoBonus();
        startSpin(scatterGrid());
        return waitForPopup<RizozurSelectLayer>();
    }

    bool settle() {
        return waitCollecting([&] { return screen().spinState().areGatesOpen(); });
    }
};

TEST_F(RizozurTest, ALampTurnsItsReelIntoABigWildThatLeavesWithTheNextSpin) {
    ASSERT_TRUE(dynamic_cast<RizozurGameLayer*>(&screen()));
    startDrawn({"01234", "12B40", "23401"});
    ASSERT_TRUE(waitUntil([] { return lineLogic().getNowPlayEffectType() == RizozurRules::kLamps; }, 10));
    for (int row = 0; row < reelConfig().getReelRowNum(); ++row) {
        EXPECT_EQ(reelConfig().symbolAt(row, 2), SYMBOL_WILD) << "priced as a wild reel";
    }
    EXPECT_FALSE(lamps().bigWild(2));
    ASSERT_TRUE(waitUntil([] { return lamps().bigWild(2) != nullptr; }, 6)) << describe();
    ASSERT_TRUE(settle()) << describe();
    EXPECT_TRUE(lamps().bigWild(2)) << "it stays until the next spin";
    startSpin(kLosing);
    ASSERT_TRUE(settle()) << describe();
    EXPECT_FALSE(lamps().bigWild(2)) << "gone when that spin's reels stop";
}

TEST_F(RizozurTest, TheCoinChestPaysOnceInPlaceOfTheFreeSpins) {
    RizozurSelectLayer* pick = openChestPick();
    ASSERT_TRUE(pick) << describe();
    // Its amount is drawn at the pick: until then it shows none, which would read as a prize of 0.
    const engine::Node* amount = find<engine::Node>("coin_lab_node");
    ASSERT_TRUE(amount);
    EXPECT_FALSE(amount->isShown()) << describe();
    const std::int64_t before = coins();
    ASSERT_TRUE(tapMember("coin_node"));
    tapMember("freespin_node");
    EXPECT_EQ(pick->choice(), RizozurSelectLayer::Choice::Coins) << "a second touch changes nothing";
    EXPECT_TRUE(waitUntil([&] { return amount->isShown(); }, 3)) << "the picked chest counts its coins up";
    const std::int64_t prize = pick->prize();
    EXPECT_EQ(prize % totalBet(), 0);
    EXPECT_GE(prize, 16 * totalBet());
    // As the chest closes, the queue goes on first; then the prize is credited and saved, and announced.
    engine::Object listener;
    const std::int64_t lastWinBefore = lastWin();
    std::vector<std::int64_t> balanceAsTheQueueWentOn;
    bool announced = false;
    listener.observe(ScreenMessage::kEffectStarted, [&] {
        if (!announced) {
            balanceAsTheQueueWentOn.push_back(coins());
        }
    });
    listener.observe("update_gamescene_num", [&] {
        announced = true;
        EXPECT_EQ(find<RizozurSelectLayer>(), nullptr) << "the popup has closed";
        EXPECT_NE(lineLogic().getNowPlayEffectType(), RizozurRules::kChestPick) << "the queue has gone on";
        EXPECT_EQ(savedCoins(), before + prize) << "the prize is saved before it is announced";
        EXPECT_EQ(lastWin(), lastWinBefore + prize);
    });
    ASSERT_TRUE(waitUntil([&] { return !find<RizozurSelectLayer>(); }, 15)) << describe();
    EXPECT_TRUE(announced);
    EXPECT_THAT(balanceAsTheQueueWentOn, testing::Each(before));
    ASSERT_TRUE(settle()) << describe();
    EXPECT_FALSE(find<FreeSpinLayer>());
    EXPECT_EQ(lineLogic().getFreeSpinCount(), 0);
    EXPECT_FALSE(isFreeSpinning());
    EXPECT_EQ(coins(), before + prize) << "paid once";
    EXPECT_EQ(savedCoins(), before + prize);
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin(), 0) << "nothing left for a launch";
    startSpin(kLosing);
    ASSERT_TRUE(settle()) << "the next spin plays" << describe();
}

// The coins are taken in place of the spins at the touch, seconds before the chest pays them: a kill between
// the two neither loses them nor pays them twice.
TEST_F(RizozurTest, TheCoinChestsPrizeSurvivesAKillBeforeItIsPaid) {
    RizozurSelectLayer* pick = openChestPick();
    ASSERT_TRUE(pick) << describe();
    const engine::Node* amount = find<engine::Node>("coin_lab_node");
    ASSERT_TRUE(amount);
    ASSERT_TRUE(tapMember("coin_node"));
    ASSERT_TRUE(waitUntil([&] { return amount->isShown(); }, 3)) << "counting up" << describe();
    const std::int64_t prize = pick->prize();
    ASSERT_GT(prize, 0);
    const std::int64_t stored = savedCoins();
    ASSERT_EQ(stored, coins()) << "not paid yet";
    kill();
    ASSERT_TRUE(openMachine("Rizozur")) << describe();
    EXPECT_EQ(coins(), stored + prize) << "paid at the next launch";
    EXPECT_EQ(savedCoins(), stored + prize);
    EXPECT_EQ(UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin(), 0) << "and owed no more";
}

// At the machine's top bet the counted-up prize is at its longest: it stays within its chest, as any longer
// one would, and one that fits keeps its size.
TEST_F(RizozurTest, TheCoinPrizeStaysWithinItsChest) {
    gameState().setLastBetValueIdx(static_cast<int>(Config::SharedConfig()->getBetCoinNum().size()) - 1);
    screen().setBetChangeData();
    RizozurSelectLayer* pick = openChestPick();
    ASSERT_TRUE(pick) << describe();
    const engine::Node* chest = find<engine::Node>("coin_node");
    auto* amount = find<engine::Label>("", find<engine::Node>("coin_lab_node"));
    ASSERT_TRUE(chest && amount);
    ASSERT_TRUE(tapMember("coin_node"));
    ASSERT_TRUE(waitUntil([&] { return amount->text() == AmountText::changeNumToString(pick->prize()); }, 8));
    EXPECT_LE(amount->width() * amount->scale(), chest->width() * chest->scale()) << amount->text();
    // It stands on the alcove's face, clear of the metal rim and its rounded corners, where it sat on the
    // rim's foot and reached across the rim at either side.
    const std::optional<engine::Rect> drawn = engine::drawnArea(amount);
    ASSERT_TRUE(drawn);
    const engine::Rect alcove = chest->worldBounds();
    const float rim = alcove.size.width * kAlcoveRim;
    EXPECT_GE(drawn->minX(), alcove.minX() + rim) << amount->text();
    EXPECT_LE(drawn->maxX(), alcove.maxX() - rim) << amount->text();
    EXPECT_GE(drawn->minY(), alcove.minY() + rim) << amount->text();
    for (const std::int64_t prize : {30'000'000LL, 999'999'999'999LL}) {
        const float scale = pick->scaleWithinChest(prize);
        amount->setText(AmountText::changeNumToString(prize));
        EXPECT_LE(amount->width() * scale, chest->width() * chest->scale()) << prize;
    }
    EXPECT_EQ(pick->scaleWithinChest(100), 1.0f);
}

// The rolled count of spins is a badge on its chest, within the alcove's edge.
TEST_F(RizozurTest, TheRolledCountStandsWithinItsChestsAlcove) {
    ASSERT_TRUE(openChestPick()) << describe();
    const engine::Node* alcove = find<engine::Node>("freespin_node");
    const engine::Node* count = find<engine::Node>("freespin_lab_node");
    ASSERT_TRUE(alcove && count);
    const std::optional<engine::Rect> badge = engine::drawnArea(count);
    ASSERT_TRUE(badge);
    const engine::Rect edge = alcove->worldBounds();
    EXPECT_GE(badge->minX(), edge.minX());
    EXPECT_LE(badge->maxX(), edge.maxX());
    EXPECT_GE(badge->minY(), edge.minY());
    EXPECT_LE(badge->maxY(), edge.maxY());
}

TEST_F(RizozurTest, TheFreeSpinChestStartsTheSpinsItRolled) {
    RizozurSelectLayer* pick = openChestPick();
    ASSERT_TRUE(pick) << describe();
    const int rolled = pick->freeSpins();
    EXPECT_TRUE(rolled == 3 || rolled == 5 || rolled == 8) << rolled;
    ASSERT_TRUE(tapMember("freespin_node"));
    ASSERT_TRUE(waitFor<FreeSpinLayer>(20)) << describe();
    EXPECT_EQ(lineLogic().getFreeSpinCount(), rolled);
    EXPECT_EQ(gameState().freeSpin.chosenCount, rolled) << "a bought repeat restarts with it";
}

// The count's roll is look alone: however it plays, the spins after the free-spin chest draw as they
// would have.
TEST_F(RizozurTest, TheRollOfTheFreeSpinChestDrawsNothingThatTheSpinsAfterItDraw) {
    ASSERT_TRUE(openChestPick()) << describe();
    const std::uint32_t next = engine::rng().peek(0);
    ASSERT_TRUE(tapMember("freespin_node"));
    ASSERT_TRUE(waitFor<FreeSpinLayer>(20)) << describe();
    EXPECT_EQ(engine::rng().peek(0), next);
}

// A chest pick whose download lost the coin chest's alcove offers no choice: the machine plays on with the
// free spins the spin won, as when the layout cannot be read, where only the free-spin chest could be picked.
TEST_F(RizozurTest, AChestPickWithoutBothChestsStartsTheSpinsTheSpinWon) {
    const std::optional<KeptFile> kept =
        loseMemberOfDownload("BonusGameRizozur.ccbi", "coin_node", profile());
    ASSERT_TRUE(kept) << "the chest pick is the downloaded one and binds the coin chest";
    engine::purgeLayoutCache();
    expectFault("lacks the member \"coin_node\"");
    expectFault("lacks one of its pictures");
    drawNoBonus();
    startSpin(scatterGrid());
    ASSERT_TRUE(waitFor<FreeSpinLayer>(20)) << describe();
    EXPECT_GT(lineLogic().getFreeSpinCount(), 0);
    EXPECT_FALSE(find<RizozurSelectLayer>());
    engine::Files::writeFile(kept->path, kept->text);
    engine::purgeLayoutCache();
}

TEST_F(RizozurTest, ScattersInAFreeSpinAddSpinsWithoutAChestPickAndTheRoundGoesOn) {
    RizozurSelectLayer* pick = openChestPick();
    ASSERT_TRUE(pick) << describe();
    const int rolled = pick->freeSpins();
    ASSERT_TRUE(tapMember("freespin_node"));
    ASSERT_TRUE(waitFor<FreeSpinLayer>(20)) << describe();
    ASSERT_TRUE(waitUntil(isFreeSpinning, 20)) << describe();
    ASSERT_TRUE(waitPastBigWins(reelsTurn, 30)) << describe();
    // The rules see the scatters as drawn, so the lamps that a free spin adds keep off their reels.
    rigRewritten(scatterGrid());
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }));
    for (const MatrixPos& lamp : lamps().rules().rules().presentedBonusCells()) {
        EXPECT_GT(lamp.y, 2) << "a lamp turns a scatter's reel wild";
    }
    ASSERT_TRUE(waitPastBigWins(reelsTurn, 30)) << "the round goes on" << describe();
    EXPECT_FALSE(find<RizozurSelectLayer>()) << "no chest pick inside the round";
    EXPECT_GT(lineLogic().getFreeSpinCount(), rolled - 2) << "the retrigger added spins";
}

TEST_F(RizozurTest, TheStepsThatNothingCallsGrantTheCoinsAloneAndBuildABigWildOffScreen) {
    RizozurSelectLayer* pick = openChestPick();
    ASSERT_TRUE(pick) << describe();
    ASSERT_TRUE(tapMember("coin_node"));
    const std::int64_t before = coins();
    const std::string lastWin = gameState().getLastWin();
    pick->onButton();
    EXPECT_EQ(coins(), before + pick->prize());
    EXPECT_EQ(savedCoins(), before + pick->prize());
    EXPECT_EQ(gameState().getLastWin(), lastWin) << "the balance alone";
    EXPECT_EQ(lineLogic().getFreeSpinCount(), 0) << "in place of the free spins";

    SymbolSpriteUnit* wild = lamps().changeBigWildAnima(1);
    ASSERT_TRUE(wild);
    EXPECT_FALSE(wild->parent()) << "not shown";
    EXPECT_EQ(lamps().bigWild(1), wild);
    EXPECT_EQ(gameState().getSprite(1, 0), wild) << "the wins animate it";
}

} // namespace
