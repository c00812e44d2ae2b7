// The data blocks of a call's outputs.
#include "bench/OutputBlocks.h"

#include <numeric>

#include "bench/Floors.h"

namespace bench {

// Must come before add for the same array: it only marks the data pointer in seen_, and a size
// already in sizes_ stays there.
void OutputBlocks::exclude(const zqArray* a) {
    if (a && !zqIsEmpty(a)) seen_.insert(zqGetData(a));
}

void OutputBlocks::add(const zqArray* a) {
    // insert answers false for a pointer already seen, whether excluded or added, so two arrays
    // sharing a block of 800 bytes count 800, not 1600.
    if (!a || zqIsEmpty(a) || !seen_.insert(zqGetData(a)).second) return;
    sizes_.push_back(dataBytes({a}));
}

void OutputBlocks::add(const graphics::primitive::world::Geometry& g) {
    for (const zqArray* a :
         {g.getVertexData().getPtr(), g.getStripData().getPtr(), g.getVertexIndices().getPtr(),
          g.getColorData().getPtr(), g.getNormalData().getPtr()})
        add(a);
}

void OutputBlocks::add(const graphics::primitive::world::Marker& m) {
    for (const zqArray* a : {m.getVertexData().getPtr(), m.getVertexIndices().getPtr(), m.getSize().getPtr(),
                             m.edgeColorData.getPtr(), m.faceColorData.getPtr()})
        add(a);
}

std::size_t OutputBlocks::bytes() const {
    return std::accumulate(sizes_.begin(), sizes_.end(), std::size_t{0});
}

}  // namespace bench
