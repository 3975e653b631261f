// `./dev bench`: the figures that have a budget. Each is a Google Benchmark with a row in Bench.cpp.
#pragma once

#include <string>
#include <vector>

namespace benchmark {
class State;
}

/// Prints a "name value unit" line for each figure, or for the chosen ones only, and returns the exit status.
/// A name that is no figure's is refused.
int runBench(const std::vector<std::string>& chosen);

/// Draws and prices a 3x5 grid with 30 lines.
void benchDrawEvaluate(benchmark::State& state);
/// 20,000 spins of the return-to-player run.
void benchRtpSpins(benchmark::State& state);
/// Animated spins by taps, headless, and the memory of that headless game after them.
void benchSoak(benchmark::State& state);
/// Frames while the reels spin: the logic's 99th percentile, and the mean drawn frame with its draw calls and
/// its processor time.
void benchFrames(benchmark::State& state);
/// In the process, headless: the launch to the loading scene's first frame, and the building of the
/// machine's screen once its pictures are loaded.
void benchLaunchHeadless(benchmark::State& state);
/// The game program from its exec to its first frame shown, in an offscreen window.
void benchStartProgram(benchmark::State& state);
/// A machine opened from the lobby, cold, up to its first frame drawn.
void benchOpenMachine(benchmark::State& state);
/// The memory of a game that draws its frames, at the lobby and after 1,000 and 5,000 spins.
void benchWindowMemory(benchmark::State& state);
/// A big-win celebration on a machine, shown once and again after more than half a minute of play without
/// it: the longest frame of each showing.
void benchPictureReturn(benchmark::State& state);
