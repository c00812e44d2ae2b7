// A test-only class over the host's data primitive with tables shaped like the line's and the
// surface's: values carried by address and on/off bytes that fan out to three child slots (two
// through setFanoutProperty, one through a filter), notices in both doPostSet forms, an object
// field, a pass-through triple kept by a child, a dependent with a named companion, and
// definition rows of every kind (stub and simple values, a fixed default, a storage saved only
// in manual mode). Its children are host classes of stored properties ("test.world.Strip",
// "test.world.Dots", "test.world.Halo") over the world Group.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "chart/framework/SceneClass.h"
#include "chart/framework/definitions/PropertyStorage.h"
#include "host/gqdatatypes/HostDatatypes.h"
#include "host/gqscene/DataPrimitive.h"

namespace testing_support {

namespace gd = graphics::datatype;

class TestPlot : public chart::framework::SceneClass<TestPlot, graphics::primitive::Data> {
  public:
    static const chart::framework::ClassDescription& definition();

    // The hand-written accessors of the stub definition rows.
    tlox::COSValue getLimit(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*) {
        return tlox::COSValue::fromDouble(Limit.value);
    }
    // Only a number greater than 0 (not NaN) is a limit.
    void setLimit(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*, tlox::COSValue v) {
        if (!(v.asDouble() > 0)) throw std::invalid_argument("Limit");
        Limit.value = v.asDouble();
        ++limitSets;
    }
    tlox::COSValue getBrush(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*) {
        return tlox::COSValue::fromPointer(&Brush.value);
    }
    void setBrush(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*, tlox::COSValue v) {
        if (const auto* m = v.as<const gd::NumericMatrix>()) Brush.value = *m;
    }
    tlox::COSValue getNormals(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*) {
        return tlox::COSValue::fromPointer(&Normals.value);
    }
    void setNormals(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*, tlox::COSValue v) {
        if (const auto* n = v.as<const gd::SurfaceVertexNormals>()) Normals.value = *n;
        ++normalsSets;
    }

    gd::Positive LineWidth_I = 0.5;
    std::uint8_t LineWidthMode = 0;
    gd::LineStyle LineStyle_I = gd::LineStyle::solid;
    std::uint8_t LineStyleMode = 0;
    std::uint8_t Clipping_I = 1;
    std::uint8_t ClippingMode = 0;
    tlox::COSInterfacePtr Edge;
    tlox::COSInterfacePtr Dots;
    tlox::COSInterfacePtr Halo;
    tlox::COSInterfacePtr Overlay_I;
    gqutils::PropertyStorage<double> Limit;
    gqutils::PropertyStorage<gd::NumericMatrix> Brush;
    gqutils::PropertyStorage<gd::CDataMapping> Mapping;
    gqutils::PropertyStorage<bool> Smooth;
    gqutils::PropertyStorage<gd::SurfaceVertexNormals, gqutils::HasMode, gqutils::SerializeManualProp>
        Normals;
    int limitSets = 0;
    int normalsSets = 0;
};

// Registers the world scene classes, the three child classes and TestPlot in the current context.
void registerTestPlotClasses();

}  // namespace testing_support
