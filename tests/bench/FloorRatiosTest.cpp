// The floor ratios pair each run of a benchmark with its floor's run (of the same arguments, of
// those a mapping gives, to as many floors as the benchmark does the floor's work), name what the
// floor measured when its run has a label, and leave out what has no floor run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/FloorRatios.h"

namespace {

TEST(FloorRatios, PairEachRunWithItsFloorsRun) {
    bench::RunTimes times;
    times.record("BM_Floor/100/0", 1.0);
    times.record("BM_Floor/100/1", 2.0, "cache read");
    times.record("BM_Floor/200/1", 5.0, "cache read");
    times.record("BM_Floor/200/1", 4.0, "memory read");  // a second record takes the first one's place
    times.record("BM_Work/100/1", 3.0);
    times.record("BM_Work/200/1", 2.0);
    times.record("BM_Work/300/1", 9.0);  // no floor of 300
    times.record("BM_Road/100/2/1", 6.0);
    times.record("BM_Ten/100/0", 20.0);
    times.record("BM_Ten/100/0", 30.0);  // a second record takes the first one's place
    times.record("BM_Other", 5.0);
    const bench::FloorArgs readsX = [](const std::vector<std::int64_t>& args) {
        return std::vector<std::int64_t>{args.at(0), args.at(1) != 0};
    };
    const std::vector<std::string> lines = times.lines({{"BM_Work", "BM_Floor"},
                                                        {"BM_Road", "BM_Floor", 1, readsX},
                                                        {"BM_Ten", "BM_Floor", 10},
                                                        {"BM_Other", "BM_Missing"}});
    const std::vector<std::string> expected = {
        "BM_Work/100/1       1.50 x BM_Floor/100/1 (cache read)",
        "BM_Work/200/1       0.50 x BM_Floor/200/1 (memory read)",
        "BM_Road/100/2/1     3.00 x BM_Floor/100/1 (cache read)",
        "BM_Ten/100/0        3.00 x 10 BM_Floor/100/0",
    };
    EXPECT_EQ(lines, expected);
}

}  // namespace
