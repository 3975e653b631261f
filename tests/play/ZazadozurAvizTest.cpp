// Storm Totem (ZazadozurAviz): the reward round fixes reel 0's totems and every totem and wild after it over
// two reward spins, of which only the last pays, once; winning runs of totems stand tall until the next stop;
// free spins hold the fifth and sixth reels wild; the round's tips stand whole on a narrow window; auto spin
// goes on past a big win's celebration and ends as the reward round starts.

#include "engine/scene/Label.h"
#include "lines/GameLineLogic.h"
#include "lines/ResultGrid.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "tables/CsvLevelsInfo.h"
#include "tests/play/LinkMachineTest.h"
#include "themes/zazadozuraviz/ZazadozurAvizGameLayer.h"

using namespace machine;

namespace {

class ZazadozurAvizTest : public LinkMachineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(openMachine("ZazadozurAviz"));
        ASSERT_NE(dynamic_cast<ZazadozurAvizGameLayer*>(&screen()), nullptr) << "the machine's own screen";
        setRow(&CsvLevelsInfo::vecRewardAutoSpinProb, {0});
        setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, {1, 1});
        setRow(&CsvLevelsInfo::vecRandomFsChangeBigSymbolProb, {1, 1});
        // Free spins opened by drawn scatters would come in the place of the reward round and the plain
        // spins; a test that wants them puts the scatters on the grid.
        drawNoScatters();
        // The daily win tasks are done beforehand, so that a reward of theirs leaves the balance to the
        // spins.
        finishDailyWinTasks();
    }

    static ZazadozurAvizGameLayer& machine() { return dynamic_cast<ZazadozurAvizGameLayer&>(screen()); }
    static ZazadozurAvizRules& rules() { return machine().stacks(); }
    static int rewardSpinsLeft() { return gameState().respin.rewardSpinNum; }

    /// Plays a paid spin to its end, its big win's celebration collected.
    bool playSpin() {
        pressSpin();
        if (!waitUntil(reelsTurn, 5) || !waitUntil([] { return !reelsTurn(); }, 20)) {
            return false;
        }
        return settle();
    }
    /// No two reels alike over every row of the trapezoid: a grid of three rows leaves the taller reels'
    /// other rows as drawn, and a drawn wild there may join them into a win.
    static Grid losingTrapezoid() { return Grid(7, "012345"); }
    /// Waits until the machine answers, collecting what celebrates a big win.
    bool settle() { return finishTheRound(); }
};

TEST_F(ZazadozurAvizTest, TheRewardRoundFixesItsCellsOverTwoFreeSpinsAndOnlyTheLastPaysOnce) {
    setRow(&CsvLevelsInfo::vecRewardAutoSpinProb, {100});
    const std::int64_t before = coins();
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return rules().rewardOn() && !reelsTurn(); }, 20));
    setRow(&CsvLevelsInfo::vecRewardAutoSpinProb, {0});
    EXPECT_EQ(rewardSpinsLeft(), 2);
    EXPECT_EQ(lastWin(), 0) << "the round's start pays nothing";
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(grid::at({row, 0}), ZazadozurAvizRules::kStack);
    }
    ASSERT_TRUE(
        waitUntil([] { return machine().firstReelBigSymbol() && !machine().fixedSprites().empty(); }, 20));
    ASSERT_TRUE(waitUntil([] { return rewardSpinsLeft() == 1 && !reelsTurn(); }, 30))
        << "the first reward spin starts by itself";
    EXPECT_EQ(lastWin(), 0) << "nor does the first reward spin";
    EXPECT_EQ(coins(), before - totalBet());
    // The last one rewrites the open runs of every reel after reel 0 whole into totems or wilds, and wins.
    setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, always(6));
    setRow(&CsvLevelsInfo::vecRandomBigSymbolLengthProb, always(7));
    ASSERT_TRUE(waitUntil([] { return rewardSpinsLeft() == 0 && !reelsTurn(); }, 30));
    setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, {1, 1});
    // Taken at the stop: a big win may complete a daily task, whose reward comes as its celebration ends.
    const std::int64_t paid = coins();
    ASSERT_TRUE(settle()) << describe();
    EXPECT_GT(lastWin(), 0) << "the last reward spin pays";
    EXPECT_EQ(paid, before - totalBet() + lastWin()) << "paid once, and the reward spins cost nothing";
    EXPECT_EQ(savedCoins(), coins());
    EXPECT_TRUE(machine().fixedSprites().empty());
    ASSERT_TRUE(waitUntil([] { return machine().firstReelBigSymbol() == nullptr; }, 5));

    // A losing spin: no big win drawn at random holds it, nor hides a payment of the round in its own.
    const std::int64_t after = coins();
    startSpin(losingTrapezoid());
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_FALSE(rules().rewardOn());
    EXPECT_EQ(coins(), after - totalBet()) << "the next spin is a plain one";
}

TEST_F(ZazadozurAvizTest, ARestartBetweenTheRewardSpinsComesBackToAPlainMachineThatPaysOnce) {
    setRow(&CsvLevelsInfo::vecRewardAutoSpinProb, {100});
    const std::int64_t before = coins();
    pressSpin();
    ASSERT_TRUE(waitUntil([] { return rules().rewardOn() && !reelsTurn(); }, 20));
    setRow(&CsvLevelsInfo::vecRewardAutoSpinProb, {0});
    ASSERT_TRUE(waitUntil([] { return rewardSpinsLeft() == 1 && !reelsTurn(); }, 30));
    ASSERT_TRUE(restart());
    ASSERT_TRUE(GameMainLayer::Instance());
    wait(4);
    setRow(&CsvLevelsInfo::vecRewardAutoSpinProb, {0});
    EXPECT_EQ(coins(), before - totalBet()) << "the round's start was paid for and paid nothing";
    EXPECT_EQ(savedCoins(), coins());
    EXPECT_EQ(rewardSpinsLeft(), 0);
    EXPECT_FALSE(rules().rewardOn());
    EXPECT_TRUE(machine().fixedSprites().empty());
    EXPECT_EQ(machine().firstReelBigSymbol(), nullptr);

    const std::int64_t after = coins();
    ASSERT_TRUE(playSpin());
    EXPECT_FALSE(rules().rewardOn());
    EXPECT_EQ(coins(), after - totalBet() + lastWin()) << "the next spin is a plain one, paid once";
    EXPECT_EQ(savedCoins(), coins());
}

