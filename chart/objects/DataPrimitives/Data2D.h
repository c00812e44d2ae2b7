// The exported data primitive graphics::chart::primitive::Data2D, host class
// "vextal.graphics.chart.primitive.Data2D": a Data of the world scene with the X and Y data
// channels, from which other host libraries derive two-dimensional charts.
#pragma once

#include <string>
#include <vector>

#include "chart/objects/DataPrimitives/DataPrimitive.h"

namespace graphics::chart::primitive {

class QVCHART_EXPORT Data2D;
}  // namespace graphics::chart::primitive

QVCHART_DATA_PRIMITIVE_BASES(extern template class QVCHART_EXPORT, graphics::chart::primitive::Data2D);

namespace graphics::chart::primitive {

class QVCHART_EXPORT Data2D
    : public ::chart::data::XYDataChannels<Data2D, DataPrimitiveChannelRule, DataPrimitiveClass<Data2D>> {
  public:
    static const ::chart::framework::ClassDescription& definition();

    // "XData", "XDataSource", "YData", "YDataSource", and nothing else.
    std::vector<std::string> getRenamableProperties() const override;
};

// The class in the current context's package, or null.
tlox::COSClass* lookupData2DClass();
::chart::framework::ClassInfo<Data2D>* lookupData2DClassInfo();
// The Data2D object behind a live host object of the class (or of a class derived from it), or null.
Data2D* asData2D(tlox::COSInterfacePtr object);

// Registers the class into its package; called only by the registrar.
void registerData2DClass();

}  // namespace graphics::chart::primitive
