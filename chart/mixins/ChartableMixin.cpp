// The data mixin Chartable: its class table, typed accessors and data roads.
#include "chart/mixins/ChartableMixin.h"

#include "chart/framework/ClassDef.h"
#include "chart/framework/HostArrayRoutines.h"
#include "chart/framework/TypedAccessors.h"
#include "chart/mixins/ChartableDataRoads.h"

namespace graphics::mixin {
namespace {

namespace fw = ::chart::framework;
using T = Chartable;
using tlox::COSValue;

constexpr const char* kAnyData = "vextal.graphics.datatype.AnyData";
constexpr const char* kVectorData = "vextal.graphics.datatype.VectorData";
constexpr const char* kText = "asciiString";
constexpr const char* kComment = "The contents of the comment field should go here.";

constexpr int kX = 0;
constexpr int kY = 1;
constexpr int kZ = 2;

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
            .allocateInstance = {"void *__cdecl graphics::mixin::Chartable::COSInfo::allocateInstance(class "
                                 "tlox::COSInterface *)",
                                 1548},
            .deallocateInstance =
                {"void __cdecl graphics::mixin::Chartable::COSInfo::deallocateInstance(class "
                 "tlox::COSInterface *,void *)",
                 1559},
            .setup = {"void __cdecl graphics::mixin::Chartable::Setup(class tlox::COSInterfacePtr)", 1859},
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
        .constructor<gqutils::PublicConstructorAccess>()
        // X
        .property<fw::Dependent>("XData", fw::type{kAnyData}, fw::word{0x2B44},
                                 fw::renameRule{&renamedOnDataPrimitive})
        .property<fw::Mode<&T::XDataMode>>("XDataMode", fw::word{0xB4C})
        .property<fw::Stub<&T::getXDataImpl, &T::setXDataImpl>>(
            "XData_I", fw::type{kAnyData}, fw::word{0x24C}, fw::valueNotice, fw::reportsAs{"XData"})
        .property<fw::Stub<&T::getXDataCacheImpl, &T::setXDataCacheImpl>>("XDataCache", fw::type{kVectorData},
                                                                          fw::setAccess{1}, fw::word{0x324})
        .property<fw::Dependent>("XDataSource", fw::type{kText}, fw::word{0x2F44})
        .property<fw::Mode<&T::XDataSourceMode>>("XDataSourceMode", fw::word{0x24C})
        .property<fw::Internal<&T::XDataSource_I>>("XDataSource_I", fw::type{kText}, fw::word{0x64C})
        // Y
        .property<fw::Dependent>("YData", fw::type{kAnyData}, fw::word{0x2B44},
                                 fw::renameRule{&renamedOnDataPrimitive})
        .property<fw::Mode<&T::YDataMode>>("YDataMode", fw::word{0x24C})
        .property<fw::Stub<&T::getYDataImpl, &T::setYDataImpl>>(
            "YData_I", fw::type{kAnyData}, fw::word{0x24C}, fw::valueNotice, fw::reportsAs{"YData"})
        .property<fw::Stub<&T::getYDataCacheImpl, &T::setYDataCacheImpl>>("YDataCache", fw::type{kVectorData},
                                                                          fw::setAccess{1}, fw::word{0x324})
        .property<fw::Dependent>("YDataSource", fw::type{kText}, fw::word{0x2F44})
        .property<fw::Mode<&T::YDataSourceMode>>("YDataSourceMode", fw::word{0x24C})
        .property<fw::Internal<&T::YDataSource_I>>("YDataSource_I", fw::type{kText}, fw::word{0x64C})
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
                                              fw::describedAs{kComment})
        .datatypeField<&T::XDataSource_I>(kText)
        .datatypeField<&T::YDataSource_I>(kText)
        .datatypeField<&T::ZDataSource_I>(kText);

}  // namespace

const chart::framework::ClassDescription& Chartable::definition() {
    return kChartable;
}

// --- typed accessors ---

void Chartable::setXData(const AnyData& value, ClientEnum client) {
    fw::setPair<T, "XData", "XData_I">(*this, COSValue::fromPointer(&value), client);
}
const Chartable::AnyData& Chartable::getXData() const {
    return fw::readValue<T, "XData_I", AnyData>(*this);
}
void Chartable::setXDataCache(const VectorData& value, ClientEnum client) {
    fw::setSingle<T, "XDataCache">(*this, COSValue::fromPointer(&value), client);
}
const Chartable::VectorData& Chartable::getXDataCache() const {
    return fw::readValue<T, "XDataCache", VectorData>(*this);
}
void Chartable::setXDataSource(const char* value, ClientEnum client) {
    fw::setPair<T, "XDataSource", "XDataSource_I">(*this, COSValue::fromPointer(value), client);
}

