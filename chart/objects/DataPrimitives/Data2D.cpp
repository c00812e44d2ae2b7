// The data primitive Data2D: its class table, its renamable properties, its lookups and its
// registration (its channels are DataChannels.h's, its hooks the framework's).
#include "chart/objects/DataPrimitives/Data2D.h"

// Instantiates the shared bases for a primitive with X and Y channels, describes its host class in
// one constant table, and hands that table out through definition(). The lookups, the cast and the
// registration go through framework templates on the same type.
QVCHART_DATA_PRIMITIVE_BASES(template class, graphics::chart::primitive::Data2D);

namespace graphics::chart::primitive {
namespace {

namespace fw = ::chart::framework;
using T = Data2D;
using ::chart::data::channelRows;
using ::chart::data::kRenamedOnDataPrimitive;

// Built during static initialization, so static initializers in other units cannot count on it
// being ready.
const fw::ClassDef<T> kData2D =
    dataPrimitiveClass<T, "Data2D">({"vextal.graphics.chart.primitive.DensityPlot", "gq2test.ConcreteData2D",
                                     "vextal.graphics.chart.ConcreteData2D"})
        .rows(channelRows<T::XChannel>(kDataPrimitiveWords, kRenamedOnDataPrimitive))
        .rows(channelRows<T::YChannel>(kDataPrimitiveWords, kRenamedOnDataPrimitive))
        .method<&T::resetDataCacheProperties>("resetDataCacheProperties", fw::hidden,
                                              fw::placeholderDescription);

}  // namespace

const ::chart::framework::ClassDescription& Data2D::definition() {
    return kData2D;
}

// Replaces the inherited list instead of extending it, so names from the base do not appear.
std::vector<std::string> Data2D::getRenamableProperties() const {
    return {"XData", "XDataSource", "YData", "YDataSource"};
}

tlox::COSClass* lookupData2DClass() {
    return fw::getClassPtr<Data2D>();
}

fw::ClassInfo<Data2D>* lookupData2DClassInfo() {
    return fw::getClassInfo<Data2D>();
}

// The result is a plain pointer that holds no reference; the caller must keep the object alive.
Data2D* asData2D(tlox::COSInterfacePtr object) {
    return fw::castTo<Data2D>(object.get());
}

void registerData2DClass() {
    fw::registerClass<Data2D>();
}

}  // namespace graphics::chart::primitive
