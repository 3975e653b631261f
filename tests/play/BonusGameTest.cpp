#include "app/MachineLauncher.h"
#include "bonus/BonusEffects.h"
#include "bonus/ClassicBonusGames.h"
#include "bonus/cards/CardDealGames.h"
#include "bonus/cards/PairCard.h"
#include "bonus/coins/CoinGames.h"
#include "bonus/covers/BonusCandyGame.h"
#include "bonus/covers/BonusFishNode.h"
#include "bonus/covers/CoverGames.h"
#include "bonus/doors/BonusSpartaGame.h"
#include "bonus/doors/SpartaItems.h"
#include "bonus/pick/BombGames.h"
#include "bonus/race/Racers.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/DrawnArea.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "jackpots/ladder/JackpotLadderGame.h"
#include "jackpots/ladder/LadderPickNode.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusGameOver.h"
#include "machine/freespins/FeatureMessages.h"
#include "machine/freespins/choices/XmasGiftChoiceLayer.h"
#include "machine/freespins/pick/CoinScoreItem.h"
#include "state/AmountText.h"
#include "state/UserDataCenter.h"
#include "tests/play/BonusGamePlayTest.h"
#include "tests/support/MachineTest.h"
#include "tests/support/Pixels.h"
#include "tests/support/Spoil.h"
#include "tests/support/TapSeed.h"
#include "themes/dazov/DazovBonusGame.h"
#include "themes/dazov/DazovBonusGameChoose.h"
#include "themes/dodozader/BonusGameDodozadER.h"
#include "themes/orchard/BonusGameOrchard.h"
#include "themes/rererinew/BonusGameRereriNew.h"
#include "themes/retired/taobao/TaobaoBonusGame.h"
#include "themes/retired/zuverev/BonusZuverevGame.h"
#include "themes/vezuriz/BonusVezurizGame.h"
#include "themes/vovaro/BonusGameVovaro.h"
#include "themes/zaraz/BonusZarazGame.h"
#include "themes/zozovore/BonusGameZozoVore.h"
#include "themes/zurozarore/ZurozarOreBonusGame.h"

#include <array>
#include <numeric>
#include <optional>
#include <set>

using namespace machine;

static void PrintTo(const ClassicBonusGame& game, std::ostream* out) {
    *out << game.name;
}

namespace {

constexpr float kLongestGame = 300;

class BonusGameTest : public BonusGamePlayTest {
protected:
    /// The game reads `text` for the pack's layout file `layout` until `unserveLayout`, as from a download.
    void serveLayout(const std::string& layout, const std::string& text) {
        const std::string folder = profile() + "faulty/";
        engine::Files::makeFolders(folder);
        engine::Files::shared().addSearchPath(folder, true);
        engine::Files::writeFile(folder + layout, text);
        engine::purgeLayoutCache();
    }
    void unserveLayout(const std::string& layout) {
        engine::Files::remove(profile() + "faulty/" + layout);
        engine::purgeLayoutCache();
    }

    /// The machine's own game, unless a scene is given.
    void enter(engine::Scene* game = nullptr) {
        m_machineScene = scene();
        m_coinsBefore = coins();
        gameState().cleanLastWin();
        if (game) {
            engine::director().pushScene(game);
        } else {
            gameState().setCurrLevelBonusGame();
        }
        step();
    }

    /// Waits until something can be picked, and taps it.
    void pick(std::size_t index) {
        ASSERT_TRUE(waitUntil([&] { return tappables().size() > index; })) << describe();
        tap(tappables()[index].point);
    }

    bool tapToTheResult() {
        return tapAtRandomUntil(
            m_whim, [this] { return find<BonusGameOver>() != nullptr; }, kLongestGame / 10);
    }

    void answerResult(std::string_view button) {
        ASSERT_TRUE(waitUntil([&] { return shows(button); }));
        ASSERT_TRUE(tapLabel(button));
    }

    bool isBack() const { return scene() == m_machineScene; }
    bool returns(float seconds = 0.1f) {
        return waitUntil([&] { return isBack(); }, seconds);
    }

    void expectWin(std::int64_t win) {
        ASSERT_TRUE(waitFor<BonusGameOver>());
        EXPECT_EQ(gameState().bonus.bonusGameWin, win);
        EXPECT_EQ(numberIn(gameState().getLastWin()), win);
        EXPECT_EQ(gained(), win);
    }

    void playThrough() {
        ASSERT_TRUE(tapToTheResult()) << describe();
        const std::int64_t win = gameState().bonus.bonusGameWin;
        EXPECT_GT(win, 0);
        expectWin(win);
        ASSERT_TRUE(waitUntil([&] { return shows("COLLECT"); }));
        EXPECT_THAT(texts(find<BonusGameOver>()), testing::Contains(DataCenter::changeNumToString(win)));

        // Where the board keeps count, it agrees; but a few show nothing for a game of only bombs.
        const auto* game = find<BonusGameFrame>();
        const std::int64_t units = win / lineBet();
        for (const char* member : {"total_win", "totalwin", "total_num_1", "treasure_num"}) {
            const std::int64_t shown = numberIn(textOf(member));
            EXPECT_TRUE(shown == -1 || shown == win || (shown == units && levelKey() == "Eskimo") ||
                        (shown == 0 && win == totalBet()))
                << engine::classNameOf(*game) << " shows " << shown << " for " << win;
            // A running total is plain digits; the cover picks' panel and the penguins' race group theirs.
            if (shown != -1) {
                const bool grouped = member == std::string_view("total_num_1") || levelKey() == "Eskimo";
                EXPECT_EQ(textOf(member),
                          grouped ? DataCenter::changeNumToString(shown) : std::to_string(shown))
                    << engine::classNameOf(*game) << " writes " << member << " in a form of its own";
            }
        }

        answerResult("COLLECT");
        ASSERT_TRUE(returns());
        wait(3);
        EXPECT_TRUE(isBack());
        EXPECT_EQ(gained(), win);
    }

    /// How many of the game's draws a bonus game takes as it opens, and how many more in play.
    struct DrawCount {
        const char* machine;
        std::size_t atEntry;
        std::size_t inPlay;
    };

    /// Opens `count.machine`'s bonus game on draws of 0, 1, 2..., plays it by its first offer each time to
    /// its result, and checks that it took only `count`'s draws, the result popup one more, for the key of
    /// the spin's report.
    void expectToDrawOnly(const DrawCount& count) {
        SCOPED_TRACE(count.machine);
        options.machine = count.machine;
        ASSERT_TRUE(scene() ? restart() : start());
        gameState().machine.jackpotBetFlag = false;
        constexpr std::size_t kDraws = 100;
        std::vector<std::uint32_t> draws(kDraws);
        std::iota(draws.begin(), draws.end(), 0U);
        scriptDraws(draws);
        enter();
        EXPECT_EQ(kDraws - engine::rng().scriptedLeft(), count.atEntry);
        if (levelKey() == "Sparta") {
            ASSERT_TRUE(tapLabel("START"));
        }
        const auto offers = [this] { return find<BonusGameOver>() || !tappables().empty(); };
        while (waitUntil(offers) && !find<BonusGameOver>()) {
            tap(tappables().front().point);
        }
        ASSERT_TRUE(find<BonusGameOver>()) << describe();
        EXPECT_EQ(kDraws - engine::rng().scriptedLeft(), count.atEntry + count.inPlay + 1);
        engine::rng().clearScript();
    }

