// The graphics datatype of a point in the plane ("vextal.graphics.datatype.Point2d") and its
// conversion from host arrays: a real numeric array of exactly two elements.
#pragma once

#include "host/tlox/COSDataType.h"

namespace graphics::datatype {

struct Point2d {
    double x = 0;
    double y = 0;
};

// A value points at a heap-allocated Point2d (or is null); copy allocates, destroy frees.
class Point2dDataType final : public tlox::COSDataType {
  public:
    // The process-wide datatype object.
    static tlox::COSDataType* getType();

    const char* getName() const override { return "vextal.graphics.datatype.Point2d"; }
    tlox::COSValue getDefaultValue() const override;
    bool isEqual(tlox::COSValue a, tlox::COSValue b) const override;
    tlox::COSValue copy(tlox::COSValue v) const override;
    void destroy(tlox::COSValue v) const override;
};

// The conversion between host arrays ("any") and points. `from` gives a new point the caller
// destroys through the datatype, null for no array, and refuses anything but a real, full
// numeric array of two elements with "VEXTAL:gq:dt_conv:Matrix_to_Point2d:BadValue";
// `to` gives a new 1-by-2 double row.
tlox::COSTypeConversion* point2dConversion();

}  // namespace graphics::datatype
