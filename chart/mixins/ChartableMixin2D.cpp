// The data mixin Chartable2D: its class table, typed accessors and data roads.
#include "chart/mixins/ChartableMixin2D.h"

#include "chart/framework/ClassDef.h"
#include "chart/framework/TypedAccessors.h"
#include "chart/mixins/ChartableDataRoads.h"

namespace graphics::mixin {
namespace {

namespace fw = ::chart::framework;
using T = Chartable2D;
using tlox::COSValue;

constexpr const char* kAnyData = "vextal.graphics.datatype.AnyData";
constexpr const char* kVectorData = "vextal.graphics.datatype.VectorData";
constexpr const char* kOnOff = "vextal.graphics.datatype.on_off";
constexpr const char* kText = "asciiString";
constexpr const char* kComment = "The contents of the comment field should go here.";

// No allowed subclass: the definition is the same whether graphics classes are sealed or not.
const fw::ClassDef<T> kChartable2D =
    fw::ClassDef<T>("Chartable2D", &graphics::mixin::getNamespace)
        .superclass(&fw::mixinSuperclassName)
        .answers(fw::traits{true, true})
        .logger("graphics::mixin::Chartable2D::gqclassgen")
        .source("chart/mixins/ChartableMixin2D")
        .traces({
            .constructor = {"__cdecl graphics::mixin::Chartable2D::Chartable2D(void)", 1502},
            .destructor = {"__cdecl graphics::mixin::Chartable2D::~Chartable2D(void)", 1528},
            .allocateInstance =
                {"void *__cdecl graphics::mixin::Chartable2D::COSInfo::allocateInstance(class "
                 "tlox::COSInterface *)",
                 1277},
            .deallocateInstance = {"void __cdecl graphics::mixin::Chartable2D::COSInfo::deallocateInstance("
                                   "class tlox::COSInterface *,void *)",
                                   1288},
            .setup = {"void __cdecl graphics::mixin::Chartable2D::Setup(class tlox::COSInterfacePtr)", 1561},
            .applyingDefaults = {"void __cdecl graphics::mixin::Chartable2D::ApplyingDefaults(class "
                                 "tlox::COSInterfacePtr)",
                                 1633},
            .defaultsApplied = {"void __cdecl graphics::mixin::Chartable2D::DefaultsApplied(class "
                                "tlox::COSInterfacePtr,bool)",
                                1660},
            .creationComplete = {"void __cdecl graphics::mixin::Chartable2D::CreationComplete(class "
                                 "tlox::COSInterfacePtr)",
                                 1688},
        })
        .constructor<gqutils::PublicConstructorAccess>()
        // X
        .property<fw::Dependent>("XData", fw::type{kAnyData}, fw::word{0x2B44})
        .property<fw::Mode<&T::XDataMode>>("XDataMode", fw::word{0xB4C})
        .property<fw::Stub<&T::getXDataImpl, &T::setXDataImpl>>(
            "XData_I", fw::type{kAnyData}, fw::word{0x24C}, fw::valueNotice, fw::reportsAs{"XData"})
        .property<fw::Stub<&T::getXDataCacheImpl, &T::setXDataCacheImpl>>("XDataCache", fw::type{kVectorData},
                                                                          fw::setAccess{1}, fw::word{0x324})
        .property<fw::Dependent>("XDataSource", fw::type{kText}, fw::word{0x2F44})
        .property<fw::Mode<&T::XDataSourceMode>>("XDataSourceMode", fw::word{0x24C})
        .property<fw::Internal<&T::XDataSource_I>>("XDataSource_I", fw::type{kText}, fw::word{0x64C})
        // Y
        .property<fw::Dependent>("YData", fw::type{kAnyData}, fw::word{0x2B44})
        .property<fw::Mode<&T::YDataMode>>("YDataMode", fw::word{0x24C})
        .property<fw::Stub<&T::getYDataImpl, &T::setYDataImpl>>(
            "YData_I", fw::type{kAnyData}, fw::word{0x24C}, fw::valueNotice, fw::reportsAs{"YData"})
        .property<fw::Stub<&T::getYDataCacheImpl, &T::setYDataCacheImpl>>("YDataCache", fw::type{kVectorData},
                                                                          fw::setAccess{1}, fw::word{0x324})
        .property<fw::Dependent>("YDataSource", fw::type{kText}, fw::word{0x2F44})
        .property<fw::Mode<&T::YDataSourceMode>>("YDataSourceMode", fw::word{0x24C})
        .property<fw::Internal<&T::YDataSource_I>>("YDataSource_I", fw::type{kText}, fw::word{0x64C})
        .property<fw::Internal<&T::RecomputeNeeded>>("RecomputeNeeded", fw::type{kOnOff}, fw::getAccess{2},
                                                     fw::setAccess{2}, fw::word{0xF4C},
                                                     fw::defaultFrom{&fw::defaults::on})
        // ExchangeXY
        .property<fw::Dependent>("ExchangeXY", fw::type{kOnOff}, fw::word{0x2744})
        .property<fw::Mode<&T::ExchangeXYMode>>("ExchangeXYMode", fw::word{0x24C})
        .property<fw::Internal<&T::ExchangeXY_I>>("ExchangeXY_I", fw::type{kOnOff}, fw::word{0x64C})
        .method<&T::resetDataCacheProperties>("resetDataCacheProperties", fw::hidden,
                                              fw::describedAs{kComment})
        .datatypeField<&T::XDataSource_I>(kText)
        .datatypeField<&T::YDataSource_I>(kText);

}  // namespace

const chart::framework::ClassDescription& Chartable2D::definition() {
    return kChartable2D;
}

// --- typed accessors ---

void Chartable2D::setXData(const AnyData& value, ClientEnum client) {
    fw::setPair<T, "XData", "XData_I">(*this, COSValue::fromPointer(&value), client);
}
const Chartable2D::AnyData& Chartable2D::getXData() const {
    return fw::readValue<T, "XData", AnyData>(*this);
}
void Chartable2D::setXDataCache(const VectorData& value, ClientEnum client) {
    fw::setSingle<T, "XDataCache">(*this, COSValue::fromPointer(&value), client);
}
const Chartable2D::VectorData& Chartable2D::getXDataCache() const {
    return fw::readValue<T, "XDataCache", VectorData>(*this);
}
void Chartable2D::setXDataSource(const char* value, ClientEnum client) {
    fw::setPair<T, "XDataSource", "XDataSource_I">(*this, COSValue::fromPointer(value), client);
}

void Chartable2D::setYData(const AnyData& value, ClientEnum client) {
    fw::setPair<T, "YData", "YData_I">(*this, COSValue::fromPointer(&value), client);
}
const Chartable2D::AnyData& Chartable2D::getYData() const {
    return fw::readValue<T, "YData", AnyData>(*this);
}
void Chartable2D::setYDataCache(const VectorData& value, ClientEnum client) {
    fw::setSingle<T, "YDataCache">(*this, COSValue::fromPointer(&value), client);
}
const Chartable2D::VectorData& Chartable2D::getYDataCache() const {
    return fw::readValue<T, "YDataCache", VectorData>(*this);
}
void Chartable2D::setYDataSource(const char* value, ClientEnum client) {
    fw::setPair<T, "YDataSource", "YDataSource_I">(*this, COSValue::fromPointer(value), client);
}

void Chartable2D::setRecomputeNeeded(on_off value, ClientEnum client) {
    fw::setSingle<T, "RecomputeNeeded">(*this, COSValue::fromByte(value), client);
}
void Chartable2D::setExchangeXY(on_off value, ClientEnum client) {
    fw::setPair<T, "ExchangeXY", "ExchangeXY_I">(*this, COSValue::fromByte(value), client);
}

void Chartable2D::setXDataMode(AutoManual mode) {
    fw::setMode<T, "XDataMode">(*this, mode);
}
void Chartable2D::setXDataSourceMode(AutoManual mode) {
    fw::setMode<T, "XDataSourceMode">(*this, mode);
}
void Chartable2D::setYDataMode(AutoManual mode) {
    fw::setMode<T, "YDataMode">(*this, mode);
}
void Chartable2D::setYDataSourceMode(AutoManual mode) {
    fw::setMode<T, "YDataSourceMode">(*this, mode);
}
void Chartable2D::setExchangeXYMode(AutoManual mode) {
    fw::setMode<T, "ExchangeXYMode">(*this, mode);
}

tlox::COSClient* Chartable2D::getPrivateClient() const {
    const auto* info = fw::getClassInfo<T>();
    return info ? info->getClient() : nullptr;
}

// --- data roads ---

bool Chartable2D::dimensionsOf(tlox::COSInterface* object, Dimensions& out) {
    const Chartable2D* self = asChartable2D(tlox::COSInterfacePtr(object));
    if (!self) return false;
    const bool exchanged = self->getExchangeXY() != datatype::kOff;
    out = exchanged ? Dimensions{1, 0} : Dimensions{0, 1};
    return true;
}

void Chartable2D::checkAutomaticX(tlox::COSInterface* object, const Dimensions& d) {
    if (getXDataMode() == datatype::kAuto && RecomputeNeeded)
        computeDefaultXData(object, d.y, RecomputeNeeded, XData_I, XDataCache, YData_I, YDataCache,
                            numericConverter());
}

COSValue Chartable2D::getXDataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object) {
    Dimensions d{};
    if (!dimensionsOf(object, d)) return {};
    checkAutomaticX(object, d);
    return chart::data::fillNonNumericData(object, d.x, XData_I, nonNumericConverter());
}
void Chartable2D::setXDataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object,
                               COSValue value) {
    Dimensions d{};
    const AnyData* data = setValueOf<AnyData>(value);
    if (!data || !dimensionsOf(object, d)) return;
    chart::data::storeDataAndNumericCache(object, *data, d.x, XData_I, XDataCache, numericConverter());
    if (getXDataMode() == datatype::kAuto) RecomputeNeeded = datatype::kOn;
}
COSValue Chartable2D::getXDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*,
                                        tlox::COSInterface* object) {
    Dimensions d{};
    if (!dimensionsOf(object, d)) return {};
    checkAutomaticX(object, d);
    return chart::data::fillNumericDataCache(object, d.x, XData_I, XDataCache, numericConverter());
}
void Chartable2D::setXDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*,
                                    COSValue value) {
    if (const VectorData* cache = setValueOf<VectorData>(value)) XDataCache = *cache;
}