    engine::Random m_whim{tapSeed()};
};

class EveryBonusGameTest : public BonusGameTest, public testing::WithParamInterface<ClassicBonusGame> {};

TEST_P(EveryBonusGameTest, IsTappedToItsEndPaysWhatItShowedOnceAndReturns) {
    const ClassicBonusGame& game = GetParam();
    ASSERT_TRUE(startMachine(game.isLaunched ? game.name : "Pirates"));
    // Several times, for the later deals, levels and races.
    for (int round = 0; round < 3 && !HasFailure(); ++round) {
        gameState().machine.jackpotBetFlag = false;
        enter(game.isLaunched ? nullptr : game.scene());
        playThrough();
    }
}

TEST_P(EveryBonusGameTest, OffersThingsToPickWhoseTouchAreasDoNotOverlap) {
    const ClassicBonusGame& game = GetParam();
    ASSERT_TRUE(startMachine(game.isLaunched ? game.name : "Pirates"));
    gameState().machine.jackpotBetFlag = false;
    enter(game.isLaunched ? nullptr : game.scene());
    ASSERT_TRUE(waitUntil([&] { return !tappables().empty(); }, 5)) << describe();
    const auto offered = tappables();
    for (std::size_t first = 0; first < offered.size(); ++first) {
        const engine::Rect area = offered[first].node->worldBounds();
        EXPECT_GT(area.size.width * area.size.height, 0) << engine::classNameOf(*offered[first].node);
        for (std::size_t second = first + 1; second < offered.size(); ++second) {
            const engine::Size common = area.intersection(offered[second].node->worldBounds()).size;
            EXPECT_LE(common.width * common.height, 1) << "items " << first << " and " << second;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Classic, EveryBonusGameTest,
                         testing::ValuesIn(classicBonusGames().begin(), classicBonusGames().end()),
                         testing::PrintToStringParamName());

// The turn-coin games' board of coins and their board of levels beside it stand top to top and foot to foot:
// the levels' board stood ten points over the coins' at each end.
TEST_F(BonusGameTest, TheCoinsBoardAndTheLevelsBoardBesideItShareTheirTopAndFoot) {
    for (const char* key : {"India", "Wolf", "Terracotta"}) {
        ASSERT_TRUE(startMachine(key));
        enter();
        const engine::Node* coins = find("coins_board");
        const engine::Node* levels = find("levels_board");
        ASSERT_TRUE(coins && levels) << key;
        EXPECT_NEAR(coins->worldBounds().maxY(), levels->worldBounds().maxY(), 0.5f) << key;
        EXPECT_NEAR(coins->worldBounds().minY(), levels->worldBounds().minY(), 0.5f) << key;
        kill();
    }
}

// Gold, stone, stone: the two stones break, each by its place among the coins turned (the second and third,
// so "break1" and "break0"), with one sound half a second in; both breaks end the game, which shows its
// result once and pays the 100 bets per line once.
TEST_F(BonusGameTest, TwoStonesInARowBreakByTheirTurnAndShowTheResultOnce) {
    ASSERT_TRUE(startMachine("China"));
    scriptDraws({0, 1, 1});
    enter();
    for (int coin = 0; coin < 3; ++coin) {
        pick(0);
    }
    // The coins lie in rows of four from the top left, as they were tossed; a tossed one is drawn above.
    const auto tossed = [this] {
        std::vector<TurnCoinNode*> coins = findAll<TurnCoinNode>();
        std::ranges::sort(coins, [](const TurnCoinNode* one, const TurnCoinNode* other) {
            const engine::Vec2 a = one->worldPosition(), b = other->worldPosition();
            return a.y != b.y ? a.y > b.y : a.x < b.x;
        });
        return coins;
    };
    ASSERT_TRUE(waitUntil([&] { return tossed()[2]->runningTimeline().starts_with("break"); }, 5))
        << describe();
    EXPECT_EQ(tossed()[1]->runningTimeline(), "break1");
    EXPECT_EQ(tossed()[2]->runningTimeline(), "break0");
    engine::Audio::shared().clearHistory();
    wait(0.6f);
    EXPECT_EQ(engine::Audio::shared().timesPlayed(bonus::kBombSound), 1);
    expectWin(100 * lineBet());
    wait(1);
    EXPECT_EQ(findAll<BonusGameOver>().size(), 1U);
}

// The first level found three times ends the game: India and Wolf pay it a second later and sound their win
// with the result; Terracotta sounds its win at the third find and shows the result three seconds later.
TEST_F(BonusGameTest, ACoinLevelsThirdFindEndsTheGameAndItsWinSoundsAsTheGameSoundsIt) {
    struct Case {
        const char* machine;
        int multiplier; ///< Of level 1, which draws of 0 give.
        float endDelay;
        const char* winSound;
        bool soundsAtTheFind;
    };
    for (const Case& game : {Case{"India", 2, 1, "sound_india_win.mp3", false},
                             Case{"Terracotta", 4, 3, "Orchard_sound_terracotta_win.mp3", true}}) {
        SCOPED_TRACE(game.machine);
        options.machine = game.machine;
        ASSERT_TRUE(scene() ? restart() : start());
        scriptDraws({0, 0, 0});
        enter();
        engine::Audio::shared().clearHistory();
        pick(0);
        pick(0);
        pick(0);
        const auto found = [this] {
            return std::ranges::count(findAll<LevelCoin>(), 1, &LevelCoin::level) == 3;
        };
        ASSERT_TRUE(waitUntil(found, 5));
        ASSERT_TRUE(waitUntil(
            [&] { return engine::Audio::shared().timesPlayed(game.winSound) > 0 || find<BonusGameOver>(); },
            game.endDelay + 2));
        EXPECT_EQ(find<BonusGameOver>() == nullptr, game.soundsAtTheFind) << "the win sounds with the result";
        if (game.soundsAtTheFind) {
            wait(game.endDelay - 0.2f);
            EXPECT_FALSE(find<BonusGameOver>());
        }
        expectWin(game.multiplier * totalBet());
        EXPECT_EQ(engine::Audio::shared().timesPlayed(game.winSound), 1);
    }
}

TEST_F(BonusGameTest, GamesThatShareLoaderNamesPlayOneAfterTheOther) {
    ASSERT_TRUE(startMachine("China"));
    enter();
    EXPECT_TRUE(find<TurnCoinLayer>());
    playThrough();

    MachineLauncher::open("Maya");
    ASSERT_TRUE(waitUntil([&] { return !find<GameMainLayer>(); }));
    ASSERT_TRUE(waitFor<GameMainLayer>());
    wait(2);
    enter();
    EXPECT_TRUE(find<BonusMayaGame>());
    playThrough();
}

TEST_F(BonusGameTest, TheResultPlayingOutLeavesSomeGamesButWaitsInOthers) {
    ASSERT_TRUE(startMachine("Gorilla"));
    enter();
    ASSERT_TRUE(tapToTheResult());
    EXPECT_TRUE(returns(10));

    enter(BonusRiVedidirGame::scene());
    ASSERT_TRUE(tapToTheResult());
    EXPECT_FALSE(returns(10));
    engine::post(FeatureMessage::kBonusOver);
    engine::post(FeatureMessage::kBonusOver);
    step(3);
    EXPECT_TRUE(isBack());
}

// Dealt in the order in which they are listed, each row's top value is its seventh fish, its fails its
// first. The fish picked show their catch: a number of lines, or the top's bag, or the fail's shark.
TEST_F(BonusGameTest, TheFishPickedRowByRowPayTheirSumInTotalBetsAndAFirstRowFailOne) {
    struct Case {
        std::vector<std::size_t> picks; ///< The fish of each row, in order.
        std::int64_t totalBets;
    };
    for (const auto& [picks, totalBets] : {Case{{6, 6, 6, 6}, 6 + 7 + 8 + 8}, Case{{0}, 1}, Case{{6, 0}, 6},
                                           Case{{5, 5, 4, 5}, 2 + 3 + 3 + 4}}) {
        SCOPED_TRACE(testing::PrintToString(picks));
        if (!scene()) {
            ASSERT_TRUE(startMachine("Submarine"));
        }
        dealInOrder();
        enter();
        const std::int64_t lines = reelConfig().getGameLineNum();
        for (std::size_t row = 0; row < picks.size(); ++row) {
            pick(picks[row]);
        }
        // The result comes four seconds after the last pick.
        wait(3.8f);
        EXPECT_FALSE(find<BonusGameOver>());
        expectWin(totalBets * totalBet());
        EXPECT_EQ(textOf("win_num_1"), DataCenter::changeNumToString(totalBets * lines));
        EXPECT_EQ(textOf("total_num_1"), DataCenter::changeNumToString(totalBets * totalBet()));
        EXPECT_EQ(textOf("get_coin"), DataCenter::changeNumToString(totalBets * totalBet()));
        const std::vector<BonusFishNode*> fish = findAll<BonusFishNode>();
        ASSERT_EQ(fish.size(), 28U);
        for (std::size_t row = 0; row < picks.size(); ++row) {
            engine::Node* caught = fish[row * 7 + picks[row]];
            const int value = static_cast<BonusFishNode*>(caught)->getFishReward();
            const auto* coins = find<engine::Sprite>("coins", caught);
            ASSERT_NE(coins, nullptr);
            const bool numbered = value != 0 && value <= 5;
            const engine::Node* number = find("coin_num", caught);
            ASSERT_NE(number, nullptr);
            EXPECT_EQ(number->isShown(), numbered) << "row " << row;
            if (numbered) {
                EXPECT_EQ(textOf("coin_num", caught), std::to_string(value * lines)) << "row " << row;
            } else {
                EXPECT_EQ(coins->pictureName(), value == 0 ? "fish_fail.png" : "coinAll.png")
                    << "row " << row;
            }
        }
        answerResult("COLLECT");
        ASSERT_TRUE(returns());
        engine::rng().clearScript();
    }
}

TEST_F(BonusGameTest, TheMultiplierWheelLeadsBackToTheMachineToo) {
    ASSERT_TRUE(startMachine("Submarine"));
    enter();
    ASSERT_TRUE(tapToTheResult());
    answerResult("MULTIPLY");
    EXPECT_FALSE(returns(8));
    EXPECT_FALSE(find<BonusGameOver>());
    engine::post(FeatureMessage::kBonusOver);
    EXPECT_TRUE(returns());
}

TEST_F(BonusGameTest, TheCoinLevelGameShowsItsLineBetFromTheStartAndItsPrizeOnlyAtTheEnd) {
    ASSERT_TRUE(startMachine("India"));
    enter();
    ASSERT_TRUE(waitFor<IndiaBonusGame>());
    const std::string bet = AmountText::changeNumToString(lineBet());
    EXPECT_EQ(textOf("bet_num"), bet);
    EXPECT_EQ(textOf("win_num"), "?");
    EXPECT_EQ(textOf("total_num"), "?");

    ASSERT_TRUE(tapToTheResult());
    EXPECT_EQ(textOf("bet_num"), bet);
    EXPECT_EQ(numberIn(textOf("win_num")) * lineBet(), gameState().bonus.bonusGameWin);
}

TEST_F(BonusGameTest, ALayoutThatDoesNotServeWinsNothingAndReturns) {
    ASSERT_TRUE(startMachine("Pirates"));
    const std::pair<const char*, const char*> layouts[] = {
        {"rubbish", "ShipGameLayer"},
        {R"({"root": {"class": "ShipGame", "children": [{"member": "kangroo_layer", "children": [{}]}]}})",
         "too few markers"}};
    expectFault("ShipGameLayer");
    for (const auto& [layout, fault] : layouts) {
        serveLayout("ShipGameLayer.ccbi", layout);
        expectFault(fault);
        gameState().bonus.bonusGameWin = 1234;
        enter();
        EXPECT_FALSE(isBack());
        EXPECT_TRUE(returns());
        EXPECT_EQ(gameState().bonus.bonusGameWin, 0);
        EXPECT_EQ(gained(), 0);
    }
}

// A jackpot ladder whose layout cannot be read, lacks a row, or deals its first row picks that cannot be
// touched held the player on a board with nothing to tap, or on an empty scene.
TEST_F(BonusGameTest, ALadderThatCannotBeClimbedWinsNothingAndGivesTheMachineBack) {
    ASSERT_TRUE(startMachine("Classical"));
    const std::string game = "JackpotClassicalGame.ccbi";
    const std::string pick = "JackpotClassical.ccbi";
    struct Case {
        std::string layout;
        std::string text;
        std::vector<const char*> faults;
    };
    const Case cases[] = {
        {game, "rubbish", {"JackpotClassicalGame"}},
        {game,
         losingMember(engine::Files::shared().read(game).value_or(""), "level_4"),
         {"level_4", "lacks a row"}},
        {pick,
         losingMember(engine::Files::shared().read(pick).value_or(""), "sprClick"),
         {"sprClick", "row 1 of the ladder JackpotClassicalGame has 0 of its 20 picks"}},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.faults.front());
        ASSERT_FALSE(damaged.text.empty());
        serveLayout(damaged.layout, damaged.text);
        for (const char* fault : damaged.faults) {
            expectFault(fault);
        }
        gameState().bonus.bonusGameWin = 1234;
        enter(JackpotBonusClassicalGame::scene());
        EXPECT_TRUE(returns(1)) << describe();
        EXPECT_EQ(gameState().bonus.bonusGameWin, 0);
        EXPECT_EQ(gained(), 0);
        unserveLayout(damaged.layout);
    }
}

// A row past the first that has no slots ends the climb as an "over" would: one total bet, for no coins were
// found on the way.
TEST_F(BonusGameTest, ALadderRowWithoutSlotsEndsTheClimbWithTheCoinsFound) {
    ASSERT_TRUE(startMachine("Classical"));
    const std::string game = "JackpotClassicalGame.ccbi";
    std::string text = engine::Files::shared().read(game).value_or("");
    const std::string opening = R"("member":"level_2","children":[)";
    const std::size_t first = text.find(opening);
    ASSERT_NE(first, std::string::npos);
    const std::size_t start = first + opening.size();
    std::size_t end = start;
    for (int depth = 1; depth > 0 && end < text.size(); ++end) {
        depth += text[end] == '[' ? 1 : text[end] == ']' ? -1 : 0;
    }
    text.erase(start, end - 1 - start);
    serveLayout(game, text);
    expectFault("row 2 of the ladder JackpotClassicalGame has 0 of its 0 picks");
    enter(JackpotBonusClassicalGame::scene());
    LadderPickNode* next = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (LadderPickNode* pick : findAll<LadderPickNode>()) {
            next = pick->value() == ladder::kNext ? pick : next;
        }
        return next != nullptr;
    })) << describe();
    ASSERT_TRUE(tap(next));
    ASSERT_TRUE(returns(20)) << describe();
    EXPECT_EQ(gained(), totalBet());
    unserveLayout(game);
}

