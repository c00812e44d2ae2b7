// The floor ratios of one program run.
#include "bench/FloorRatios.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <sstream>

namespace bench {
namespace {

// "BM_X/1000/2" as its family and arguments; false when an argument is not a number (a named one).
bool splitRun(const std::string& run, std::string& family, std::vector<std::int64_t>& args) {
    // The text before the first slash becomes the family and each later part one argument:
    // "BM_X/1000/2" gives "BM_X" and {1000, 2}. On false, args may hold only the parts read so
    // far.
    std::istringstream parts(run);
    std::string part;
    std::getline(parts, family, '/');
    args.clear();
    while (std::getline(parts, part, '/')) {
        std::size_t used = 0;
        try {
            args.push_back(std::stoll(part, &used));
        } catch (const std::exception&) {
            return false;
        }
        // stoll stops at the first character it cannot use: "10x" parses as 10 with 2 of 3
        // characters used, and is refused here.
        if (used != part.size()) return false;
    }
    return true;
}

// The inverse of splitRun. The result must match the names ReportRuns records character for
// character, because lines looks floors up by it.
std::string runName(const std::string& family, const std::vector<std::int64_t>& args) {
    std::string name = family;
    for (const std::int64_t a : args) name.append(1, '/').append(std::to_string(a));
    return name;
}

}  // namespace

void RunTimes::record(const std::string& run, double seconds, const std::string& label) {
    // try_emplace leaves an existing entry alone, so a repeated run keeps its slot in runs_; a new
    // one gets the index that push_back is about to fill.
    const auto [at, added] = index_.try_emplace(run, runs_.size());
    if (added)
        runs_.push_back({run, seconds, label});
    else
        runs_[at->second] = {run, seconds, label};
}

std::vector<std::string> RunTimes::lines(const std::vector<FloorRatio>& ratios) const {
    struct Line {
        // Refers into runs_, which this const method leaves unchanged, so it stays valid until the
        // lines are built.
        const std::string& run;
        double ratio;
        std::string floor;
    };
    std::vector<Line> found;
    std::size_t width = 0;
    std::string family;
    std::vector<std::int64_t> args;
    for (const FloorRatio& ratio : ratios)
        for (const Run& run : runs_) {
            if (!splitRun(run.name, family, args) || family != ratio.benchmark) continue;
            const std::string floor = runName(ratio.floor, ratio.floorArgs ? ratio.floorArgs(args) : args);
            const auto at = index_.find(floor);
            // A floor that did not run, or whose time is zero or NaN, gives no line, so no ratio
            // is taken to such a time.
            if (at == index_.end() || !(runs_[at->second].seconds > 0)) continue;
            const Run& floorRun = runs_[at->second];
            // With floorTimes 10, a floor of 2 ms and a benchmark of 30 ms, the ratio is 30 / 20 =
            // 1.50.
            const double floorSeconds = ratio.floorTimes * floorRun.seconds;
            std::string described =
                ratio.floorTimes == 1 ? std::string() : std::to_string(ratio.floorTimes).append(" ");
            described += floor;
            if (!floorRun.label.empty()) described.append(" (").append(floorRun.label).append(")");
            found.push_back({run.name, run.seconds / floorSeconds, described});
            width = std::max(width, run.name.size());
        }
    std::vector<std::string> out;
    for (const Line& line : found) {
        char ratio[32];
        std::snprintf(ratio, sizeof ratio, " %8.2f x ", line.ratio);
        out.push_back(line.run + std::string(width - line.run.size(), ' ') + ratio + line.floor);
    }
    return out;
}

FloorRatioReporter::FloorRatioReporter(std::vector<FloorRatio> ratios)
    : display_(benchmark::CreateDefaultDisplayReporter()), ratios_(std::move(ratios)) {}

bool FloorRatioReporter::ReportContext(const Context& context) {
    return display_->ReportContext(context);
}

void FloorRatioReporter::ReportRuns(const std::vector<Run>& runs) {
    display_->ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred || run.iterations <= 0) continue;
        // With five repetitions the single runs fail this test and only their median aggregate is
        // recorded; without repetitions the one run is.
        const bool one = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (!one && !median) continue;
        std::string name = run.run_name.function_name;
        // Only the function name and arguments are kept: suffixes such as "/repeats:5" or
        // "/real_time" would make splitRun refuse the name.
        if (!run.run_name.args.empty()) name.append(1, '/').append(run.run_name.args);
        times_.record(name, run.real_accumulated_time / static_cast<double>(run.iterations),
                      run.report_label);
    }
}

void FloorRatioReporter::Finalize() {
    display_->Finalize();
    const std::vector<std::string> lines = times_.lines(ratios_);
    if (lines.empty()) return;
    std::ostream& out =
        dynamic_cast<benchmark::ConsoleReporter*>(display_.get()) ? display_->GetOutputStream() : std::cerr;
    out << "\nRatios to the floors (real time per iteration, this run):\n";
    for (const std::string& line : lines) out << line << '\n';
}

}  // namespace bench
