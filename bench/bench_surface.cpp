// Speed of the shared surface renderer's update of a 1000-by-1000 surface (faces in interpolated
// colour, edges both ways, gouraud lighting with normals recomputed at each read, as a surface's
// automatic normals are), beside two floors (Floors.h): one read of X, Y and Z, and that read
// plus one write, into the output memory as host arrays take it, of every block the update
// writes: the blocks its children hold after it, found on them, and the surface's vertex normals
// with the face normals they are made from. The update writes far more than the cache holds, so
// it reads X, Y and Z from memory each time, and so do the floors.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/BenchmarkMain.h"
#include "bench/Floors.h"
#include "bench/OutputBlocks.h"
#include "host/foundation/vrk/Detail.h"
#include "tests/support/TestSurfaceProxy.h"

namespace {

using namespace graphics::datatype;
namespace world = graphics::primitive::world;

constexpr std::size_t kSide = 1000;

// The surface as BM_SurfaceUpdate draws it.
void setUp(testing_support::TestSurface& s, std::size_t n) {
    s.x.reset(zqCreateDoubleMatrix(1, n, zqREAL));
    s.y.reset(zqCreateDoubleMatrix(n, 1, zqREAL));
    s.z.reset(zqCreateDoubleMatrix(n, n, zqREAL));
    for (std::size_t k = 0; k < n; ++k)
        zqGetPr(s.x.get())[k] = zqGetPr(s.y.get())[k] = static_cast<double>(k) / n;
    double* z = zqGetPr(s.z.get());
    for (std::size_t j = 0; j < n; ++j)
        for (std::size_t i = 0; i < n; ++i) z[i + j * n] = std::sin(0.01 * i) * std::cos(0.013 * j);
    s.faceColor = MeshColor(MeshColor::Style::interp);
    s.faceLighting = Lighting::gouraud;
    s.edgeLighting = Lighting::gouraud;
    s.meshStyle = MeshStyle::both;
}

void countPoints(benchmark::State& state, std::size_t n) {
    state.counters["Mpoints/s"] =
        benchmark::Counter(static_cast<double>(n * n) * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

// The blocks one update writes, from a surface updated once.
bench::OutputBlocks updateOutput(const testing_support::TestSurface& s) {
    bench::OutputBlocks blocks;
    for (const zqArray* input : {s.x.get(), s.y.get(), s.z.get()}) blocks.exclude(input);
    blocks.add(s.child<world::Geometry>("Face"));
    blocks.add(s.child<world::Geometry>("AlongEdge"));
    blocks.add(s.child<world::Geometry>("AcrossEdge"));
    // The surface's own normals, made at the renderer's read: the face normals first, then the
    // vertex normals from them (the face normals are dropped again, so their size is taken from
    // the same call).
    const matrix::unique_array faces(
        gq::surface_utils::createSurfaceFaceNormals(s.x.get(), s.y.get(), s.z.get()));
    blocks.add(faces.get());
    blocks.add(s.vertexNormals.get());
    return blocks;
}

// The floor of reading: X, Y and Z read once, from where the update finds them.
void BM_ReadInputsFloor(benchmark::State& state) {
    testing_support::TestSurface s;
    setUp(s, kSide);
    s.update();
    const bench::ReadFloor read({s.x.get(), s.y.get(), s.z.get()}, updateOutput(s).bytes());
    bench::timeFloor(state, read);
    countPoints(state, kSide);
}
BENCHMARK(BM_ReadInputsFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of the update: the same read, then every block the update writes written once, into
// the output memory as host arrays take it.
void BM_ReadInputsWriteOutputFloor(benchmark::State& state) {
    testing_support::TestSurface s;
    setUp(s, kSide);
    s.update();
    const bench::WriteFloor write(updateOutput(s).sizes(), bench::Pages::asTheyCome);
    const bench::ReadFloor read({s.x.get(), s.y.get(), s.z.get()}, write.bytes());
    bench::timeFloor(state, read, write);
    countPoints(state, kSide);
}
BENCHMARK(BM_ReadInputsWriteOutputFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SurfaceUpdate(benchmark::State& state) {
    testing_support::TestSurface s;
    setUp(s, kSide);
    for (auto _ : state) {
        s.calls.clear();
        s.update();
    }
    countPoints(state, kSide);
}
BENCHMARK(BM_SurfaceUpdate)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    host::Context context;
    context.makeCurrent();
    return bench::runBenchmarks(
        argc, argv,
        {{"BM_SurfaceUpdate", "BM_ReadInputsFloor"}, {"BM_SurfaceUpdate", "BM_ReadInputsWriteOutputFloor"}});
}
