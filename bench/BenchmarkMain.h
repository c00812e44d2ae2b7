// The main of the benchmark programs: the output memory mode (OutputMemory.h) set before the
// first benchmark and named in the output's context, the benchmarks run, and their ratios to
// their floors printed after them (FloorRatios.h).
#pragma once

#include <vector>

#include "bench/FloorRatios.h"

namespace bench {

// Takes "--output_memory=fresh|kept" (fresh by default) and Google Benchmark's own flags from
// argv, runs the benchmarks the filter selects and prints `ratios` for those that ran. Answers
// the program's exit status: 1 for an argument it does not know.
int runBenchmarks(int argc, char** argv, std::vector<FloorRatio> ratios);

}  // namespace bench
