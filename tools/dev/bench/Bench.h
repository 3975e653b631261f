// `./dev bench`: the figures that have a budget. Each is a Google Benchmark with a row in Bench.cpp.
#pragma once

#include "util/SceneManage.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Driver;
namespace engine {
class Offscreen;
}
struct SoakReport;

namespace benchmark {
class State;
}

/// Prints a "name value unit" line for each figure, or for the chosen ones only, and returns the exit status.
/// A name that is no figure's is refused.
/// The rows that play a machine play `machine`.
int runBench(const std::vector<std::string>& chosen, const std::string& machine);

/// The processor time of this process, over all its threads, the rasteriser's too.
double cpuMilliseconds();
/// The processor time of the calling thread alone.
double threadCpuMilliseconds();
/// The resident memory of this process.
double residentMegabytes();
/// The memory that this process holds in its heaps: the blocks allocated and not yet freed, video memory
/// among them. Unlike the resident memory it falls only where the program frees what it held, never as an
/// allocator gives free pages back to the system or the system drops pages of a file.
double heldMegabytes();
/// The page faults of this process so far that the system served without reading a file or the swap: memory
/// that an allocator gave back and took again, or touched for the first time.
long minorFaults();

/// Frames played one after another as a window plays them, from a frame that begins with `act` (a tap is
/// handled in the frame that it lands in, so its work is that frame's) to the first frame after which `done`
/// holds, or `mostFrames`. When `paced`, at 60 a second, so that work off the main thread has the time that
/// it has in play.
struct FrameRun {
    int frames = 0;
    /// By the wall clock, from the start of the first frame to the end of the last: what the player waits,
    /// the frames' own timing (a second of them at 60 a second) included.
    double wallMilliseconds = 0;
    /// What the player waits beyond the frames' own timing: each frame's wall time past a sixtieth of a
    /// second, added up.
    double lateMilliseconds = 0;
    double longestMilliseconds = 0;
    /// By the main thread's processor time, which load does not stretch.
    double firstCpuMilliseconds = 0;
    double longestCpuMilliseconds = 0;
    /// Each frame's main-thread processor time past a sixtieth of a second, added up: the wait that the
    /// frames' own work makes on a quiet machine.
    double lateCpuMilliseconds = 0;
};
FrameRun playFrames(Driver& game, const std::function<void()>& act, const std::function<bool()>& done,
                    bool paced = true, int mostFrames = 60 * 30);
/// The scene is in play: its transition is over and it is the one that frames draw and update.
bool isInPlay(eSceneId scene);

/// Soaks the machine for each count of `spins` in turn, in the game that runs, as one player's visits: the
/// machine is opened from the lobby as a tap on its tile opens it, and each soak leaves it for the lobby.
/// After each soak the machine is opened again, and `read` is called once it is in play. False when a soak
/// fails or the machine does not open.
bool soakInOneGame(Driver& game, const std::string& key, const std::vector<int>& spins,
                   const std::function<void(const SoakReport&)>& read);

/// The least that a spin can be, in plain code (`bareloop`): the processor's own pace.
void benchBareLoop(benchmark::State& state);
/// Draws and prices a 3x5 grid with 30 lines.
void benchDrawEvaluate(benchmark::State& state);
/// The bare loop and the draw and pricing in turns, in blocks, by this thread's processor time: the share of
/// the second's median rate in the first's, which a load that comes and goes tilts neither way.
void benchDrawEvaluateShare(benchmark::State& state);
/// 20,000 spins of the return-to-player run.
void benchRtpSpins(benchmark::State& state, const std::string& machine);
/// Animated spins by taps, headless, and the memory of that headless game after them.
void benchSoak(benchmark::State& state, const std::string& machine);
/// Frames while the reels spin: the logic's 99th percentile, and the mean drawn frame with its draw calls and
/// its processor time.
void benchFrames(benchmark::State& state, const std::string& machine);
/// In the process, headless: the launch to the loading scene's first frame, and the building of the
/// machine's screen once its pictures are loaded.
void benchLaunchHeadless(benchmark::State& state, const std::string& machine);
/// The game program from its exec to its first frame shown, in an offscreen window.
void benchStartProgram(benchmark::State& state);
/// The figures of a machine opened cold, from the tap on its tile to its first frame in play.
struct MachineOpening {
    FrameRun frames;
    /// The frames' own thread decoded or halved these pictures rather than take them from the workers.
    int madeOnFrameThread = 0;
    double cpuMilliseconds = 0; ///< Of every thread.
};
/// From the lobby in play, taps the machine's tile (or, where no tile of the lobby shows it, opens it as the
/// tap does, in the same frame) and plays frames, paced at 60 a second, up to its first frame in play, drawn
/// on `surface` (null when headless), whose statistics it reads. `tapWork` runs in the tap's frame. Null when
/// the machine does not open.
std::optional<MachineOpening> openFromTheLobby(Driver& game, const std::string& machine,
                                               engine::Offscreen* surface,
                                               const std::function<void()>& tapWork = {});
/// A machine opened from the lobby, cold, up to its first frame drawn.
void benchOpenMachine(benchmark::State& state, const std::string& machine);
/// The memory of a game that draws its frames, at the lobby and after 1,000 and 5,000 spins.
void benchWindowMemory(benchmark::State& state, const std::string& machine);
/// One player's visits to `machines` in turn, in the game that runs: each is opened from the lobby as a tap
/// opens it, soaked for `spins` and left for the lobby by its home button, and `atTheLobby` is called once
/// the lobby is in play again. False when a machine does not open or a soak fails.
bool visitMachinesFromTheLobby(Driver& game, const std::vector<std::string>& machines, int spins,
                               const std::function<void(const SoakReport&)>& atTheLobby);
/// The memory of a game that draws its frames, at the lobby after each of several machines of different
/// families was played: what the machines leave behind.
void benchMemoryAfterMachines(benchmark::State& state, const std::string& machine);
/// A big-win celebration on a machine, shown once and again after more than half a minute of play without
/// it: the longest frame of each showing.
void benchPictureReturn(benchmark::State& state, const std::string& machine);
