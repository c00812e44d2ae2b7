// The brush bytes of a 3-by-10^6 BrushData (10 % of each row brushed, in runs of 100) in double
// and uint16, beside the floor of reading the input once and writing the bytes once into the
// output memory; the surface grid mask of a 1000-by-1000 surface beside one read of X, Y and Z
// (the floors of Floors.h); and the line overlay's update of a 10^6-point random walk
// (bench_line's walk: y_i = y_(i-1) + u(i, 3) - 0.5, x_i = i) with that BrushData, tasks
// synchronous, beside one pass summing BrushData, X and Y.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "bench/BenchmarkMain.h"
#include "bench/Floors.h"
#include "bench/RandomInputs.h"
#include "chart/brushing/BrushBytes.h"
#include "chart/brushing/SurfaceGridMask.h"
#include "chart/framework/ClassLookup.h"
#include "chart/mixins/DataAnnotatable/DataAnnotatable.h"
#include "chart/mixins/DataProperties/DataProperties.h"
#include "chart/objects/AnnotationData.h"
#include "chart/objects/Line/Line.h"
#include "chart/objects/LineBrushing/LineBrushing.h"
#include "host/foundation/vrk/Detail.h"
#include "host/gqscene/Marker.h"
#include "host/gqscene/SceneClient.h"
#include "host/gqscene/WorldClasses.h"
#include "host/guiobj/AsyncTask.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"

