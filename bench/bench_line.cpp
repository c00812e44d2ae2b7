// Speed of a line's level-of-detail reduction on the peers' random walk (see
// ../shared/bench/bench_peers.py, group (e)): y_0 = 0, y_i = y_(i-1) + (u(i, 3) - 0.5) with
// u_0 = 0.5, x_i = i, reduced to 2000 pixel columns. Beside it: the floor (one read of the
// arrays the task reads), the peers' C references on the same arrays (min-max per column,
// M4, LTTB), the range check, and the thread pool running several tasks at once.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

#include "bench/PeerInputs.h"
#include "host/gqscene/DataSpace.h"
#include "host/gqscene/LineLODTask.h"
#include "host/gqscene/SimplePointsIterator.h"
#include "host/guiobj/AsyncDataProvider.h"

#ifdef QVCHART_HAVE_LOD_REF
extern "C" {
double lodref_sum(const double* y, long n);
void lodref_m4_index_columns(const double* y, long n, int w, long* out);
void lodref_minmax_x_binned(const double* x, const double* y, long n, int w, double* mn, double* mx);
long lodref_lttb(const double* x, const double* y, long n, int t, long* sel);
}
#endif

namespace {

constexpr int kColumns = 2000;

struct Walk {
    matrix::unique_array x, y;
    std::size_t n;
};

const Walk& walk(std::size_t n) {
    static std::map<std::size_t, std::unique_ptr<Walk>> walks;
    auto& w = walks[n];
    if (w) return *w;
    w = std::make_unique<Walk>();
    w->n = n;
    w->x.reset(zqCreateDoubleMatrix(1, n, zqREAL));
    w->y.reset(zqCreateDoubleMatrix(1, n, zqREAL));
    double *x = zqGetPr(w->x.get()), *y = zqGetPr(w->y.get());
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double u = i == 0 ? 0.5 : bench::u01(i, 3);
        sum += u - 0.5;
        y[i] = sum;
        x[i] = static_cast<double>(i);
    }
    return *w;
}

// The update state that puts the walk's x range onto [0, 1), so that 2000 columns per world
// unit give 2000 columns: x_i = i with X, and the host's 1..n without.
gq::UpdateState stateFor(std::size_t n, bool withX) {
    gq::UpdateState state;
    state.transform(0, 0) = 1.0 / static_cast<double>(n);
    if (!withX) state.transform(0, 3) = -1.0 / static_cast<double>(n);
    return state;
}

// The task as the line starts it: a fresh mask of n clear bits moved in, shares of the arrays.
std::shared_ptr<gq::LineLODTask> taskFor(const Walk& w, bool withX, const gq::UpdateState& state) {
    return std::make_shared<gq::LineLODTask>(withX ? w.x.get() : nullptr, w.y.get(), nullptr, w.n,
                                             gq::VertexMask(w.n), state, 25000.0, 0, 1, nullptr, kColumns,
                                             true, false, false);
}

double sumOf(const double* a, std::size_t n) {
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        s0 += a[i];
        s1 += a[i + 1];
        s2 += a[i + 2];
        s3 += a[i + 3];
    }
    for (; i < n; ++i) s0 += a[i];
    return (s0 + s1) + (s2 + s3);
}

// The floor: one read of what the task reads, four accumulators per array.
void BM_Floor(benchmark::State& state) {
    const Walk& w = walk(static_cast<std::size_t>(state.range(0)));
    const bool withX = state.range(1) != 0;
    for (auto _ : state) {
        double s = sumOf(zqGetPr(w.y.get()), w.n);
        if (withX) s += sumOf(zqGetPr(w.x.get()), w.n);
        benchmark::DoNotOptimize(s);
    }
}

// The task as the line starts it, run on this thread; the vertex and strip arrays are made.
void BM_Reduction(benchmark::State& state) {
    const Walk& w = walk(static_cast<std::size_t>(state.range(0)));
    const bool withX = state.range(1) != 0;
    const gq::UpdateState update = stateFor(w.n, withX);
    std::size_t kept = 0;
    for (auto _ : state) {
        const auto task = taskFor(w, withX, update);
        task->run();
        kept = zqGetN(task->vertices());
    }
    state.counters["vertices"] = static_cast<double>(kept);
}

