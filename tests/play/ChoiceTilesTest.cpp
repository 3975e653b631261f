// The choice-then-tiles bonus games, which nothing in the game opens yet, opened as the tools open them:
// Alien Acres' aliens and Meteor Canyon's rockets, each played to its end, paid once what it shows, and back
// to the machine, also inside a round of free spins, each finding every timeline that it plays.

#include "bonus/BonusItem.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusGameOver.h"
#include "tests/machine/freespins/FeatureTest.h"
#include "themes/vezedur/BonusVezedurGame.h"
#include "themes/zaraz/BonusZarazGame.h"
#include "tools/driver/MissRecord.h"

using namespace machine;

namespace {

/// Drawn, and not wholly clear.
bool onShow(const engine::Node* node) {
    int opacity = 255;
    for (const engine::Node* up = node; up; up = up->parent()) {
        opacity = opacity * up->opacity() / 255;
    }
    return node->isShown() && opacity > 0;
}

std::int64_t numberIn(std::string text) {
    std::erase(text, ',');
    return text.empty() ? -1 : std::stoll(text);
}

class ChoiceTilesTest : public FeatureTest {
protected:
    template <class Game>
    const Game* openGame() {
        if (MissRecord* record = MissRecord::find()) {
            record->take(); // what the machine asked for before
        }
        gameState().cleanLastWin();
        engine::director().pushScene(Game::scene());
        step();
        return find<Game>();
    }

    /// Taps what is on offer until the result shows; gives the game's win.
    template <class Game>
    std::int64_t pickToTheEnd(const char* winLabel) {
        const Game* game = find<Game>();
        int taps = 0;
        const bool ended = waitUntil(
            [&] {
                if (const auto offered = tappables(); !offered.empty() && !find<BonusGameOver>()) {
                    tap(offered.front().point);
                    ++taps;
                }
                step(6);
                return find<BonusGameOver>() != nullptr;
            },
            60);
        EXPECT_TRUE(ended) << describe();
        EXPECT_TRUE(game->round().over());
        EXPECT_LE(taps, 1 + 6) << "a choice and its picks";
        const std::int64_t win = game->round().win();
        EXPECT_EQ(numberIn(textOf(winLabel)), win) << "it shows what it pays";
        EXPECT_EQ(gameState().bonus.bonusGameWin, win);
        if (MissRecord* record = MissRecord::find()) {
            EXPECT_THAT(missedTimelines(record->take()), testing::IsEmpty())
                << "it finds each timeline it plays";
        }
        return win;
    }

    /// How much a label grows beyond the size it had, within the time.
    float growthWithin(const char* label, float seconds) {
        const engine::Node* node = find<engine::Node>(label);
        EXPECT_TRUE(node) << label;
        if (!node) {
            return 0;
        }
        const float rest = node->scale();
        float largest = rest;
        waitUntil(
            [&] {
                largest = std::max(largest, node->scale());
                return false;
            },
            seconds);
        EXPECT_FLOAT_EQ(node->scale(), rest) << label << " comes back to its size";
        return largest - rest;
    }

    /// The pictures on show that are drawn after `node`, outside it, over the point: what hides it there.
    std::vector<const engine::Node*> drawnOver(const engine::Node* node, engine::Vec2 point) const {
        const std::vector<engine::Node*> all = nodes();
        std::vector<const engine::Node*> over;
        for (auto later = std::find(all.begin(), all.end(), node); later != all.end(); ++later) {
            const engine::Node* picture = *later;
            bool inside = false;
            for (const engine::Node* up = picture; up; up = up->parent()) {
                inside = inside || up == node;
            }
            if (!inside && dynamic_cast<const engine::Sprite*>(picture) && onShow(picture) &&
                picture->worldBounds().contains(point)) {
                over.push_back(picture);
            }
        }
        return over;
    }

