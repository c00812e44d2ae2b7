// The data mixin Chartable: its class table, and the typed accessors and data roads of Z (X and
// Y have theirs in XYDataChannels.h).
#include "chart/mixins/ChartableMixin.h"

#include "chart/framework/ClassDef.h"
#include "chart/framework/HostArrayRoutines.h"
#include "chart/mixins/ChartableDataRoads.h"
#include "chart/mixins/XYChannelProperties.h"

namespace graphics::mixin {
namespace {

namespace fw = ::chart::framework;
using T = Chartable;
using tlox::COSValue;

constexpr const char* kAnyData = "vextal.graphics.datatype.AnyData";
constexpr const char* kVectorData = "vextal.graphics.datatype.VectorData";
constexpr const char* kText = "asciiString";

constexpr int kZ = 2;  // X and Y are 0 and 1

// XData and YData answer nothing while the object, as a data primitive, shows them renamed.
bool renamedOnDataPrimitive(tlox::COSInterface* object, const tlox::COSPropInfo* info) {
    const primitive::Data* data = chart::data::asDataObject(tlox::COSInterfacePtr(object));
    return data && data->propertyRenamed(info);
}

COSValue zDataDefault(tlox::COSDataType* type) {
    const datatype::AnyData z = Chartable::initialZData();
    return type->copyInternal(COSValue::fromPointer(&z));
}

const fw::ClassDef<T> kChartable =
    xyChannelProperties(
        fw::ClassDef<T>("Chartable", &graphics::mixin::getNamespace)
            .superclass(&fw::mixinSuperclassName)
            .allowedSubclass("vextal.graphics.chart.primitive.Line")
            .allowedSubclass("vextal.graphics.chart.primitive.Stem")
            .allowedSubclass("vextal.graphics.chart.primitive.Scatter")
            .answers(fw::traits{true, true})
            .logger("graphics::mixin::Chartable::gqclassgen")
            .source("chart/mixins/ChartableMixin")
            .traces({
                .constructor = {"__cdecl graphics::mixin::Chartable::Chartable(void)", 1794},
                .destructor = {"__cdecl graphics::mixin::Chartable::~Chartable(void)", 1820},
                .allocateInstance =
                    {"void *__cdecl graphics::mixin::Chartable::COSInfo::allocateInstance(class "
                     "tlox::COSInterface *)",
                     1548},
                .deallocateInstance =
                    {"void __cdecl graphics::mixin::Chartable::COSInfo::deallocateInstance(class "
                     "tlox::COSInterface *,void *)",
                     1559},
                .setup = {"void __cdecl graphics::mixin::Chartable::Setup(class tlox::COSInterfacePtr)",
                          1859},
                .applyingDefaults = {"void __cdecl graphics::mixin::Chartable::ApplyingDefaults(class "
                                     "tlox::COSInterfacePtr)",
                                     1931},
                .defaultsApplied = {"void __cdecl graphics::mixin::Chartable::DefaultsApplied(class "
                                    "tlox::COSInterfacePtr,bool)",
                                    1958},
                .creationComplete = {"void __cdecl graphics::mixin::Chartable::CreationComplete(class "
                                     "tlox::COSInterfacePtr)",
                                     1986},
            })
            .constructor<gqutils::PublicConstructorAccess>(),
        fw::renameRule{&renamedOnDataPrimitive})
        // Z: no rename rule
        .property<fw::Dependent>("ZData", fw::type{kAnyData}, fw::word{0x2B44})
        .property<fw::Mode<&T::ZDataMode>>("ZDataMode", fw::word{0x24C})
        .property<fw::Stub<&T::getZDataImpl, &T::setZDataImpl>>(
            "ZData_I", fw::type{kAnyData}, fw::word{0x24C}, fw::valueNotice, fw::reportsAs{"ZData"},
            fw::defaultFrom{&zDataDefault})
        .property<fw::Stub<&T::getZDataCacheImpl, &T::setZDataCacheImpl>>("ZDataCache", fw::type{kVectorData},
                                                                          fw::setAccess{1}, fw::word{0x324})
        .property<fw::Dependent>("ZDataSource", fw::type{kText}, fw::word{0x2F44})
        .property<fw::Mode<&T::ZDataSourceMode>>("ZDataSourceMode", fw::word{0x24C})
        .property<fw::Internal<&T::ZDataSource_I>>("ZDataSource_I", fw::type{kText}, fw::word{0x64C})
        .property<fw::Internal<&T::RecomputeNeeded>>(
            "RecomputeNeeded", fw::type{"vextal.graphics.datatype.on_off"}, fw::getAccess{2},
            fw::setAccess{2}, fw::word{0xF4C}, fw::defaultFrom{&fw::defaults::on})
        .method<&T::resetDataCacheProperties>("resetDataCacheProperties", fw::hidden,
                                              fw::placeholderDescription)
        .datatypeField<&T::XDataSource_I>(kText)
        .datatypeField<&T::YDataSource_I>(kText)
        .datatypeField<&T::ZDataSource_I>(kText);

}  // namespace

const chart::framework::ClassDescription& Chartable::definition() {
    return kChartable;
}

// --- typed accessors of Z ---

void Chartable::setZData(const AnyData& value, ClientEnum client) {
    setPair<"ZData", "ZData_I">(COSValue::fromPointer(&value), client);
}
// Z reads through the public ZData, which has no rename rule.
const Chartable::AnyData& Chartable::getZData() const {
    return read<"ZData", AnyData>();
}
void Chartable::setZDataCache(const VectorData& value, ClientEnum client) {
    setSingle<"ZDataCache">(COSValue::fromPointer(&value), client);
}
const Chartable::VectorData& Chartable::getZDataCache() const {
    return read<"ZDataCache", VectorData>();
}
void Chartable::setZDataSource(const char* value, ClientEnum client) {
    setPair<"ZDataSource", "ZDataSource_I">(COSValue::fromPointer(value), client);
}

void Chartable::setZDataMode(AutoManual mode) {
    setMode<"ZDataMode">(mode);
}
void Chartable::setZDataSourceMode(AutoManual mode) {
    setMode<"ZDataSourceMode">(mode);
}

// --- data roads of Z ---

COSValue Chartable::getZDataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object) {
    return chart::data::fillNonNumericData(object, kZ, ZData_I, nonNumericConverter());
}
void Chartable::setZDataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object,
                             COSValue value) {
    if (const AnyData* data = setValueOf<AnyData>(value))
        chart::data::storeDataAndNumericCache(object, *data, kZ, ZData_I, ZDataCache, numericConverter());
}
COSValue Chartable::getZDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*,
                                      tlox::COSInterface* object) {
    return chart::data::fillNumericDataCache(object, kZ, ZData_I, ZDataCache, numericConverter());
}
void Chartable::setZDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*,
                                  COSValue value) {
    if (const VectorData* cache = setValueOf<VectorData>(value)) ZDataCache = *cache;
}

void Chartable::resetDataCacheProperties() {
    getXData();
    getYData();
    getZData();
    YDataCache = VectorData();
    XDataCache = VectorData();
    ZDataCache = VectorData();
    if (primitive::Data* data = chart::data::asDataObject(getCOSReference())) data->setDirty(false);
}

Chartable::AnyData Chartable::initialZData() {
    matrix::unique_array row = chart::data::createEmptyDoubleRow();
    AnyData z(row.get());
    chart::releaseArray(row.release());
    return z;
}

Chartable* asChartable(tlox::COSInterfacePtr object) {
    return fw::castTo<Chartable>(object.get());
}

void registerChartableClass() {
    fw::registerClass<Chartable>();
}

}  // namespace graphics::mixin