// An item whose layout lacks the picture that takes its touches could never be picked: the game held the
// player for good, with nothing to tap. It gives the machine back with nothing, as a board that does not
// serve.
TEST_F(BonusGameTest, AnItemThatNothingCanTouchWinsNothingAndGivesTheMachineBack) {
    struct Case {
        const char* machine;
        const char* layout;
        const char* touchArea;
    };
    for (const auto& [machine, layout, touchArea] :
         {Case{"India", "IndiaCoin", "coin"}, Case{"China", "TurnCoin", "coin"},
          Case{"Sparta", "SpartaTreasure", "box"}, Case{"Sparta", "Sparta_Fences", "door"},
          Case{"Europe", "EuropeZerod", "barrel"}, Case{"Pharaoh", "PharaohZerod", "barrel"},
          Case{"Arab", "Arab", "boundingBox"}, Case{"Vovododoz", "kangaroo", "boundingBox"},
          Case{"Submarine", "BonusGameFish2", "spr_fish"},
          Case{"RereriNew", "RereriNewReward", "touch_sprite"},
          Case{"Vovaro", "Socre_Vovarobouns_pingzi_3", "touch_sprite"}}) {
        SCOPED_TRACE(layout);
        options.machine = machine;
        ASSERT_TRUE(scene() ? restart() : start());
        const std::string file = fmt::format("{}.ccbi", layout);
        const std::string damaged = losingMember(engine::Files::shared().read(file).value_or(""), touchArea);
        ASSERT_FALSE(damaged.empty());
        serveLayout(file, damaged);
        expectFault(touchArea);
        dealInOrder();
        gameState().bonus.bonusGameWin = 1234;
        gameState().machine.jackpotBetFlag = false;
        enter();
        if (levelKey() == "Sparta") {
            ASSERT_TRUE(tapLabel("START"));
        }
        // The doors come after a chest, which is played through.
        EXPECT_TRUE(tapAtRandomUntil(
            m_whim, [this] { return isBack(); }, 40))
            << describe();
        EXPECT_EQ(gameState().bonus.bonusGameWin, 0);
        EXPECT_EQ(gained(), 0);
        unserveLayout(file);
    }
}

// A board with too few places for its items can never be played to its end: RereriNew's cards end on one of
// two zeros, which a place too few for its eight cards can lack; Witch's Brew's four picks outlast a board of
// three bottles.
TEST_F(BonusGameTest, APickBoardWithTooFewPlacesForItsItemsWinsNothingAndGivesTheMachineBack) {
    struct Case {
        const char* machine;
        int placesKept;
    };
    for (const auto& [machine, placesKept] : {Case{"RereriNew", 7}, Case{"Vovaro", 3}}) {
        SCOPED_TRACE(machine);
        ASSERT_TRUE(startMachine(machine));
        const std::string layout = fmt::format("BonusGame{}.ccbi", machine);
        std::string damaged = engine::Files::shared().read(layout).value_or("");
        for (int tag = placesKept; tag < 8; ++tag) {
            const std::size_t place = damaged.find(fmt::format(R"({{"type":"node","tag":{},)", tag));
            ASSERT_NE(place, std::string::npos) << tag;
            damaged.erase(place - 1, damaged.find('}', place) - place + 2);
        }
        serveLayout(layout, damaged);
        expectFault(fmt::format("places for {} of its 8 items", placesKept));
        gameState().bonus.bonusGameWin = 1234;
        enter();
        EXPECT_TRUE(returns(1)) << describe();
        EXPECT_EQ(gameState().bonus.bonusGameWin, 0);
        EXPECT_EQ(gained(), 0);
        unserveLayout(layout);
    }
}

// The layout, with only the first `kept` children of the node bound as `member` left.
std::string keepingChildren(std::string text, std::string_view member, int kept) {
    const std::size_t named = text.find(fmt::format(R"("member":"{}")", member));
    const std::size_t list = text.find(R"("children":[)", named);
    if (named == std::string::npos || list == std::string::npos) {
        return {};
    }
    const std::size_t open = text.find('[', list);
    std::size_t cut = open + 1;
    int depth = 0;
    int items = 0;
    for (std::size_t at = open; at < text.size(); ++at) {
        const char c = text[at];
        depth += c == '[' || c == '{' ? 1 : c == ']' || c == '}' ? -1 : 0;
        if (depth == 1 && c == '}' && ++items == kept) {
            cut = at + 1;
        }
        if (depth == 0) {
            return text.erase(cut, at - cut);
        }
    }
    return {};
}

// A themed game whose layout lacks places for some of its items can neither hide what it must nor always be
// played to its end (the jackpot tree's nine picks, the coffins' nine, the boxes' three, Zuverev's fifteen
// rewards, the snowman's nineteen cells and his throw button): it takes nothing, deals nothing and gives the
// machine back.
TEST_F(BonusGameTest, AThemedGameWithoutPlacesForAllItsItemsWinsNothingAndGivesTheMachineBack) {
    struct Cut {
        const char* member;
        int kept;
    };
    struct Case {
        const char* machine;
        engine::Scene* (*scene)();
        const char* layout;
        std::vector<Cut> cuts;
        const char* lost = nullptr; ///< A member whose node the layout lost.
    };
    const Case cases[] = {
        {"ZozoVore", &BonusGameZozoVore::scene, "ZozoVore_BonusGame", {{"touch_node", 9}}},
        {"OrchardNew", &BonusGameOrchard::scene, "OrchardNewBonusGame", {{"touch_node", 3}}},
        {"ZurozarOre", &ZurozarOreBonusGame::scene, "ZurozarOreBonusGame", {{"touch_node", 8}}},
        {"Zuverev", &BonusZuverevGame::scene, "BonusGameZuverev", {{"touch_node", 14}}},
        {"Dazov", [] { return DazovBonusGameChoose::scene(); }, "DazovBonusGame2", {{"touch_node1", 0}}},
        {"Dazov",
         [] { return DazovBonusGameChoose::scene(); },
         "DazovBonusGame2",
         {{"touch_node", 2}, {"touch_node1", 0}}},
        {"Dazov", &DazovBonusGame::scene, "DazovBonusGame", {{"reward_pos", 18}}},
        {"Dazov", &DazovBonusGame::scene, "DazovBonusGame", {}, "dazov_start"},
    };
    for (const Case& game : cases) {
        SCOPED_TRACE(fmt::format("{} {}", game.machine, game.cuts.size()));
        ASSERT_TRUE(startMachine(game.machine));
        const std::string layout = fmt::format("{}.ccbi", game.layout);
        std::string damaged = engine::Files::shared().read(layout).value_or("");
        for (const Cut& cut : game.cuts) {
            damaged = keepingChildren(damaged, cut.member, cut.kept);
            ASSERT_FALSE(damaged.empty()) << cut.member;
        }
        if (game.lost) {
            damaged = losingMember(damaged, game.lost);
            ASSERT_FALSE(damaged.empty()) << game.lost;
            expectFault(game.lost);
        }
        serveLayout(layout, damaged);
        expectFault("places for");
        gameState().bonus.bonusGameWin = 1234;
        enter(game.scene());
        EXPECT_TRUE(returns(1)) << describe();
        EXPECT_EQ(gameState().bonus.bonusGameWin, 0);
        EXPECT_EQ(gained(), 0);
        unserveLayout(layout);
    }
}

// A themed game whose items have no picture to take their touches could never be played to its end: it takes
// nothing, deals nothing and gives the machine back. Taobao's boxes each have a layout of their own, and one
// of seven is enough to leave a value out of reach.
TEST_F(BonusGameTest, AThemedGameWhoseItemsNothingCanTouchWinsNothingAndGivesTheMachineBack) {
    struct Case {
        const char* machine;
        engine::Scene* (*scene)();
        std::vector<std::string> itemLayouts;
        bool drawsBeforeItKnows = false; ///< Zuverev draws each reward's look as it makes it.
    };
    const Case cases[] = {
        {"ZozoVore", &BonusGameZozoVore::scene, {"ZozoVore_BonusItem"}},
        {"OrchardNew", &BonusGameOrchard::scene, {"OrchardNewRewardNode"}},
        {"ZurozarOre", &ZurozarOreBonusGame::scene, {"ZurozarOreBonusReward"}},
        {"Dazov", [] { return DazovBonusGameChoose::scene(); }, {"DazovBonusGame_Xiangzi"}},
        {"Taobao", &TaobaoBonusGame::scene, {"TaobaoBonusGame5"}},
        {"Zuverev", &BonusZuverevGame::scene, {"Zuverev_Reward", "Zuverev_Reward2"}, true},
    };
    for (const Case& game : cases) {
        SCOPED_TRACE(game.machine);
        ASSERT_TRUE(startMachine(game.machine));
        for (const std::string& itemLayout : game.itemLayouts) {
            const std::string layout = itemLayout + ".ccbi";
            const std::string damaged =
                losingMember(engine::Files::shared().read(layout).value_or(""), "touch_sprite");
            ASSERT_FALSE(damaged.empty()) << layout;
            serveLayout(layout, damaged);
        }
        expectFault("touch_sprite");
        expectFault("that a touch can pick");
        gameState().bonus.bonusGameWin = 1234;
        const std::uint32_t nextDraw = engine::Random::get().peek(0);
        enter(game.scene());
        EXPECT_TRUE(returns(1)) << describe();
        EXPECT_EQ(gameState().bonus.bonusGameWin, 0);
        EXPECT_EQ(gained(), 0);
        if (!game.drawsBeforeItKnows) {
            EXPECT_EQ(engine::Random::get().peek(0), nextDraw) << "a draw was taken";
        }
        for (const std::string& itemLayout : game.itemLayouts) {
            unserveLayout(itemLayout + ".ccbi");
        }
    }
}

TEST_F(BonusGameTest, AThemedGameWhoseLayoutCannotBeReadWinsNothingAndGivesTheMachineBack) {
    struct Case {
        const char* machine;
        engine::Scene* (*scene)();
        const char* layout;
    };
    const Case cases[] = {
        {"OrchardNew", &BonusGameOrchard::scene, "OrchardNewBonusGame"},
        {"ZozoVore", &BonusGameZozoVore::scene, "ZozoVore_BonusGame"},
        {"Vezuriz", &BonusVezurizGame::scene, "BonusGameVezuriz"},
        {"Vovaro", &BonusGameVovaro::scene, "BonusGameVovaro"},
        {"RereriNew", &BonusGameRereriNew::scene, "BonusGameRereriNew"},
        {"Taobao", &TaobaoBonusGame::scene, "TaobaoBonusGame"},
        {"Zuverev", &BonusZuverevGame::scene, "BonusGameZuverev"},
        {"Dazov", &DazovBonusGame::scene, "DazovBonusGame"},
        {"DodozadER", &BonusGameDodozadER::scene, "DodozadER_BonusGame"},
    };
    for (const Case& game : cases) {
        SCOPED_TRACE(game.machine);
        ASSERT_TRUE(startMachine(game.machine));
        const std::string layout = fmt::format("{}.ccbi", game.layout);
        serveLayout(layout, "rubbish");
        expectFault(game.layout);
        gameState().bonus.bonusGameWin = 1234;
        enter(game.scene());
        EXPECT_FALSE(isBack());
        EXPECT_TRUE(returns()) << "no player is left on an empty scene";
        EXPECT_EQ(gameState().bonus.bonusGameWin, 0);
        EXPECT_EQ(gained(), 0);
        unserveLayout(layout);
    }
}

