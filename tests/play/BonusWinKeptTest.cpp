// A bonus game ended by a kill part-way: the coins that it had shown are owed to the next launch, which pays
// them once. Its result pays the win and clears what was owed in one write, so that a kill after the result
// pays nothing more.

#include "app/RetiredMachines.h"
#include "bonus/ClassicBonusGames.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "jackpots/ladder/JackpotBonusOver.h"
#include "jackpots/ladder/JackpotLadderGame.h"
#include "jackpots/ladder/LadderPickNode.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusGameOver.h"
#include "state/UserDataCenter.h"
#include "tests/support/MachineTest.h"
#include "tests/support/TapSeed.h"
#include "themes/common/BonusSettlement.h"
#include "themes/dazov/DazovBonusGame.h"
#include "themes/rererinew/BonusGameRereriNew.h"
#include "themes/vezedur/BonusVezedurGame.h"
#include "themes/vovaro/BonusGameVovaro.h"
#include "themes/vovivuzidari/BonusVovododozGame.h"
#include "themes/vuvuzedoruzur/BonusGdophinGame.h"
#include "themes/zaraz/BonusZarazGame.h"
#include "themes/zevo/BonusZevoGame.h"
#include "themes/zurozarore/ZurozarOreBonusGame.h"

#include <numeric>

using namespace machine;

namespace {

constexpr float kLongestGame = 300;

std::int64_t numberIn(std::string text) {
    std::erase(text, ',');
    return text.empty() ? -1 : std::stoll(text);
}

std::int64_t owed() {
    return UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin();
}

class BonusWinKeptTest : public MachineTest {
protected:
    /// The machine's own game, unless a scene is given.
    void enter(engine::Scene* game = nullptr) {
        m_before = coins();
        gameState().machine.jackpotBetFlag = false;
        gameState().cleanLastWin();
        if (game) {
            engine::director().pushScene(game);
        } else {
            gameState().setCurrLevelBonusGame();
        }
        step();
    }

    bool showsResult() const {
        return find<BonusGameOver>() || find<JackpotBonusOver>() || find<BonusSettlement>();
    }

    /// Taps at random what the game offers (the ladders' picks are no touch targets) until `done` holds,
    /// which is asked at every frame.
    bool tapAtRandomUntil(const std::function<bool()>& done) {
        constexpr int kFramesBetweenTaps = 9;
        return waitUntil(
            [&] {
                std::vector<std::function<void()>> offered;
                for (const Tappable& target : tappables()) {
                    offered.emplace_back([this, point = target.point] { tap(point); });
                }
                for (LadderPickNode* pick : findAll<LadderPickNode>()) {
                    if (pick->isVisible() && pick->parent()->isVisible()) {
                        offered.emplace_back([this, pick] { tap(pick); });
                    }
                }
                if (offered.empty()) {
                    tap(engine::screenCenter());
                } else {
                    m_whim.pick(offered)();
                }
                for (int frame = 0; frame < kFramesBetweenTaps; ++frame) {
                    if (done()) {
                        return true;
                    }
                    step();
                }
                answerHost(m_whim);
                return done();
            },
            kLongestGame);
    }

    /// Ends the run as a kill would, and opens the machine again; gives the balance that the launch found.
    std::int64_t killAndReopen(const std::string& machine) {
        kill();
        EXPECT_TRUE(openMachine(machine)) << describe();
        EXPECT_EQ(owed(), 0) << "still owed after the launch paid it";
        return coins();
    }

