// The figures of whole play: spins of the return-to-player run, animated spins, frames, start-up and memory.
#include "app/MachineLauncher.h"
#include "devtools/TestSlotProg.h"
#include "engine/render/Offscreen.h"
#include "engine/scene/Director.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/screen/GameScene.h"
#include "machine/screen/SpinState.h"
#include "machine/screen/TestSpinPath.h"
#include "state/SqliteDataCenter.h"
#include "state/UserDataCenter.h"
#include "tools/dev/bench/Bench.h"
#include "tools/driver/Driver.h"
#include "tools/driver/Soak.h"
#include "tools/driver/SpinPress.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace machine;

namespace {

constexpr std::int64_t kPlentyOfCoins = 1'000'000'000'000;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A game on the machine, with reports off, which the benches do not measure.
bool openMachine(Driver& game, const std::string& machine) {
    game.options.keepsRequests = false;
    game.options.sendsReports = false;
    return game.startMachine(machine) && GameMainLayer::Instance();
}

void addCoins() {
    gameState().addTotalCoinNum(kPlentyOfCoins);
}

void set(benchmark::State& state, const std::string& figure, double value) {
    state.counters[figure] = value;
}

} // namespace

void benchRtpSpins(benchmark::State& state, const std::string& machine) {
    constexpr int kSpins = 20'000;
    Driver game;
    if (!openMachine(game, machine)) {
        return state.SkipWithError("the machine did not open");
    }
    addCoins();
    settings().keepInMemory();
    SqliteDataCenter::getInstance()->keepInMemory();
    UserDataCenter::ShareUserDataCenter()->keepRoundWinInMemory();
    TestSpinPath& spins = GameMainLayer::Instance()->part<TestSpinPath>();
    engine::RefPtr<TestSlotProg> harness = TestSlotProg::create(GameMainLayer::Instance());
    for (auto _ : state) {
        const double cpuAtStart = cpuSecondsUsed();
        for (int spin = 0; spin < kSpins; ++spin) {
            spins.playPaidSpin();
        }
        set(state, "rtp_spins /s", kSpins / (cpuSecondsUsed() - cpuAtStart));
    }
}

bool soakInOneGame(Driver& game, const std::string& key, const std::vector<int>& spins,
                   const std::function<void(const SoakReport&)>& read) {
    // A soak leaves for the lobby as the home button does; launched on the machine instead, it would be
    // another game, with the earlier one's state gone.
    const auto openFromTheLobby = [&game, &key] {
        constexpr float kFetchSeconds = 120;
        if (!game.waitUntil([] { return isInPlay(eSceneId::Lobby) || isInPlay(eSceneId::VipRoom); })) {
            return false;
        }
        MachineLauncher::open(key);
        return game.waitUntil(
            [&key] { return isInPlay(eSceneId::Machine) && GameMainLayer::Instance() && levelKey() == key; },
            kFetchSeconds);
    };
    if (!game.scene() && !game.start()) {
        return false;
    }
    if (!openFromTheLobby()) {
        return false;
    }
    for (const int count : spins) {
        const SoakReport report = soak(game, key, count);
        if (!report.failures.empty() || !openFromTheLobby()) {
            return false;
        }
        read(report);
    }
    return true;
}

void benchSoak(benchmark::State& state, const std::string& machine) {
    constexpr int kFirstSpins = 1'000;
    constexpr int kLaterSpins = 4'000;
    for (auto _ : state) {
        Driver game;
        game.options.keepsRequests = false;
        game.options.sendsReports = false;
        std::vector<double> readings;
        int spins = 0;
        double cpuSeconds = 0;
        const auto read = [&](const SoakReport& report) {
            readings.push_back(residentMegabytes());
            spins += report.spins;
            cpuSeconds += report.cpuSeconds;
        };
        if (!soakInOneGame(game, machine, {kFirstSpins, kLaterSpins}, read)) {
            return state.SkipWithError("the soak failed");
        }
        set(state, "soak_spins /s", spins / cpuSeconds);
        // Without textures, which a headless game never decodes; read in the machine, opened again.
        set(state, "memory_headless MB", readings.back());
        set(state, "memory_growth_headless MB", readings.back() - readings.front());
    }
}

