#include "platform/desktop/Window.h"

#include "engine/render/GlSurface.h"
#include "tests/support/EngineTest.h"
#include "tools/driver/TempFolder.h"

#include <SDL.h>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>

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

// The window that the game opens at suits its display: most of a wide one, in the design's shape; on a
// narrower display its own shape down to 4:3, where the game lays itself out for a narrow window, its figures
// at their size, where it drew the design's shape small in a band across the screen.
TEST(WindowSize, FollowsTheDisplaysShapeDownToFourByThree) {
    const struct {
        engine::PixelSize display, window;
    } cases[] = {{{1370, 768}, {1233, 691}}, {{1920, 1080}, {1370, 768}}, {{1366, 768}, {1230, 689}},
                 {{1024, 768}, {922, 691}},  {{1280, 1024}, {1024, 768}}, {{1280, 800}, {1152, 720}},
                 {{800, 1280}, {720, 540}},  {{0, 0}, {1370, 768}}};
    for (const auto& each : cases) {
        const engine::PixelSize window = Window::sizeFor(each.display);
        EXPECT_EQ(window.width, each.window.width) << each.display.width << "x" << each.display.height;
        EXPECT_EQ(window.height, each.window.height) << each.display.width << "x" << each.display.height;
    }
}

/// The frame timings' split of a process's processor time: a thread that ends between two readings, as the
/// decoding workers do, keeps its time among the others rather than taking it out of them.
TEST(WindowTimings, AThreadThatEndsKeepsItsTimeAmongTheOthers) {
    const TempFolder process;
    const std::filesystem::path folder = process.path();
    const auto writeStat = [](const std::filesystem::path& path, int id, const char* name, int user,
                              int system) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << fmt::format("{} ({}) S 1 1 1 0 -1 4194304 10 0 0 0 {} {} 0 0 20 0 4 0\n", id,
                                           name, user, system);
    };
    const auto task = [&folder](int id) { return folder / "task" / std::to_string(id) / "stat"; };
    writeStat(folder / "stat", 100, "reelhaven", 300, 60);
    writeStat(task(100), 100, "reelhaven", 100, 20);
    writeStat(task(101), 101, "llvmpipe-0", 80, 10);
    writeStat(task(102), 102, "a (worker) 2", 40, 10);
    const std::array<double, 3> before = Window::processorTicks(folder);
    EXPECT_EQ(before, (std::array<double, 3>{120, 90, 150}));

    std::filesystem::remove_all(task(102).parent_path());
    writeStat(folder / "stat", 100, "reelhaven", 330, 60);
    writeStat(task(100), 100, "reelhaven", 110, 20);
    writeStat(task(101), 101, "llvmpipe-0", 95, 10);
    const std::array<double, 3> after = Window::processorTicks(folder);
    EXPECT_EQ(after, (std::array<double, 3>{130, 105, 155}));

    EXPECT_EQ(Window::processorTicks(folder / "gone"), (std::array<double, 3>{}));
}

} // namespace