COSValue Chartable2D::getYDataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object) {
    Dimensions d{};
    if (!dimensionsOf(object, d)) return {};
    return chart::data::fillNonNumericData(object, d.y, YData_I, nonNumericConverter());
}
// Unlike Chartable, a Y store leaves the X cache until the next X read rebuilds it.
void Chartable2D::setYDataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object,
                               COSValue value) {
    Dimensions d{};
    const AnyData* data = setValueOf<AnyData>(value);
    if (!data || !dimensionsOf(object, d)) return;
    chart::data::storeDataAndNumericCache(object, *data, d.y, YData_I, YDataCache, numericConverter());
    if (getXDataMode() == datatype::kAuto) RecomputeNeeded = datatype::kOn;
}
COSValue Chartable2D::getYDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*,
                                        tlox::COSInterface* object) {
    Dimensions d{};
    if (!dimensionsOf(object, d)) return {};
    return chart::data::fillNumericDataCache(object, d.y, YData_I, YDataCache, numericConverter());
}
void Chartable2D::setYDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*,
                                    COSValue value) {
    if (const VectorData* cache = setValueOf<VectorData>(value)) YDataCache = *cache;
}

void Chartable2D::resetDataCacheProperties() {
    getXData();
    getYData();
    YDataCache = VectorData();
    XDataCache = VectorData();
    if (primitive::Data* data = chart::data::asDataObject(getCOSReference())) data->setDirty(false);
}

Chartable2D* asChartable2D(tlox::COSInterfacePtr object) {
    return fw::castTo<Chartable2D>(object.get());
}

void registerChartable2DClass() {
    fw::registerClass<Chartable2D>();
}

}  // namespace graphics::mixin
