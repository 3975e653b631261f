/*
 * Plays four bonus games, two of picking, one of catching and one of climbing, from their opening
 * to the return to the machine. A test starts the machine, may fix the deal, and then calls
 * `enter`, which records the scene and coins and pushes the game; the deal has to be fixed first
 * because the board is laid out on entering. After the taps, `expectWin` compares the popup, the
 * last win and the coins, and `collectAndReturn` closes the popup and checks that the coins have
 * not moved again. One parameterised test taps at random and checks that the amounts agree, while
 * the others use known boards or rules to check exact sums.
 */
#include "app/RetiredMachines.h"
#include "bonus/pick/BonusPigGame.h"
#include "engine/core/Random.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusGameOver.h"
#include "machine/freespins/FeatureMessages.h"
#include "reels/SymbolSpriteUnit.h"
#include "tests/play/BonusGamePlayTest.h"
#include "tests/support/TapSeed.h"
#include "themes/ravo/BonusRavoGame.h"
#include "themes/ravo/RavoReward.h"
#include "themes/sun/BonusSunGame.h"
#include "themes/sun/SunReward.h"
#include "themes/zivudo/BonusZivUdoGame.h"
#include "util/GlobalSchedule.h"

#include <numeric>
#include <string_view>

using namespace machine;

namespace {

class CatchPickClimbGameTest : public BonusGamePlayTest {
protected:
    // The scene and coins are recorded and the last win cleared before the push, so each entry
    // starts its own measurement and one test can play several games in a row.
    void enter(const RetiredBonusGame& game) {
        m_machineScene = scene();
        m_coinsBefore = coins();
        gameState().cleanLastWin();
        engine::director().pushScene(game.scene());
        step();
    }
    // Returns a reference, so the entries must outlive the call; the local table is static for
    // that reason. An unknown name records a failure and falls back to the first game, since a
    // reference has to refer to something.
    static const RetiredBonusGame& gameNamed(std::string_view name) {
        // Raven Crown's coins and Ember Forge's jars, which their machines' spins open, are played here
        // beside the games that they share their rules with.
        static constexpr RetiredBonusGame kOpenedBySpins[] = {
            {"ravo-coins", "Ravo", BonusRavoGame::scene},
            {"zivudo-jars", "ZivUdo", BonusZivUdoGame::scene},
        };
        // The local table is searched first, so a name in it wins over the same name in the
        // retired list.
        if (const auto* own = std::ranges::find(kOpenedBySpins, name, &RetiredBonusGame::name);
            own != std::end(kOpenedBySpins)) {
            return *own;
        }
        const auto games = retiredBonusGames();
        const auto found = std::ranges::find(games, name, &RetiredBonusGame::name);
        EXPECT_NE(found, games.end()) << name;
        return found == games.end() ? games.front() : *found;
    }
    void enter(std::string_view name) { enter(gameNamed(name)); }

    /// The result is shown, and what it shows is paid once: into the last win, and by the popup.
    void expectWin(std::int64_t win) {
        ASSERT_TRUE(waitFor<BonusGameOver>(60)) << describe();
        EXPECT_EQ(gameState().bonus.bonusGameWin, win);
        EXPECT_EQ(numberIn(gameState().getLastWin()), win);
        // Checked while the popup is still open: the coins are already paid before COLLECT is
        // tapped.
        EXPECT_EQ(gained(), win);
    }

    void collectAndReturn(std::int64_t win) {
        ASSERT_TRUE(waitUntil([&] { return shows("COLLECT"); }));
        ASSERT_TRUE(tapLabel("COLLECT"));
        ASSERT_TRUE(waitUntil([&] { return scene() == m_machineScene; }));
        // Time for a second payment or a further change of scene to happen, which the two checks
        // below would show.
        wait(3);
        EXPECT_EQ(scene(), m_machineScene.get());
        EXPECT_EQ(gained(), win);
    }