// The range check the line runs unless the data space and the data let it skip it.
void BM_RangeCheck(benchmark::State& state) {
    const Walk& w = walk(static_cast<std::size_t>(state.range(0)));
    const bool withX = state.range(1) != 0;
    const graphics::axis::dataspace::DataSpace space(nullptr);
    const gq::UpdateState update = stateFor(w.n, withX);
    for (auto _ : state) {
        const gq::SimplePointsIterator points(w.n, withX ? w.x.get() : nullptr, w.y.get(), nullptr);
        benchmark::DoNotOptimize(space.checkOutOfRangeVertices(points, update.transform));
    }
}

// Eight tasks over the walk (eight lines, or eight brush rows of one), through the pool or
// one after the other on this thread; the last provider's array is read, after all started.
void BM_EightTasks(benchmark::State& state) {
    const Walk& w = walk(static_cast<std::size_t>(state.range(0)));
    const bool pooled = state.range(1) != 0;
    const gq::UpdateState update = stateFor(w.n, true);
    gui_objects::asynctask::setSynchronous(!pooled);
    for (auto _ : state) {
        std::vector<std::shared_ptr<gui_objects::ArrayDataProvider>> providers;
        for (int k = 0; k < 8; ++k)
            providers.push_back(gui_objects::asyncdataprovider::create_from_running_task(
                gui_objects::asynctask::run(taskFor(w, true, update)), gq::LineVertexDataGetter{}));
        for (const auto& p : providers) benchmark::DoNotOptimize(p->getArray());
    }
    gui_objects::asynctask::resetForTest();
}

#ifdef QVCHART_HAVE_LOD_REF
void BM_RefSumY(benchmark::State& state) {
    const Walk& w = walk(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(lodref_sum(zqGetPr(w.y.get()), static_cast<long>(w.n)));
}

void BM_RefM4IndexColumns(benchmark::State& state) {
    const Walk& w = walk(static_cast<std::size_t>(state.range(0)));
    std::vector<long> out(4 * kColumns);
    for (auto _ : state) {
        lodref_m4_index_columns(zqGetPr(w.y.get()), static_cast<long>(w.n), kColumns, out.data());
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_RefMinMaxXBinned(benchmark::State& state) {
    const Walk& w = walk(static_cast<std::size_t>(state.range(0)));
    std::vector<double> mn(kColumns), mx(kColumns);
    for (auto _ : state) {
        lodref_minmax_x_binned(zqGetPr(w.x.get()), zqGetPr(w.y.get()), static_cast<long>(w.n), kColumns,
                               mn.data(), mx.data());
        benchmark::DoNotOptimize(mn.data());
    }
}

void BM_RefLTTB(benchmark::State& state) {
    const Walk& w = walk(static_cast<std::size_t>(state.range(0)));
    std::vector<long> sel(kColumns);
    for (auto _ : state) {
        benchmark::DoNotOptimize(lodref_lttb(zqGetPr(w.x.get()), zqGetPr(w.y.get()), static_cast<long>(w.n),
                                             kColumns, sel.data()));
    }
}

BENCHMARK(BM_RefSumY)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefM4IndexColumns)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefMinMaxXBinned)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefLTTB)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
#endif

// Arguments: points, then 0 for Y only (x = 1..n) or 1 for X and Y.
BENCHMARK(BM_Floor)->ArgsProduct({{1'000'000, 10'000'000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reduction)->ArgsProduct({{1'000'000, 10'000'000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangeCheck)->ArgsProduct({{1'000'000, 10'000'000}, {0, 1}})->Unit(benchmark::kMillisecond);
// Arguments: points, then 0 for one thread or 1 for the pool.
BENCHMARK(BM_EightTasks)
    ->ArgsProduct({{1'000'000, 10'000'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
