// Speed of the surface brushing overlay's update on a 1000-by-1000 surface with a 500-by-500
// block brushed, after one update of the surface (its Face drawn), beside two floors: reading its
// inputs once (one pass over BrushData, X, Y and Z), and that read plus writing the highlights'
// arrays once into fresh memory, as the update must.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "bench/FreshOutputMemory.h"
#include "chart/framework/ClassLookup.h"
#include "chart/mixins/SurfaceBrushable/SurfaceBrushable.h"
#include "chart/objects/SurfaceBrushing/SurfaceBrushing.h"
#include "host/foundation/vrk/Detail.h"
#include "host/gqscene/SceneClient.h"
#include "host/gqscene/UpdateState.h"
#include "host/gqscene/WorldClasses.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "tests/support/HostRecords.h"

namespace {

namespace gd = graphics::datatype;
using graphics::chart::mixin::SurfaceBrushable;

constexpr std::size_t kSide = 1000;
constexpr std::size_t kBlockFirst = 250, kBlockEnd = 750;  // the brushed rows and columns

// A surface of kSide-by-kSide vertices with the block brushed, drawn once by its renderer.
class BrushedSurface {
  public:
    BrushedSurface() {
        gq::registerSceneClasses();
        graphics::chart::mixin::registerSurfaceBrushableClass();
        graphics::chart::interaction::registerSurfaceBrushingClass();
        const matrix::unique_array made(omConstructObjectWithClient(
            graphics::chart::mixin::getSurfaceBrushableClass(), 0, nullptr, COSGetPublicClient()));
        object = omGetArrayElement(made.get(), 0);
        SurfaceBrushable& s = surface();
        matrix::unique_array x(zqCreateDoubleMatrix(1, kSide, zqREAL)),
            y(zqCreateDoubleMatrix(kSide, 1, zqREAL));
        matrix::unique_array z(zqCreateDoubleMatrix(kSide, kSide, zqREAL)),
            b(zqCreateDoubleMatrix(kSide, kSide, zqREAL));
        for (std::size_t k = 0; k < kSide; ++k)
            zqGetPr(x.get())[k] = zqGetPr(y.get())[k] = static_cast<double>(k) / kSide;
        for (std::size_t j = 0; j < kSide; ++j)
            for (std::size_t i = 0; i < kSide; ++i) {
                zqGetPr(z.get())[i + j * kSide] = std::sin(0.01 * i) * std::cos(0.013 * j);
                const bool brushed = i >= kBlockFirst && i < kBlockEnd && j >= kBlockFirst && j < kBlockEnd;
                zqGetPr(b.get())[i + j * kSide] = brushed ? 1.0 : 0.0;
            }
        s.XDataCache = gd::SurfaceXYData(x.get());
        s.YDataCache = gd::SurfaceXYData(y.get());
        s.ZDataCache = gd::NumericMatrix(z.get());
        s.setEdgeColor(gd::MeshColor(gd::MeshColor::Style::none), gd::PrivateClient);
        s.setBrushData(gd::NumericMatrix(b.get()), gd::PrivateClient);
        gq::SceneClient client;
        gq::UpdateState state;
        s.doUpdate(client, state);
    }
    ~BrushedSurface() { object->deleteObject(nullptr); }

    SurfaceBrushable& surface() const {
        return *graphics::chart::mixin::lookupSurfaceBrushableInstance(object);
    }
    graphics::chart::interaction::SurfaceBrushing& overlay() const {
        return *chart::framework::castTo<graphics::chart::interaction::SurfaceBrushing>(
            surface().getBrushHandles().get());
    }

    tlox::COSInterfacePtr object;
};

void countVertices(benchmark::State& state) {
    state.counters["Mvertices/s"] = benchmark::Counter(static_cast<double>(kSide * kSide) * 1e-6,
                                                       benchmark::Counter::kIsIterationInvariantRate);
}

// The floor: BrushData, X, Y and Z each read once (brushed and non-finite values counted).
void BM_ReadBrushXYZFloor(benchmark::State& state) {
    const BrushedSurface s;
    const SurfaceBrushable& surface = s.surface();
    const double* b = zqGetPr(surface.getBrushData().getPtr());
    const double* x = zqGetPr(surface.XDataCache.getPtr());
    const double* y = zqGetPr(surface.YDataCache.getPtr());
    const double* z = zqGetPr(surface.ZDataCache.getPtr());
    for (auto _ : state) {
        std::size_t count = 0;
        for (std::size_t k = 0; k < kSide; ++k) count += !std::isfinite(x[k]) + !std::isfinite(y[k]);
        for (std::size_t k = 0; k < kSide * kSide; ++k) count += (b[k] != 0) + !std::isfinite(z[k]);
        benchmark::DoNotOptimize(count);
    }
    countVertices(state);
}
BENCHMARK(BM_ReadBrushXYZFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor with the output: the same read, then fresh arrays of the sizes the highlights hold
// (brush bytes, quad and outline indices, their two strip vectors, quad colours and normals)
// written once each.
void BM_ReadInputsWriteOutputsFloor(benchmark::State& state) {
    const BrushedSurface s;
    const SurfaceBrushable& surface = s.surface();
    const double* b = zqGetPr(surface.getBrushData().getPtr());
    const double* z = zqGetPr(surface.ZDataCache.getPtr());
    constexpr std::size_t quads = (kBlockEnd - kBlockFirst - 1) * (kBlockEnd - kBlockFirst - 1);
    const struct {
        std::size_t m, n;
        zqClassID cls;
    } outputs[] = {{kSide, kSide, zqUINT8_CLASS},  {1, 4 * quads, zqUINT32_CLASS},
                   {1, 5 * quads, zqUINT32_CLASS}, {1, quads + 1, zqUINT32_CLASS},
                   {1, quads + 1, zqUINT32_CLASS}, {4, quads, zqUINT8_CLASS},
                   {3, quads, zqSINGLE_CLASS}};
    for (auto _ : state) {
        std::size_t count = 0;
        for (std::size_t k = 0; k < kSide * kSide; ++k) count += (b[k] != 0) + !std::isfinite(z[k]);
        for (const auto& o : outputs) {
            const matrix::unique_array a(zqCreateNumericMatrix(o.m, o.n, o.cls, zqREAL));
            auto* bytes = static_cast<unsigned char*>(zqGetData(a.get()));
            std::fill(bytes, bytes + zqGetElementSize(a.get()) * o.m * o.n,
                      static_cast<unsigned char>(count));
            benchmark::DoNotOptimize(bytes);
        }
    }
    countVertices(state);
}
BENCHMARK(BM_ReadInputsWriteOutputsFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SurfaceBrushingUpdate(benchmark::State& state) {
    const BrushedSurface s;
    auto& overlay = s.overlay();
    gq::SceneClient client;
    gq::UpdateState update;
    for (auto _ : state) {
        overlay.doUpdate(client, update);
        state.PauseTiming();
        testing_support::forgetHostRecords();  // the host's records of the run, which a host keeps to itself
        state.ResumeTiming();
    }
    countVertices(state);
}
BENCHMARK(BM_SurfaceBrushingUpdate)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    host::Context context;
    context.makeCurrent();
    return bench::runWithFreshOutputMemory(argc, argv);
}