namespace {

constexpr std::size_t kRows = 3;
constexpr std::size_t kPoints = 1000000;

// Column j of row r is brushed with style r + 1 when j's run of 100 is one of every ten.
template <class T>
matrix::unique_array brushData(zqClassID id) {
    matrix::unique_array a(zqCreateNumericMatrix(kRows, kPoints, id, zqREAL));
    T* d = static_cast<T*>(zqGetData(a.get()));
    for (std::size_t j = 0; j < kPoints; ++j)
        for (std::size_t r = 0; r < kRows; ++r) d[r + j * kRows] = (j / 100 + r) % 10 == 0 ? T(r + 1) : T(0);
    return a;
}

template <class T>
void brushBytes(benchmark::State& state, zqClassID id) {
    const matrix::unique_array data = brushData<T>(id);
    for (auto _ : state) {
        matrix::unique_array bytes = chart::brushDataToUint8(data.get());
        benchmark::DoNotOptimize(zqGetData(bytes.get()));
    }
    state.SetItemsProcessed(state.iterations() * kRows * kPoints);
}

// The floor: one read of the input and one write of as many bytes as the brush bytes hold.
template <class T>
void readInputWriteBytes(benchmark::State& state, zqClassID id) {
    const matrix::unique_array data = brushData<T>(id);
    const bench::WriteFloor write(bench::dataBytes({chart::brushDataToUint8(data.get()).get()}),
                                  bench::Pages::asTheyCome);
    const bench::ReadFloor read({data.get()}, write.bytes());
    bench::timeFloor(state, read, write);
    state.SetItemsProcessed(state.iterations() * kRows * kPoints);
}

void BM_BrushBytesDouble(benchmark::State& state) {
    brushBytes<double>(state, zqDOUBLE_CLASS);
}
void BM_ReadInputWriteBytesFloorDouble(benchmark::State& state) {
    readInputWriteBytes<double>(state, zqDOUBLE_CLASS);
}
void BM_BrushBytesUint16(benchmark::State& state) {
    brushBytes<std::uint16_t>(state, zqUINT16_CLASS);
}
void BM_ReadInputWriteBytesFloorUint16(benchmark::State& state) {
    readInputWriteBytes<std::uint16_t>(state, zqUINT16_CLASS);
}
BENCHMARK(BM_BrushBytesDouble);
BENCHMARK(BM_ReadInputWriteBytesFloorDouble);
BENCHMARK(BM_BrushBytesUint16);
BENCHMARK(BM_ReadInputWriteBytesFloorUint16);

constexpr std::size_t kSide = 1000;

matrix::unique_array surfaceGrid(double nanEvery) {
    matrix::unique_array a(zqCreateDoubleMatrix(kSide, kSide, zqREAL));
    double* d = zqGetPr(a.get());
    for (std::size_t k = 0; k < kSide * kSide; ++k)
        d[k] = std::fmod(static_cast<double>(k), nanEvery) == 0 ? NAN : 1.0;
    return a;
}

void BM_SurfaceGridMask(benchmark::State& state) {
    const matrix::unique_array x = surfaceGrid(1009), y = surfaceGrid(1013), z = surfaceGrid(997);
    for (auto _ : state) {
        chart::SurfaceGridMask g = chart::makeSurfaceGridMask(x.get(), y.get(), z.get());
        benchmark::DoNotOptimize(g.nanHandler.getVertexMask().size());
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

// The floor: one read of X, Y and Z (the mask it makes is small beside them).
void BM_ReadXYZFloor(benchmark::State& state) {
    const matrix::unique_array x = surfaceGrid(1009), y = surfaceGrid(1013), z = surfaceGrid(997);
    const bench::ReadFloor read({x.get(), y.get(), z.get()}, 0);
    bench::timeFloor(state, read);
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

BENCHMARK(BM_SurfaceGridMask);
BENCHMARK(BM_ReadXYZFloor);

// A Line with the walk and the BrushData, its overlay made, in a context of its own.
class BrushedLine {
  public:
    BrushedLine() : brush(brushData<double>(zqDOUBLE_CLASS)) {
        host::setTloxUsingVRK(true);
        context.makeCurrent();
        gq::registerSceneClasses();
        graphics::chart::eventdata::registerAnnotationDataClass();
        graphics::chart::interaction::registerDataAnnotatableClass();
        graphics::mixin::registerDataPropertiesClass();
        graphics::chart::primitive::registerLineClass();
        graphics::chart::interaction::registerLineBrushingClass();
        const matrix::unique_array made(omConstructObjectWithClient(
            graphics::chart::primitive::lookupLineClass(), 0, nullptr, COSGetPublicClient()));
        line = omGetArrayElement(made.get(), 0);
        x.reset(zqCreateDoubleMatrix(1, kPoints, zqREAL));
        y.reset(zqCreateDoubleMatrix(1, kPoints, zqREAL));
        double *px = zqGetPr(x.get()), *py = zqGetPr(y.get()), sum = 0;
        for (std::size_t i = 0; i < kPoints; ++i) {
            sum += (i == 0 ? 0.5 : bench::u01(i, 3)) - 0.5;
            py[i] = sum;
            px[i] = static_cast<double>(i);
        }
        set("XData", x.get());
        set("YData", y.get());
        auto& l = *graphics::chart::primitive::asLineObject(line);
        l.setBrushData(graphics::datatype::NumericMatrix(brush.get()), graphics::datatype::PublicClient);
        overlay =
            chart::framework::castTo<graphics::chart::interaction::LineBrushing>(l.getBrushHandles().get());
        update.transform(0, 0) = 1.0 / static_cast<double>(kPoints);  // 2000 pixel columns by default
        client.viewportWidth = 2000;
    }
    ~BrushedLine() {
        line->deleteObject(nullptr);
        line.reset();
        host::Context::clearCurrent();
    }
    void set(const char* name, const zqArray* value) const {
        tlox::COSClass* cls = line->getClass();
        line->setProperty(COSGetPublicClient(), cls->findPropInfo(tlox::internal::makeInterned(name)).get(),
                          tlox::COSValue::fromPointer(value));
    }

    host::Context context;
    matrix::unique_array brush, x, y;
    tlox::COSInterfacePtr line;
    graphics::chart::interaction::LineBrushing* overlay = nullptr;
    gq::SceneClient client;
    gq::UpdateState update;
};

// The overlay's update: three rows, each masked and reduced, their primitives refilled (a
// redraw: the brush bytes are those of the last update).
void BM_LineBrushingUpdate(benchmark::State& state) {
    BrushedLine b;
    gui_objects::asynctask::setSynchronous(true);
    for (auto _ : state) b.overlay->doUpdate(b.client, b.update);
    std::size_t vertices = 0;
    for (std::size_t j = 0; j < kRows; ++j) {
        const tlox::COSInterfacePtr marker = omGetArrayElement(b.overlay->brushMarkers.get(), j);
        auto* m = static_cast<graphics::primitive::world::Marker*>(gq::partOfLiveObject(
            marker, tlox::internal::makeInterned(graphics::primitive::world::Marker::kClassName)));
        vertices += zqGetN(m->getVertexData().getPtr());
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    gui_objects::asynctask::resetForTest();
    state.SetItemsProcessed(state.iterations() * kPoints);
}

// The same with BrushData set anew before each update (two arrays of equal data in turn), so
// that each update converts its brush bytes again.
void BM_LineBrushingUpdateNewBrushData(benchmark::State& state) {
    BrushedLine b;
    const matrix::unique_array other = brushData<double>(zqDOUBLE_CLASS);
    auto& line = *graphics::chart::primitive::asLineObject(b.line);
    gui_objects::asynctask::setSynchronous(true);
    bool flip = false;
    for (auto _ : state) {
        state.PauseTiming();
        line.setBrushData(graphics::datatype::NumericMatrix(flip ? b.brush.get() : other.get()),
                          graphics::datatype::PublicClient);
        flip = !flip;
        state.ResumeTiming();
        b.overlay->doUpdate(b.client, b.update);
    }
    gui_objects::asynctask::resetForTest();
    state.SetItemsProcessed(state.iterations() * kPoints);
}

// The floor: one read of BrushData, X and Y (the overlay's reduced rows are small beside them).
void BM_SumBrushDataXYFloor(benchmark::State& state) {
    const matrix::unique_array brush = brushData<double>(zqDOUBLE_CLASS);
    matrix::unique_array x(zqCreateDoubleMatrix(1, kPoints, zqREAL)),
        y(zqCreateDoubleMatrix(1, kPoints, zqREAL));
    for (std::size_t i = 0; i < kPoints; ++i) zqGetPr(x.get())[i] = zqGetPr(y.get())[i] = bench::u01(i, 3);
    const bench::ReadFloor read({brush.get(), x.get(), y.get()}, 0);
    bench::timeFloor(state, read);
    state.SetItemsProcessed(state.iterations() * kPoints);
}

BENCHMARK(BM_LineBrushingUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineBrushingUpdateNewBrushData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SumBrushDataXYFloor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runBenchmarks(argc, argv,
                                {{"BM_BrushBytesDouble", "BM_ReadInputWriteBytesFloorDouble"},
                                 {"BM_BrushBytesUint16", "BM_ReadInputWriteBytesFloorUint16"},
                                 {"BM_SurfaceGridMask", "BM_ReadXYZFloor"},
                                 {"BM_LineBrushingUpdate", "BM_SumBrushDataXYFloor"},
                                 {"BM_LineBrushingUpdateNewBrushData", "BM_SumBrushDataXYFloor"}});
}
