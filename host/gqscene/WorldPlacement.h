// How data coordinates become world coordinates: w = T (s(x), s(y), s(z), 1), with T the first
// three rows of the transform (an affine map; the camera's projection comes later) and s log10
// on a logarithmic dimension of the data space, else the identity. World coordinates end up in
// single precision.
#pragma once

#include <array>
#include <cmath>

#include "host/gqscene/DoubleScans.h"
#include "host/guiobj/Matrix4x4d.h"

namespace gq {

struct WorldPlacement {
    gui_objects::Matrix4x4d transform;
    std::array<bool, 3> logarithmic{};

    double scaled(int dimension, double v) const {
        return logarithmic[static_cast<std::size_t>(dimension)] ? std::log10(v) : v;
    }
    // World coordinate r (0 x, 1 y, 2 z) of a point, summed in a fixed order.
    double world(int r, double x, double y, double z) const {
        return ((scaled(0, x) * transform(r, 0) + scaled(1, y) * transform(r, 1)) +
                scaled(2, z) * transform(r, 2)) +
               transform(r, 3);
    }
    // True when every dimension is linear and world x depends on x alone and world y on y alone,
    // so that pixel columns follow x and heights follow y.
    bool isPlanar() const {
        return !logarithmic[0] && !logarithmic[1] && !logarithmic[2] && transform(0, 1) == 0 &&
               transform(0, 2) == 0 && transform(1, 0) == 0 && transform(1, 2) == 0;
    }
    // Per dimension, the data coordinates that have a place: positive on a logarithmic dimension,
    // and small enough that no world coordinate leaves the finite single range (each term of a
    // world coordinate may take a third of what the translation leaves). Empty everywhere when
    // the transform is not finite.
    std::array<Interval, 3> placeableIntervals() const;
};

}  // namespace gq
