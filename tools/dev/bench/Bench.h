// `./dev bench`: the figures that have a budget. Each is a Google Benchmark with a row in Bench.cpp.
#pragma once

namespace benchmark {
class State;
}

/// Prints a "name value unit" line for each figure, and returns the exit status.
int runBench();

/// Draws and prices a 3x5 grid with 30 lines.
void benchDrawEvaluate(benchmark::State& state);