struct TwoBombsFirst {
    const char* machine;
    int places;
    bool labelShowsLines; ///< Otherwise the running win stays at what was found, nothing.
    bool hasResultPanel;
};

void PrintTo(const TwoBombsFirst& game, std::ostream* out) {
    *out << game.machine;
}

class TwoBombsFirstTest : public BonusGameTest, public testing::WithParamInterface<TwoBombsFirst> {};

// Every board lists two bombs first. Found first, they pay the lines; the running win says so in most games,
// but the ship's and the panda's leave it at nothing, while the result panel counts the lines.
TEST_P(TwoBombsFirstTest, PayTheLinesWhichTheRunningWinShowsOnlyWhereItsGameDoes) {
    const TwoBombsFirst& game = GetParam();
    ASSERT_TRUE(startMachine(game.machine));
    dealPlacesInOrder(game.places);
    enter();
    pick(0);
    pick(0);
    const std::int64_t lines = reelConfig().getGameLineNum();
    expectWin(lines * lineBet());
    EXPECT_EQ(numberIn(textOf("total_win")), game.labelShowsLines ? lines * lineBet() : 0);
    if (game.hasResultPanel) {
        EXPECT_EQ(textOf("win_num"), DataCenter::changeNumToString(lines));
        EXPECT_EQ(textOf("bet_num"), DataCenter::changeNumToString(lineBet()));
        EXPECT_EQ(textOf("total_num"), DataCenter::changeNumToString(lines * lineBet()));
        EXPECT_EQ(textOf("get_coin"), DataCenter::changeNumToString(lines * lineBet()));
    }
}

INSTANTIATE_TEST_SUITE_P(PickUntilBomb, TwoBombsFirstTest,
                         testing::Values(TwoBombsFirst{"Arab", 8, true, false},
                                         TwoBombsFirst{"Pirates", 9, false, true},
                                         TwoBombsFirst{"Panda", 8, false, false},
                                         TwoBombsFirst{"War", 10, true, true}),
                         testing::PrintToStringParamName());

struct BombPace {
    const char* machine;
    int places;
    int bombsToEnd;
    float pickDelay; ///< From a pick to its evaluation.
    float endDelay;  ///< From the evaluation that ends the game to its result.
};

void PrintTo(const BombPace& game, std::ostream* out) {
    *out << game.machine;
}

class BombPaceTest : public BonusGameTest, public testing::WithParamInterface<BombPace> {};

// Each game judges a pick and shows its result at its own pace: the bomb that ends it is judged a pick's
// delay after the touch, and the result comes an end's delay after that.
TEST_P(BombPaceTest, JudgesThePickThatEndsTheGameAndShowsTheResultAtTheGamesOwnPace) {
    constexpr float kFrame = 1.0f / 60;
    const BombPace& game = GetParam();
    ASSERT_TRUE(startMachine(game.machine));
    dealPlacesInOrder(game.places);
    enter();
    for (int bomb = 1; bomb < game.bombsToEnd; ++bomb) {
        pick(0);
    }
    pick(0);
    // Once judged, the win that the game has come to is kept for the next launch.
    const auto kept = [] { return UserDataCenter::ShareUserDataCenter()->getWaitingRoundWin(); };
    const std::int64_t lines = reelConfig().getGameLineNum();
    wait(game.pickDelay - 2 * kFrame);
    EXPECT_EQ(kept(), 0) << "judged before its delay";
    wait(4 * kFrame);
    EXPECT_EQ(kept(), lines * lineBet()) << "not judged after its delay";
    wait(game.endDelay - 4 * kFrame);
    EXPECT_FALSE(find<BonusGameOver>()) << "the result before its delay";
    wait(4 * kFrame);
    EXPECT_TRUE(find<BonusGameOver>()) << "no result after its delay";
    expectWin(lines * lineBet());
}

INSTANTIATE_TEST_SUITE_P(
    PickUntilBomb, BombPaceTest,
    testing::Values(BombPace{"Arab", 8, 2, 0.2f, 1}, BombPace{"Cat", 10, 2, 0.5f, 1.5f},
                    BombPace{"Christmas", 8, 2, 0.2f, 1.5f}, BombPace{"CnDragon", 10, 2, 1.18f, 1},
                    BombPace{"Cowboy", 11, 2, 1, 0.5f}, BombPace{"CrockGold", 12, 2, 0.5f, 3},
                    BombPace{"Halloween", 12, 2, 0.5f, 2}, BombPace{"HolyRing", 8, 2, 0.2f, 1},
                    BombPace{"Vantor", 8, 2, 0.2f, 1}, BombPace{"Oz", 8, 1, 0.2f, 3},
                    BombPace{"Pirates", 9, 2, 0.2f, 2}, BombPace{"Panda", 8, 2, 0.5f, 2},
                    BombPace{"War", 10, 2, 0.2f, 2}),
    testing::PrintToStringParamName());

TEST_F(BonusGameTest, NoSecondItemOpensWhileAPickIsJudged) {
    ASSERT_TRUE(startMachine("Arab"));
    dealPlacesInOrder(8); // bomb, bomb, 30, 40, ...
    enter();
    const auto lamps = tappables();
    tap(lamps[2].point);
    tap(lamps[3].point);
    wait(1);
    tap(lamps[2].point);
    wait(1);
    EXPECT_EQ(numberIn(textOf("total_win")), 30 * lineBet());
    pick(0);
    pick(0);
    wait(0.5f);
    tap(lamps[3].point);
    expectWin(30 * lineBet());
}

TEST_F(BonusGameTest, EachLotusDrawsWhichOfItsSwaysItPlaysFromTheDecorationsStreamAfterTheDeal) {
    ASSERT_TRUE(startMachine("CnDragon"));
    // The ten places of the deal in order from the game's stream, and a draw of the decoration's for each
    // lotus in its turn: an even one sways "idle1", an odd one "idle2".
    constexpr std::array<std::uint32_t, 10> kSways{1, 0, 0, 1, 1, 1, 0, 2, 4, 7};
    std::vector<std::uint32_t> draws(10);
    std::iota(draws.begin(), draws.end(), 0U);
    scriptDraws(draws);
    engine::Random::decoration().script({kSways.begin(), kSways.end()});
    enter();
    EXPECT_EQ(engine::rng().scriptedLeft(), 0u);
    const auto lotuses = findAll<BombItem>();
    ASSERT_EQ(lotuses.size(), kSways.size());
    for (std::size_t index = 0; index < kSways.size(); ++index) {
        EXPECT_EQ(lotuses[index]->runningTimeline(), kSways[index] % 2 == 0 ? "idle1" : "idle2") << index;
    }
    engine::Random::decoration().clearScript();
    // The deal came first: the first two lotuses hide the board's two bombs.
    pick(0);
    pick(0);
    expectWin(reelConfig().getGameLineNum() * lineBet());
}

TEST_F(BonusGameTest, AFailOnAnEmptySumMultipliesTheTotalBetOnceThoughAllMultipliersTurn) {
    ASSERT_TRUE(startMachine("Lion"));
    dealInOrder();
    enter();
    // The deal's cards are tagged by their slots from 333, at depth 100; the multipliers' from 666.
    const auto tagsAndDepths = [this] {
        std::vector<std::pair<int, int>> cards;
        for (const DealCard* card : findAll<DealCard>()) {
            cards.emplace_back(card->tag(), card->zOrder());
        }
        std::ranges::sort(cards);
        return cards;
    };
    EXPECT_THAT(tagsAndDepths(),
                testing::ElementsAre(std::pair{333, 100}, std::pair{334, 100}, std::pair{335, 100},
                                     std::pair{336, 100}, std::pair{337, 100}, std::pair{338, 100}));
    pick(0); // next deal
    EXPECT_THAT(tagsAndDepths(), testing::Contains(std::pair{333, 9999}))
        << "a turned card lies over the others";
    pick(0); // fail
    // Each slot of the multipliers takes one of those left, drawn below their count: x3 of x2, x3, x5; then
    // x5 of x2, x5; then the x2 that is left.
    engine::rng().clearScript();
    scriptDraws({1, 1, 7});
    ASSERT_TRUE(waitUntil([&] { return tagsAndDepths().size() == 3; }, 10));
    EXPECT_EQ(engine::rng().scriptedLeft(), 0U) << "one draw a slot";
    EXPECT_THAT(tagsAndDepths(),
                testing::ElementsAre(std::pair{666, 100}, std::pair{667, 100}, std::pair{668, 100}));
    pick(0); // x3
    expectWin(3 * totalBet());
    EXPECT_TRUE(std::ranges::all_of(findAll<DealCard>(), &DealCard::isOpen));
}

// Deals dealt as listed: the first deal's first card deals again and its third is the lowest value card; the
// second deal's first card fails. A fail on an empty sum counts the lines. The sum in bets per line shows
// with separators, the win in plain digits, and Jungle shows only the win, in "number".
TEST_F(BonusGameTest, ACardDealEndsAtTheFailCardAndShowsItsSumAndWinEachInItsForm) {
    struct Case {
        const char* machine;
        std::vector<std::size_t> picks; ///< Among the cards still face down, in slot order.
        int lowestValue;                ///< Of the third card of the first deal; none when it is not turned.
        bool showsSum;
    };
    for (const Case& game : {Case{"Monkey", {2, 0, 0}, 40, true}, Case{"Zeus", {0, 0}, 0, true},
                             Case{"Jungle", {2, 0, 0}, 30, false}}) {
        SCOPED_TRACE(game.machine);
        options.machine = game.machine;
        ASSERT_TRUE(scene() ? restart() : start());
        dealInOrder();
        enter();
        for (const std::size_t card : game.picks) {
            pick(card);
        }
        const std::int64_t sum = game.lowestValue > 0 ? game.lowestValue : reelConfig().getGameLineNum();
        expectWin(sum * lineBet());
        const std::string win = std::to_string(sum * lineBet());
        if (game.showsSum) {
            EXPECT_EQ(textOf("number"), DataCenter::changeNumToString(sum));
            EXPECT_EQ(textOf("totalwin"), win);
            EXPECT_EQ(textOf("bet"), DataCenter::changeNumToString(lineBet()));
        } else {
            EXPECT_EQ(textOf("number"), win);
        }
        engine::rng().clearScript();
    }
}