    std::int64_t m_before = 0;
    engine::Random m_whim{tapSeed()};
};

// Arab's lamps dealt in order: two bombs, then 30, 40 and on, in bets per line.
TEST_F(BonusWinKeptTest, CoinsShownBeforeAKillArePaidOnceAtTheNextLaunchAndNotAgainAfterTheResult) {
    ASSERT_TRUE(openMachine("Arab"));
    std::vector<std::uint32_t> draws(8);
    std::iota(draws.begin(), draws.end(), 0U);
    draws.resize(200, 0);
    scriptDraws(draws);
    enter();
    ASSERT_TRUE(waitUntil([&] { return tappables().size() > 3; })) << describe();
    const auto lamps = tappables();
    tap(lamps[2].point);
    wait(1);
    tap(lamps[3].point);
    wait(1);
    const std::int64_t shown = 70 * gameState().getLineBetNum();
    ASSERT_EQ(numberIn(textOf("total_win")), shown);
    ASSERT_FALSE(showsResult());
    EXPECT_EQ(owed(), shown);
    const std::int64_t stored = savedCoins();
    EXPECT_EQ(killAndReopen("Arab"), stored + shown);
    EXPECT_EQ(savedCoins(), stored + shown);

    engine::rng().clearScript();
    enter();
    ASSERT_TRUE(tapAtRandomUntil([&] { return showsResult(); })) << describe();
    const std::int64_t win = gameState().bonus.bonusGameWin;
    EXPECT_EQ(coins(), m_before + win);
    EXPECT_EQ(owed(), 0) << "the result pays the win and leaves it owed too";
    const std::int64_t paid = savedCoins();
    EXPECT_EQ(paid, m_before + win);
    EXPECT_EQ(killAndReopen("Arab"), paid) << "paid again at the launch";
}

// Golden Tomb's cards: the pair that wins is decided two seconds before the result shows it.
TEST_F(BonusWinKeptTest, APairMatchedJustBeforeAKillIsPaidAtTheNextLaunch) {
    ASSERT_TRUE(openMachine("Pharaoh"));
    enter();
    ASSERT_TRUE(tapAtRandomUntil([&] { return owed() > 0 || showsResult(); })) << describe();
    ASSERT_FALSE(showsResult());
    const std::int64_t prize = owed();
    EXPECT_EQ(prize % gameState().getLineBetNum(), 0) << "a prize in bets per line";
    const std::int64_t stored = savedCoins();
    EXPECT_EQ(killAndReopen("Pharaoh"), stored + prize);
}

struct Game {
    std::string name;
    std::string machine;
    engine::Scene* (*scene)() = nullptr; ///< The machine's own when null.
};

void PrintTo(const Game& game, std::ostream* out) {
    *out << game.name;
}

/// Every bonus game built on the shared frame, the generic pick games, and the jackpot ladders.
std::vector<Game> everyGame() {
    std::vector<Game> games;
    for (const ClassicBonusGame& game : classicBonusGames()) {
        games.push_back(game.isLaunched ? Game{game.name, game.name}
                                        : Game{game.name, "Pirates", game.scene});
    }
    for (const RetiredBonusGame& game : retiredBonusGames()) {
        games.push_back({game.name, game.levelKey, game.scene});
    }
    games.push_back({"PharaohLadder", "Pharaoh", JackpotBonusPharaohGame::scene});
    games.push_back({"Zevo", "Zevo", BonusZevoGame::scene});
    games.push_back({"VovivuzidAri", "VovivuzidAri", BonusVovododozGame::scene});
    games.push_back({"Vuvuzedoruzur", "Vuvuzedoruzur", BonusGdophinGame::scene});
    games.push_back({"Zaraz", "Zaraz", BonusZarazGame::scene});
    games.push_back({"Vezedur", "Vezedur", BonusVezedurGame::scene});
    games.push_back({"Vovaro", "Vovaro", BonusGameVovaro::scene});
    games.push_back({"RereriNew", "RereriNew", BonusGameRereriNew::scene});
    games.push_back({"ZurozarOre", "ZurozarOre", ZurozarOreBonusGame::scene});
    games.push_back({"Dazov", "Dazov", DazovBonusGame::scene});
    games.push_back({"Ravo", "Ravo"});
    games.push_back({"ZivUdo", "ZivUdo"});
    for (Game& game : games) {
        std::ranges::replace(game.name, '-', '_');
    }
    return games;
}

class EveryBonusGameKeepsItsWinTest : public BonusWinKeptTest, public testing::WithParamInterface<Game> {};

// Until its result, a game keeps what it has shown; at the last frame before the result that is the win.
TEST_P(EveryBonusGameKeepsItsWinTest, OwesWhatItShowsUntilItsResultPaysIt) {
    const Game& game = GetParam();
    ASSERT_TRUE(openMachine(game.machine));
    enter(game.scene ? game.scene() : nullptr);
    std::int64_t owedLast = 0;
    ASSERT_TRUE(tapAtRandomUntil([&] {
        if (showsResult()) {
            return true;
        }
        owedLast = owed();
        return false;
    })) << describe();
    const std::int64_t win = gameState().bonus.bonusGameWin;
    EXPECT_EQ(owedLast, win) << "the win decided before the result is kept for no launch";
    EXPECT_EQ(owed(), 0) << "the result pays the win and leaves it owed too";
    EXPECT_EQ(coins(), m_before + win);
}

INSTANTIATE_TEST_SUITE_P(Frame, EveryBonusGameKeepsItsWinTest, testing::ValuesIn(everyGame()),
                         testing::PrintToStringParamName());

} // namespace