void Chartable::setYData(const AnyData& value, ClientEnum client) {
    fw::setPair<T, "YData", "YData_I">(*this, COSValue::fromPointer(&value), client);
}
const Chartable::AnyData& Chartable::getYData() const {
    return fw::readValue<T, "YData_I", AnyData>(*this);
}
void Chartable::setYDataCache(const VectorData& value, ClientEnum client) {
    fw::setSingle<T, "YDataCache">(*this, COSValue::fromPointer(&value), client);
}
const Chartable::VectorData& Chartable::getYDataCache() const {
    return fw::readValue<T, "YDataCache", VectorData>(*this);
}
void Chartable::setYDataSource(const char* value, ClientEnum client) {
    fw::setPair<T, "YDataSource", "YDataSource_I">(*this, COSValue::fromPointer(value), client);
}

void Chartable::setZData(const AnyData& value, ClientEnum client) {
    fw::setPair<T, "ZData", "ZData_I">(*this, COSValue::fromPointer(&value), client);
}
// Z reads through the public ZData, which has no rename rule.
const Chartable::AnyData& Chartable::getZData() const {
    return fw::readValue<T, "ZData", AnyData>(*this);
}
void Chartable::setZDataCache(const VectorData& value, ClientEnum client) {
    fw::setSingle<T, "ZDataCache">(*this, COSValue::fromPointer(&value), client);
}
const Chartable::VectorData& Chartable::getZDataCache() const {
    return fw::readValue<T, "ZDataCache", VectorData>(*this);
}
void Chartable::setZDataSource(const char* value, ClientEnum client) {
    fw::setPair<T, "ZDataSource", "ZDataSource_I">(*this, COSValue::fromPointer(value), client);
}

void Chartable::setRecomputeNeeded(on_off value, ClientEnum client) {
    fw::setSingle<T, "RecomputeNeeded">(*this, COSValue::fromByte(value), client);
}

void Chartable::setXDataMode(AutoManual mode) {
    fw::setMode<T, "XDataMode">(*this, mode);
}
void Chartable::setXDataSourceMode(AutoManual mode) {
    fw::setMode<T, "XDataSourceMode">(*this, mode);
}
void Chartable::setYDataMode(AutoManual mode) {
    fw::setMode<T, "YDataMode">(*this, mode);
}
void Chartable::setYDataSourceMode(AutoManual mode) {
    fw::setMode<T, "YDataSourceMode">(*this, mode);
}
void Chartable::setZDataMode(AutoManual mode) {
    fw::setMode<T, "ZDataMode">(*this, mode);
}
void Chartable::setZDataSourceMode(AutoManual mode) {
    fw::setMode<T, "ZDataSourceMode">(*this, mode);
}

// --- data roads ---

void Chartable::checkAutomaticX(tlox::COSInterface* object) {
    if (getXDataMode() == datatype::kAuto && RecomputeNeeded)
        computeDefaultXData(object, kY, RecomputeNeeded, XData_I, XDataCache, YData_I, YDataCache,
                            numericConverter());
}

COSValue Chartable::getXDataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object) {
    checkAutomaticX(object);
    return chart::data::fillNonNumericData(object, kX, XData_I, nonNumericConverter());
}
void Chartable::setXDataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object,
                             COSValue value) {
    const AnyData* data = setValueOf<AnyData>(value);
    if (!data) return;
    chart::data::storeDataAndNumericCache(object, *data, kX, XData_I, XDataCache, numericConverter());
    if (getXDataMode() == datatype::kAuto) RecomputeNeeded = datatype::kOn;
}
COSValue Chartable::getXDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*,
                                      tlox::COSInterface* object) {
    checkAutomaticX(object);
    return chart::data::fillNumericDataCache(object, kX, XData_I, XDataCache, numericConverter());
}
void Chartable::setXDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*,
                                  COSValue value) {
    if (const VectorData* cache = setValueOf<VectorData>(value)) XDataCache = *cache;
}

COSValue Chartable::getYDataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object) {
    return chart::data::fillNonNumericData(object, kY, YData_I, nonNumericConverter());
}
void Chartable::setYDataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object,
                             COSValue value) {
    const AnyData* data = setValueOf<AnyData>(value);
    if (!data) return;
    chart::data::storeDataAndNumericCache(object, *data, kY, YData_I, YDataCache, numericConverter());
    if (getXDataMode() == datatype::kAuto) {
        XDataCache = VectorData();
        RecomputeNeeded = datatype::kOn;
    }
}
COSValue Chartable::getYDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*,
                                      tlox::COSInterface* object) {
    return chart::data::fillNumericDataCache(object, kY, YData_I, YDataCache, numericConverter());
}
void Chartable::setYDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*,
                                  COSValue value) {
    if (const VectorData* cache = setValueOf<VectorData>(value)) YDataCache = *cache;
}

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
