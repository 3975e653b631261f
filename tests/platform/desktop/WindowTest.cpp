#include "platform/desktop/Window.h"

#include "engine/render/GlSurface.h"
#include "tests/support/EngineTest.h"

#include <SDL.h>

namespace {

using WindowTest = EngineTest;

struct Listener : engine::Node {
    bool onTouchBegan(const engine::Touch& touch) override {
        touched = touch.location;
        return true;
    }
    void onBackKey() override {
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    }

    engine::Vec2 touched;
};

TEST_F(WindowTest, ClicksCrossTheLetterboxAndClosingGoesToTheBackground) {
    // Half the world's size, with bars of 100 pixels above and below.
    auto surface = engine::GlSurface::open(engine::GlSurface::Kind::Offscreen, "", {685, 584});
    ASSERT_TRUE(surface);
    Window window(std::move(surface));
    const engine::RefPtr<Listener> listener = add<Listener>();
    listener->enableTouches(0);
    listener->setBackKeyEnabled(true);

    SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 50, .y = 110}};
    SDL_Event escape{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}};
    SDL_PushEvent(&click);
    SDL_PushEvent(&escape);
    window.run();

    EXPECT_NEAR(listener->touched.x, 100, 0.1);
    EXPECT_NEAR(listener->touched.y, 748, 0.1);
    EXPECT_TRUE(engine::director().isInBackground());
}

} // namespace
