// The ratios of each benchmark to its floors, from the times of one run of the program, printed
// after its results so that every figure is read beside the floor it is measured against.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// The arguments of a floor's run for the arguments of a benchmark's run.
using FloorArgs = std::function<std::vector<std::int64_t>(const std::vector<std::int64_t>& args)>;

// One benchmark family read against one floor family: each run of the benchmark beside the
// floor's run of the arguments `floorArgs` gives (the same arguments when it is empty).
struct FloorRatio {
    FloorRatio(std::string benchmark, std::string floor, int floorTimes = 1, FloorArgs floorArgs = {})
        : benchmark(std::move(benchmark)),
          floor(std::move(floor)),
          floorTimes(floorTimes),
          floorArgs(std::move(floorArgs)) {}

    std::string benchmark;
    std::string floor;
    // How many times one iteration of the benchmark does the floor's work (ten calls, each
    // reading Z once: 10); the ratio is to that many floors.
    int floorTimes;
    FloorArgs floorArgs;
};

// Seconds per iteration and labels of the runs of one program run, by run name
// ("BM_FilledBand/1000").
class RunTimes {
  public:
    // A run's time and label (a floor's label says what it measured, "cache read" and the
    // like); a run recorded again keeps its first place and takes the new time and label.
    void record(const std::string& run, double seconds, const std::string& label = {});
    // One line per run of each ratio's benchmark whose floor ran too, in the order of `ratios`
    // and then of the runs, the floor's label after it when it has one:
    //   "BM_FilledBand/1000    1.83 x BM_ReadZWriteBandOutput/1000 (cache read, fresh write by stores)",
    // names padded alike.
    std::vector<std::string> lines(const std::vector<FloorRatio>& ratios) const;

  private:
    struct Run {
        std::string name;
        double seconds;
        std::string label;
    };
    std::vector<Run> runs_;  // in the order they ran
    std::map<std::string, std::size_t> index_;
};

// The display reporter that --benchmark_format asks for, with the floor ratios printed after
// it finishes (on its stream for the console, on stderr for json and csv, which stay parseable).
// Times are real time per iteration (a benchmark's manual time where it sets one); with
// repetitions, the median.
class FloorRatioReporter final : public benchmark::BenchmarkReporter {
  public:
    explicit FloorRatioReporter(std::vector<FloorRatio> ratios);
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

  private:
    std::unique_ptr<benchmark::BenchmarkReporter> display_;
    std::vector<FloorRatio> ratios_;
    RunTimes times_;
};

}  // namespace bench
