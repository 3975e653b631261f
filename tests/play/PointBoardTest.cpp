// The point-board bonus games played through the game: Dolphin Reef's from three bonus symbols, Outback
// Bounty's opened as the tools open it.

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawnArea.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "machine/MachineServices.h"
#include "machine/freespins/BonusGameOver.h"
#include "tests/support/MachineTest.h"
#include "themes/vovivuzidari/BonusVovododozGame.h"
#include "themes/vuvuzedoruzur/BonusGdophinGame.h"

#include <fmt/format.h>

#include <set>

using namespace machine;

namespace {

constexpr float kLongestGame = 60;

std::int64_t numberIn(std::string text) {
    std::erase(text, ',');
    return text.empty() ? -1 : std::stoll(text);
}

class PointBoardTest : public MachineTest {
protected:
    /// Picks the first thing on offer until the result shows; gives the game's win. Whenever a pick is
    /// offered, the picture beside the count shows exactly while more than one pick is left, and it is hidden
    /// at the end.
    template <class Game>
    std::int64_t pickToTheEnd() {
        const Game* game = find<Game>();
        EXPECT_TRUE(game);
        const engine::Node* manyPicks = find(Game::kRow.manyPicksMember);
        EXPECT_TRUE(manyPicks);
        int picks = 0;
        bool shownWithMany = false;
        const bool ended = waitUntil(
            [&] {
                if (const auto offered = tappables(); !offered.empty() && !find<BonusGameOver>()) {
                    const bool many = game->round().picksLeft() > 1;
                    EXPECT_EQ(manyPicks->isVisible(), many) << game->round().picksLeft() << " picks left";
                    shownWithMany |= many && manyPicks->isVisible();
                    tap(offered.front().point);
                    ++picks;
                }
                step(6);
                return find<BonusGameOver>() != nullptr;
            },
            kLongestGame);
        EXPECT_TRUE(ended) << describe();
        EXPECT_TRUE(game->round().over());
        EXPECT_TRUE(shownWithMany) << "the picture beside the count never showed";
        EXPECT_FALSE(manyPicks->isVisible()) << "the picture beside the count shows with no pick left";
        EXPECT_LE(picks, 1 + 11) << "a choice and at most eleven picks";
        const std::int64_t win = game->round().total();
        EXPECT_EQ(win, game->round().points() * game->round().multiplier() * gameState().getLineBetNum());
        EXPECT_EQ(numberIn(textOf("basewin")), win) << "the total board shows what is paid";
        EXPECT_EQ(gameState().bonus.bonusGameWin, win);
        return win;
    }

    /// Opens Dolphin Reef's bubble board from three bonus symbols and takes the first turtle; gives the game
    /// once its fifteen bubbles are dealt, or null.
    const BonusGdophinGame* dealTheBubbles() {
        if (!openMachine("Vuvuzedoruzur")) {
            return nullptr;
        }
        startSpin({"01234", "BBB34", "01234", "01234"});
        if (!waitFor<BonusGdophinGame>(30) || !waitUntil([&] { return !tappables().empty(); }, 3)) {
            return nullptr;
        }
        tap(tappables().front().point);
        if (!waitUntil([&] { return tappables().size() == 15; }, 6)) {
            return nullptr;
        }
        return find<BonusGdophinGame>();
    }