    void collect(std::int64_t before, std::int64_t win) {
        ASSERT_TRUE(waitUntil([&] { return tapLabel("COLLECT"); })) << describe();
        ASSERT_TRUE(waitUntil(
            [&] { return find<BonusZarazGame>() == nullptr && find<BonusVezedurGame>() == nullptr; }, 10));
        EXPECT_EQ(coins(), before + win) << "paid once";
        EXPECT_EQ(savedCoins(), before + win);
    }
};

TEST_F(ChoiceTilesTest, TheAlienBoardPaysTheTotalBetTimesTheSumOfItsPicks) {
    ASSERT_TRUE(openMachine("Zaraz"));
    const std::int64_t before = coins();
    const BonusZarazGame* game = openGame<BonusZarazGame>();
    ASSERT_TRUE(game) << describe();
    EXPECT_TRUE(tappables().empty()) << "the aliens answer after a moment";
    ASSERT_TRUE(waitUntil([&] { return tappables().size() == 3; }, 2)) << describe();
    tap(tappables().back().point);
    EXPECT_EQ(game->round().picksLeft(), 3) << "the red alien";
    EXPECT_TRUE(tappables().empty()) << "the tiles wait for the board";
    ASSERT_TRUE(waitUntil([&] { return !tappables().empty(); }, 3)) << describe();
    tap(tappables().front().point);
    EXPECT_EQ(game->runningTimeline(), "choiceSymbolState2") << "the board answers each pick";
    EXPECT_FLOAT_EQ(growthWithin("multipNum", 0.5f), 0) << "the sum is written, not pulsed";
    const std::int64_t win = pickToTheEnd<BonusZarazGame>("totleWin");
    EXPECT_EQ(win, game->round().sum() * totalBet());
    EXPECT_GE(game->round().sum(), 3);
    collect(before, win);
}

// The tiles wobble by the clock while the player lingers: a look, which takes nothing of the game's stream.
TEST_F(ChoiceTilesTest, TheIdleWobbleOfTheAliensTilesDrawsNothingOfTheGamesStream) {
    ASSERT_TRUE(openMachine("Zaraz"));
    ASSERT_TRUE(openGame<BonusZarazGame>()) << describe();
    ASSERT_TRUE(waitUntil([&] { return tappables().size() == 3; }, 2)) << describe();
    tap(tappables().back().point);
    ASSERT_TRUE(waitUntil([&] { return !tappables().empty(); }, 3)) << "the board is dealt";
    const std::uint32_t next = engine::rng().peek(0);
    wait(5);
    EXPECT_EQ(engine::rng().peek(0), next);
}

TEST_F(ChoiceTilesTest, TheDoorBoardWakesOnATouchAndKeepsTheSpinsOfARound) {
    ASSERT_TRUE(openMachine("Vezedur"));
    startSpin(scatterGrid());
    ASSERT_TRUE(waitUntil([] { return lineLogic().getFreeSpinCount() > 0; }, 30)) << describe();
    const int left = lineLogic().getFreeSpinCount();
    // Each opening shuffles the rockets again, swapping each in turn with one at a drawn place.
    std::array<int, 3> order = BonusVezedurGame::rocketOrder();
    const std::vector<std::uint32_t> places{2, 0, 1};
    for (std::size_t i = 0; i < order.size(); ++i) {
        std::swap(order[i], order[places[i]]);
    }
    scriptDraws(places);
    const BonusVezedurGame* game = openGame<BonusVezedurGame>();
    ASSERT_TRUE(game) << describe();
    EXPECT_EQ(BonusVezedurGame::rocketOrder(), order) << "each opening shuffles the rockets";
    wait(1.5f);
    EXPECT_TRUE(tappables().empty()) << "the rockets sleep until a first touch";
    const engine::Size window = engine::visibleSize();
    tap(engine::Vec2{window.width / 2, window.height / 2});
    ASSERT_TRUE(waitUntil([&] { return tappables().size() == 3; }, 2)) << describe();
    tap(tappables().front().point);
    ASSERT_TRUE(waitUntil([&] { return tappables().size() == 15; }, 6)) << describe();
    tap(tappables().front().point);
    EXPECT_NEAR(growthWithin("label_muti", 1), 0.04f, 0.005f) << "the sum pulses as the pick counts in";
    const std::int64_t win = pickToTheEnd<BonusVezedurGame>("label_win");
    EXPECT_EQ(win, game->round().sum() * gameState().getLineBetNum());
    // What the end turns over looks otherwise than the picks, so that the player sees which were theirs.
    const std::vector<BonusItem*> tiles = findAll<BonusItem>({}, find("m_choisenode"));
    ASSERT_EQ(tiles.size(), 15U);
    std::set<std::set<std::string>> picked;
    std::set<std::set<std::string>> missed;
    for (int tile = 0; tile < 15; ++tile) {
        std::set<std::string> pictures;
        for (const engine::Sprite* picture :
             findAll<engine::Sprite>({}, tiles[static_cast<std::size_t>(tile)])) {
            if (onShow(picture) && !picture->pictureName().empty()) {
                pictures.insert(picture->pictureName());
            }
        }
        (game->round().opened(tile) ? picked : missed).insert(pictures);
    }
    for (const std::set<std::string>& pictures : picked) {
        EXPECT_FALSE(missed.contains(pictures)) << "a pick shows as a tile that was not picked";
    }
    ASSERT_TRUE(waitUntil([&] { return tapLabel("COLLECT"); })) << describe();
    ASSERT_TRUE(waitUntil([&] { return find<BonusVezedurGame>() == nullptr; }, 10));
    EXPECT_EQ(lineLogic().getFreeSpinCount(), left) << "the round keeps its spins";
}

// The rockets stand behind a door of their own that opens on them, over the tiles' door, which stays shut
// until the choice is made: a player sees the rockets before choosing one, where the tiles' door stood over
// them. Both doors, closed, fill the window from edge to edge, the one where the other was. The game
// is then played to its end and paid once.
TEST_F(ChoiceTilesTest, TheDoorOpensOnTheRocketsAndBothDoorsFillTheWindow) {
    for (const int width : {1370, 1024}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        ASSERT_TRUE(openMachine("Vezedur"));
        const std::int64_t before = coins();
        ASSERT_TRUE(openGame<BonusVezedurGame>()) << describe();
        const engine::Rect window{{}, engine::visibleSize()};
        const auto fillsTheWindow = [&](const char* door) {
            engine::Node* closed = find(door);
            ASSERT_TRUE(closed && closed->isShown()) << door;
            const std::vector<engine::Sprite*> halves = findAll<engine::Sprite>({}, closed);
            for (const engine::Vec2 corner :
                 {engine::Vec2{1, 1}, engine::Vec2{window.maxX() - 1, 1}, engine::Vec2{1, window.maxY() - 1},
                  engine::Vec2{window.maxX() - 1, window.maxY() - 1}}) {
                EXPECT_TRUE(std::ranges::any_of(halves,
                                                [&](const engine::Sprite* half) {
                                                    return half->isShown() &&
                                                           half->worldBounds().contains(corner);
                                                }))
                    << door << " leaves the window open at " << corner.x << "," << corner.y;
            }
        };
        fillsTheWindow("appllo_door");
        wait(1.5f);
        tap(window.center());
        ASSERT_TRUE(waitUntil([&] { return tappables().size() == 3; }, 2)) << describe();
        for (const Tappable& rocket : tappables()) {
            const engine::Node* holder = rocket.node;
            while (holder && !holder->name().starts_with("select_")) {
                holder = holder->parent();
            }
            ASSERT_TRUE(holder) << "a rocket stands in its holder";
            EXPECT_THAT(drawnOver(holder, rocket.point), testing::IsEmpty())
                << holder->name() << " is hidden";
        }
        tap(tappables().front().point);
        // The rockets' door closes over them, and the tiles' door is shut where it stood.
        ASSERT_TRUE(waitUntil([&] { return find("appllo_door")->runningTimeline() == "guanbi"; }, 4));
        ASSERT_TRUE(waitUntil([&] { return find("door_bonusGame")->isShown(); }, 2)) << describe();
        EXPECT_EQ(find("door_bonusGame")->runningTimeline(), "dakai");
        fillsTheWindow("door_bonusGame");
        ASSERT_TRUE(waitUntil([&] { return tappables().size() == 15; }, 3)) << describe();
        collect(before, pickToTheEnd<BonusVezedurGame>("label_win"));
        quit();
    }
}

TEST_F(ChoiceTilesTest, TheDoorGameSparklesAtItsStarsOverTheTilesAndTheRockets) {
    ASSERT_TRUE(openMachine("Vezedur"));
    const BonusVezedurGame* door = openGame<BonusVezedurGame>();
    ASSERT_TRUE(door) << describe();
    // Seven over the tiles and seven over the rockets' door.
    EXPECT_EQ(findAll<engine::Particles>({}, const_cast<BonusVezedurGame*>(door)).size(),
              2U * ChoiceTilesGame::kStars);
    EXPECT_FALSE(find<engine::Node>("alien_sky")) << "the door game has no sky of its own";
    EXPECT_EQ(find<engine::Node>("stoneBg")->runningTimeline(), "jin") << "the boulders roll in";
}

TEST_F(ChoiceTilesTest, TheAlienGameLaysItsSkyOverTheBoard) {
    ASSERT_TRUE(openMachine("Zaraz"));
    const BonusZarazGame* aliens = openGame<BonusZarazGame>();
    ASSERT_TRUE(aliens) << describe();
    const engine::Node* sky = find<engine::Node>("alien_sky");
    ASSERT_TRUE(sky) << describe();
    EXPECT_EQ(sky->parent(), aliens);
    EXPECT_TRUE(findAll<engine::Particles>({}, const_cast<BonusZarazGame*>(aliens)).empty());
}

// The alien game's counts and figures shrink with its board on a narrow window, as "first_node" holds them,
// where the figures' row kept its width at 1024 and its BET stood over the farm's silo at the window's left.
TEST_F(ChoiceTilesTest, TheAlienGamesFiguresShrinkWithItsBoardOnANarrowWindow) {
    const auto scaleOf = [this](const char* member) {
        float scale = 1;
        for (const engine::Node* node = find(member); node; node = node->parent()) {
            scale *= node->scaleX();
        }
        return scale;
    };
    for (const int width : {1024, 1370}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        ASSERT_TRUE(openMachine("Zaraz"));
        ASSERT_TRUE(openGame<BonusZarazGame>()) << describe();
        const float board = scaleOf("choiceSymbolNode");
        EXPECT_FLOAT_EQ(board, std::min(1.0f, static_cast<float>(width) / 1370));
        for (const char* figure : {"initBetNum", "multipNum", "totleWin", "stepNum", "choiceTypeSp"}) {
            EXPECT_FLOAT_EQ(scaleOf(figure), board) << figure;
        }
        // The whole row of figures stands beside the board's own span, clear of the window's sides.
        EXPECT_GT(find("initBetNum")->worldBounds().minX(), 0.2f * static_cast<float>(width));
        quit();
    }
}

} // namespace
