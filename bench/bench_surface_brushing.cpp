// Speed of the surface brushing overlay's update on a 1000-by-1000 surface with a 500-by-500
// block brushed, after one update of the surface (its Face drawn), beside two floors (Floors.h):
// reading its inputs once (BrushData, X, Y and Z), and that read plus writing once into the
// output memory every block the update writes: the blocks its highlights hold after it, found on
// them (the Face's vertex data they draw over are the renderer's), and the brush bytes it makes.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/BenchmarkMain.h"
#include "bench/Floors.h"
#include "bench/OutputBlocks.h"
#include "chart/brushing/BrushBytes.h"
#include "chart/framework/ClassLookup.h"
#include "chart/mixins/SurfaceBrushable/SurfaceBrushable.h"
#include "chart/objects/SurfaceBrushing/SurfaceBrushing.h"
#include "host/foundation/vrk/Detail.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/Quadrilateral.h"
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

// The read of the arrays the update reads, from where an update that writes `written` bytes
// finds them.
bench::ReadFloor readInputs(const SurfaceBrushable& surface, std::size_t written) {
    return bench::ReadFloor({surface.getBrushData().getPtr(), surface.XDataCache.getPtr(),
                             surface.YDataCache.getPtr(), surface.ZDataCache.getPtr()},
                            written);
}

// The primitive of class T that a highlight's 1-by-1 holder holds, or null.
template <class T>
const T* heldPrimitive(const matrix::unique_array& holder) {
    if (!holder || zqIsEmpty(holder.get())) return nullptr;
    return static_cast<const T*>(gq::partOfLiveObject(omGetArrayElement(holder.get(), 0),
                                                      tlox::internal::makeInterned(T::kClassName)));
}

// The blocks one update writes, found after updating the overlay once.
bench::OutputBlocks updateOutput(const BrushedSurface& s) {
    namespace world = graphics::primitive::world;
    gq::SceneClient client;
    gq::UpdateState update;
    s.overlay().doUpdate(client, update);
    testing_support::forgetHostRecords();
    const SurfaceBrushable& surface = s.surface();
    bench::OutputBlocks blocks;
    for (const zqArray* input : {surface.getBrushData().getPtr(), surface.XDataCache.getPtr(),
                                 surface.YDataCache.getPtr(), surface.ZDataCache.getPtr()})
        blocks.exclude(input);
    const auto* face = static_cast<const world::Geometry*>(
        gq::partOfLiveObject(surface.getFace(), tlox::internal::makeInterned(world::Geometry::kClassName)));
    for (const zqArray* a : {face->getVertexData().getPtr(), face->getVertexIndices().getPtr(),
                             face->getColorData().getPtr(), face->getNormalData().getPtr()})
        blocks.exclude(a);
    const auto& overlay = s.overlay();
    if (const auto* quads = heldPrimitive<world::Quadrilateral>(overlay.faceHighlight)) blocks.add(*quads);
    if (const auto* outline = heldPrimitive<world::LineStrip>(overlay.outlineHighlight)) blocks.add(*outline);
    if (const auto* markers = heldPrimitive<world::Marker>(overlay.markerHighlight)) blocks.add(*markers);
    // The brush bytes live only during the update: their size is taken from the same conversion.
    blocks.add(chart::brushDataToUint8(surface.getBrushData().getPtr()).get());
    return blocks;
}

// The floor of reading: BrushData, X, Y and Z read once.
void BM_ReadBrushXYZFloor(benchmark::State& state) {
    const BrushedSurface s;
    const bench::ReadFloor read = readInputs(s.surface(), updateOutput(s).bytes());
    bench::timeFloor(state, read);
    countVertices(state);
}
BENCHMARK(BM_ReadBrushXYZFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of the update: the same read, then every block the update writes written once into
// the output memory as host arrays take it.
void BM_ReadInputsWriteOutputsFloor(benchmark::State& state) {
    const BrushedSurface s;
    const bench::WriteFloor write(updateOutput(s).sizes(), bench::Pages::asTheyCome);
    const bench::ReadFloor read = readInputs(s.surface(), write.bytes());
    bench::timeFloor(state, read, write);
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
    return bench::runBenchmarks(argc, argv,
                                {{"BM_SurfaceBrushingUpdate", "BM_ReadBrushXYZFloor"},
                                 {"BM_SurfaceBrushingUpdate", "BM_ReadInputsWriteOutputsFloor"}});
}
