// The figures of whole play: spins of the return-to-player run, animated spins, frames, start-up and memory.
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
#include <ctime>
#include <fstream>
#include <sys/resource.h>

using namespace machine;

namespace {

constexpr char kMachine[] = "OrchardNew";
constexpr std::int64_t kPlentyOfCoins = 1'000'000'000'000;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The processor time of this process, over all its threads, the rasteriser's too.
double cpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The page faults of this process so far that the system served without reading a file or the swap: memory
/// that an allocator gave back and took again, or touched for the first time.
long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

/// The resident memory of this process.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// A game on the machine, with reports off, which the benches do not measure.
bool openMachine(Driver& game) {
    game.options.keepsRequests = false;
    game.options.sendsReports = false;
    return game.startMachine(kMachine) && GameMainLayer::Instance();
}

void addCoins() {
    gameState().addTotalCoinNum(kPlentyOfCoins);
}

void set(benchmark::State& state, const std::string& figure, double value) {
    state.counters[figure] = value;
}

} // namespace

void benchRtpSpins(benchmark::State& state) {
    constexpr int kSpins = 20'000;
    Driver game;
    if (!openMachine(game)) {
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

void benchSoak(benchmark::State& state) {
    constexpr int kFirstSpins = 1'000;
    constexpr int kLaterSpins = 4'000;
    for (auto _ : state) {
        Driver game;
        game.options.keepsRequests = false;
        game.options.sendsReports = false;
        const SoakReport first = soak(game, kMachine, kFirstSpins);
        const double afterFirst = residentMegabytes();
        const SoakReport later = soak(game, kMachine, kLaterSpins);
        const double atEnd = residentMegabytes();
        if (!first.failures.empty() || !later.failures.empty()) {
            return state.SkipWithError("the soak failed");
        }
        const double cpuSeconds = later.cpuSeconds + first.cpuSeconds;
        set(state, "soak_spins /s", (first.spins + later.spins) / cpuSeconds);
        // Without textures, which a headless game never decodes.
        set(state, "memory_headless MB", atEnd);
        set(state, "memory_growth_headless MB", atEnd - afterFirst);
    }
}

namespace {

/// One frame of the measured ones, apart so that a profiler can count it alone.
[[gnu::noinline]] void drawMeasuredFrame(engine::Offscreen& surface) {
    surface.render([](engine::Renderer& renderer) { engine::director().draw(renderer); });
}

} // namespace

/// Frames of spins that follow each other, the logic alone and then drawn as well.
void benchFrames(benchmark::State& state) {
    constexpr int kFrames = 1'200;
    for (auto _ : state) {
        Driver game;
        if (!openMachine(game)) {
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
            spinWhenIdle();
            game.step();
            const Clock::time_point start = Clock::now();
            const double cpuAtStart = cpuMilliseconds();
            drawMeasuredFrame(*surface);
            processorTime += cpuMilliseconds() - cpuAtStart;
            drawing += millisecondsSince(start);
            drawCalls = std::max(drawCalls, surface->renderer().statistics().drawCalls);
            pixels += surface->renderer().statistics().pixels;
        }
        set(state, "frame_draw ms", drawing / kDrawnFrames);
        // What load on the machine does not change: the work of the frame over all the rasteriser's threads.
        set(state, "frame_cpu ms", processorTime / kDrawnFrames);
        set(state, "draw_calls calls", drawCalls);
        set(state, "frame_pixels Mpixels", pixels / kDrawnFrames / 1e6);
        // Every thread's, the frame's logic too: a heap that shrinks and grows again each frame shows here.
        set(state, "frame_faults faults", static_cast<double>(minorFaults() - faultsAtStart) / kDrawnFrames);
    }
}

void benchLaunchHeadless(benchmark::State& state) {
    for (auto _ : state) {
        Driver game;
        game.options.keepsRequests = false;
        game.options.sendsReports = false;
        const Clock::time_point start = Clock::now();
        game.launch();
        set(state, "launch_headless ms", millisecondsSince(start));
        if (!game.startMachine(kMachine)) {
            return state.SkipWithError("the machine did not open");
        }
        const Clock::time_point building = Clock::now();
        engine::RefPtr<engine::Scene> screen = GameScene::createScene();
        set(state, "machine_screen_build ms", millisecondsSince(building));
    }
}