TEST_F(BonusGameTest, TwoPairsOfHigherLeadToTheLastLevel) {
    for (const auto& [key, lineBets, inTotalBets] :
         {std::tuple{"Europe", 12, true}, {"Pharaoh", 330, false}}) {
        options.machine = key;
        ASSERT_TRUE(scene() ? restart() : start());
        gameState().machine.jackpotBetFlag = false;
        dealInOrder();
        enter();
        // A card is tagged by its place from 333, and by its type once turned.
        std::vector<int> tags;
        for (const BonusItem* card : findAll<BonusItem>()) {
            tags.push_back(card->tag());
        }
        std::ranges::sort(tags);
        ASSERT_EQ(tags.size(), 12U);
        EXPECT_EQ(tags.front(), 333);
        EXPECT_EQ(tags.back(), 344);
        EXPECT_TRUE(std::ranges::all_of(findAll<BonusItem>(), [](const BonusItem* card) {
            return card->zOrder() == 100;
        })) << "dealt at depth 100";
        pick(0);
        // The turned card lies over the others, and once turned it is tagged by its type, 0.
        ASSERT_TRUE(waitUntil(
            [&] {
                return std::ranges::count_if(findAll<BonusItem>(), [](const BonusItem* card) {
                           return card->zOrder() == 9999 && card->tag() == 0;
                       }) == 1;
            },
            3));
        pick(0);
        EXPECT_EQ(findAll<BonusItem>().size(), 12U);
        for (const std::size_t cards : {16, 20}) {
            pick(0);
            pick(0);
            EXPECT_EQ(findAll<BonusItem>().size(), cards);
        }
        expectWin(lineBets * (inTotalBets ? totalBet() : lineBet()));
    }
}

// The white words that tell how a game is played stand on the sky of Emerald Road's backdrop, where a white
// cloud hung behind the end of the sentence: the backdrop behind them, drawn without them, is hardly anywhere
// as pale as they are, on the widest window and the narrowest.
TEST_F(BonusGameTest, TheHintOfTheLeavesStandsClearOfTheClouds) {
    constexpr int kPale = 215; // Each channel at least this: as pale as the letters.
    constexpr float kPaleShareAtMost = 0.02f;
    for (const int width : {1024, 1370}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        ASSERT_TRUE(startMachine("Oz"));
        enter();
        wait(1);
        const auto labels = findAll<engine::Label>();
        const auto hint = std::ranges::find_if(
            labels, [](const engine::Label* words) { return words->text().starts_with("Tap the leaves"); });
        ASSERT_NE(hint, labels.end()) << describe();
        const auto surface = openWindowSurface();
        if (!surface) {
            GTEST_SKIP() << "this machine cannot draw";
        }
        const engine::Rect place = (*hint)->worldBounds();
        (*hint)->setVisible(false);
        const engine::Image behind = drawScene(*surface);
        int pale = 0;
        int all = 0;
        for (int y = static_cast<int>(place.minY()); y < static_cast<int>(place.maxY()); ++y) {
            for (int x = static_cast<int>(place.minX()); x < static_cast<int>(place.maxX()); ++x) {
                const engine::Color seen = behind.pixel(x, behind.height() - 1 - y);
                pale += seen.r >= kPale && seen.g >= kPale && seen.b >= kPale ? 1 : 0;
                ++all;
            }
        }
        ASSERT_GT(all, 0);
        EXPECT_LE(static_cast<float>(pale) / static_cast<float>(all), kPaleShareAtMost)
            << pale << " pale pixels of " << all;
        quit();
    }
}

// A window narrower than the design's 1370 points shrinks the boards of the three pick games that fit theirs
// by the share of the width, 1024 / 1370, and the pharaoh's backdrop so, its cards a tenth less; the other
// pick games keep their boards as they are laid out, and a wide window changes none.
TEST_F(BonusGameTest, ANarrowWindowShrinksTheBoardsOfTheGamesThatFitThem) {
    struct Case {
        const char* machine;
        const char* member;
        float narrowScale;
    };
    constexpr float kShare = 1024.0f / 1370;
    for (const int width : {1024, 1370}) {
        for (const auto& [machine, member, narrowScale] :
             {Case{"CnDragon", "mainnode", kShare}, Case{"Cowboy", "mainnode", kShare},
              Case{"HolyRing", "mainnode", kShare}, Case{"Arab", "mainnode", 1},
              Case{"Christmas", "mainnode", 1}, Case{"Oz", "mainnode", 1}, Case{"Pharaoh", "spr_bg", kShare},
              Case{"Pharaoh", "position_layer", kShare + 0.1f}}) {
            SCOPED_TRACE(fmt::format("{}'s {} at {}", machine, member, width));
            options.window = {width, 768};
            ASSERT_TRUE(startMachine(machine));
            gameState().machine.jackpotBetFlag = false;
            enter();
            const engine::Node* board = find(member);
            ASSERT_NE(board, nullptr) << describe();
            EXPECT_NEAR(board->scaleX(), width < 1370 ? narrowScale : 1, 1e-4);
            EXPECT_NEAR(board->scaleY(), width < 1370 ? narrowScale : 1, 1e-4);
            quit();
        }
    }
}

TEST_F(BonusGameTest, EveryLevelOfTheCardPairGamesKeepsItsCardsUnderTheHintAndOnTheScreen) {
    // Room enough between the cards' rims and the hint's descenders to read the two apart.
    constexpr float kClearOfTheHint = 8;
    for (const char* key : {"Europe", "Pharaoh"}) {
        for (const int width : {1024, 1370}) {
            SCOPED_TRACE(fmt::format("{} at {}", key, width));
            options.window = {width, 768};
            ASSERT_TRUE(startMachine(key));
            gameState().machine.jackpotBetFlag = false;
            dealInOrder();
            enter();
            const auto labels = findAll<engine::Label>();
            const auto hint = std::ranges::find_if(labels, [](const engine::Label* words) {
                return words->text().starts_with("Turn them until two match");
            });
            ASSERT_NE(hint, labels.end()) << describe();
            const float underTheHint = (*hint)->worldBounds().minY() - kClearOfTheHint;
            for (const std::size_t cards : {12, 16, 20}) {
                SCOPED_TRACE(fmt::format("{} cards", cards));
                ASSERT_TRUE(waitUntil([&] { return findAll<BonusItem>().size() == cards; }, 10))
                    << describe();
                const auto dealt = engine::drawnArea(find("position_layer"));
                ASSERT_TRUE(dealt) << describe();
                EXPECT_LE(dealt->maxY(), underTheHint);
                EXPECT_GE(dealt->minY(), 0);
                pick(0);
                pick(0);
            }
            quit();
        }
    }
}

// The game shows the later levels' relics at 0.6 of the first's, and the digits of a prize turned there read
// nearly as large as one turned on the first level, where they read at 0.6 of them, on the widest window and
// the narrowest.
TEST_F(BonusGameTest, ARelicsPrizeReadsNearlyAsLargeOnEveryLevel) {
    constexpr float kNearlyAsLarge = 0.85f;
    constexpr float kTurning = 2;
    for (const int width : {1024, 1370}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        ASSERT_TRUE(startMachine("Pharaoh"));
        gameState().machine.jackpotBetFlag = false;
        dealInOrder();
        enter();
        const auto turnOne = [this](bool paying) -> PharaohZerod* {
            const auto dealt = findAll<PharaohZerod>();
            const auto card = std::ranges::find_if(dealt, [paying](const PharaohZerod* each) {
                return !each->isTurned() && (each->zerodType() > 0) == paying;
            });
            if (card == dealt.end() || !tap(*card)) {
                return nullptr;
            }
            wait(kTurning);
            return *card;
        };
        std::vector<float> digits;
        for (const std::size_t cards : {12, 16, 20}) {
            SCOPED_TRACE(fmt::format("{} cards", cards));
            ASSERT_TRUE(waitUntil(
                [&] { return findAll<PharaohZerod>().size() == cards && !tappables().empty(); }, 10))
                << describe();
            PharaohZerod* prize = turnOne(true);
            ASSERT_TRUE(prize) << describe();
            const auto* units = find<engine::Sprite>("sprWinNum", prize);
            ASSERT_TRUE(units && units->isShown()) << describe();
            digits.push_back(units->worldBounds().size.height);
            if (cards < 20) {
                // A pair of HIGHER deals the next level.
                ASSERT_TRUE(turnOne(false) && turnOne(false)) << describe();
            }
        }
        EXPECT_GE(digits[1], kNearlyAsLarge * digits[0]);
        EXPECT_GE(digits[2], kNearlyAsLarge * digits[0]);
        quit();
    }
}

// Rows dealt as listed: the first cover of each row hides its first value, a fail but in Gorilla's first row,
// and the sixth cover of Egypt's first row hides a 2. A fail earns the consolation of one total bet, and the
// fail sound at the end, where the game counts it: in any row in Gorilla and Classical, in the first alone
// in Egpyt and the unlaunched Egypt game.
TEST_F(BonusGameTest, ACoverFailPaysTheConsolationAndSoundsAtTheEndOnlyWhereTheGameCountsIt) {
    struct Case {
        const char* machine;
        engine::Scene* (*scene)();
        std::vector<int> covers; ///< The cover pressed in each row, from the first.
        int totalBets;
        bool counted;
    };
    const Case cases[] = {
        {"Egpyt", nullptr, {0}, 1, true},
        {"Egpyt", nullptr, {5, 0}, 2, false},
        {"Egpyt", &BonusNewEgyptGame::scene, {1, 0}, 1, false},
        {"Gorilla", nullptr, {0, 0}, 2, true},
        {"Classical", nullptr, {0}, 1, true},
    };
    for (const auto& [machine, game, covers, totalBets, counted] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", game ? "NewEgypt" : machine, covers.size()));
        options.machine = machine;
        ASSERT_TRUE(scene() ? restart() : start());
        gameState().machine.jackpotBetFlag = false;
        dealInOrder();
        enter(game ? game() : nullptr);
        engine::Audio::shared().clearHistory();
        for (std::size_t row = 0; row < covers.size(); ++row) {
            auto* menu = find<engine::Menu>(fmt::format("ccmenu_{}", row + 1));
            ASSERT_TRUE(menu && waitUntil([&] { return menu->isEnabled(); }, 2)) << describe();
            menu->childrenOf<engine::MenuItem>().at(static_cast<std::size_t>(covers[row]))->activate();
        }
        expectWin(totalBets * totalBet());
        EXPECT_EQ(engine::Audio::shared().timesPlayed(bonus::kFailSound), counted ? 1 : 0);
        engine::rng().clearScript();
    }
}

