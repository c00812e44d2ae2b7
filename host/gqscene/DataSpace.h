// The data space of the axis system: the host class "vextal.graphics.axis.dataspace.DataSpace",
// a scene group that holds chart objects and knows the ruler and the scale of each of its three
// dimensions. It decides which data points have a place in it (the range check of a line).
#pragma once

#include <array>

#include "host/gqscene/Group.h"
#include "host/gqscene/VertexMask.h"
#include "host/guiobj/Matrix4x4d.h"
#include "host/tlox/COSObject.h"

namespace gq {
class SimplePointsIterator;
}

namespace graphics::axis::dataspace {

inline constexpr const char* kDataSpaceClass = "vextal.graphics.axis.dataspace.DataSpace";

class DataSpace : public primitive::world::Group {
  public:
    using Group::Group;

    // The ruler of dimension 0 (X), 1 (Y) or 2 (Z); empty when the axis has none or the
    // dimension is out of range.
    tlox::COSInterfacePtr getRuler(int dimension) const;
    // Set by drivers: the axis system decides which object rules which dimension.
    void setRuler(int dimension, tlox::COSInterfacePtr ruler);

    void* partFor(tlox::COSInterned className) override;

    enum class Scale : std::uint8_t { Linear, Log };
    // The scale of dimension 0, 1 or 2 (linear until drivers say otherwise).
    Scale getScale(int dimension) const;
    void setScale(int dimension, Scale scale);
    // True when every dimension is linear: then only coordinates that are not finite, or too
    // large for the world's single precision, lack a place.
    bool isLinear() const;
    // One bit per point, set for a point that has no place under `transform`: a coordinate that
    // is not finite, not positive on a logarithmic dimension, or so large that a world coordinate
    // would leave the finite single range; and every point past the end of an array.
    gq::VertexMask checkOutOfRangeVertices(const gq::SimplePointsIterator& points,
                                           const gui_objects::Matrix4x4d& transform) const;

  private:
    std::array<tlox::COSInterfacePtr, 3> rulers_;
    std::array<Scale, 3> scales_{Scale::Linear, Scale::Linear, Scale::Linear};
};

// Registers the package "vextal.graphics.axis.dataspace" with its class "DataSpace" (a
// "vextal.graphics.primitive.world.Group") in the current context (or the process) unless it
// is there already.
void registerDataSpaceClass();
// True when the class is registered in the current context (or the process).
bool isDataSpaceClassRegistered();
// A new data space, registering the class on demand.
tlox::COSInterfacePtr createDataSpace();
// The data-space part of a host object, or null when it is gone or not a data space.
DataSpace* asDataSpace(const tlox::COSInterfacePtr& object);

}  // namespace graphics::axis::dataspace
