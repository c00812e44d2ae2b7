// The graphics core's surface data primitive graphics::primitive::SurfaceXYZData (host class
// "vextal.graphics.primitive.SurfaceXYZData"), the next link of the scene chain after Data: the
// numeric X, Y and Z data of a surface that the surface classes draw, and the switches that say
// whether its colour and alpha extents count for the axes' automatic limits.
#pragma once

#include "host/gqdatatypes/GraphicsArrays.h"
#include "host/gqscene/DataPrimitive.h"

namespace graphics::primitive {

inline constexpr const char* kSurfaceXYZDataClass = "vextal.graphics.primitive.SurfaceXYZData";

class SurfaceXYZData : public Data {
  public:
    static constexpr const char* kClassName = kSurfaceXYZDataClass;

    SurfaceXYZData() = default;
    using Data::Data;

    // The numeric forms of the X, Y and Z data (drivers fill them; empty at first).
    const graphics::datatype::SurfaceXYData& getXDataCache() const { return XDataCache; }
    const graphics::datatype::SurfaceXYData& getYDataCache() const { return YDataCache; }
    const graphics::datatype::NumericMatrix& getZDataCache() const { return ZDataCache; }
    // The Z data: this host keeps Z only in its numeric form.
    const graphics::datatype::NumericMatrix& getZData() const { return ZDataCache; }

    graphics::datatype::SurfaceXYData XDataCache;
    graphics::datatype::SurfaceXYData YDataCache;
    graphics::datatype::NumericMatrix ZDataCache;
    // Whether the colour and alpha extents count for the automatic limits (those of X, Y and Z
    // are the data primitive's).
    bool CLimInclude = true;
    bool ALimInclude = true;

    void* partFor(tlox::COSInterned className) override;

    // The class object, registering the class (and its superclasses) on demand; null when no
    // package can be had.
    static tlox::COSClass* getClassInstance();
};

}  // namespace graphics::primitive