TEST_F(BonusGameTest, CandyWithholdsTheConsolationOnItsOwnMachineAndIgnoresAPressAfterTheFail) {
    ASSERT_TRUE(startMachine("Candy"));
    dealInOrder();
    enter(BonusCandyGame::scene());
    pick(4); // 2
    wait(1.2f);
    EXPECT_TRUE(tappables().empty());
    wait(0.5f);
    const auto covers = find<engine::Menu>("ccmenu_2")->childrenOf<engine::MenuItem>();
    covers[0]->activate(); // a fail
    covers[6]->activate();
    expectWin(2 * totalBet());
}

TEST_F(BonusGameTest, ACoverTaggedOutsideTheRowsUsesUpARowAndSoundsOnlyWhereAPressHasItsSound) {
    struct Case {
        const char* machine;
        engine::Scene* (*scene)();
        int pressSounds; ///< Candy answers a pick with sounds of its own, and has none for a press as such.
    };
    ASSERT_TRUE(startMachine("Gorilla"));
    for (const Case& game :
         {Case{"Gorilla", &BonusGorillaGame::scene, 1}, Case{"Candy", &BonusCandyGame::scene, 0}}) {
        SCOPED_TRACE(game.machine);
        if (levelKey() != game.machine) {
            MachineLauncher::open(game.machine);
            ASSERT_TRUE(waitUntil([&] { return !find<GameMainLayer>(); }));
            ASSERT_TRUE(waitFor<GameMainLayer>());
            wait(2);
        }
        enter(game.scene());
        wait(1.6f);
        auto* firstRow = find<engine::Menu>("ccmenu_1");
        ASSERT_TRUE(firstRow && firstRow->isEnabled());
        engine::MenuItem* cover = firstRow->childrenOf<engine::MenuItem>().front();
        cover->setTag(5);
        engine::Audio::shared().clearHistory();
        cover->activate();
        EXPECT_EQ(engine::Audio::shared().timesPlayed(bonus::kSelectSound), game.pressSounds);
        wait(1.6f);
        EXPECT_FALSE(firstRow->isEnabled());
        EXPECT_TRUE(find<engine::Menu>("ccmenu_2")->isEnabled());
        engine::director().popScene();
        ASSERT_TRUE(returns());
    }
}

// A row's pick keeps its mark for the rest of the game: what the row's other covers hid shows darker than it,
// and the rows still to play are untouched.
TEST_F(BonusGameTest, ACoverPickShowsThePickBrightAndWhatTheOtherCoversOfItsRowHidDarker) {
    ASSERT_TRUE(startMachine("Gorilla"));
    enter();
    wait(1.6f);
    auto* firstRow = find<engine::Menu>("ccmenu_1");
    ASSERT_TRUE(firstRow && firstRow->isEnabled());
    engine::MenuItem* cover = firstRow->childrenOf<engine::MenuItem>().at(3);
    const engine::Vec2 pressed = cover->worldBounds().center();
    cover->activate();
    wait(1.2f);
    std::vector<CoinScoreItem*> row;
    int untouched = 0;
    for (CoinScoreItem* item : findAll<CoinScoreItem>()) {
        if (std::abs(item->worldPosition().y - pressed.y) < 60) {
            row.push_back(item);
        } else {
            untouched += item->color() == engine::kWhite ? 1 : 0;
        }
    }
    ASSERT_EQ(row.size(), 7U);
    std::ranges::sort(row, {},
                      [&](const CoinScoreItem* item) { return item->worldPosition().distanceTo(pressed); });
    EXPECT_EQ(row.front()->color(), engine::kWhite) << "the pick";
    for (std::size_t index = 1; index < row.size(); ++index) {
        EXPECT_LT(int{row[index]->color().r}, 128) << "a cover passed by, " << index;
    }
    EXPECT_EQ(untouched, 21) << "the rows still to play";
}

TEST_F(BonusGameTest, APenguinThatGetsReadyLateDoesNotReopenTheBetting) {
    ASSERT_TRUE(startMachine("Eskimo"));
    enter();
    pick(0);
    engine::post(PenguinNode::kReady);
    tap(findAll("body").front());
    tap(findAll("body").back());
    EXPECT_EQ(std::ranges::count_if(findAll("selected"), &engine::Node::isShown), 1);
}

// Each penguin, as the race lines them up, draws its floe (again while another stands on it) and then its
// path, before the next one draws: the draws are those of the rules' own line-up.
TEST_F(BonusGameTest, EachPenguinOfTheRaceStandsOnTheFloeAndHopsThePathItDrewInItsTurn) {
    ASSERT_TRUE(startMachine("Eskimo"));
    // A floe is a draw modulo 6, a hop modulo 3: 0 forward, 1 down, 2 up (inwards at the edge).
    scriptDraws({1, 0, 0, 0, 0,       // floe 1, straight on
                 7, 4, 2, 0, 0, 0, 0, // 7 is floe 1 again: floe 4, then up to 5
                 0, 1, 0, 0, 0, 0,    // floe 0, where down turns up
                 5, 0, 0, 0, 0,       //
                 2, 0, 0, 0, 0,       //
                 6, 3, 0, 0, 0, 0});  // 6 is floe 0 again
    enter();
    ASSERT_TRUE(waitUntil([&] { return findAll<PenguinNode>().size() == 6; })) << describe();
    EXPECT_EQ(engine::rng().scriptedLeft(), 0U);
    const std::vector<PenguinNode*> penguins = findAll<PenguinNode>();
    const engine::Node* layer = find("float_ice_layer");
    ASSERT_NE(layer, nullptr);
    const auto& floes = layer->children();
    ASSERT_EQ(floes.size(), 30u);

    // Where a penguin stands, as lane and column, or nothing between floes; a penguin stands a little above.
    const auto floeUnder = [&](const PenguinNode& penguin) -> std::optional<std::pair<int, int>> {
        const engine::Vec2 at = penguin.worldPosition();
        for (std::size_t index = 0; index < floes.size(); ++index) {
            const engine::Vec2 floe = floes[index]->worldPosition();
            if (std::abs(at.x - floe.x) < 1 && std::abs(at.y - floe.y - 15) < 1) {
                return std::pair{static_cast<int>(index % 6), static_cast<int>(index / 6)};
            }
        }
        return std::nullopt;
    };
    std::vector<std::vector<std::pair<int, int>>> ways(penguins.size());
    const auto follow = [&] {
        for (std::size_t index = 0; index < penguins.size(); ++index) {
            const auto floe = floeUnder(*penguins[index]);
            if (floe && (ways[index].empty() || ways[index].back() != *floe)) {
                ways[index].push_back(*floe);
            }
        }
    };
    follow();
    pick(0);
    ASSERT_TRUE(waitUntil(
        [&] {
            follow();
            return std::ranges::all_of(penguins,
                                       [](const PenguinNode* penguin) { return penguin->getRank() > 0; });
        },
        60));

    // From a floe, a first hop to the next lane and then straight on, or straight on from the start.
    const auto way = [](int lane, std::optional<int> startLane = {}) {
        std::vector<std::pair<int, int>> floes;
        if (startLane) {
            floes.push_back({*startLane, 0});
        }
        for (int column = 0; column < 5; ++column) {
            floes.push_back({lane, column});
        }
        return floes;
    };
    EXPECT_THAT(ways, testing::ElementsAre(way(1), way(5, 4), way(1, 0), way(5), way(2), way(3)));
}

struct BackedRace {
    const char* machine;
    std::size_t backed;
    std::vector<float> prizes; ///< In lines, the backed racer's place prize of each race run.
    const char* message;       ///< Shown at the end.
    int marked;                ///< Places that no longer qualify at the end.
};

void PrintTo(const BackedRace& race, std::ostream* out) {
    *out << race.machine << race.backed;
}

class BackedRaceTest : public BonusGameTest, public testing::WithParamInterface<BackedRace> {};

// With every draw 0 the racers run alike and finish in the order in which they line up: the first wins every
// race, and the last comes last in the first. Each place pays its prize cut to whole lines on its own, the
// places that no longer qualify stay marked, and the end pays the sum times the bet per line.
TEST_P(BackedRaceTest, PaysEachPlaceCutOnItsOwnAndKeepsThePlacesThatNoLongerQualifyMarked) {
    constexpr const char* kSilver = "silver_font_42pt.fnt";
    constexpr std::array kMarks{"theone", "thetwo", "thethree", "thefour"};
    const BackedRace& race = GetParam();
    ASSERT_TRUE(startMachine(race.machine));
    dealInOrder();
    enter();
    const auto lines = static_cast<float>(reelConfig().getGameLineNum());
    std::int64_t prize = 0;
    for (const float place : race.prizes) {
        prize += static_cast<std::int64_t>(place * lines);
    }
    // The kangaroo is backed once; a penguin before each race.
    ASSERT_TRUE(waitUntil(
        [&] {
            if (tappables().size() > race.backed) {
                tap(tappables()[race.backed].point);
            }
            return find<BonusGameOver>() != nullptr;
        },
        kLongestGame))
        << describe();
    expectWin(prize * lineBet());
    if (race.machine == std::string_view("Vovododoz")) {
        EXPECT_EQ(textOf("words4game"), race.message);
        EXPECT_EQ(numberIn(textOf("win_num")), prize);
        // Places 5, 4, 3 and 2 stop qualifying after the first, second, third and fourth race.
        for (int place = 1; place <= 5; ++place) {
            for (const std::string& member :
                 {fmt::format("{}th_win", place), fmt::format("words{}th", place)}) {
                const auto* label = find<engine::BitmapLabel>(member);
                ASSERT_NE(label, nullptr) << member;
                EXPECT_EQ(label->fontName() == kSilver, place > 5 - race.marked) << member;
            }
        }
    } else {
        EXPECT_EQ(numberIn(textOf("total_win")), prize);
        // The fourth place's mark fails after the first race, the third's after the second, and on; the
        // fourth race is the last, so the first place's never does.
        for (int mark = 0; mark < 4; ++mark) {
            const auto* sprite = find<engine::Sprite>(kMarks[mark]);
            ASSERT_NE(sprite, nullptr) << kMarks[mark];
            EXPECT_EQ(sprite->pictureName() == "penguin_failed.png", mark >= 4 - race.marked) << kMarks[mark];
        }
    }
    answerResult("COLLECT");
    EXPECT_TRUE(returns(5));
}

INSTANTIATE_TEST_SUITE_P(
    Races, BackedRaceTest,
    testing::Values(BackedRace{"Vovododoz", 0, {2.5f, 3.0f, 3.5f, 4.0f}, "YUO WIN!!!", 4},
                    BackedRace{"Vovododoz", 4, {0.5f}, "", 1},
                    BackedRace{"Eskimo", 0, {3.5f, 4.0f, 4.5f, 6.0f}, "", 3},
                    BackedRace{"Eskimo", 5, {1.0f}, "", 0}),
    testing::PrintToStringParamName());