namespace {

/// One frame of the measured ones, apart so that a profiler can count it alone.
[[gnu::noinline]] void drawMeasuredFrame(engine::Offscreen& surface) {
    surface.render([](engine::Renderer& renderer) { engine::director().draw(renderer); });
}

} // namespace

/// Frames of spins that follow each other, the logic alone and then drawn as well.
void benchFrames(benchmark::State& state, const std::string& machine) {
    constexpr int kFrames = 1'200;
    for (auto _ : state) {
        Driver game;
        if (!openMachine(game, machine)) {
            return state.SkipWithError("the machine did not open");
        }
        addCoins();
        // As a player spins: a press of the button, which hides its glow.
        SpinPress press(game);
        if (!press.hasButton()) {
            return state.SkipWithError("the machine has no spin button");
        }
        const auto spinWhenIdle = [&press] { press.whenIdle(); };
        std::vector<double> logic;
        for (int frame = 0; frame < kFrames; ++frame) {
            spinWhenIdle();
            const Clock::time_point start = Clock::now();
            game.step();
            logic.push_back(millisecondsSince(start));
        }
        std::ranges::sort(logic);
        set(state, "frame_logic ms", logic[logic.size() * 99 / 100]);

        const std::unique_ptr<engine::Offscreen> surface = engine::Offscreen::open({1370, 768});
        if (!surface) {
            return state.SkipWithError("no OpenGL ES here");
        }
        // In play the transition into a machine has its pictures decoded and put in video memory, a few a
        // frame, before the screen shows; a second of frames drawn unmeasured does the same here.
        constexpr int kTransitionFrames = 60;
        for (int frame = 0; frame < kTransitionFrames; ++frame) {
            surface->render([](engine::Renderer& renderer) { engine::director().draw(renderer); });
        }
        double drawing = 0;
        double processorTime = 0;
        int drawCalls = 0;
        double pixels = 0;
        constexpr int kDrawnFrames = 300;
        const long faultsAtStart = minorFaults();
        for (int frame = 0; frame < kDrawnFrames; ++frame) {
            // The frame's logic, with the tap on the spin button that it handles, on the main thread.
            const double logicAtStart = threadCpuMilliseconds();
            spinWhenIdle();
            game.step();
            processorTime += threadCpuMilliseconds() - logicAtStart;
            const Clock::time_point start = Clock::now();
            const double cpuAtStart = cpuMilliseconds();
            drawMeasuredFrame(*surface);
            processorTime += cpuMilliseconds() - cpuAtStart;
            drawing += millisecondsSince(start);
            drawCalls = std::max(drawCalls, surface->renderer().statistics().drawCalls);
            pixels += surface->renderer().statistics().pixels;
        }
        set(state, "frame_draw ms", drawing / kDrawnFrames);
        // What load on the machine does not change: the work of the frame, its logic and its drawing over
        // all the rasteriser's threads.
        set(state, "frame_cpu ms", processorTime / kDrawnFrames);
        set(state, "draw_calls calls", drawCalls);
        set(state, "frame_pixels Mpixels", pixels / kDrawnFrames / 1e6);
        // Every thread's, the frame's logic too: a heap that shrinks and grows again each frame shows here.
        set(state, "frame_faults faults", static_cast<double>(minorFaults() - faultsAtStart) / kDrawnFrames);
    }
}

void benchLaunchHeadless(benchmark::State& state, const std::string& machine) {
    for (auto _ : state) {
        Driver game;
        game.options.keepsRequests = false;
        game.options.sendsReports = false;
        const Clock::time_point start = Clock::now();
        game.launch();
        set(state, "launch_headless ms", millisecondsSince(start));
        if (!game.startMachine(machine)) {
            return state.SkipWithError("the machine did not open");
        }
        const Clock::time_point building = Clock::now();
        engine::RefPtr<engine::Scene> screen = GameScene::createScene();
        set(state, "machine_screen_build ms", millisecondsSince(building));
    }
}
