// Fuzzes the line's level-of-detail task and the range check before it: X, Y, Z and marker
// indices of every class and shape (NaN, infinities, sparse, text, missing), any n, masks of any
// length, limits, scales, transforms, scales of the data space and flags. What the task gives
// must keep its shapes: 3-by-k single vertices, strip starts from 1 rising to k + 1, no more
// vertices than points, no more markers than indices.
#include <cstdint>

#include "host/gqscene/DataSpace.h"
#include "host/gqscene/LineLODTask.h"
#include "host/gqscene/SimplePointsIterator.h"
#include "host/guiobj/AsyncDataProvider.h"
#include "tests/fuzz/FuzzedArrays.h"
#include "tests/fuzz/HostRecords.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

std::size_t elements(const zqArray* a) {
    return a ? zqGetNumberOfElements(a) : 0;
}

void checkVertices(const zqArray* v, std::size_t most) {
    check(zqGetClassID(v) == zqSINGLE_CLASS && zqGetM(v) == 3 && zqGetN(v) <= most);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzzing::ForgetHostRecords forget;
    fuzzing::ByteStream in(data, size);
    const std::uint8_t flags = in.byte();
    const matrix::unique_array x = flags & 1 ? fuzzing::nextArray(in, 40) : nullptr;
    const matrix::unique_array y = fuzzing::nextArray(in, 40);
    const matrix::unique_array z = flags & 2 ? fuzzing::nextArray(in, 40) : nullptr;
    const matrix::unique_array indices = flags & 4 ? fuzzing::nextArray(in, 8) : nullptr;
    const std::size_t n = in.byte() % 2 ? elements(y.get()) : in.byte() * 3;

    graphics::axis::dataspace::DataSpace space(nullptr);
    for (int d = 0; d < 3; ++d)
        space.setScale(d, in.byte() % 4 == 0 ? graphics::axis::dataspace::DataSpace::Scale::Log
                                             : graphics::axis::dataspace::DataSpace::Scale::Linear);
    gq::UpdateState state;
    state.dataSpace = &space;
    if (flags & 8) {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) state.transform(r, c) = in.byte() % 3 ? 0.0 : in.number();
        state.transform(0, 0) = in.number();
    }

    // The range check the line runs first, over exactly n points.
    const gq::SimplePointsIterator points(n, x.get(), y.get(), z.get());
    gq::VertexMask mask = space.checkOutOfRangeVertices(points, state.transform);
    check(mask.size() == n && mask.count() >= n - points.coveredCount());
    if (in.byte() % 3 == 0) mask.resize(in.byte());  // a mask of another length than n
    for (std::size_t i = 0; i < mask.size() && !in.empty(); i += 1 + in.byte() % 16) mask.flip(i);

    const double limit = in.number();
    const std::uint8_t method = in.byte() % 3;
    const double scale = in.number();
    const bool edge = in.byte() & 1, markers = in.byte() & 1, markAll = in.byte() & 1;
    gui_objects::asynctask::setSynchronous(true);
    const auto task = std::make_shared<gq::LineLODTask>(x.get(), y.get(), z.get(), n, mask, state, limit, 0,
                                                        method, indices.get(), scale, edge, markers, markAll);
    const auto future = gui_objects::asynctask::run(task);
    const auto vertices =
        gui_objects::asyncdataprovider::create_from_running_task(future, gq::LineVertexDataGetter{});
    const auto strips =
        gui_objects::asyncdataprovider::create_from_running_task(future, gq::LineStripDataGetter{});
    const auto marks =
        gui_objects::asyncdataprovider::create_from_running_task(future, gq::MarkerVertexDataGetter{});

    const std::size_t most = std::min(n, elements(y.get()));
    checkVertices(vertices->getArray(), most);
    const std::size_t k = zqGetN(vertices->getArray());
    const zqArray* s = strips->getArray();
    check(zqGetClassID(s) == zqUINT32_CLASS && zqGetM(s) == 1 && zqGetN(s) >= 1);
    const auto* starts = static_cast<const std::uint32_t*>(zqGetData(s));
    check(starts[0] == 1 && starts[zqGetN(s) - 1] == k + 1);
    for (std::size_t j = 1; j < zqGetN(s); ++j) check(starts[j] > starts[j - 1]);
    const bool byIndices = !markAll && elements(indices.get()) > 0;
    checkVertices(marks->getArray(), byIndices ? elements(indices.get()) : most);
    if (!markers) check(zqGetN(marks->getArray()) == 0);
    gui_objects::asynctask::resetForTest();
    return 0;
}
