// The data blocks that a call's outputs hold, found on the arrays and primitives it filled, so
// that a write floor writes exactly as many bytes, in blocks of the same sizes.
#pragma once

#include <cstddef>
#include <set>
#include <vector>

#include "host/gqscene/Geometry.h"
#include "host/gqscene/Marker.h"
#include "host/zq/zqArray.h"

namespace bench {

class OutputBlocks {
  public:
    // A block that was there before the call (an input, or an array it hands on): never counted.
    void exclude(const zqArray* a);
    // The array's data block, once however many arrays share it; null and empty arrays hold none.
    void add(const zqArray* a);
    // Vertex, strip, index, colour and normal data.
    void add(const graphics::primitive::world::Geometry& g);
    // Vertex and index data, sizes, edge and face colour data.
    void add(const graphics::primitive::world::Marker& m);

    // The sizes of the blocks counted, in the order they were first added.
    const std::vector<std::size_t>& sizes() const { return sizes_; }
    std::size_t bytes() const;

  private:
    std::set<const void*> seen_;
    std::vector<std::size_t> sizes_;
};

}  // namespace bench
