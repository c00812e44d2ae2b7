// Speed of a line's level-of-detail reduction on a random walk: y_0 = 0, y_i = y_(i-1) +
// (u(i, 3) - 0.5) with u_0 = 0.5 (bench/RandomInputs.h), x_i = i, reduced to 2000 pixel columns.
// Beside it: the floor (one read of the arrays the task reads, Floors.h), the plain reductions
// a user would write on the same arrays (ReferenceReductions.h: min-max per column of x, M4 per
// column of indices), the range check, the thread pool running several tasks at once, and a
// Line's update pass: alone, timed on its own thread, and the whole road until its Edge's data
// are ready.
#include <benchmark/benchmark.h>
#include <boost/chrono/thread_clock.hpp>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "bench/BenchmarkMain.h"
#include "bench/Floors.h"
#include "bench/RandomInputs.h"
#include "bench/ReferenceReductions.h"
#include "chart/mixins/DataAnnotatable/DataAnnotatable.h"
#include "chart/mixins/DataProperties/DataProperties.h"
#include "chart/objects/AnnotationData.h"
#include "chart/objects/Line/Line.h"
#include "host/foundation/vrk/Detail.h"
#include "host/gqscene/DataSpace.h"
#include "host/gqscene/LineLODTask.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/SceneClient.h"
#include "host/gqscene/SimplePointsIterator.h"
#include "host/gqscene/WorldClasses.h"
#include "host/guiobj/AsyncDataProvider.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"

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

// The floor: one read of what the task reads, Y and, with X, X (the task's vertices are few
// beside them).
void BM_Floor(benchmark::State& state) {
    const Walk& w = walk(static_cast<std::size_t>(state.range(0)));
    const bool withX = state.range(1) != 0;
    const bench::ReadFloor read({w.y.get(), withX ? w.x.get() : nullptr}, 0);
    bench::timeFloor(state, read);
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

// --- a Line's update road ---

namespace prim = graphics::chart::primitive;
using graphics::primitive::world::LineStrip;

void registerLineClasses() {
    gq::registerSceneClasses();
    graphics::chart::eventdata::registerAnnotationDataClass();
    graphics::chart::interaction::registerDataAnnotatableClass();
    graphics::mixin::registerDataPropertiesClass();
    prim::registerLineClass();
}

// Which of the walk's arrays a Line is given: Y with XData set empty (the update then hands the
// task no X, which reads as 1..n), X and Y, or Y alone, whose X channel then holds its automatic
// index data 1..n, an array that the update hands the task as it hands it a given X.
enum class LineData { yOnly = 0, xAndY = 1, yAutomaticX = 2 };

// A drawn Line of the walk, made through its class with its data set as the host sets them,
// then updated once, so that its numeric caches are filled and its Edge exists, as on every
// redraw after the first. The viewport is 2000 pixels wide. The data space is linear, which
// lets the update skip the range check, unless the check must run: then its Z is logarithmic,
// which a line without Z does not use, so the check is all that changes.
class WalkLine {
  public:
    WalkLine(std::size_t n, LineData data, bool rangeCheck) : state_(stateFor(n, data == LineData::xAndY)) {
        const Walk& w = walk(n);
        tlox::COSClass* cls = prim::lookupLineClass();
        const matrix::unique_array made(omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()));
        object_ = omGetArrayElement(made.get(), 0);
        line_ = prim::asLineObject(object_);
        const auto set = [&](const char* name, const zqArray* value) {
            object_->setProperty(COSGetPublicClient(),
                                 cls->findPropInfo(tlox::internal::makeInterned(name)).get(),
                                 tlox::COSValue::fromPointer(value));
        };
        const matrix::unique_array empty(zqCreateDoubleMatrix(0, 0, zqREAL));
        if (data == LineData::yOnly) set("XData", empty.get());
        if (data == LineData::xAndY) set("XData", w.x.get());
        set("YData", w.y.get());
        client_.viewportWidth = kColumns;
        if (rangeCheck) {
            space_ = graphics::axis::dataspace::createDataSpace();
            auto* space = graphics::axis::dataspace::asDataSpace(space_);
            space->setScale(2, graphics::axis::dataspace::DataSpace::Scale::Log);
            state_.dataSpace = space;
        }
        gui_objects::asynctask::setSynchronous(true);
        update();
        gui_objects::asynctask::setSynchronous(false);
    }
    explicit WalkLine(const benchmark::State& state)
        : WalkLine(static_cast<std::size_t>(state.range(0)), static_cast<LineData>(state.range(1)),
                   state.range(2) != 0) {}
    ~WalkLine() {
        gui_objects::asynctask::drain();
        object_->deleteObject(COSGetPublicClient());
    }
    WalkLine(const WalkLine&) = delete;
    WalkLine& operator=(const WalkLine&) = delete;

    void update() { line_->doUpdate(client_, state_); }
    // The Edge's vertex count, read from its data as the renderer reads them: through the
    // providers of the last update, which wait for its task.
    std::size_t edgeVertices() const {
        auto* edge = static_cast<LineStrip*>(
            gq::partOfLiveObject(line_->getEdge(), tlox::internal::makeInterned(LineStrip::kClassName)));
        if (!edge || !edge->getStripData().getPtr()) return 0;
        return zqGetN(edge->getVertexData().getPtr());
    }

  private:
    gq::UpdateState state_;
    gq::SceneClient client_;
    tlox::COSInterfacePtr object_, space_;
    prim::Line* line_ = nullptr;
};

