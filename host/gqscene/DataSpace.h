// The data space of the axis system: the host class "vextal.graphics.axis.dataspace.DataSpace",
// a scene group that holds chart objects and knows the ruler of each of its three dimensions.
#pragma once

#include <array>

#include "host/gqscene/Group.h"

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

  private:
    std::array<tlox::COSInterfacePtr, 3> rulers_;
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
