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
/// Animated spins by taps, and the memory after 1,000 and 5,000 of them.
void benchSoak(benchmark::State& state);
/// Frames while the reels spin: the logic's 99th percentile, and the mean drawn frame with its draw calls.
void benchFrames(benchmark::State& state);
/// The launch to the loading scene's first frame, and the building of the machine's screen.
void benchStart(benchmark::State& state);