TEST_F(ZazadozurAvizTest, WinningRunsOfTotemsStandTallUntilTheNextSpinsReelsStop) {
    drawNoScatters(); // free spins would hold the spins that look for totems
    setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, {1, 0, 0, 0, 0, 1});
    setRow(&CsvLevelsInfo::vecRandomBigSymbolLengthProb, {1, 0, 0, 0, 1});
    int spins = 0;
    for (; spins < 30 && rules().getChangeBigSymbolInfo().empty(); ++spins) {
        ASSERT_TRUE(playSpin()) << spins;
    }
    ASSERT_FALSE(rules().getChangeBigSymbolInfo().empty()) << "in " << spins << " spins";
    ASSERT_EQ(machine().bigSymbols().size(), rules().getChangeBigSymbolInfo().size());
    std::vector<engine::WeakPtr<SymbolSpriteUnit>> shown;
    for (const auto& big : machine().bigSymbols()) {
        EXPECT_NE(big->parent(), nullptr);
        shown.emplace_back(big.get());
    }
    setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, {1, 1});
    ASSERT_TRUE(playSpin());
    for (const auto& big : shown) {
        EXPECT_TRUE(!big.get() || !big->parent()) << "they leave with the reels of the next spin";
    }
}

TEST_F(ZazadozurAvizTest, FreeSpinsHoldTheLastTwoReelsWild) {
    lineLogic().setFreeSpinCount(3);
    gameState().freeSpin.isInFreeSpin = true;
    screen().initFreeSpinTime();
    ASSERT_TRUE(waitUntil([] { return reelsTurn(); }, 10));
    ASSERT_TRUE(waitUntil([] { return !reelsTurn(); }, 20));
    for (int reel = 4; reel < 6; ++reel) {
        for (int row = 0; row < 7; ++row) {
            EXPECT_EQ(grid::at({row, reel}), SYMBOL_WILD) << reel << "," << row;
        }
    }
    EXPECT_FALSE(rules().rewardOn()) << "no reward round in free spins";
}

TEST_F(ZazadozurAvizTest, OnANarrowWindowTheRewardRoundsTipsStandWholeBesideTheReels) {
    kill();
    options.window = {1024, 768};
    ASSERT_TRUE(openMachine("ZazadozurAviz"));
    int tips = 0;
    for (const engine::Label* label : findAll<engine::Label>()) {
        if (!label->text().starts_with("REWARD ")) {
            continue;
        }
        ++tips;
        for (const engine::Node* piece : label->parent()->childrenOf()) {
            const engine::Rect drawn = piece->worldBounds();
            EXPECT_GE(drawn.origin.x, 0) << label->text() << " is cut at the window's left edge";
            EXPECT_LE(drawn.maxX(), engine::visibleSize().width) << label->text();
        }
    }
    EXPECT_EQ(tips, 3) << "the round's start and its two spins";
}

// A big win's celebration waits for its button and auto spin goes on after it; the reward round is what ends
// auto spin, as it starts, and its reward spins then start by themselves.
TEST_F(ZazadozurAvizTest, AutoSpinRunsOnPastACollectedBigWinAndEndsAsTheRewardRoundStarts) {
    setCoins(100'000'000);
    drawNoScatters(); // free spins would take auto spin's place before the big win
    holdSpin();
    ASSERT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Auto);
    setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, always(6));
    setRow(&CsvLevelsInfo::vecRandomBigSymbolLengthProb, always(7));
    ASSERT_TRUE(waitUntil([this] { return find<BigAndMegaLayer>() != nullptr; }, 60)) << describe();
    setRow(&CsvLevelsInfo::vecRandomChangeBigSymbolProb, {1, 1});
    ASSERT_TRUE(waitUntil([this] { return tapLabel("COLLECT"); }, 20));
    const int spins = gameState().getTotalSpinNum();
    ASSERT_TRUE(waitUntil([&spins] { return gameState().getTotalSpinNum() > spins; }, 20))
        << "the next auto spin starts after the collect";
    EXPECT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Auto);

    setRow(&CsvLevelsInfo::vecRewardAutoSpinProb, {100});
    // The spin that was drawn before the round was asked for may win big too, and its celebration waits for
    // its button as the first did.
    ASSERT_TRUE(tapPopupsUntil([] { return rules().rewardOn(); }, 60)) << describe();
    setRow(&CsvLevelsInfo::vecRewardAutoSpinProb, {0});
    ASSERT_TRUE(waitUntil([] { return rewardSpinsLeft() == 0 && !reelsTurn(); }, 60)) << describe();
    EXPECT_EQ(gameState().getCurrSpinMode(), SPIN_MODE::Normal) << "the round's start ended auto spin";
    ASSERT_TRUE(settle());
    const int after = gameState().getTotalSpinNum();
    wait(5);
    EXPECT_EQ(gameState().getTotalSpinNum(), after) << "no spin follows the round by itself";
}

} // namespace
