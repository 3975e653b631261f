// The figures of the game as a player meets it in a window: the start of the real program up to its first
// frame, a machine opened cold from the lobby, and the memory of a game that draws its frames. The window is
// an offscreen OpenGL ES surface, drawn by the same software rasteriser as a window without a display driver.
#include "app/MachineLauncher.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "lobby/MachineGate.h"
#include "machine/MachineServices.h"
#include "machine/screen/GameMainLayer.h"
#include "machine/wins/BigAndMegaLayer.h"
#include "machine/wins/WinCelebrations.h"
#include "platform/desktop/Window.h"
#include "rewards/Privileges.h"
#include "tools/dev/ScreenTable.h"
#include "tools/dev/bench/Bench.h"
#include "tools/driver/ChildProcess.h"
#include "tools/driver/Driver.h"
#include "tools/driver/Soak.h"
#include "tools/driver/TempFolder.h"
#include "util/SceneManage.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

constexpr engine::PixelSize kWindow{1370, 768};

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void set(benchmark::State& state, const std::string& figure, double value) {
    state.counters[figure] = value;
}

/// Draws the director on `surface` every `every` frames, as a window draws every one.
std::function<void()> drawing(engine::Offscreen& surface, int every = 1) {
    return [&surface, every, frame = 0]() mutable {
        if (++frame % every == 0) {
            surface.render([](engine::Renderer& renderer) { engine::director().draw(renderer); });
        }
    };
}

/// The game program, built beside this one.
std::string gameProgram() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "reelhaven").string();
}

/// Starts the game program on `profile` with an offscreen window, and gives the milliseconds from the exec to
/// its first frame shown, and its processor time then; null when it shows none within a minute.
std::optional<std::pair<double, double>> timeTheStart(const std::string& program,
                                                      const std::string& profile) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return std::nullopt;
    }
    const Clock::time_point start = Clock::now();
    ChildProcess child;
    if (child.isChild()) {
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv(Window::kTimingsVariable, "1", 1);
        execl(program.c_str(), "reelhaven", "--profile", profile.c_str(), "--seed", "1", nullptr);
        std::_Exit(127);
    }
    close(pipeEnds[1]);
    std::optional<std::pair<double, double>> figures;
    std::string seen;
    char bytes[4096];
    while (!figures && millisecondsSince(start) < 60'000) {
        const ssize_t got = read(pipeEnds[0], bytes, sizeof bytes);
        if (got <= 0) {
            break;
        }
        seen.append(bytes, static_cast<std::size_t>(got));
        if (seen.find(Window::kFirstFrameLine) != std::string::npos) {
            const double wall = millisecondsSince(start);
            // Fields 14 and 15 of its stat are its user and system time, in clock ticks.
            std::ifstream stat(fmt::format("/proc/{}/stat", child.pid()));
            std::string text((std::istreambuf_iterator<char>(stat)), {});
            std::istringstream fields(text.substr(text.rfind(')') + 2));
            std::string field;
            double ticks = 0;
            for (int index = 3; index <= 15 && fields >> field; ++index) {
                if (index >= 14) {
                    ticks += std::stod(field);
                }
            }
            figures = {wall, ticks * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK))};
        }
    }
    close(pipeEnds[0]);
    kill(child.pid(), SIGKILL);
    child.wait();
    return figures;
}

} // namespace