TEST_F(BonusGameTest, OnANarrowWindowTheKangaroosStayOnTheCourseAfterTheLineWhileEachTakesItsPlace) {
    options.window = {1024, 768};
    ASSERT_TRUE(startMachine("Vovododoz"));
    enter();
    pick(0);
    const auto finishers = [this] {
        return std::ranges::count_if(findAll<engine::Label>(), [](const engine::Label* label) {
            return label->name().starts_with("ranking") && label->isShown();
        });
    };
    ASSERT_TRUE(waitUntil([&] { return finishers() == 5; }, 60)) << describe();
    // They hop on until the verdict, three seconds later.
    wait(2.5f);
    std::set<std::string> places;
    for (int lane = 1; lane <= 5; ++lane) {
        places.insert(textOf(fmt::format("ranking{}", lane)));
    }
    EXPECT_EQ(places, (std::set<std::string>{"1", "2", "3", "4", "5"}));
    const std::vector<engine::Node*> bodies = findAll("m_body");
    ASSERT_EQ(bodies.size(), 5u);
    for (const engine::Node* body : bodies) {
        EXPECT_LE(body->worldBounds().maxX(), engine::visibleSize().width)
            << "a kangaroo has hopped out of view";
    }
}

// A bonus game stood on its machine's picture alone, without what the scene stands at the window's edge
// (Alien Acres' saucer and its cow, the rim of Crocks of Gold's rainbow valley): each piece stands where it
// stood on the machine, at both widths, clear of the board's numbers, captions and line of advice. At 1024
// the advice under the title, which runs nearly the window's width, passed over Match the Luggage's moon,
// and the boards of Crocks of Gold and Picnic Baskets covered the edge of their cottages; a narrow window now
// shows each smaller.
TEST_F(BonusGameTest, AGameStandsOnItsMachinesSceneWithThePiecesAtTheWindowsEdges) {
    struct Case {
        const char* machine;
        engine::Scene* (*scene)();
        /// The piece stands on the ground, as a cottage, where the city's far one stands behind the board.
        bool boardKeepsOff = false;
    };
    for (const Case& game : {Case{"Zaraz", &BonusZarazGame::scene}, Case{"CrockGold", nullptr, true},
                             Case{"RiVedidir", &BonusRiVedidirGame::scene, true}, Case{"Europe", nullptr},
                             Case{"War", nullptr}}) {
        for (const int width : {1024, 1370}) {
            SCOPED_TRACE(fmt::format("{} at {}", game.machine, width));
            options.window = {width, 768};
            ASSERT_TRUE(startMachine(game.machine));
            std::vector<engine::Rect> onTheMachine;
            for (const engine::Node* piece : findAll("scene_at_edge")) {
                onTheMachine.push_back(piece->worldBounds());
            }
            ASSERT_FALSE(onTheMachine.empty());
            gameState().machine.jackpotBetFlag = false;
            enter(game.scene ? game.scene() : nullptr);
            ASSERT_FALSE(isBack()) << describe();
            wait(2);
            const std::vector<engine::Node*> pieces = findAll("scene_at_edge");
            ASSERT_EQ(pieces.size(), onTheMachine.size()) << describe();
            for (std::size_t index = 0; index < pieces.size(); ++index) {
                const engine::Rect drawn = pieces[index]->worldBounds();
                EXPECT_EQ(drawn.origin, onTheMachine[index].origin);
                EXPECT_EQ(drawn.size, onTheMachine[index].size);
                for (const engine::Label* label : findAll<engine::Label>()) {
                    if (label->isShown() && !label->text().empty()) {
                        const engine::Size common = drawn.intersection(label->worldBounds()).size;
                        EXPECT_LE(common.width * common.height, 1) << "the piece covers " << label->text();
                    }
                }
                for (const char* name : {"pick_board", "main_node"}) {
                    if (const auto board = engine::drawnArea(find(name)); board && game.boardKeepsOff) {
                        const engine::Size common = drawn.intersection(*board).size;
                        EXPECT_LE(common.width * common.height, 1) << "the " << name << " covers the piece";
                    }
                }
            }
            quit();
        }
    }
}

// A game draws from the game's source only what its rules deal, value by value, and nothing for its looks: a
// draw more or less would move every seeded figure after it. Draws of 0, 1, 2... deal each table as listed
// with no draw again: the covers' four rows at once; a card deal of six, whose first card moves on and whose
// next deal's first card fails; a coin-level coin each (levels 1 to 5 in turn, the eleventh ends); a
// turn-coin coin each (gold and stone in turn, all twelve); and Sparta's chests and three stages of doors.
// The result popup takes one more, for the key of the spin's report.
TEST_F(BonusGameTest, TheCoverCoinCardAndDoorGamesDrawOnlyWhatTheirRulesDeal) {
    for (const DrawCount& count :
         {DrawCount{"Gorilla", 28, 0}, DrawCount{"Classical", 28, 0}, DrawCount{"Jungle", 6, 6},
          DrawCount{"India", 0, 11}, DrawCount{"Terracotta", 0, 11}, DrawCount{"Maya", 0, 12},
          DrawCount{"Sparta", 0, 25}}) {
        expectToDrawOnly(count);
    }
}

// The same for the pick-until-bomb, fish, multiplier card and card-pair games. Draws of 0, 1, 2... deal each
// board of picks as listed, its two bombs first (the lotuses' sways are look, and draw none); the fish's
// four rows at once; a first deal whose first card deals again, a second whose first card fails, and a draw
// for each of the three multipliers; and in the pairs' levels, each card of an id drawn in turn, the first
// two of which match: Europe's two of HIGHER, then a pair that wins on its second level, and the pharaoh's
// three levels.
TEST_F(BonusGameTest, ThePickFishMultiplierCardAndPairGamesDrawOnlyWhatTheirRulesDeal) {
    for (const DrawCount& count :
         {DrawCount{"Arab", 8, 0}, DrawCount{"Cat", 10, 0}, DrawCount{"Christmas", 8, 0},
          DrawCount{"CnDragon", 10, 0}, DrawCount{"Cowboy", 11, 0}, DrawCount{"CrockGold", 12, 0},
          DrawCount{"Halloween", 12, 0}, DrawCount{"HolyRing", 8, 0}, DrawCount{"Vantor", 8, 0},
          DrawCount{"Oz", 8, 0}, DrawCount{"Pirates", 9, 0}, DrawCount{"Panda", 8, 0},
          DrawCount{"War", 10, 0}, DrawCount{"Submarine", 28, 0}, DrawCount{"Vuzod", 6, 9},
          DrawCount{"Lion", 6, 9}, DrawCount{"Thor", 6, 9}, DrawCount{"Europe", 12, 16},
          DrawCount{"Pharaoh", 12, 36}}) {
        expectToDrawOnly(count);
    }
}

TEST_F(BonusGameTest, SpartaStartsOnceAndCarriesItsTreasureThroughThreeStages) {
    ASSERT_TRUE(startMachine("Sparta"));
    dealInOrder();
    enter();
    for (int press = 0; press < 2; ++press) {
        find("start_menu")->childAt<engine::MenuItem>(0)->activate();
        wait(1.5f);
    }
    EXPECT_EQ(findAll<SpartaTreasureNode>().size(), 6u);
    pick(2); // 300
    pick(0); // +20 %
    pick(3); // -20 %
    pick(2); // +10 %
    expectWin(316 * lineBet());
}

TEST_F(BonusGameTest, SpartasDoorsChangeTheTreasureAsTheyTakeItAndItsLabelShowsIt) {
    ASSERT_TRUE(startMachine("Sparta"));
    dealInOrder();
    enter();
    find("start_menu")->childAt<engine::MenuItem>(0)->activate();
    ASSERT_TRUE(waitUntil([&] { return findAll<SpartaTreasureNode>().size() == 6; }, 5)) << describe();
    pick(0); // 100
    // The stages' doors, each dealt as listed: -20, -50 and -60 %, so 80, 40 and 15 (a factor of 0.4 in
    // single precision falls just short of it, and the product is cut).
    for (const auto& [shown, door] : {std::pair{3u, 2u}, {6u, 5u}, {10u, 9u}}) {
        const std::size_t doors = shown;
        ASSERT_TRUE(waitUntil([&] { return findAll<SpartaDoorNode>().size() == doors; }, 20)) << describe();
        pick(door);
    }
    ASSERT_TRUE(waitUntil([&] { return textOf("treasure_num") == std::to_string(15 * lineBet()); }, 10))
        << textOf("treasure_num");
    expectWin(15 * lineBet());
}

using BonusFromSpinTest = MachineTest;

TEST_F(BonusFromSpinTest, ThreeBonusSymbolsOpenTheMachinesOwnGameWhoseWinComesBackWithIt) {
    ASSERT_TRUE(openMachine("Arab"));
    startSpin({"01234", "BBB34", "01234"});
    ASSERT_TRUE(waitFor<BonusArabGame>(30)) << describe();
    EXPECT_EQ(reelConfig().getCurrGoScreen(), TAG_SCREEN_TYPE::BonusGame);
    const std::int64_t before = coins();

    engine::Random whim{tapSeed()};
    ASSERT_TRUE(waitUntil(
        [&] {
            if (const auto offered = tappables(); !offered.empty() && !find<BonusGameOver>()) {
                tap(whim.pick(offered).point);
            }
            step(9);
            return find<BonusGameOver>() != nullptr;
        },
        kLongestGame / 10))
        << describe();
    const std::int64_t win = gameState().bonus.bonusGameWin;
    EXPECT_GT(win, 0);
    ASSERT_TRUE(waitUntil([&] { return tapLabel("COLLECT"); }));

    ASSERT_TRUE(waitUntilIdle()) << describe();
    EXPECT_FALSE(find<BonusArabGame>());
    EXPECT_EQ(reelConfig().getCurrGoScreen(), TAG_SCREEN_TYPE::Machine);
    EXPECT_EQ(reelConfig().getBeforeGoScreen(), TAG_SCREEN_TYPE::BonusGame);
    EXPECT_EQ(coins(), before + win);
    EXPECT_EQ(savedCoins(), before + win);
}

TEST_F(BonusFromSpinTest, APresentChoiceOffersNoSockWhereThereIsNoBonusGameToStart) {
    ASSERT_TRUE(openMachine("Zezi"));
    startSpin({"01234", "BBB34", "01234"});
    ASSERT_TRUE(waitFor<XmasGiftChoiceLayer>(30)) << describe();
    wait(5); // the car drops the presents and drives off

    const engine::Node* sock = find("giftChoice3");
    EXPECT_FALSE(sock->isVisible());
    const engine::Vec2 bell = find("giftChoice1")->worldBounds().center();
    const engine::Vec2 box = find("giftChoice2")->worldBounds().center();
    EXPECT_NEAR((bell.x + box.x) / 2, sock->parent()->worldBounds().center().x, 1) << "the two close up";

    tap(sock->worldBounds().center());
    wait(3);
    ASSERT_TRUE(find<XmasGiftChoiceLayer>()) << "the sock's place takes no choice";
    EXPECT_FALSE(shows("BONUS GAME"));
    EXPECT_FALSE(shows("3 RESPINS")) << "a present keeps what it holds until it is opened";
    EXPECT_FALSE(shows("EXTRA WILDS"));

    tap(bell);
    // It opens a second after the tap, and names its prize once its lid has lifted.
    wait(1.5f);
    EXPECT_TRUE(shows("3 RESPINS")) << "the opened present shows its prize";
    ASSERT_TRUE(waitUntil([] { return gameState().respin.rewardSpinNum == 3; }, 3)) << describe();
    EXPECT_TRUE(waitUntil([&] { return !find<XmasGiftChoiceLayer>(); }, 1));
}

} // namespace

