// The bonus games that no spin opens, each played to its end over its machine as the developer tools open
// them: each pays once what it showed and returns to the machine.

#include "app/RetiredMachines.h"
#include "bonus/pick/BombItem.h"
#include "bonus/pick/BonusNewYearGame.h"
#include "bonus/pick/BonusXmasGame.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "jackpots/ladder/JackpotLadderGame.h"
#include "jackpots/ladder/LadderPickNode.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusGameOver.h"
#include "tests/support/MachineTest.h"
#include "themes/rivavavo/BonusRivavAvoGame.h"
#include "util/Draw.h"

#include <algorithm>

using namespace machine;

namespace {

// Strips thousands separators before parsing, so "1,180" reads as 1180. Empty text gives -1 rather
// than 0, so a blank label cannot pass for a win of nothing; text that starts with no number makes
// `std::stoll` throw.
std::int64_t numberIn(std::string text) {
    std::erase(text, ',');
    return text.empty() ? -1 : std::stoll(text);
}

// `enter` records the machine's scene and the coins before the game is pushed, and `collect`
// measures the payout and the return against those two values, so a test calls them in that order,
// once each per game played.
class RetiredBonusGameTest : public MachineTest {
protected:
    /// Opens the game over its machine; `draws` are the first the game makes.
    /// Opens the game over its machine, with `draws` next on the game's stream and `decorationDraws` on the
    /// decoration's.
    void enter(std::string_view name, bool gemBets = false, const std::vector<std::uint32_t>& draws = {},
               const std::vector<std::uint32_t>& decorationDraws = {}) {
        // A failed ASSERT in here leaves only this function, not the test that called it. That is
        // why tests wrap the call in ASSERT_NO_FATAL_FAILURE or check afterwards that the game
        // appeared.
        const auto games = retiredBonusGames();
        const auto row = std::ranges::find(games, name, &RetiredBonusGame::name);
        ASSERT_NE(row, games.end());
        ASSERT_TRUE(openMachine(row->levelKey));
        // Set after the machine is open and before the game is built, so that both the game and
        // `lineBet` see the same bet mode.
        gameState().machine.gemBetMode = gemBets;
        m_machineScene = scene();
        // Taken before the game exists, so whatever it pays, at whatever moment, counts as a
        // difference from here. Clearing the last win next keeps an earlier amount from being read
        // as this game's.
        m_before = coins();
        gameState().cleanLastWin();
        // Both scripts have to be in place before the scene is made, since a game may draw while
        // it is being built.
        Draw::source().script(draws);
        engine::Random::decoration().script(decorationDraws);
        engine::director().pushScene(row->scene());
        step();
    }

    /// The bet on a line that the game pays: on a gem machine the total bet shared among the lines.
    static std::int64_t lineBet() {
        // The division is whole: a total bet of 1000 over 25 lines would give 40. Expected wins
        // are built from this rounded share, so `lineBet() * lines()` equals the total bet only
        // where the lines divide it evenly.
        return gameState().machine.gemBetMode ? gameState().getTotalBetNum() / reelConfig().getGameLineNum()
                                              : gameState().getLineBetNum();
    }
    static int lines() { return reelConfig().getGameLineNum(); }

    /// The result shows the win, which is paid once, and closing it returns to the machine.
    void collect(std::int64_t win) {
        // The amount is checked in three places: the bonus state and the last win while the result
        // is up, and the coins after the return.
        ASSERT_TRUE(waitFor<BonusGameOver>(15)) << describe();
        EXPECT_EQ(gameState().bonus.bonusGameWin, win);
        EXPECT_EQ(numberIn(gameState().getLastWin()), win);
        // The popup can exist before its button shows, so the label is awaited before it is
        // tapped.
        ASSERT_TRUE(waitUntil([this] { return shows("COLLECT"); }));
        ASSERT_TRUE(tapLabel("COLLECT"));
        ASSERT_TRUE(waitUntil([this] { return scene() == m_machineScene; }, 5)) << describe();
        // The extra second leaves time for a late or repeated payment to arrive, which the exact
        // comparison of coins would then catch.
        wait(1);
        EXPECT_EQ(coins(), m_before + win) << "paid once";
    }