FrameRun playFrames(Driver& game, const std::function<void()>& act, const std::function<bool()>& done,
                    bool paced, int mostFrames) {
    constexpr auto kFrame = std::chrono::microseconds(16'667);
    FrameRun run;
    std::optional<Clock::time_point> firstStart;
    for (bool isDone = false; !isDone && run.frames < mostFrames && !engine::director().hasEnded();) {
        // A window lets the save thread and downloads go on as they will; the driver waits for them
        // before each frame, which is not the frame's work.
        game.settle();
        const Clock::time_point start = Clock::now();
        firstStart = firstStart.value_or(start);
        const double cpuAtStart = threadCpuMilliseconds();
        if (run.frames == 0 && act) {
            act();
        }
        game.step();
        const double took = millisecondsSince(start);
        const double cpu = threadCpuMilliseconds() - cpuAtStart;
        run.lateMilliseconds += std::max(0.0, took - 1000.0 / 60);
        run.longestMilliseconds = std::max(run.longestMilliseconds, took);
        run.firstCpuMilliseconds = run.frames == 0 ? cpu : run.firstCpuMilliseconds;
        run.longestCpuMilliseconds = std::max(run.longestCpuMilliseconds, cpu);
        run.lateCpuMilliseconds += std::max(0.0, cpu - 1000.0 / 60);
        ++run.frames;
        isDone = done();
        run.wallMilliseconds = millisecondsSince(*firstStart);
        if (paced) {
            std::this_thread::sleep_until(start + kFrame);
        }
    }
    return run;
}

bool isInPlay(eSceneId scene) {
    return SceneManage::GetSceneIdCurr() == scene && !engine::director().isChangingScene();
}

void benchStartProgram(benchmark::State& state) {
    const std::string program = gameProgram();
    if (!std::filesystem::exists(program)) {
        return state.SkipWithError("the game program is not built beside ./dev");
    }
    for (auto _ : state) {
        const TempFolder profile;
        // The first start makes the player's record; the figure is the start of a player who comes back.
        if (!timeTheStart(program, profile.path())) {
            return state.SkipWithError("the game showed no frame");
        }
        double wall = 1e9;
        double cpu = 1e9;
        for (int start = 0; start < 3; ++start) {
            const auto figures = timeTheStart(program, profile.path());
            if (!figures) {
                return state.SkipWithError("the game showed no frame");
            }
            wall = std::min(wall, figures->first);
            cpu = std::min(cpu, figures->second);
        }
        set(state, "start ms", wall);
        set(state, "start_cpu ms", cpu);
    }
}

std::optional<MachineOpening> openFromTheLobby(Driver& game, const std::string& machine,
                                               engine::Offscreen* surface,
                                               const std::function<void()>& tapWork) {
    if (!isInPlay(eSceneId::Lobby)) {
        return std::nullopt;
    }
    const MachineGate gate = MachineGate::lobby();
    int tag = 1;
    while (tag <= gate.lastTag() && gate.levelKey(tag) != machine) {
        ++tag;
    }
    // A machine that the lobby lists no tile for is opened as a tap opens it, through the transition.
    const bool hasTile = tag <= gate.lastTag();
    const auto tap = [&] {
        if (hasTile) {
            gate.enter(tag);
        } else {
            MachineLauncher::open(machine);
        }
        if (tapWork) {
            tapWork();
        }
    };
    MachineOpening opening;
    const double cpuAtTap = cpuMilliseconds();
    opening.frames = playFrames(game, tap, [&opening, surface] {
        if (surface) {
            const engine::Renderer::Statistics& drawn = surface->renderer().statistics();
            opening.madeOnFrameThread += drawn.picturesMadeHere + drawn.halvingsMadeHere;
        }
        return isInPlay(eSceneId::Machine);
    });
    opening.cpuMilliseconds = cpuMilliseconds() - cpuAtTap;
    if (!isInPlay(eSceneId::Machine) || !GameMainLayer::Instance() || machine::levelKey() != machine) {
        return std::nullopt;
    }
    return opening;
}

void benchOpenMachine(benchmark::State& state, const std::string& machine) {
    for (auto _ : state) {
        const TempFolder profile;
        Driver game;
        game.options.profile = profile.path();
        game.options.keepsRequests = false;
        game.options.sendsReports = false;
        // A first run fetches and unpacks the machine, as a player's earlier visit did.
        if (!game.startMachine(machine)) {
            return state.SkipWithError("the machine did not open");
        }
        game.quit();

        const std::unique_ptr<engine::Offscreen> surface = engine::Offscreen::open(kWindow);
        if (!surface) {
            return state.SkipWithError("no OpenGL ES here");
        }
        game.present = drawing(*surface);
        game.options.machine.clear();
        if (!game.start()) {
            return state.SkipWithError("the lobby did not open");
        }
        game.wait(2);

        // From the tap to the first frame of the machine in play, the transition's fades over: the machine
        // shows from the middle of the last fade, and starts as it ends.
        const std::optional<MachineOpening> opening = openFromTheLobby(game, machine, surface.get());
        if (!opening) {
            return state.SkipWithError("the machine did not open from the lobby");
        }
        set(state, "open_machine_wait ms", opening->frames.wallMilliseconds);
        set(state, "open_machine_frames frames", opening->frames.frames);
        set(state, "open_machine_overrun ms", opening->frames.lateMilliseconds);
        set(state, "open_machine_longest_frame ms", opening->frames.longestMilliseconds);
        set(state, "open_machine_longest_frame_cpu ms", opening->frames.longestCpuMilliseconds);
        set(state, "open_machine_cpu ms", opening->cpuMilliseconds);
        set(state, "open_machine_late_cpu ms", opening->frames.lateCpuMilliseconds);
        set(state, "open_machine_made_on_frame_thread pictures", opening->madeOnFrameThread);

        // The way back, from the home button to the lobby's first frame in play, paced alike, after half a
        // minute of play, drawn now and then, in which the pictures that the machine does not show leave
        // video memory.
        game.present = drawing(*surface, 60);
        game.wait(31);
        game.present = drawing(*surface);
        game.wait(1);
        const FrameRun back = playFrames(
            game, [] { GameMainLayer::Instance()->clickBackHomeButton(); },
            [] { return isInPlay(eSceneId::Lobby); });
        if (!isInPlay(eSceneId::Lobby)) {
            return state.SkipWithError("the machine did not go back to the lobby");
        }
        set(state, "lobby_return_first_frame_cpu ms", back.firstCpuMilliseconds);
        set(state, "lobby_return_longest_frame_cpu ms", back.longestCpuMilliseconds);
        game.present = {};
    }
}

namespace {

/// The memory of a game that draws its frames, as read after a soak.
struct MemoryReading {
    double resident = 0; ///< `residentMegabytes`
    double held = 0;     ///< `heldMegabytes`
    double video = 0;    ///< The renderer's video memory, in MB.
};
/// Soaks the machine for each count of `spins` in turn in the game that runs, as `soakInOneGame` does, drawn
/// on `surface` as a window draws it (the spins now and then), and reads the memory after each soak in the
/// machine opened again, drawn every frame for 3 s. Null when a soak fails.
std::optional<std::vector<MemoryReading>> readMemoryOverSoaks(Driver& game, engine::Offscreen& surface,
                                                              const std::string& machine,
                                                              const std::vector<int>& spins) {
    // The spins are drawn a frame every ten seconds of play: enough for what the player sees to be put in
    // video memory, which the software rasteriser keeps in this process, without drawing the hundreds of
    // frames of each spin. The way to the lobby and back, and the lobby, are drawn every frame, as a window
    // draws them: drawn now and then, a scene could go before any frame had put in what it named.
    constexpr int kFramesBetweenDrawings = 600;
    constexpr float kSettleSeconds = 3;
    const auto drawingTheSpinsNowAndThen = [&surface, frame = 0]() mutable {
        if (!isInPlay(eSceneId::Machine) || ++frame % kFramesBetweenDrawings == 0) {
            surface.render([](engine::Renderer& renderer) { engine::director().draw(renderer); });
        }
    };
    // Each reading is taken in the machine, opened again from the lobby after the spins and drawn every
    // frame for as long as the lobby was, so that the readings are of the same moment of play.
    std::vector<MemoryReading> readings;
    const auto read = [&](const SoakReport&) {
        game.present = drawing(surface);
        game.wait(kSettleSeconds);
        readings.push_back(
            {residentMegabytes(), heldMegabytes(),
             static_cast<double>(surface.renderer().statistics().textureBytes) / (1024.0 * 1024.0)});
        game.present = drawingTheSpinsNowAndThen;
    };
    game.present = drawingTheSpinsNowAndThen;
    const bool soaked = soakInOneGame(game, machine, spins, read);
    game.present = drawing(surface);
    if (!soaked) {
        return std::nullopt;
    }
    return readings;
}

/// Opens the window's surface and starts the game in the lobby with its requests and reports off, drawing
/// every frame onto it, as the memory figures read it: false, once the bench is told why it skips, where
/// there is no OpenGL ES or the lobby did not open. The caller holds the surface ahead of the game, which
/// draws onto it to its end.
bool startDrawnLobby(benchmark::State& state, std::unique_ptr<engine::Offscreen>& surface, Driver& game) {
    surface = engine::Offscreen::open(kWindow);
    if (!surface) {
        state.SkipWithError("no OpenGL ES here");
        return false;
    }
    game.options.keepsRequests = false;
    game.options.sendsReports = false;
    game.present = drawing(*surface);
    if (!game.start()) {
        state.SkipWithError("the lobby did not open");
        return false;
    }
    return true;
}

} // namespace

void benchWindowMemory(benchmark::State& state, const std::string& machine) {
    constexpr float kLobbySeconds = 3;
    for (auto _ : state) {
        std::unique_ptr<engine::Offscreen> surface;
        Driver game;
        if (!startDrawnLobby(state, surface, game)) {
            return;
        }
        game.wait(kLobbySeconds);
        set(state, "memory_lobby MB", residentMegabytes());
        // A second more of the lobby, its pictures in video memory by now: what each of its frames faults in.
        constexpr int kLobbyFrames = 60;
        const long faultsAtStart = minorFaults();
        game.step(kLobbyFrames);
        set(state, "lobby_frame_faults faults",
            static_cast<double>(minorFaults() - faultsAtStart) / kLobbyFrames);
        const auto readings = readMemoryOverSoaks(game, *surface, machine, {1'000, 4'000});
        if (!readings) {
            return state.SkipWithError("the soak failed");
        }
        set(state, "memory_after_1000_spins MB", readings->front().resident);
        set(state, "memory MB", readings->back().resident);
        set(state, "video_memory_after_1000_spins MB", readings->front().video);
        set(state, "video_memory MB", readings->back().video);
        set(state, "memory_growth MB", readings->back().held - readings->front().held);
        game.present = {};
    }
}

bool visitMachinesFromTheLobby(Driver& game, const std::vector<std::string>& machines, int spins,
                               const std::function<void(const SoakReport&)>& atTheLobby) {
    constexpr float kFetchSeconds = 120;
    for (const std::string& machine : machines) {
        if (!game.waitUntil([] { return isInPlay(eSceneId::Lobby); })) {
            return false;
        }
        MachineLauncher::open(machine);
        const auto isOpen = [&machine] {
            return isInPlay(eSceneId::Machine) && GameMainLayer::Instance() && machine::levelKey() == machine;
        };
        if (!game.waitUntil(isOpen, kFetchSeconds)) {
            return false;
        }
        const SoakReport report = soak(game, machine, spins);
        if (!report.failures.empty() || !game.waitUntil([] { return isInPlay(eSceneId::Lobby); })) {
            return false;
        }
        atTheLobby(report);
    }
    return true;
}

void benchMemoryAfterMachines(benchmark::State& state, const std::string& machine) {
    constexpr int kSpins = 100;
    constexpr float kSettleSeconds = 3;
    constexpr int kFramesBetweenDrawings = 60;
    constexpr std::size_t kOtherFamilies = 4;
    // The one asked for, then one of each of several other families: their rules, screens and pictures
    // differ, and each is fetched as a player's game fetches it.
    std::vector<std::string> machines{machine};
    for (const std::string& other : familyMachines()) {
        if (machines.size() <= kOtherFamilies && other != machine) {
            machines.push_back(other);
        }
    }
    for (auto _ : state) {
        std::unique_ptr<engine::Offscreen> surface;
        Driver game;
        if (!startDrawnLobby(state, surface, game)) {
            return;
        }
        game.wait(kSettleSeconds);
        const double fresh = residentMegabytes();
        // The machines are drawn every frame as they open and close, and now and then while they spin; the
        // lobby after each is drawn every frame for as long as the fresh lobby was before its reading.
        const auto drawingTheSpinsNowAndThen = [&surface, frame = 0]() mutable {
            if (!isInPlay(eSceneId::Machine) || ++frame % kFramesBetweenDrawings == 0) {
                surface->render([](engine::Renderer& renderer) { engine::director().draw(renderer); });
            }
        };
        game.present = drawingTheSpinsNowAndThen;
        double most = 0;
        double videoAtMost = 0;
        const bool visited = visitMachinesFromTheLobby(game, machines, kSpins, [&](const SoakReport& report) {
            game.present = drawing(*surface);
            game.wait(kSettleSeconds);
            const double resident = residentMegabytes();
            const double video =
                static_cast<double>(surface->renderer().statistics().textureBytes) / (1024.0 * 1024.0);
            fmt::print(stderr, "the lobby after {}: {:.1f} MB, {:.1f} MB of it video memory\n", report.key,
                       resident, video);
            if (resident > most) {
                most = resident;
                videoAtMost = video;
            }
            game.present = drawingTheSpinsNowAndThen;
        });
        if (!visited) {
            return state.SkipWithError("a machine did not open or its soak failed");
        }
        set(state, "memory_lobby_before_machines MB", fresh);
        set(state, "memory_after_machines MB", most);
        set(state, "video_memory_after_machines MB", videoAtMost);
        game.present = {};
    }
}

void benchPictureReturn(benchmark::State& state, const std::string& machine) {
    constexpr std::int64_t kWin = 12'450'000;
    constexpr float kShown = 3;
    /// From the start of a spin to its reels' stop, at the least.
    constexpr float kReelsTurn = 1.5f;
    // Past the time after which pictures not drawn leave video memory.
    constexpr float kAway = 31;
    for (auto _ : state) {
        const std::unique_ptr<engine::Offscreen> surface = engine::Offscreen::open(kWindow);
        if (!surface) {
            return state.SkipWithError("no OpenGL ES here");
        }
        const TempFolder profile;
        Driver game;
        game.options.profile = profile.path();
        game.options.keepsRequests = false;
        game.options.sendsReports = false;
        game.present = drawing(*surface);
        if (!game.startMachine(machine)) {
            return state.SkipWithError("the machine did not open");
        }
        game.wait(2);
        // So many frames, the first beginning with `act`; when `paced`, at 60 a second, as a window's are,
        // so that the decoding workers have the time of play.
        const auto framesOf = [&game](float seconds, bool paced, const std::function<void()>& act = {}) {
            const int frames = static_cast<int>(seconds * 60);
            return playFrames(
                game, act, [] { return false; }, paced, frames);
        };
        // The longest frame while the reels turn, where the celebration's pictures are put in video memory,
        // and of the celebration's first seconds, which is where a picture that has left video memory is
        // made again.
        const auto celebrate = [&game, &framesOf] {
            machine::settings().setInt(Privileges::kMultiplierWheelsKey, 2);
            machine::gameState().setBigOrMegaWinNum(kWin);
            // As a spin that will end in a mega win starts: its celebration opens as the reels stop.
            WinCelebrations::preparePictures(EFFECT_MEGAWIN);
            const FrameRun preparing = framesOf(kReelsTurn, true);
            // It opens in the frame in which the reels stop, as part of that frame's work.
            const FrameRun shown = framesOf(
                kShown, false, [] { GameMainLayer::Instance()->celebrations().playMegaWinEffect(); });
            for (auto* popup : game.findAll<BigAndMegaLayer>()) {
                popup->removeFromParent();
            }
            return std::pair{preparing, shown};
        };
        const auto textureMegabytes = [&surface] {
            return static_cast<double>(surface->renderer().statistics().textureBytes) / (1024.0 * 1024.0);
        };
        const auto [firstPreparing, first] = celebrate();
        const double shownMegabytes = textureMegabytes();
        // Play goes on without it, drawn now and then: enough for the idle pictures to be let go.
        game.present = drawing(*surface, 60);
        game.wait(kAway);
        game.present = drawing(*surface);
        game.wait(1);
        const double awayMegabytes = textureMegabytes();
        const auto [againPreparing, again] = celebrate();
        set(state, "celebration_video_memory_shown MB", shownMegabytes);
        set(state, "celebration_video_memory_away MB", awayMegabytes);
        set(state, "celebration_first_preparing_longest_frame_cpu ms", firstPreparing.longestCpuMilliseconds);
        set(state, "celebration_first_longest_frame ms", first.longestMilliseconds);
        set(state, "celebration_first_longest_frame_cpu ms", first.longestCpuMilliseconds);
        set(state, "celebration_again_preparing_longest_frame_cpu ms", againPreparing.longestCpuMilliseconds);
        set(state, "celebration_again_longest_frame ms", again.longestMilliseconds);
        set(state, "celebration_again_longest_frame_cpu ms", again.longestCpuMilliseconds);
        game.present = {};
    }
}
