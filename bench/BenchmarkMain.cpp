// The main of the benchmark programs.
#include "bench/BenchmarkMain.h"

#include <iostream>
#include <stdexcept>

#include "bench/Floors.h"
#include "bench/OutputMemory.h"

namespace bench {

int runBenchmarks(int argc, char** argv, std::vector<FloorRatio> ratios) {
    OutputMemory mode;
    try {
        // Taken out of argv before Google Benchmark parses it: ReportUnrecognizedArguments would
        // otherwise count --output_memory as unknown and the program would answer 1.
        mode = takeOutputMemoryFlag(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    // Set before the benchmarks run, since a write floor reads the mode when it is constructed and
    // keeps it for its label.
    useOutputMemory(mode);
    benchmark::AddCustomContext("output_memory", describe(mode));
    benchmark::AddCustomContext("read_floors", describeReadFloors());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FloorRatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
