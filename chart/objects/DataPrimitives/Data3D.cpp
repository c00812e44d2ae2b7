// The data primitive Data3D: its class table, its renamable properties, its lookups and its
// registration (its channels are DataChannels.h's, its hooks the framework's).
#include "chart/objects/DataPrimitives/Data3D.h"

QVCHART_DATA_PRIMITIVE_BASES(template class, graphics::chart::primitive::Data3D);
template class ::chart::data::XYZDataChannels<
    graphics::chart::primitive::Data3D, graphics::chart::primitive::DataPrimitiveChannelRule,
    graphics::chart::primitive::DataPrimitiveClass<graphics::chart::primitive::Data3D>>;

namespace graphics::chart::primitive {
namespace {

namespace fw = ::chart::framework;
using T = Data3D;
using ::chart::data::channelRows;
using ::chart::data::kRenamedOnDataPrimitive;

const fw::ClassDef<T> kData3D =
    dataPrimitiveClass<T, "Data3D">(
        {"lexoria.chart.Quillplot", "gq2test.ConcreteData3D", "vextal.graphics.chart.ConcreteData3D"})
        .rows(channelRows<T::XChannel>(kDataPrimitiveWords, kRenamedOnDataPrimitive))
        .rows(channelRows<T::YChannel>(kDataPrimitiveWords, kRenamedOnDataPrimitive))
        .rows(channelRows<T::ZChannel>(kDataPrimitiveWords))  // Z: no rename rule
        .method<&T::resetDataCacheProperties>("resetDataCacheProperties", fw::hidden,
                                              fw::placeholderDescription);

}  // namespace

const ::chart::framework::ClassDescription& Data3D::definition() {
    return kData3D;
}

// The own list differs from Data2D's: it holds XDataMode, and the base list follows it.
std::vector<std::string> Data3D::getRenamableProperties() const {
    std::vector<std::string> names{"XData",       "XDataMode", "XDataSource", "YData",
                                   "YDataSource", "ZData",     "ZDataSource"};
    for (std::string& inherited : graphics::primitive::Data::getRenamableProperties())
        names.push_back(std::move(inherited));
    return names;
}

graphics::datatype::AnyData Data3D::destroyZDataImpl() const {
    return {};
}
graphics::datatype::VectorData Data3D::destroyZDataCacheImpl() const {
    return {};
}

tlox::COSClass* lookupData3DClass() {
    return fw::getClassPtr<Data3D>();
}

fw::ClassInfo<Data3D>* lookupData3DClassInfo() {
    return fw::getClassInfo<Data3D>();
}

Data3D* asData3D(tlox::COSInterfacePtr object) {
    return fw::castTo<Data3D>(object.get());
}

void registerData3DClass() {
    fw::registerClass<Data3D>();
}

}  // namespace graphics::chart::primitive
