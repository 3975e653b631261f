/*
 * Freezes scene transitions from a red to a blue scene partway, draws the director's output into
 * an offscreen surface and compares three pixels of its middle row with the expected colours.
 */
#include "engine/render/Offscreen.h"
#include "engine/scene/ColorLayer.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using TransitionTest = EngineTest;

TEST_F(TransitionTest, ShowsEachSceneWhereItBelongsOnTheWay) {
    using enum Transition::Kind;
    struct Case {
        Transition::Kind kind;
        float seconds;
        // Colours expected near the left edge, at the centre and near the right edge.
        Color left, middle, right;
    };
    // Must come before the size is read, because the visible size follows from the window's shape.
    director().setWindowSize({1, 2});
    const PixelSize size{static_cast<int>(visibleSize().width), static_cast<int>(visibleSize().height)};
    const auto surface = Offscreen::open(size);
    ASSERT_TRUE(surface);
    // After 0.2 of a one-second slide from the left, blue covers only the left fifth, so the
    // centre is still red. The flip at 0.7 shows a narrowed blue scene between black margins, and
    // the fade at half time shows nothing but its own white.
    for (const Case& expected :
         {Case{SlideFromLeft, 0.2f, kBlue, kRed, kRed}, Case{CoverFromRight, 0.5f, kRed, kBlue, kBlue},
          Case{FlipX, 0.7f, kBlack, kBlue, kBlack}, Case{Fade, 0.5f, kWhite, kWhite, kWhite}}) {
        SCOPED_TRACE(static_cast<int>(expected.kind));
        show(create<ColorLayer>(kRed));
        director().replaceScene(Scene::with(create<ColorLayer>(kBlue)), {expected.kind, 1, kWhite});
        // The request is taken up in the next frame, so the transition's time is counted from
        // here.
        step();
        wait(expected.seconds);
        surface->render([](Renderer& renderer) { director().draw(renderer); });
        const Image picture = surface->pixels();
        const auto near = [&](int column, Color color) {
            const Color seen = picture.pixel(column, size.height / 2);
            // The three channel differences together must stay below 8, which leaves room for
            // rounding in blending.
            return std::abs(seen.r - color.r) + std::abs(seen.g - color.g) + std::abs(seen.b - color.b) < 8;
        };
        EXPECT_TRUE(near(5, expected.left));
        EXPECT_TRUE(near(size.width / 2, expected.middle));
        EXPECT_TRUE(near(size.width - 5, expected.right));
    }
}

} // namespace
} // namespace engine