    void collectAndReturn(std::int64_t before, std::int64_t win) {
        ASSERT_TRUE(waitUntil([&] { return tapLabel("COLLECT"); })) << describe();
        ASSERT_TRUE(waitUntilIdle()) << describe();
        EXPECT_EQ(coins(), before + win) << "paid once";
        EXPECT_EQ(savedCoins(), before + win);
    }
};

TEST_F(PointBoardTest, ThreeBonusSymbolsOpenTheBubbleBoardWhichIsPlayedToItsEndAndPaidOnce) {
    ASSERT_TRUE(openMachine("Vuvuzedoruzur"));
    startSpin({"01234", "BBB34", "01234", "01234"});
    ASSERT_TRUE(waitFor<BonusGdophinGame>(30)) << describe();
    const std::int64_t before = coins();
    const auto* game = find<BonusGdophinGame>();

    // Only the turtles answer until one has been chosen and the bubbles dealt.
    ASSERT_TRUE(waitUntil([&] { return !tappables().empty(); }, 3));
    EXPECT_EQ(tappables().size(), 3u);
    EXPECT_FALSE(game->round().dealt());
    // The count is still a turtle's secret, and the picks' row says so rather than stand without a number.
    EXPECT_EQ(textOf("stepNum"), "?");
    tap(tappables().front().point);
    EXPECT_GE(game->round().picksLeft(), 3);
    EXPECT_EQ(textOf("stepNum"), std::to_string(game->round().picksLeft()));
    ASSERT_TRUE(waitUntil([&] { return tappables().size() == 15; }, 6)) << describe();
    EXPECT_TRUE(game->round().dealt());

    const std::int64_t win = pickToTheEnd<BonusGdophinGame>();
    EXPECT_GT(win, 0);
    collectAndReturn(before, win);
    EXPECT_FALSE(find<BonusGdophinGame>());
}

// At the end every prize that was not picked turns over too, and they all showed the same gold medal: the
// player could not tell what they had won from what they had passed by. The picks keep a picture that none of
// the others shows.
TEST_F(PointBoardTest, AtTheEndThePicksStandApartFromThePrizesTurnedOverBesideThem) {
    const auto* game = dealTheBubbles();
    ASSERT_TRUE(game) << describe();
    pickToTheEnd<BonusGdophinGame>();
    const auto pictures = [this](engine::Node* holder) {
        std::set<std::string> shown;
        for (const engine::Sprite* part : findAll<engine::Sprite>({}, holder)) {
            if (part->isShown() && part->opacity() > 0 && part->scaleX() > 0 &&
                !part->pictureName().empty()) {
                shown.insert(part->pictureName());
            }
        }
        return shown;
    };
    const auto& holders = find("choiceSymbolNode")->children();
    ASSERT_EQ(std::ssize(holders), game->round().places());
    std::set<std::string> picked, passed;
    bool first = true;
    for (int place = 0; place < game->round().places(); ++place) {
        const std::set<std::string> shown = pictures(holders[static_cast<std::size_t>(place)].get());
        if (!game->round().opened(place)) {
            passed.insert(shown.begin(), shown.end());
        } else if (std::exchange(first, false)) {
            picked = shown;
        } else {
            std::erase_if(picked, [&](const std::string& name) { return !shown.contains(name); });
        }
    }
    ASSERT_FALSE(first) << "nothing was picked";
    ASSERT_FALSE(passed.empty()) << "nothing was turned over";
    std::erase_if(picked, [&](const std::string& name) { return passed.contains(name); });
    EXPECT_FALSE(picked.empty()) << "the picks look like the prizes passed by";
}

// A pick's bubbles fly to their board for a second, counting as they land, then fade there; the landing's
// sound follows a tenth of a second later.
TEST_F(PointBoardTest, APicksBubblesCountAsTheyLandAndFadeOnTheBoardAfterwards) {
    const auto* game = dealTheBubbles();
    ASSERT_TRUE(game) << describe();

    const engine::Audio& audio = engine::Audio::shared();
    const auto landed = [&] {
        return audio.timesPlayed(BonusGdophinGame::kRow.landOnBoardSound) +
               audio.timesPlayed(BonusGdophinGame::kRow.landOnPicksSound);
    };
    const int before = landed();
    tap(tappables().front().point);
    ASSERT_TRUE(game->round().inFlight());
    const auto* flight = find<engine::Particles>();
    ASSERT_TRUE(flight) << describe();
    wait(0.95f);
    EXPECT_FALSE(flight->isEmitting()) << "the bubbles are sent out for 0.9 s";
    EXPECT_TRUE(game->round().inFlight());
    wait(0.1f);
    EXPECT_FALSE(game->round().inFlight()) << "the pick counts as it lands";
    EXPECT_EQ(find<engine::Particles>(), flight) << "its bubbles fade after the landing";
    EXPECT_EQ(landed(), before) << "the landing's sound follows the landing";
    wait(0.1f);
    EXPECT_EQ(landed(), before + 1);
    EXPECT_TRUE(waitUntil([&] { return find<engine::Particles>() == nullptr; }, 2))
        << "the faded flight stays on the board";
}

// Each bubble stirs on its own: every rest between its idle plays lasts a second and up to 1.9 s more, drawn
// anew each time, so that the board never settles into one beat.
TEST_F(PointBoardTest, TheDolphinsBubblesRestADrawnWhileBetweenTheirIdlePlays) {
    ASSERT_TRUE(openMachine("Vuvuzedoruzur"));
    startSpin({"01234", "BBB34", "01234", "01234"});
    ASSERT_TRUE(waitFor<BonusGdophinGame>(30)) << describe();
    const std::vector<BonusItem*> bubbles = findAll<BonusItem>({}, find("choiceSymbolNode"));
    ASSERT_EQ(bubbles.size(), 15U);
    constexpr float kFrame = 1.0f / 60;
    std::vector<float> endedAt(bubbles.size(), -1);
    std::vector<bool> playing(bubbles.size(), false);
    std::vector<float> rests;
    for (float now = 0; now < 15; now += kFrame) {
        step();
        for (std::size_t index = 0; index < bubbles.size(); ++index) {
            const bool idling = bubbles[index]->runningTimeline() == "actionframe";
            if (idling && !playing[index] && endedAt[index] >= 0) {
                rests.push_back(now - endedAt[index]);
            }
            if (!idling && playing[index]) {
                endedAt[index] = now;
            }
            playing[index] = idling;
        }
    }
    ASSERT_GE(rests.size(), 15U) << "the bubbles hardly stirred";
    const auto [shortest, longest] = std::ranges::minmax(rests);
    EXPECT_GE(shortest, 1 - 2 * kFrame);
    EXPECT_LE(longest, 2.9f + 2 * kFrame);
    EXPECT_GT(longest, 1.5f) << "every rest lasts a second: the bubbles idle in one beat";
}

class PointBoardFit : public PointBoardTest, public testing::WithParamInterface<engine::Size> {};

// Opened from the machine, the boards, their PICKS row, the turtles to choose from and the board that the
// bubbles lie on stand whole inside the window, whatever its shape, and the bubbles lie on their board.
TEST_P(PointBoardFit, TheBoardsThePicksRowAndTheTurtlesStandInsideTheWindow) {
    options.window = GetParam();
    ASSERT_TRUE(openMachine("Vuvuzedoruzur"));
    startSpin({"01234", "BBB34", "01234", "01234"});
    ASSERT_TRUE(waitFor<BonusGdophinGame>(30)) << describe();
    ASSERT_TRUE(waitUntil([&] { return !tappables().empty(); }, 3));
    const engine::Size window = engine::visibleSize();
    // The turtles' plate stands whole beside the boards.
    const auto plate = engine::drawnArea(find("choiceArea"));
    const auto boards = engine::drawnArea(find("scoreNode1"));
    ASSERT_TRUE(plate && boards);
    EXPECT_LE(plate->maxX(), window.width) << "the turtles' plate is cut at the right";
    EXPECT_GE(plate->minX(), boards->maxX()) << "the turtles' plate covers the boards";
    tap(tappables().front().point);
    ASSERT_TRUE(waitUntil([&] { return tappables().size() == 15; }, 6)) << describe();
    const auto board = engine::drawnArea(find("prizeBoard"));
    const auto prizes = engine::drawnArea(find("choiceSymbolNode"));
    ASSERT_TRUE(board && prizes);
    EXPECT_LE(board->maxX(), window.width) << "the bubbles' board is cut at the right";
    EXPECT_GE(board->minX(), boards->maxX()) << "the bubbles' board covers the boards";
    EXPECT_TRUE(board->minX() <= prizes->minX() && prizes->maxX() <= board->maxX() &&
                board->minY() <= prizes->minY() && prizes->maxY() <= board->maxY())
        << "a bubble stands off its board";
    const engine::Node* picks = find("stepNum");
    ASSERT_TRUE(picks && picks->parent());
    // The count of picks stands just over the boards, as it does on the widest window, and not over them.
    const auto picksRow = engine::drawnArea(picks->parent());
    const auto topBoard = engine::drawnArea(find("winBet"));
    ASSERT_TRUE(picksRow && topBoard);
    EXPECT_GE(picksRow->minY(), topBoard->maxY()) << "the picks' row stands over the boards";
    EXPECT_LE(picksRow->minY(), topBoard->maxY() + 32) << "the picks' row stands far over the boards";
    for (const engine::Node* part : {find("scoreNode1"), picks->parent()}) {
        ASSERT_TRUE(part);
        const auto area = engine::drawnArea(part);
        ASSERT_TRUE(area) << part->name();
        EXPECT_GE(area->minX(), 0) << part->name() << " is cut at the left";
        EXPECT_LE(area->maxX(), window.width) << part->name();
        EXPECT_GE(area->minY(), 0) << part->name();
        EXPECT_LE(area->maxY(), window.height) << part->name();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, PointBoardFit,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1280, 800},
                                         engine::Size{1370, 768}, engine::Size{1920, 1080},
                                         engine::Size{2560, 1080}),
                         [](const testing::TestParamInfo<engine::Size>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

TEST_F(PointBoardTest, TheOutbackBoardStartsWithThreePicksAndPaysWhatItShows) {
    ASSERT_TRUE(openMachine("VovivuzidAri"));
    const std::int64_t before = coins();
    gameState().cleanLastWin();
    engine::director().pushScene(BonusVovododozGame::scene());
    step();
    const auto* game = find<BonusVovododozGame>();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->round().picksLeft(), 3);
    EXPECT_EQ(textOf("stepNum"), "3");
    const std::int64_t win = pickToTheEnd<BonusVovododozGame>();
    EXPECT_GT(win, 0);
    collectAndReturn(before, win);
}

// The outback prizes take no touch for their first second on the board, and stir one after another, a tenth
// of a second apart, in the order in which they were dealt.
TEST_F(PointBoardTest, TheOutbackPrizesSettleForASecondAndStirInTheOrderOfTheirDeal) {
    ASSERT_TRUE(openMachine("VovivuzidAri"));
    engine::director().pushScene(BonusVovododozGame::scene());
    step();
    const auto* game = find<BonusVovododozGame>();
    ASSERT_TRUE(game);
    const std::vector<BonusItem*> prizes = findAll<BonusItem>({}, find("choiceSymbolNode"));
    ASSERT_EQ(std::ssize(prizes), game->round().places());
    constexpr float kFrame = 1.0f / 60;
    std::vector<float> stirredAt(prizes.size(), -1);
    float touchableAt = -1;
    for (float now = 0; now < 2; now += kFrame) {
        if (touchableAt < 0 && !tappables().empty()) {
            touchableAt = now;
            EXPECT_EQ(std::ssize(tappables()), game->round().places()) << "all of them at once";
        }
        for (std::size_t place = 0; place < prizes.size(); ++place) {
            if (stirredAt[place] < 0 && prizes[place]->runningTimeline().starts_with("actionframe")) {
                stirredAt[place] = now;
            }
        }
        step();
    }
    EXPECT_NEAR(touchableAt, 1, 2 * kFrame);
    for (std::size_t place = 0; place < prizes.size(); ++place) {
        EXPECT_NEAR(stirredAt[place],
                    0.1f * static_cast<float>(game->round().dealtAs(static_cast<int>(place))), 2 * kFrame)
            << "the prize at place " << place;
    }
}

// An outback pick counts off at once; an extra-picks prize shows the raised count a second after that
// count-off's pulse, whose grow and shrink take 0.2 s.
TEST_F(PointBoardTest, AnOutbackExtraPicksPrizeRaisesThePicksRowASecondAfterTheCountOff) {
    ASSERT_TRUE(openMachine("VovivuzidAri"));
    engine::director().pushScene(BonusVovododozGame::scene());
    step();
    const auto* game = find<BonusVovododozGame>();
    ASSERT_TRUE(game);
    ASSERT_TRUE(waitUntil([&] { return !tappables().empty(); }, 3));
    int place = 0;
    while (place < game->round().places() &&
           game->round().prizeAt(place).kind != PointBoard::PrizeKind::ExtraPicks) {
        ++place;
    }
    ASSERT_LT(place, game->round().places());
    const engine::Node* holder = find("choiceSymbolNode")->children()[static_cast<std::size_t>(place)];
    const auto offered = tappables();
    const auto extra = std::ranges::find_if(offered, [&](const Tappable& each) {
        for (const engine::Node* node = each.node; node; node = node->parent()) {
            if (node == holder) {
                return true;
            }
        }
        return false;
    });
    ASSERT_NE(extra, offered.end());
    tap(extra->point);
    wait(0.3f);
    EXPECT_EQ(game->round().picksLeft(), 4) << "three, one spent, two added";
    EXPECT_EQ(textOf("stepNum"), "2") << "the pick is counted off first";
    wait(0.9f);
    EXPECT_EQ(textOf("stepNum"), "2") << "the raised count waits a second after the count-off's pulse";
    wait(0.2f);
    EXPECT_EQ(textOf("stepNum"), "4");
}

// The outback bet board pulses each time it is written, and comes back to its size; it is written as the
// board is dealt, and a landing leaves it alone, so it does not pulse again.
TEST_F(PointBoardTest, TheOutbackBetBoardPulsesOnceAsItShowsTheBet) {
    ASSERT_TRUE(openMachine("VovivuzidAri"));
    engine::director().pushScene(BonusVovododozGame::scene());
    step();
    ASSERT_TRUE(find<BonusVovododozGame>());
    const engine::Node* bet = find("betwin");
    ASSERT_TRUE(bet);
    const auto largestScaleWithin = [&](float seconds) {
        float largest = bet->scale();
        waitUntil(
            [&] {
                largest = std::max(largest, bet->scale());
                return false;
            },
            seconds);
        return largest;
    };
    EXPECT_NEAR(largestScaleWithin(0.5f), 1.2f, 0.03f);
    EXPECT_FLOAT_EQ(bet->scale(), 1);
    ASSERT_TRUE(waitUntil([&] { return !tappables().empty(); }, 3));
    tap(tappables().front().point);
    EXPECT_FLOAT_EQ(largestScaleWithin(1.5f), 1) << "a landing leaves the bet as it is";
}

/// The outback board under a row that names no music: the game plays what the machine played.
struct QuietBoard : NamedBonusGame<QuietBoard, PointBoardGame> {
    static const Row kRow;
};
const PointBoardGame::Row QuietBoard::kRow = [] {
    PointBoardGame::Row row = BonusVovododozGame::kRow;
    row.frame.music = nullptr;
    return row;
}();

TEST_F(PointBoardTest, ABoardWithoutMusicOfItsOwnOpensAndPaysWhatItShows) {
    ASSERT_TRUE(openMachine("VovivuzidAri"));
    const std::int64_t before = coins();
    gameState().cleanLastWin();
    engine::director().pushScene(QuietBoard::scene());
    step();
    ASSERT_TRUE(find<QuietBoard>());
    const std::int64_t win = pickToTheEnd<QuietBoard>();
    EXPECT_GT(win, 0);
    collectAndReturn(before, win);
}

TEST_F(PointBoardTest, TheStepsThatNothingCallsTakePicksWithoutTheTurtlesAndLayTheOutbackSky) {
    ASSERT_TRUE(openMachine("Vuvuzedoruzur"));
    engine::director().pushScene(BonusGdophinGame::scene());
    step();
    auto* reef = find<BonusGdophinGame>();
    ASSERT_TRUE(reef);
    reef->showChoiceNode(4);
    reef->showChoiceNode(5);
    EXPECT_EQ(reef->round().picksLeft(), 4) << "the first count holds";
    ASSERT_TRUE(waitUntil([&] { return reef->round().dealt(); }, 1));
    ASSERT_TRUE(waitUntil([&] { return tappables().size() == 15; }, 2)) << "the bubbles alone" << describe();
    reef->createBgElement();
    EXPECT_FALSE(find<engine::Node>("night_sky")) << "the reef has no sky to lay";
    engine::director().popScene();
    step();

    ASSERT_TRUE(openMachine("VovivuzidAri"));
    engine::director().pushScene(BonusVovododozGame::scene());
    step();
    auto* outback = find<BonusVovododozGame>();
    ASSERT_TRUE(outback);
    EXPECT_FALSE(find<engine::Node>("night_sky")) << "not laid as the game opens";
    outback->createBgElement();
    const engine::Node* sky = find<engine::Node>("night_sky");
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->parent(), outback);
}

} // namespace

namespace {

// Outback Bounty's board has no launcher: three bonus symbols there play their banner and the queue goes on.
TEST_F(PointBoardTest, ThreeBonusSymbolsOnOutbackBountyNeverStallTheMachine) {
    ASSERT_TRUE(openMachine("VovivuzidAri"));
    const std::int64_t before = coins();
    startSpin({"01234", "BBB34", "01234"});
    ASSERT_TRUE(waitUntilIdle()) << describe();
    EXPECT_FALSE(find<BonusVovododozGame>());
    EXPECT_EQ(reelConfig().getCurrGoScreen(), TAG_SCREEN_TYPE::Machine);
    startSpin(losingGrid());
    ASSERT_TRUE(waitUntilIdle()) << "the next spin plays" << describe();
    EXPECT_LE(coins(), before);
}

} // namespace