    // Used only to compare identity: the same scene object has to come back, not a newly opened
    // machine.
    engine::Scene* m_machineScene = nullptr;
    std::int64_t m_before = 0;
};

// ---- Coral Serenade's ladder.

TEST_F(RetiredBonusGameTest, MermaidsLadderEndingAtOnceOnOverPaysTheTotalBet) {
    ASSERT_NO_FATAL_FAILURE(enter("mermaid-ladder"));
    ASSERT_TRUE(waitFor<JackpotLadderGame>(5));
    wait(0.5f);
    std::vector<LadderPickNode*> picks = findAll<LadderPickNode>();
    ASSERT_EQ(picks.size(), 20U) << "the first row has twenty places";
    // The places are searched by the value they hide, so the test needs no scripted deal and works
    // wherever the ending one lies.
    const auto over = std::ranges::find(picks, ladder::kOver, &LadderPickNode::value);
    ASSERT_NE(over, picks.end());
    ASSERT_TRUE(tap(*over));
    // No coin was picked before the end, so the consolation is one line bet for each line, which
    // is the total bet.
    ASSERT_NO_FATAL_FAILURE(collect(gameState().getLineBetNum() * lines()));
}

TEST_F(RetiredBonusGameTest, MermaidsLadderClimbsOnANextWithItsCoinsKeptAndLargerPicks) {
    ASSERT_NO_FATAL_FAILURE(enter("mermaid-ladder"));
    ASSERT_TRUE(waitFor<JackpotLadderGame>(5));
    wait(0.5f);
    // Looks the picks up afresh at each call, because the climb replaces the first row's nodes; a
    // pointer kept from before it must not be used afterwards. Gives nullptr when no pick on show
    // passes the test.
    const auto firstHiding = [this](auto&& test) {
        for (LadderPickNode* pick : findAll<LadderPickNode>()) {
            if (test(pick->value())) {
                return pick;
            }
        }
        return static_cast<LadderPickNode*>(nullptr);
    };
    // Coin values lie strictly between `kNext` and `kFirstJackpot`, so this bound passes over the
    // climbing pick and the jackpots.
    LadderPickNode* coin =
        firstHiding([](int value) { return value > ladder::kNext && value < ladder::kFirstJackpot; });
    ASSERT_NE(coin, nullptr);
    const int coinSum = coin->value();
    ASSERT_TRUE(tap(coin));
    wait(1);
    // The label counts in line bets, not in coins; the bet is multiplied in only for the payout at
    // the end.
    EXPECT_EQ(numberIn(textOf("lab_select")), coinSum);
    LadderPickNode* next = firstHiding([](int value) { return value == ladder::kNext; });
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(tap(next));
    // Long enough for the climb to finish. The count of fifteen that follows also shows that the
    // first row's places are gone by then, since otherwise they would be found too.
    wait(6);
    const std::vector<LadderPickNode*> secondRow = findAll<LadderPickNode>();
    ASSERT_EQ(secondRow.size(), 15U) << "the second row has fifteen places";
    for (const LadderPickNode* pick : secondRow) {
        EXPECT_FLOAT_EQ(pick->scale(), 0.7f);
    }
    EXPECT_EQ(numberIn(textOf("lab_select")), coinSum) << "the coins climb with the player";
    LadderPickNode* over = firstHiding([](int value) { return value == ladder::kOver; });
    ASSERT_NE(over, nullptr);
    ASSERT_TRUE(tap(over));
    // With a coin taken, the end pays the line bet times that coin alone: the climb itself adds
    // nothing, and the total bet is not added on top.
    ASSERT_NO_FATAL_FAILURE(collect(gameState().getLineBetNum() * coinSum));
}

// ---- Royal Gambit's eggs.

class ZeziEggsTest : public RetiredBonusGameTest {
protected:
    // Gives nullptr if the game does not appear within the wait, which is also how a failure
    // inside `enter` reaches the caller, so the result must be checked before it is used.
    BonusXmasGame* enterEggs(bool gemBets, const std::vector<std::uint32_t>& draws = {},
                             const std::vector<std::uint32_t>& decorationDraws = {}) {
        enter("zezi-eggs", gemBets, draws, decorationDraws);
        return waitFor<BonusXmasGame>(5);
    }
    std::vector<BombItem*> eggs() { return findAll<BombItem>(); }
    // The touch goes to the egg's own touch area. Whether it was accepted is read from `canTurn`,
    // which turns false when the egg opens.
    void open(BombItem* egg) { tap(egg->touchArea()); }
};

TEST_F(ZeziEggsTest, EveryNumberBeforeTheSecondBombPaysTheirSumAndTheThirdBombStaysClosed) {
    BonusXmasGame* game = enterEggs(false);
    ASSERT_NE(game, nullptr);
    std::vector<BombItem*> all = eggs();
    ASSERT_EQ(all.size(), std::size_t{BonusXmasGame::kEggs});
    open(all.front());
    EXPECT_TRUE(all.front()->canTurn()) << "no egg opens while they shake awake";
    // One shake step for each egg, after which the whole board is awake and takes touches.
    wait(BonusXmasGame::kShakeStep * BonusXmasGame::kEggs);

    std::vector<BombItem*> order = all;
    // Moves the five numbers to the front and the three bombs, whose score is 0, to the back.
    // Places 5 and 6 are then the two bombs that end the game and place 7 is the one that must
    // stay closed.
    std::stable_partition(order.begin(), order.end(),
                          [](BombItem* egg) { return egg->getUpdateScore() != 0; });
    std::int64_t sum = 0;
    // Seven picks are five numbers and two bombs. The bombs add 0, so the total has to stand still
    // at 1180 line bets through the last two.
    for (int pick = 0; pick < 7; ++pick) {
        BombItem* egg = order[static_cast<std::size_t>(pick)];
        open(egg);
        ASSERT_FALSE(egg->canTurn()) << pick;
        if (pick + 1 < 7) {
            // The next egg is touched with no time in between, so it has to be refused; the
            // following turn of the loop touches it again after the wait and it must then open.
            open(order[static_cast<std::size_t>(pick + 1)]);
            EXPECT_TRUE(order[static_cast<std::size_t>(pick + 1)]->canTurn())
                << "a pick is judged before the next";
        }
        wait(0.3f);
        sum += egg->getUpdateScore();
        EXPECT_EQ(textOf("totalwin"), std::to_string(lineBet() * sum)) << "plain digits, after every pick";
    }
    EXPECT_EQ(sum, 1180);
    EXPECT_TRUE(order.back()->canTurn()) << "the third bomb";
    // The second bomb is awaited; the first one, at place 5, has to be going off at the same
    // moment, not when it was picked.
    ASSERT_TRUE(waitUntil([&] { return order[6]->runningTimeline() == "bomb"; }, 3)) << "the bombs go off";
    EXPECT_EQ(order[5]->runningTimeline(), "bomb");
    ASSERT_NO_FATAL_FAILURE(collect(lineBet() * 1180));
}

TEST_F(ZeziEggsTest, TheEggsShakeAwakeEachDrawnFromThoseStillAsleep) {
    // The deal takes the table as listed from the game's stream; then each step draws below the number of
    // eggs still asleep, the last of them too, where a shuffle drew one fewer, below 2 up to 8, and woke them
    // in another order. The shakes are decoration, drawn from its stream, and move no draw of the game's.
    const std::vector<std::uint32_t> deal{0, 1, 2, 3, 4, 5, 6, 7};
    const std::vector<std::uint32_t> shakes{3, 0, 5, 0, 1, 1, 0, 0};
    // Each draw is an index into the eggs still asleep, kept in board order. From 0 to 7, draw 3
    // wakes egg 3; from 0, 1, 2, 4, 5, 6, 7, draw 0 wakes egg 0; from 1, 2, 4, 5, 6, 7, draw 5
    // wakes egg 7, and so on. The last draw is below 1 and can only be 0.
    const std::vector<int> woken{3, 0, 7, 1, 4, 5, 2, 6};
    ASSERT_NE(enterEggs(false, deal, shakes), nullptr);
    // Nothing left in either script proves that the game took at least the eight draws given to
    // each stream, and that the whole waking order is settled before the first shake is checked.
    EXPECT_EQ(Draw::source().scriptedLeft(), 0U);
    EXPECT_EQ(engine::Random::decoration().scriptedLeft(), 0U);
    const std::vector<BombItem*> all = eggs();
    ASSERT_EQ(all.size(), std::size_t{BonusXmasGame::kEggs});
    EXPECT_EQ(all[2]->getUpdateScore(), 150);
    // Half a step puts the checks in the middle of each step, away from the moment when one egg
    // follows another.
    wait(BonusXmasGame::kShakeStep / 2);
    for (std::size_t step = 0; step < woken.size(); ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(all[static_cast<std::size_t>(woken[step])]->runningTimeline(), "idle2");
        // The next egg must not be awake yet, which pins the order and not just the final state;
        // the last step has no successor to look at.
        if (step + 1 < woken.size()) {
            EXPECT_NE(all[static_cast<std::size_t>(woken[step + 1])]->runningTimeline(), "idle2");
        }
        wait(BonusXmasGame::kShakeStep);
    }
}

TEST_F(ZeziEggsTest, TwoBombsFirstPayTheTotalBetOfAGemMachinesSharedLineBet) {
    BonusXmasGame* game = enterEggs(true);
    ASSERT_NE(game, nullptr);
    wait(1);
    std::vector<BombItem*> bombs = eggs();
    // Leaves only the eggs with a score of 0, which are the bombs.
    std::erase_if(bombs, [](BombItem* egg) { return egg->getUpdateScore() != 0; });
    ASSERT_EQ(bombs.size(), 3U);
    for (int pick = 0; pick < 2; ++pick) {
        open(bombs[static_cast<std::size_t>(pick)]);
        wait(0.3f);
    }
    // Makes sure the two bets differ on this machine. If they were equal, a game that paid with
    // the ordinary line bet would pass unnoticed.
    ASSERT_GT(lineBet(), gameState().getLineBetNum());
    EXPECT_EQ(textOf("totalwin"), std::to_string(lineBet() * lines()));
    ASSERT_NO_FATAL_FAILURE(collect(lineBet() * lines()));
}

// ---- Midnight Sparkle's salutes.

class NewYearSalutesTest : public RetiredBonusGameTest {
protected:
    std::vector<NewYearSalute*> salutes() { return findAll<NewYearSalute>(); }
    void open(NewYearSalute* salute) { tap(salute->touchArea()); }
};

TEST_F(NewYearSalutesTest, FourNumbersEndTheShowWithTheBombBurningAndPayTheirSum) {
    ASSERT_NO_FATAL_FAILURE(enter("newyear-salutes"));
    ASSERT_TRUE(waitFor<BonusNewYearGame>(5));
    std::vector<NewYearSalute*> all = salutes();
    ASSERT_EQ(all.size(), std::size_t{BonusNewYearGame::kSalutes});
    open(all.front());
    EXPECT_TRUE(all.front()->canTurn()) << "not before the salutes are ready";
    wait(0.5f);
    // The one salute with a score of 0 is the bomb. `bomb` is an iterator into `all`, so that
    // vector must stay unchanged while it is in use.
    const auto bomb = std::ranges::find(all, 0, &NewYearSalute::getUpdateScore);
    ASSERT_NE(bomb, all.end());
    std::int64_t sum = 0;
    for (NewYearSalute* salute : all) {
        if (salute == *bomb) {
            continue;
        }
        open(salute);
        ASSERT_FALSE(salute->canTurn()) << describe();
        sum += salute->getUpdateScore();
        wait(1);
        // One second after a pick the fireworks still run, so the bomb has to refuse this touch.
        // Were it accepted, the show would end early and the remaining numbers could not be
        // opened.
        open(*bomb);
        EXPECT_TRUE((*bomb)->canTurn()) << "the next pick waits for the fireworks";
        wait(1.3f);
        // The same sum is shown twice: here in coins, multiplied by the line bet, and below in
        // line bets.
        EXPECT_EQ(numberIn(textOf("total_num_1")), lineBet() * sum);
        EXPECT_EQ(numberIn(textOf("win_num_1")), sum);
    }
    EXPECT_EQ(sum, 450);
    open(*bomb);
    EXPECT_TRUE((*bomb)->canTurn()) << "no fifth pick";
    // The bomb was never opened by a touch; it burns by itself once the four numbers are out.
    ASSERT_TRUE(waitUntil([&] { return (*bomb)->runningTimeline() == "fadein"; }, 3)) << "the bomb burns";
    ASSERT_NO_FATAL_FAILURE(collect(lineBet() * 450));
}

TEST_F(NewYearSalutesTest, TheBombFirstPaysTheTotalBetOfAGemMachinesSharedLineBetAndShowsWhatTheOthersHid) {
    ASSERT_NO_FATAL_FAILURE(enter("newyear-salutes", true));
    ASSERT_TRUE(waitFor<BonusNewYearGame>(5));
    wait(0.6f);
    std::vector<NewYearSalute*> all = salutes();
    const auto bomb = std::ranges::find(all, 0, &NewYearSalute::getUpdateScore);
    ASSERT_NE(bomb, all.end());
    open(*bomb);
    wait(2.6f);
    // The numbers left unopened turn over to show what they held, but pay nothing: the win below
    // is the total bet alone.
    for (NewYearSalute* salute : all) {
        if (salute != *bomb) {
            EXPECT_EQ(salute->lastTimeline(), "win2");
            EXPECT_EQ(numberIn(textOf("coin_num", salute)), salute->getUpdateScore());
        }
    }
    EXPECT_EQ(numberIn(textOf("total_num_1")), lineBet() * lines());
    ASSERT_NO_FATAL_FAILURE(collect(lineBet() * lines()));
}

// ---- Jungle Stomp's pots.

class RivavAvoPotsTest : public RetiredBonusGameTest {
protected:
    std::vector<RivavAvoReward*> pots() { return findAll<RivavAvoReward>(); }
    void open(RivavAvoReward* pot) { tap(pot->touchArea()); }
    // The first pot of this kind in board order that is still closed, or nullptr once its three
    // are open.
    RivavAvoReward* closedOf(int kind) {
        for (RivavAvoReward* pot : pots()) {
            if (pot->getSymbolType() == kind && !pot->isPlayAlready()) {
                return pot;
            }
        }
        return nullptr;
    }
};

TEST_F(RivavAvoPotsTest, TheFirstMultiplierFoundThreeTimesPaysThatManyTotalBetsOnce) {
    struct Case {
        bool gemBets;
        std::vector<int> kinds; ///< In the order opened; the last completes its three.
        int multiplier;
    };
    // In the first case kinds 0 and 1 stop at two each and kind 2 completes its three on the
    // seventh pick, for 10 total bets; in the second, kind 4 completes on the fourth pick, for 25.
    // A new case must leave a pot of kind 0 closed, since one is touched after the win.
    const Case cases[] = {
        {false, {0, 1, 2, 0, 1, 2, 2}, 10},
        {true, {4, 4, 3, 4}, 25},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.multiplier);
        ASSERT_NO_FATAL_FAILURE(enter("rivavavo-pots", test.gemBets));
        ASSERT_TRUE(waitFor<BonusRivavAvoGame>(5));
        ASSERT_EQ(pots().size(), 15U);
        // Fifteen pots are five kinds of three, so any kind can complete.
        for (int kind = 0; kind < 5; ++kind) {
            EXPECT_EQ(std::ranges::count(pots(), kind, &RivavAvoReward::getSymbolType), 3) << kind;
        }
        std::array<int, 5> opened{};
        for (const int kind : test.kinds) {
            RivavAvoReward* pot = closedOf(kind);
            ASSERT_NE(pot, nullptr);
            open(pot);
            ASSERT_TRUE(pot->isPlayAlready());
            // A pot of another kind than the one just opened. It is not checked for null, which
            // holds because no case opens all three of kind 0 or of kind 1.
            RivavAvoReward* other = closedOf(kind == 0 ? 1 : 0);
            wait(0.5f);
            open(other);
            EXPECT_FALSE(other->isPlayAlready()) << "touches wait for the spark";
            wait(1.5f);
            ++opened[static_cast<std::size_t>(kind)];
            // Each counter is named after its multiplier, not its kind, so the name is built from
            // the rules' table; it shows how many of that kind are open.
            EXPECT_EQ(textOf(fmt::format("touch{}", RivavAvoBonusRules::kMultipliers[kind])),
                      std::to_string(opened[static_cast<std::size_t>(kind)]));
        }
        RivavAvoReward* late = closedOf(0);
        open(late);
        EXPECT_FALSE(late->isPlayAlready()) << "the game is won";
        wait(3);
        for (RivavAvoReward* pot : pots()) {
            const auto* picture = pot->child<engine::Sprite>(pot->getScoreNum());
            ASSERT_NE(picture, nullptr);
            EXPECT_TRUE(picture->isVisible());
            const std::string revealed = fmt::format("RivavAvo_Reward_X{}.png", pot->getScoreNum());
            // Compares two truths: the revealed picture must be there on a closed pot and must not
            // be there on an opened one, so a mistake either way fails.
            EXPECT_EQ(picture->pictureName() == revealed, !pot->isPlayAlready())
                << "opened pots keep their own picture, the others are revealed";
        }
        ASSERT_NO_FATAL_FAILURE(collect(lineBet() * test.multiplier * lines()));
    }
}

} // namespace

// ---- A retired machine without a bonus game of its own.

TEST_F(RetiredBonusGameTest, ABonusEffectOnAMachineWithoutItsOwnGameLetsTheQueueGoOn) {
    // Machines with a bonus game of their own are skipped, because there the effect would open
    // that game.
    for (const RetiredMachine& machine : retiredMachines()) {
        // Rio's bonus effect is its medal reward, which its own rules take out of the queue.
        if (machine.screen.bonusGame != nullptr || std::string_view(machine.levelKey) == "Vav") {
            continue;
        }
        SCOPED_TRACE(machine.levelKey);
        ASSERT_TRUE(openMachine(machine.levelKey));
        engine::Scene* const machineScene = scene();
        const std::int64_t before = coins();
        // Plays a lone bonus effect with nothing to open. Falling idle shows that the effect
        // finished rather than blocking the queue, and the scene and coins must be as before.
        playEffects({EFFECT_BONUS});
        EXPECT_TRUE(waitUntilIdle(15)) << describe();
        EXPECT_EQ(scene(), machineScene);
        EXPECT_EQ(coins(), before);
    }
}
