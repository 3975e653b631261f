// How the classic bonus games' boards look: the numbers on the card-deal games' cards, and the relics' board.

#include "bonus/ClassicBonusGames.h"
#include "bonus/cards/DealCard.h"
#include "bonus/cards/PairCard.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawnArea.h"
#include "engine/scene/Sprite.h"
#include "tests/play/BonusGamePlayTest.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

class BonusBoardLooksTest : public BonusGamePlayTest {
protected:
    /// Opens the classic bonus game named so, over its machine or, for one that no machine launches, over
    /// another.
    void enter(std::string_view name) {
        const auto games = classicBonusGames();
        const auto game = std::ranges::find(games, name, &ClassicBonusGame::name);
        ASSERT_NE(game, games.end()) << name;
        ASSERT_TRUE(startMachine(game->isLaunched ? game->name : "Pirates"));
        machine::gameState().machine.jackpotBetFlag = false;
        dealInOrder();
        engine::director().pushScene(game->scene());
        step();
    }

    /// Waits until something can be picked, and taps it.
    void pick(std::size_t index) {
        ASSERT_TRUE(waitUntil([&] { return tappables().size() > index; })) << describe();
        tap(tappables()[index].point);
    }

    /// The box, in world points, round what a label's letters draw, their outline with them.
    static std::optional<engine::Rect> inkOf(engine::BitmapLabel& label) {
        std::optional<engine::Rect> ink;
        for (int index = 0; index < label.letterCount(); ++index) {
            const engine::Sprite* letter = label.letter(index);
            if (!letter) {
                continue;
            }
            const engine::Rect box = letter->worldBounds();
            if (!ink) {
                ink = box;
                continue;
            }
            const float left = std::min(ink->minX(), box.minX());
            const float bottom = std::min(ink->minY(), box.minY());
            ink = engine::Rect{left, bottom, std::max(ink->maxX(), box.maxX()) - left,
                               std::max(ink->maxY(), box.maxY()) - bottom};
        }
        return ink;
    }
};

// Each of a value card's two numbers has its centre where the number would lie flush in its corner of the
// face, half its own width and height in from the edges; from there it reaches in over the face, so that what
// its letters draw, outline and all, stands inside the card's rim and clear of the rim's rounded corner.
// Flush in the corner, the numbers lay across the rim and their outline past the card's edge.
TEST_F(BonusBoardLooksTest, ACardsValueNumbersStandInsideItsRim) {
    // The card's rim at its widest, at the foot, and the radius of the face's rounded corners within it, in
    // the face's points.
    constexpr float kRim = 14;
    constexpr float kCornerRadius = 24;
    constexpr float kTurned = 1;
    for (const char* name : {"Vuzod", "Lion", "Thor", "Jungle", "Monkey", "Zeus", "Cowgirl"}) {
        SCOPED_TRACE(name);
        enter(name);
        // Dealt as listed, the first deal holds the value cards of types 2 to 5 in slots 2 to 5: the third
        // card carries its numbers at the top right and bottom left, the fifth at the top left and bottom
        // right.
        pick(2);
        wait(kTurned);
        pick(3);
        wait(kTurned);
        int numbers = 0;
        for (DealCard* card : findAll<DealCard>()) {
            auto* face = find<engine::Sprite>({}, card);
            ASSERT_NE(face, nullptr);
            const engine::Size size = face->size();
            const engine::Rect drawn = face->worldBounds();
            const float scale = drawn.size.width / size.width;
            for (engine::BitmapLabel* label : findAll<engine::BitmapLabel>({}, face)) {
                ++numbers;
                const engine::Vec2 half = label->size().center();
                const engine::Vec2 at = label->position();
                EXPECT_TRUE(std::abs(at.x - half.x) < 0.01f || std::abs(at.x - (size.width - half.x)) < 0.01f)
                    << at.x;
                EXPECT_TRUE(std::abs(at.y - half.y) < 0.01f ||
                            std::abs(at.y - (size.height - half.y)) < 0.01f)
                    << at.y;

                const std::optional<engine::Rect> ink = inkOf(*label);
                ASSERT_TRUE(ink);
                const float rim = kRim * scale;
                EXPECT_GE(ink->minX() - drawn.minX(), rim) << label->text() << " on the left rim";
                EXPECT_GE(drawn.maxX() - ink->maxX(), rim) << label->text() << " on the right rim";
                EXPECT_GE(ink->minY() - drawn.minY(), rim) << label->text() << " on the rim at the foot";
                EXPECT_GE(drawn.maxY() - ink->maxY(), rim) << label->text() << " on the rim at the top";
                // The letters' corner nearest the face's corner, within the face's rounded corner there.
                const bool onLeft = ink->center().x < drawn.center().x;
                const bool onTop = ink->center().y > drawn.center().y;
                const float inset = (kRim + kCornerRadius) * scale;
                const engine::Vec2 centre{onLeft ? drawn.minX() + inset : drawn.maxX() - inset,
                                          onTop ? drawn.maxY() - inset : drawn.minY() + inset};
                const engine::Vec2 corner{onLeft ? ink->minX() : ink->maxX(),
                                          onTop ? ink->maxY() : ink->minY()};
                const bool inTheCorner = (onLeft ? corner.x < centre.x : corner.x > centre.x) &&
                                         (onTop ? corner.y > centre.y : corner.y < centre.y);
                EXPECT_TRUE(!inTheCorner || corner.distanceTo(centre) <= kCornerRadius * scale)
                    << label->text() << " on the rim's rounded corner";
            }
        }
        EXPECT_EQ(numbers, 4) << describe();
        quit();
    }
}

// Match the Relics deals its rows on a framed board, as its family's other game does: on every level, also
// on a narrow window, where the code shrinks them, and on one a little narrower than the design, where it
// draws them a tenth larger, the relics keep within the board's inlaid line. They stood on the bare scene,
// the first level's lowest row 14 points over the window's foot.
TEST_F(BonusBoardLooksTest, TheRelicsOfEveryLevelLieWithinTheirBoardsLine) {
    // The board's height in its picture, and the inner edge of its inlaid line, inside the rim of 18.
    constexpr float kBoardHeight = 632;
    constexpr float kLine = 18 + 15;
    for (const int width : {1370, 1366, 1024}) {
        SCOPED_TRACE(width);
        options.window = {width, 768};
        enter("Pharaoh");
        for (const std::size_t cards : {12, 16, 20}) {
            SCOPED_TRACE(cards);
            ASSERT_TRUE(
                waitUntil([&] { return findAll<PairCard>().size() == cards && !tappables().empty(); }, 5))
                << describe();
            const engine::Node* board = find("pair_board");
            const auto rows = engine::drawnArea(find("position_layer"));
            ASSERT_TRUE(board && rows) << describe();
            const engine::Rect frame = board->worldBounds();
            const float line = kLine * frame.size.height / kBoardHeight;
            EXPECT_GE(rows->minX() - frame.minX(), line);
            EXPECT_GE(frame.maxX() - rows->maxX(), line);
            EXPECT_GE(rows->minY() - frame.minY(), line);
            EXPECT_GE(frame.maxY() - rows->maxY(), line);
            // Dealt as listed, the first two relics of the first two levels are a pair that leads on.
            if (cards < 20) {
                pick(0);
                pick(0);
            }
        }
        quit();
    }
}

} // namespace