// Penguin Dash's place prizes reach three digits ("105" and "120" for the first place): set to the widest,
// each keeps off the rounded right corners of the board of places, where its inlaid line turns, as the
// two-digit ones do.
TEST_F(BonusGameTest, APenguinPlacesThreeDigitPrizeKeepsOffTheCornersOfItsBoard) {
    ASSERT_TRUE(startMachine("Eskimo"));
    enter();
    const auto boards = findAll("places_board");
    ASSERT_EQ(boards.size(), 1u);
    const engine::Rect board = boards[0]->worldBounds();
    // The board's rim, and its inlaid line where it rounds the corner, reach this far in from its edges.
    constexpr float kCorner = 17 + 24 + 15;
    const float corner = kCorner * board.size.height / 544;
    for (int place = 1; place <= 6; ++place) {
        SCOPED_TRACE(fmt::format("place {}", place));
        const auto labels = findAll(fmt::format("{}th_win", place));
        ASSERT_EQ(labels.size(), 1u);
        auto* prize = dynamic_cast<engine::Label*>(labels[0]);
        ASSERT_NE(prize, nullptr);
        prize->setText("120");
        const auto drawn = engine::drawnArea(prize);
        ASSERT_TRUE(drawn);
        const bool cornerRow = drawn->maxY() > board.maxY() - corner || drawn->minY() < board.minY() + corner;
        if (cornerRow) {
            EXPECT_LE(drawn->maxX(), board.maxX() - corner) << "it reaches into the rounded corner";
        }
        EXPECT_LE(drawn->maxX(), board.maxX() - 17 * board.size.height / 544) << "it reaches the rim";
    }
}

// The floes of Penguin Dash's first and last lanes reach into the corners of its boards, the race's and the
// places', where a gold rosette stood half under them: a corner that a floe reaches into shows none.
TEST_F(BonusGameTest, PenguinDashsFloesReachIntoCornersThatShowNoRosette) {
    // The boards' rim, and the rosette that stood in from it, reach this far in from their corners.
    constexpr float kRim = 17;
    constexpr float kRosetteCentre = kRim + 24;
    constexpr float kCorner = kRosetteCentre + 15;
    constexpr int kGoldWarmth = 40;
    ASSERT_TRUE(startMachine("Eskimo"));
    enter();
    wait(2);
    const auto surface = openWindowSurface();
    if (!surface) {
        GTEST_SKIP() << "this machine cannot draw";
    }
    const engine::Image picture = drawScene(*surface);
    std::vector<engine::Rect> floes;
    for (const engine::Node* floe : find("float_ice_layer")->children()) {
        floes.push_back(floe->worldBounds());
    }
    for (const char* place : {"first", "second", "third", "fourth", "fifth", "sixth"}) {
        floes.push_back(find(place)->children().front()->worldBounds());
    }
    int reached = 0;
    for (const char* name : {"lanes_board", "places_board"}) {
        const engine::Rect board = find(name)->worldBounds();
        const float scale = board.size.height / 544;
        for (const float x : {board.minX() + kRosetteCentre * scale, board.maxX() - kRosetteCentre * scale}) {
            for (const float y :
                 {board.minY() + kRosetteCentre * scale, board.maxY() - kRosetteCentre * scale}) {
                const float half = (kCorner - kRosetteCentre) * scale;
                const engine::Rect corner{{x - half, y - half}, {2 * half, 2 * half}};
                if (std::ranges::none_of(floes,
                                         [&](const engine::Rect& floe) { return floe.intersects(corner); })) {
                    continue;
                }
                ++reached;
                const engine::Color ink =
                    picture.pixel(static_cast<int>(x), picture.height() - static_cast<int>(y));
                EXPECT_LT(ink.r - ink.b, kGoldWarmth) << name << " shows a rosette at " << x << ", " << y;
            }
        }
    }
    EXPECT_GT(reached, 0) << "no floe reaches into a corner";
}

// Penguin Dash's floes, medals and prizes, and the penguins that stand on the floes of the lanes and then of
// the places, lie within the inlaid lines of their boards on either window, clear of the gold rims outside
// them.
TEST_F(BonusGameTest, PenguinDashsFloesAndPenguinsStandWithinTheInlaidLinesOfTheirBoards) {
    // The line's inner edge, in points of the boards' pictures, which the layout draws this tall.
    constexpr float kLine = 17 + 15;
    constexpr float kBoardHeight = 544;
    for (const int width : {1024, 1370}) {
        SCOPED_TRACE(fmt::format("at {}", width));
        options.window = {width, 768};
        ASSERT_TRUE(startMachine("Eskimo"));
        enter();
        wait(2);
        const auto within = [&](const char* boardName) {
            const engine::Rect board = find(boardName)->worldBounds();
            const float line = kLine * board.size.height / kBoardHeight;
            return engine::Rect{board.minX() + line, board.minY() + line, board.size.width - 2 * line,
                                board.size.height - 2 * line};
        };
        const auto expectWithin = [](const engine::Rect& line, const engine::Rect& drawn,
                                     const std::string& what) {
            EXPECT_TRUE(drawn.minX() >= line.minX() && drawn.maxX() <= line.maxX() &&
                        drawn.minY() >= line.minY() && drawn.maxY() <= line.maxY())
                << what << " reaches over the line, at " << drawn.minX() << ".." << drawn.maxX() << " by "
                << drawn.minY() << ".." << drawn.maxY();
        };
        const engine::Rect lanes = within("lanes_board");
        const engine::Rect places = within("places_board");
        for (const engine::Node* floe : find("float_ice_layer")->children()) {
            expectWithin(lanes, *engine::drawnArea(floe), "a lane's floe");
        }
        const std::vector<PenguinNode*> penguins = findAll<PenguinNode>();
        ASSERT_EQ(penguins.size(), 6u);
        for (const PenguinNode* penguin : penguins) {
            const engine::Rect drawn = *engine::drawnArea(penguin);
            expectWithin(lanes, drawn, "a penguin on its lane");
            // Where a finisher stands: on a place node's position, as on a lane's point.
            for (const char* place : {"first", "second", "third", "fourth", "fifth", "sixth"}) {
                const engine::Node* at = find(place);
                expectWithin(places, *engine::drawnArea(at), fmt::format("the {} place's floe", place));
                const engine::Vec2 shift = at->worldPosition() - penguin->worldPosition();
                expectWithin(places, {drawn.origin + shift, drawn.size},
                             fmt::format("a penguin at {}", place));
            }
        }
        for (int place = 1; place <= 6; ++place) {
            auto* prize = dynamic_cast<engine::Label*>(find(fmt::format("{}th_win", place)));
            ASSERT_NE(prize, nullptr);
            prize->setText("120");
            expectWithin(places, *engine::drawnArea(prize), fmt::format("the prize of place {}", place));
        }
        for (const char* mark : {"theone", "thetwo", "thethree", "thefour"}) {
            expectWithin(places, *engine::drawnArea(find(mark)), mark);
        }
        quit();
    }
}

// The card deal games' rows of cards reach into their board's corners, where a gold rosette stood half under
// the corner cards: no corner shows one, on either window, and the rows, and the multipliers' row, lie within
// the inlaid line inside the board's rim, where they lay over it at the top and the bottom.
TEST_F(BonusGameTest, TheDealtCardsLieWithinTheInlaidLineOfABoardWhoseCornersShowNoRosette) {
    // Where the rosettes stood, in from the board's corners by its usual rim and as far again, in points of
    // its picture, which the layout draws this tall; a little in from there towards the corner, no card
    // covers them.
    constexpr float kRosetteCentre = 22 + 24;
    constexpr float kTowardsTheCorner = 4;
    constexpr float kBoardHeight = 552;
    // The inner edge of the line, inside the board's rim of 17.
    constexpr float kLine = 17 + 15;
    constexpr float kDealing = 6;
    const auto isGold = [](engine::Color ink) { return ink.r > 150 && ink.r - ink.b > 60; };
    for (const char* key : {"Vuzod", "Jungle", "Zeus"}) {
        for (const int width : {1024, 1370}) {
            SCOPED_TRACE(fmt::format("{} at {}", key, width));
            options.window = {width, 768};
            ASSERT_TRUE(startMachine(key));
            enter();
            wait(kDealing);
            const auto surface = openWindowSurface();
            if (!surface) {
                GTEST_SKIP() << "this machine cannot draw";
            }
            const engine::Image picture = drawScene(*surface);
            const engine::Node* board = find("deal_board");
            const auto cards = engine::drawnArea(find("coin_parent"));
            ASSERT_TRUE(board && cards) << describe();
            const engine::Rect frame = board->worldBounds();
            const float scale = frame.size.height / kBoardHeight;
            const float inset = (kRosetteCentre - kTowardsTheCorner) * scale;
            for (const float x : {frame.minX() + inset, frame.maxX() - inset}) {
                for (const float y : {frame.minY() + inset, frame.maxY() - inset}) {
                    const engine::Color ink =
                        picture.pixel(static_cast<int>(x), picture.height() - static_cast<int>(y));
                    EXPECT_FALSE(isGold(ink)) << "a rosette at " << x << ", " << y;
                }
            }
            const engine::Rect line{frame.minX() + kLine * scale, frame.minY() + kLine * scale,
                                    frame.size.width - 2 * kLine * scale,
                                    frame.size.height - 2 * kLine * scale};
            const auto expectWithinTheLine = [&](const engine::Rect& drawn, const char* what) {
                EXPECT_TRUE(drawn.minX() >= line.minX() && drawn.maxX() <= line.maxX() &&
                            drawn.minY() >= line.minY() && drawn.maxY() <= line.maxY())
                    << what << " reach over the line, at " << drawn.minX() << ".." << drawn.maxX() << " by "
                    << drawn.minY() << ".." << drawn.maxY() << " within " << line.minX() << ".."
                    << line.maxX() << " by " << line.minY() << ".." << line.maxY();
            };
            expectWithinTheLine(*cards, "the rows");
            if (const engine::Node* multipliers = find("multi_parent")) {
                // Where the multipliers' cards stand, one the size of a dealt card on each of its places.
                const auto dealt = engine::drawnArea(find("coin_parent")->children().back().get());
                ASSERT_TRUE(dealt);
                const engine::Size card = dealt->size;
                for (const auto& place : multipliers->children()) {
                    const engine::Vec2 at = place->worldPosition();
                    expectWithinTheLine(
                        {at.x - card.width / 2, at.y - card.height / 2, card.width, card.height},
                        "the multipliers");
                }
            }
            quit();
        }
    }
}
