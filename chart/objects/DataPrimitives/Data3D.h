// The exported data primitive graphics::chart::primitive::Data3D, host class
// "vextal.graphics.chart.primitive.Data3D": a Data of the world scene with the X, Y and Z data
// channels, from which other host libraries derive three-dimensional charts.
#pragma once

#include <string>
#include <vector>

#include "chart/objects/DataPrimitives/DataPrimitive.h"

namespace graphics::chart::primitive {

class QVCHART_EXPORT Data3D;
}  // namespace graphics::chart::primitive

QVCHART_DATA_PRIMITIVE_BASES(extern template class QVCHART_EXPORT, graphics::chart::primitive::Data3D);
extern template class QVCHART_EXPORT ::chart::data::XYZDataChannels<
    graphics::chart::primitive::Data3D, graphics::chart::primitive::DataPrimitiveChannelRule,
    graphics::chart::primitive::DataPrimitiveClass<graphics::chart::primitive::Data3D>>;

namespace graphics::chart::primitive {

class QVCHART_EXPORT Data3D
    : public ::chart::data::XYZDataChannels<Data3D, DataPrimitiveChannelRule, DataPrimitiveClass<Data3D>> {
  public:
    static const ::chart::framework::ClassDescription& definition();

    // "XData", "XDataMode", "XDataSource", "YData", "YDataSource", "ZData", "ZDataSource", then
    // the list of graphics::primitive::Data.
    std::vector<std::string> getRenamableProperties() const override;

    // Empty values of the Z channel's datatypes; the object is not changed.
    graphics::datatype::AnyData destroyZDataImpl() const;
    graphics::datatype::VectorData destroyZDataCacheImpl() const;
};

// The class in the current context's package, or null.
tlox::COSClass* lookupData3DClass();
::chart::framework::ClassInfo<Data3D>* lookupData3DClassInfo();
// The Data3D object behind a live host object of the class (or of a class derived from it), or null.
Data3D* asData3D(tlox::COSInterfacePtr object);

// Registers the class into its package; called only by the registrar.
void registerData3DClass();

}  // namespace graphics::chart::primitive