// Arguments of the Line's benchmarks: points, the data (LineData), then 0 when the update skips
// the range check or 1 when it runs it.

// The update pass alone: the CPU time of the update thread, which is what the pass costs it.
// Its task runs on the pool meanwhile, sharing the core when the program is pinned to one, so
// the pass's wall time would count the task too. The task is waited for after the pass
// (through the Edge's data), so that one pass's task does not run into the next pass.
void BM_LineUpdate(benchmark::State& state) {
    WalkLine line(state);
    for (auto _ : state) {
        const auto start = boost::chrono::thread_clock::now();
        line.update();
        state.SetIterationTime(
            boost::chrono::duration<double>(boost::chrono::thread_clock::now() - start).count());
        benchmark::DoNotOptimize(line.edgeVertices());
    }
}

// The whole road on one thread: the update pass with its task run inside it (synchronous
// mode), then the Edge's vertex and strip data taken from the task, as the renderer takes them.
void BM_LineRoad(benchmark::State& state) {
    WalkLine line(state);
    gui_objects::asynctask::setSynchronous(true);
    std::size_t vertices = 0;
    for (auto _ : state) {
        line.update();
        vertices = line.edgeVertices();
    }
    gui_objects::asynctask::setSynchronous(false);
    state.counters["vertices"] = static_cast<double>(vertices);
}

// The plain M4 of Y by index, as the task reduces a line without X.
void BM_RefM4IndexColumns(benchmark::State& state) {
    const Walk& w = walk(static_cast<std::size_t>(state.range(0)));
    std::vector<std::size_t> out(4 * kColumns);
    for (auto _ : state) {
        bench::reference::m4ByIndex(zqGetPr(w.y.get()), w.n, kColumns, out.data());
        benchmark::DoNotOptimize(out.data());
    }
}

// The plain min-max of Y per column of X over [0, n), the columns the task puts x_i = i in.
void BM_RefMinMaxXBinned(benchmark::State& state) {
    const Walk& w = walk(static_cast<std::size_t>(state.range(0)));
    std::vector<double> low(kColumns), high(kColumns);
    for (auto _ : state) {
        bench::reference::minMaxByX(zqGetPr(w.x.get()), zqGetPr(w.y.get()), w.n, 0.0,
                                    static_cast<double>(w.n), kColumns, low.data(), high.data());
        benchmark::DoNotOptimize(low.data());
        benchmark::DoNotOptimize(high.data());
    }
}

BENCHMARK(BM_RefM4IndexColumns)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefMinMaxXBinned)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

// Arguments: points, then 0 for Y only (x = 1..n) or 1 for X and Y.
BENCHMARK(BM_Floor)->ArgsProduct({{1'000'000, 10'000'000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reduction)->ArgsProduct({{1'000'000, 10'000'000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangeCheck)->ArgsProduct({{1'000'000, 10'000'000}, {0, 1}})->Unit(benchmark::kMillisecond);
// Arguments: points, then 0 for one thread or 1 for the pool.
BENCHMARK(BM_EightTasks)
    ->ArgsProduct({{1'000'000, 10'000'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Arguments: points, Y only (0), X and Y (1) or Y with its automatic X (2), range check
// skipped (0) or run (1).
BENCHMARK(BM_LineUpdate)
    ->ArgsProduct({{1'000'000, 10'000'000}, {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_LineRoad)
    ->ArgsProduct({{1'000'000, 10'000'000}, {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The floor's arguments for a run: its points, then 1 when `withX` says the run reads X.
using bench::FloorArgs;
FloorArgs readsX(std::function<bool(const std::vector<std::int64_t>&)> withX) {
    return [withX](const std::vector<std::int64_t>& args) {
        return std::vector<std::int64_t>{args.at(0), withX(args)};
    };
}
// The Line's runs: the task reads X for X and Y and for the automatic X, not for Y alone.
const FloorArgs kLineReads =
    readsX([](const auto& args) { return args.at(1) != static_cast<int>(LineData::yOnly); });
const FloorArgs kYOnly = readsX([](const auto&) { return false; });
const FloorArgs kXAndY = readsX([](const auto&) { return true; });

}  // namespace

// The Line's benchmarks make their objects in this program's context.
int main(int argc, char** argv) {
    host::Context context;
    context.makeCurrent();
    registerLineClasses();
    return bench::runBenchmarks(argc, argv,
                                {{"BM_Reduction", "BM_Floor"},
                                 {"BM_RangeCheck", "BM_Floor"},
                                 {"BM_EightTasks", "BM_Floor", 8, kXAndY},
                                 {"BM_LineUpdate", "BM_Floor", 1, kLineReads},
                                 {"BM_LineRoad", "BM_Floor", 1, kLineReads},
                                 {"BM_RefM4IndexColumns", "BM_Floor", 1, kYOnly},
                                 {"BM_RefMinMaxXBinned", "BM_Floor", 1, kXAndY}});
}