    /// Taps a board's items, in board order.
    template <class Item>
    void open(std::initializer_list<int> items, float between = 0.6f) {
        // The board is looked up again before each tap, so no pointer is kept while the game runs
        // on. Indices start at 0, and `between` is the time given to judge a pick: 0 makes the
        // next tap fall inside that time.
        for (const int index : items) {
            const std::vector<Item*> board = findAll<Item>();
            ASSERT_LT(index, std::ssize(board));
            tap(board[static_cast<std::size_t>(index)]->touchArea());
            wait(between);
        }
    }

    // The random taps come from a generator of the test's own, so choosing them takes no draw from
    // the game's.
    engine::Random whim{tapSeed()};
};

// Adds a game's name as the parameter, keeping the helpers of the plain fixture for both kinds of
// test.
class EveryCatchPickClimbGameTest : public CatchPickClimbGameTest,
                                    public testing::WithParamInterface<const char*> {};

TEST_P(EveryCatchPickClimbGameTest, IsTappedToItsEndPaysWhatItShowedOnceAndReturns) {
    const RetiredBonusGame& game = gameNamed(GetParam());
    ASSERT_TRUE(startMachine(game.levelKey));
    // Three games in one stay on the machine, to show that nothing carries over from one to the
    // next; a failure ends the loop, as later rounds would only repeat it.
    for (int round = 0; round < 3 && !HasFailure(); ++round) {
        enter(game);
        ASSERT_TRUE(tapAtRandomUntil(
            whim, [this] { return find<BonusGameOver>() != nullptr; }, 120))
            << describe();
        // The deal is not known here, so the win is taken from the game itself. The test then
        // requires it to be positive, a whole number of line bets, and the same wherever it
        // appears.
        const std::int64_t win = gameState().bonus.bonusGameWin;
        EXPECT_GT(win, 0);
        EXPECT_EQ(win % lineBet(), 0);
        expectWin(win);
        // The board's own count agrees, but for the jars that found nothing: they go on showing 0 while the
        // game pays the total bet.
        bool counted = false;
        // The games name their counters differently, so all three names are tried and -1 marks one
        // that this game does not have. `counted` fails the test if none was found, since the loop
        // would otherwise pass with nothing compared.
        for (const char* member : {"totleWin", "totalwin", "win_label"}) {
            if (const std::int64_t shown = numberIn(textOf(member)); shown != -1) {
                const bool foundNothing = game.levelKey == std::string_view("ZivUdo") && shown == 0;
                EXPECT_EQ(foundNothing ? totalBet() : shown, win) << member;
                counted = true;
            }
        }
        EXPECT_TRUE(counted);
        collectAndReturn(win);
    }
}

INSTANTIATE_TEST_SUITE_P(Retired, EveryCatchPickClimbGameTest,
                         testing::Values("ravo-coins", "zivudo-jars", "rez-piggy-banks", "sun-climb"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "ravo-coins" becomes "ravocoins".
                             std::erase(name, '-');
                             return name;
                         });

TEST_F(CatchPickClimbGameTest, JarsTakeNoPickAtFirstNorWhileOneIsJudged) {
    ASSERT_TRUE(startMachine("ZivUdo"));
    // Puts the two empty jars at indices 0 and 1 and the ten numbers at 2 to 11, which is what the
    // indices below rely on.
    dealPlacesInOrder(12); // empty, empty, 40, 50, 60, 70, 80, 90, 100, 40, 30, 30
    enter("zivudo-jars");
    open<ZivUdoJiu>({2}, 0.1f);
    EXPECT_EQ(numberIn(textOf("mulitipNum")), 0) << "no pick in the first half second";
    wait(0.5f);
    // Two taps with no time between them: jar 2 counts its 40 and jar 3 is refused, so the
    // multiplier reads 40 and not 90.
    open<ZivUdoJiu>({2, 3}, 0);
    wait(0.5f);
    EXPECT_EQ(numberIn(textOf("mulitipNum")), 40) << "the second tap came while the first was judged";
    EXPECT_EQ(numberIn(textOf("betNum")), lineBet());
    // Jar 3 opens now, then the other numbers, then the first empty. With the 40 already found, 50
    // + 60 + 70 + 80 + 90 + 100 + 40 + 30 + 30 makes 590, and one empty does not end the game.
    open<ZivUdoJiu>({3, 4, 5, 6, 7, 8, 9, 10, 11, 0});
    EXPECT_EQ(textOf("totalwin"), std::to_string(590 * lineBet()));
    EXPECT_FALSE(find<BonusGameOver>());
    open<ZivUdoJiu>({1});
    expectWin(590 * lineBet());
    collectAndReturn(590 * lineBet());
}

TEST_F(CatchPickClimbGameTest, BoardsWhoseEmptiesComeFirstPayTheTotalBet) {
    for (const auto& [key, game] :
         {std::pair{"ZivUdo", "zivudo-jars"}, std::pair{"Rez", "rez-piggy-banks"}}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(startMachine(key));
        // The number of places has to match the board: twelve jars or the pigs' own count. Dealt
        // in order, both boards have empties at indices 0 and 1.
        dealPlacesInOrder(std::string_view(key) == "ZivUdo" ? 12 : BonusPigGame::kPigs);
        enter(game);
        // Passes the opening moment in which the jars take no pick; without it the first tap would
        // be lost and only one empty opened.
        wait(0.6f);
        if (std::string_view(key) == "ZivUdo") {
            open<ZivUdoJiu>({0, 1});
        } else {
            open<BombItem>({0, 1});
        }
        expectWin(totalBet());
        collectAndReturn(totalBet());
    }
}

TEST_F(CatchPickClimbGameTest, PiggyBanksComeInThreeLooksAndPayEveryValueBeforeTheSecondEmpty) {
    // One row for each r, listing the look of each pig in board order. In all three rows each look
    // comes exactly three times.
    const std::vector<int> looks[] = {
        {0, 1, 2, 1, 2, 0, 2, 0, 1}, {0, 1, 0, 1, 2, 1, 2, 0, 2}, {0, 2, 0, 1, 0, 1, 2, 1, 2}};
    for (int r = 0; r < BonusPigGame::kLooks; ++r) {
        std::vector<int> dealt;
        for (int index = 0; index < BonusPigGame::kPigs; ++index) {
            dealt.push_back(BonusPigGame::lookOf(index, r));
        }
        EXPECT_EQ(dealt, looks[r]) << "r = " << r;
    }
    ASSERT_TRUE(startMachine("Rez"));
    dealPlacesInOrder(BonusPigGame::kPigs); // empty, empty, 50, 60, 70, 80, 90, empty, empty; looks 0, 1, 2,
                                            // 1, 2, 0, 2, 0, 1
    enter("rez-piggy-banks");
    // Indices 2 to 6 hold 50 + 60 + 70 + 80 + 90 = 350 and index 7 is the first empty. Index 8 is
    // then the second, which ends the game although two more empties lie unopened at 0 and 1.
    open<BombItem>({2, 3, 4, 5, 6, 7});
    EXPECT_EQ(textOf("totalwin"), std::to_string(350 * lineBet()));
    EXPECT_FALSE(find<BonusGameOver>()) << "one empty goes on";
    open<BombItem>({8});
    expectWin(350 * lineBet());
    collectAndReturn(350 * lineBet());
}

TEST_F(CatchPickClimbGameTest, TheSunClimbPaysEachRowItOpensAndTheChestAtTheTop) {
    // Dealt in order: row 1 is 190 (reveal), 40, 50, 45, 55; row 2 140 (reveal), 75, 65, end; row 3 150, 90,
    // end; row 4 220, end.
    struct Climb {
        std::vector<int> tags;
        std::int64_t lineBets;
    };
    // Tags run on from row to row: 0 to 4, 5 to 8, 9 to 11, 12 and 13. The first climb passes all
    // four rows and adds the chest's 400, for 1100 line bets. The others stop on an end box, which
    // adds nothing and keeps what was won: tags 2, 7 and 11 give 50 + 65 = 115.
    const Climb climbs[] = {{{0, 5, 9, 12}, 190 + 140 + 150 + 220 + 400},
                            {{1, 8}, 40},
                            {{4, 6, 10, 13}, 55 + 75 + 90},
                            {{2, 7, 11}, 50 + 65}};
    ASSERT_TRUE(startMachine("Sun"));
    for (const Climb& climb : climbs) {
        // Repeated for each climb, before entering, so that every game has the same boxes under
        // the same tags.
        dealInOrder();
        enter("sun-climb");
        wait(1);
        auto* game = find<BonusSunGame>();
        ASSERT_TRUE(game);
        EXPECT_EQ(numberIn(textOf("reward_label")), 400);
        for (std::size_t row = 0; row < climb.tags.size(); ++row) {
            const int tag = climb.tags[row];
            // The menus are numbered from 1 while `row` counts from 0; the tag is the box's number
            // on the whole board, not within its row.
            ASSERT_TRUE(tapMember(fmt::format("menu_node{}", row + 1), tag)) << tag << describe();
            // A second press in the row does nothing.
            tapMember(fmt::format("menu_node{}", row + 1), tag);
            wait(2.5f);
        }
        expectWin(climb.lineBets * lineBet());
        EXPECT_EQ(numberIn(textOf("win_label")), climb.lineBets * lineBet());
        collectAndReturn(climb.lineBets * lineBet());
    }
}

TEST_F(CatchPickClimbGameTest, TheSunClimbsRevealBoxTurnsItsWholeRowAndAnEndBoxShowsOne) {
    ASSERT_TRUE(startMachine("Sun"));
    dealInOrder(); // row 1: 190 (reveal), 40, 50, 45, 55; row 2: 140 (reveal), 75, 65, end
    enter("sun-climb");
    wait(1);
    auto* game = find<BonusSunGame>();
    ASSERT_TRUE(game);
    // Tag 8 is the last box of row 2, the end box in this deal.
    EXPECT_EQ(textOf("coin_num", game->getRewardByTag(8)), "1");
    ASSERT_TRUE(tapMember("menu_node1", 0));
    // The pressed box plays a different timeline from the four others of its row, which are merely
    // turned over by the reveal.
    EXPECT_EQ(game->getRewardByTag(0)->runningTimeline(), "actionframe2");
    for (int tag = 1; tag < 5; ++tag) {
        EXPECT_EQ(game->getRewardByTag(tag)->runningTimeline(), "actionframe3") << tag;
    }
    for (int tag = 5; tag < 9; ++tag) {
        const std::string playing = game->getRewardByTag(tag)->runningTimeline();
        EXPECT_TRUE(playing != "actionframe2" && playing != "actionframe3") << "row 2 stays closed: " << tag;
    }
    wait(2.5f);
    ASSERT_TRUE(tapMember("menu_node2", 8));
    // The turned boxes pay nothing and the end box adds nothing, so only the 190 of the pressed
    // box is won.
    expectWin(190 * lineBet());
    collectAndReturn(190 * lineBet());
}

TEST_F(CatchPickClimbGameTest, TheCatchingGameStartsAfterItsIntroAndPaysItsNineCatches) {
    ASSERT_TRUE(startMachine("Ravo"));
    enter("ravo-coins");
    auto* game = find<BonusRavoGame>();
    ASSERT_TRUE(game);
    EXPECT_EQ(textOf("stepNum1"), "9");
    // Tapped straight after entering; three seconds later the intro is still up, so it neither
    // took this tap nor closed by itself.
    tap(engine::Vec2{685, 384});
    wait(3);
    EXPECT_TRUE(find<BonusRavoGame>()->child(BonusRavoGame::kIntroTag))
        << "a tap in the intro's first moment is passed over";
    EXPECT_TRUE(findAll<RavoReward>().empty());
    tap(engine::Vec2{685, 384});
    tap(engine::Vec2{685, 384});
    wait(2.2f);
    EXPECT_FALSE(game->child(BonusRavoGame::kIntroTag));
    EXPECT_TRUE(waitUntil([&] { return !findAll<RavoReward>().empty(); }, 3));
    EXPECT_NE(game->god()->x(), game->startPoint().x) << "the god walks";

    // A tap can miss a moving coin, so the loop counts catches, not taps; the limit of 400 keeps a
    // game that no longer catches from running for ever.
    for (int taps = 0; game->catchesLeft() > 0 && taps < 400; ++taps) {
        ASSERT_TRUE(waitUntil([&] { return !tappables().empty(); }, 10)) << describe();
        const int left = game->catchesLeft();
        const std::int64_t sum = game->multiplierSum();
        tap(tappables().back().point);
        // A catch counts one coin of the table.
        if (game->catchesLeft() < left) {
            EXPECT_EQ(game->catchesLeft(), left - 1);
            const std::int64_t multiplier = game->multiplierSum() - sum;
            // One coin is worth 10 to 80 in steps of 5, which sets the limits for nine catches
            // below: 9 x 10 = 90 and 9 x 80 = 720.
            EXPECT_TRUE(multiplier >= 10 && multiplier <= 80 && multiplier % 5 == 0) << multiplier;
        }
    }
    const std::int64_t caught = game->multiplierSum();
    EXPECT_TRUE(game->getGameIsFailed());
    EXPECT_GE(caught, 90);
    EXPECT_LE(caught, 720);
    EXPECT_EQ(textOf("stepNum2"), "0");
    expectWin(caught * lineBet());
    collectAndReturn(caught * lineBet());
}

TEST_F(CatchPickClimbGameTest, OneTapCatchesEveryCoinUnderItButTheLastCatchTakesOneAndNoCoinIsCaughtTwice) {
    ASSERT_TRUE(startMachine("Ravo"));
    enter("ravo-coins");
    auto* game = find<BonusRavoGame>();
    ASSERT_TRUE(game);
    // Waits out the intro's first moment, so that the single tap that follows is taken.
    wait(1.5f);
    tap(engine::Vec2{685, 384});
    wait(2.2f);
    // Two coins leave the god at once, one over the other.
    const auto dropTwo = [&] {
        // The god drops coins of its own too, so the new pair is told apart by comparing the board
        // before and after. No time passes between the two calls, which leaves both coins in one
        // place.
        const auto before = findAll<RavoReward>();
        game->createDropGold();
        game->createDropGold();
        std::vector<RavoReward*> pair;
        for (RavoReward* coin : findAll<RavoReward>()) {
            if (std::ranges::find(before, coin) == before.end()) {
                pair.push_back(coin);
            }
        }
        return pair;
    };
    std::vector<RavoReward*> pair = dropTwo();
    ASSERT_EQ(pair.size(), 2U);
    // The centre of the first coin's touch target also lies on the second, so one tap reaches both
    // and takes the count from 9 to 7.
    engine::Vec2 both = pair[0]->touchTargets().front()->worldBounds().center();
    tap(both);
    EXPECT_EQ(game->catchesLeft(), 7);
    EXPECT_EQ(game->multiplierSum(), pair[0]->scoreNum() + pair[1]->scoreNum());
    tap(both);
    EXPECT_EQ(game->catchesLeft(), 7) << "a caught coin is not caught again";

    // Spends six catches directly, worth 10 each, bringing the count from 7 to 1 without waiting
    // for coins.
    for (int catches = 0; catches < 6; ++catches) {
        game->reduceStepAddScore(10);
    }
    pair = dropTwo();
    ASSERT_EQ(pair.size(), 2U);
    both = pair[0]->touchTargets().front()->worldBounds().center();
    tap(both);
    EXPECT_EQ(game->catchesLeft(), 0);
    // With a single catch left, one coin of the pair is taken and the other stays uncaught, so the
    // count stops at 0 and does not go below.
    EXPECT_EQ(std::ranges::count_if(pair, &RavoReward::isPlayAlready), 1);
    const std::int64_t sum = game->multiplierSum();
    tap(both);
    EXPECT_EQ(game->multiplierSum(), sum) << "nothing is caught once the ninth is";
    // The six catches made directly count like caught coins: the win is the first pair, 60 and the
    // last coin, times the line bet.
    expectWin(sum * lineBet());
    collectAndReturn(sum * lineBet());
}

} // namespace
