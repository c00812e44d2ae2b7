// The X and Y data channels that the data mixins Chartable and Chartable2D share: for each, the
// data, its mode, the numeric cache, the data-source name and its mode, with the RecomputeNeeded
// flag of the automatic X data; their typed accessors, and the stub accessors behind "XData_I",
// "XDataCache", "YData_I" and "YDataCache". A mixin derives from it with itself and its rule.
#pragma once

#include <concepts>

#include "chart/framework/MixinClass.h"
#include "chart/framework/TypedAccessors.h"
#include "chart/mixins/ChartableDataRoads.h"
#include "host/gqdatatypes/GraphicsDatatypes.h"

namespace graphics::mixin {

// The conversion dimensions of the X and Y channels on one host object.
struct XYDimensions {
    int x;
    int y;
};

// What a rule says about its class:
//   static bool dimensionsOf(tlox::COSInterface* object, XYDimensions& out);
//       the dimensions on `object`, or false for none: a stub get then answers an empty value,
//       a stub set stores nothing;
//   static constexpr bool kReadsCompanions;
//       the typed getters read "XData_I" and "YData_I" instead of the public properties;
//   static constexpr bool kYStoreEmptiesXCache;
//       a Y store under automatic X empties the X cache at once, not only at the next X read.
template <class Rule>
concept XYChannelRule = requires(tlox::COSInterface* object, XYDimensions& out) {
    { Rule::dimensionsOf(object, out) } -> std::same_as<bool>;
    { Rule::kReadsCompanions } -> std::convertible_to<bool>;
    { Rule::kYStoreEmptiesXCache } -> std::convertible_to<bool>;
};

template <class T, XYChannelRule Rule>
class XYDataChannels : public ::chart::framework::MixinClass<T> {
  public:
    using AnyData = datatype::AnyData;
    using VectorData = datatype::VectorData;
    using AutoManual = datatype::AutoManual;
    using on_off = datatype::on_off;
    using ClientEnum = datatype::ClientEnum;

    // Typed accessors. A setter with client 0 writes the "_I" companion as the class's own
    // client; any other client writes the public property, whose mode becomes manual.
    virtual void setXData(const AnyData& value, ClientEnum client) {
        setPair<"XData", "XData_I">(tlox::COSValue::fromPointer(&value), client);
    }
    virtual const AnyData& getXData() const { return readData<"XData", "XData_I">(); }
    virtual void setXDataCache(const VectorData& value, ClientEnum client) {
        setSingle<"XDataCache">(tlox::COSValue::fromPointer(&value), client);
    }
    virtual const VectorData& getXDataCache() const { return read<"XDataCache", VectorData>(); }
    virtual void setXDataSource(const char* value, ClientEnum client) {
        setPair<"XDataSource", "XDataSource_I">(tlox::COSValue::fromPointer(value), client);
    }
    virtual const char* getXDataSource() const { return XDataSource_I; }
    virtual void setYData(const AnyData& value, ClientEnum client) {
        setPair<"YData", "YData_I">(tlox::COSValue::fromPointer(&value), client);
    }
    virtual const AnyData& getYData() const { return readData<"YData", "YData_I">(); }
    virtual void setYDataCache(const VectorData& value, ClientEnum client) {
        setSingle<"YDataCache">(tlox::COSValue::fromPointer(&value), client);
    }
    virtual const VectorData& getYDataCache() const { return read<"YDataCache", VectorData>(); }
    virtual void setYDataSource(const char* value, ClientEnum client) {
        setPair<"YDataSource", "YDataSource_I">(tlox::COSValue::fromPointer(value), client);
    }
    virtual const char* getYDataSource() const { return YDataSource_I; }
    virtual void setRecomputeNeeded(on_off value, ClientEnum client) {
        setSingle<"RecomputeNeeded">(tlox::COSValue::fromByte(value), client);
    }
    virtual on_off getRecomputeNeeded() const { return RecomputeNeeded; }

    // Mode accessors: the getters read the byte, the setters write the mode property through
    // the host with the public client.
    AutoManual getXDataMode() const { return XDataMode; }
    AutoManual getXDataSourceMode() const { return XDataSourceMode; }
    AutoManual getYDataMode() const { return YDataMode; }
    AutoManual getYDataSourceMode() const { return YDataSourceMode; }
    void setXDataMode(AutoManual mode) { setMode<"XDataMode">(mode); }
    void setXDataSourceMode(AutoManual mode) { setMode<"XDataSourceMode">(mode); }
    void setYDataMode(AutoManual mode) { setMode<"YDataMode">(mode); }
    void setYDataSourceMode(AutoManual mode) { setMode<"YDataSourceMode">(mode); }

    // The stub properties' accessors: a get answers a value referring to the field it read.
    tlox::COSValue getXDataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object);
    void setXDataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object,
                      tlox::COSValue value);
    tlox::COSValue getXDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object);
    void setXDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*,
                           tlox::COSValue value);
    tlox::COSValue getYDataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object);
    void setYDataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object,
                      tlox::COSValue value);
    tlox::COSValue getYDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object);
    void setYDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*,
                           tlox::COSValue value);

    // Fields, in declaration order.
    AnyData XData_I;
    AutoManual XDataMode = datatype::kAuto;
    VectorData XDataCache;
    char* XDataSource_I = nullptr;  // owned, in the "asciiString" internal form
    AutoManual XDataSourceMode = datatype::kAuto;
    AnyData YData_I;
    AutoManual YDataMode = datatype::kAuto;
    VectorData YDataCache;
    char* YDataSource_I = nullptr;
    AutoManual YDataSourceMode = datatype::kAuto;
    on_off RecomputeNeeded = datatype::kOn;

  protected:
    // The typed accessors' writes and reads on the class T, for the class's further channels too.
    const T& self() const { return static_cast<const T&>(*this); }

    template <::chart::framework::PropertyName Public, ::chart::framework::PropertyName Internal>
    void setPair(tlox::COSValue value, ClientEnum client) const {
        ::chart::framework::setPair<T, Public, Internal>(self(), value, client);
    }
    template <::chart::framework::PropertyName Name>
    void setSingle(tlox::COSValue value, ClientEnum client) const {
        ::chart::framework::setSingle<T, Name>(self(), value, client);
    }
    template <::chart::framework::PropertyName Name, class V>
    const V& read() const {
        return ::chart::framework::readValue<T, Name, V>(self());
    }
    template <::chart::framework::PropertyName Name>
    void setMode(AutoManual mode) const {
        ::chart::framework::setMode<T, Name>(self(), mode);
    }

  private:
    template <::chart::framework::PropertyName Public, ::chart::framework::PropertyName Companion>
    const AnyData& readData() const {
        if constexpr (Rule::kReadsCompanions)
            return read<Companion, AnyData>();
        else
            return read<Public, AnyData>();
    }

    // Rebuilds X from Y while X is automatic and stale.
    void checkAutomaticX(tlox::COSInterface* object, const XYDimensions& d) {
        if (XDataMode == datatype::kAuto && RecomputeNeeded)
            computeDefaultXData(object, d.y, RecomputeNeeded, XData_I, XDataCache, YData_I, YDataCache,
                                numericConverter());
    }
};

// --- the stub accessors ---

template <class T, XYChannelRule Rule>
tlox::COSValue XYDataChannels<T, Rule>::getXDataImpl(const tlox::COSPropInfo*, tlox::COSClient*,
                                                     tlox::COSInterface* object) {
    XYDimensions d{};
    if (!Rule::dimensionsOf(object, d)) return {};
    checkAutomaticX(object, d);
    return ::chart::data::fillNonNumericData(object, d.x, XData_I, nonNumericConverter());
}

template <class T, XYChannelRule Rule>
void XYDataChannels<T, Rule>::setXDataImpl(const tlox::COSPropInfo*, tlox::COSClient*,
                                           tlox::COSInterface* object, tlox::COSValue value) {
    XYDimensions d{};
    const AnyData* data = setValueOf<AnyData>(value);
    if (!data || !Rule::dimensionsOf(object, d)) return;
    ::chart::data::storeDataAndNumericCache(object, *data, d.x, XData_I, XDataCache, numericConverter());
    if (XDataMode == datatype::kAuto) RecomputeNeeded = datatype::kOn;
}

template <class T, XYChannelRule Rule>
tlox::COSValue XYDataChannels<T, Rule>::getXDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*,
                                                          tlox::COSInterface* object) {
    XYDimensions d{};
    if (!Rule::dimensionsOf(object, d)) return {};
    checkAutomaticX(object, d);
    return ::chart::data::fillNumericDataCache(object, d.x, XData_I, XDataCache, numericConverter());
}

template <class T, XYChannelRule Rule>
void XYDataChannels<T, Rule>::setXDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*,
                                                tlox::COSInterface*, tlox::COSValue value) {
    if (const VectorData* cache = setValueOf<VectorData>(value)) XDataCache = *cache;
}

template <class T, XYChannelRule Rule>
tlox::COSValue XYDataChannels<T, Rule>::getYDataImpl(const tlox::COSPropInfo*, tlox::COSClient*,
                                                     tlox::COSInterface* object) {
    XYDimensions d{};
    if (!Rule::dimensionsOf(object, d)) return {};
    return ::chart::data::fillNonNumericData(object, d.y, YData_I, nonNumericConverter());
}

template <class T, XYChannelRule Rule>
void XYDataChannels<T, Rule>::setYDataImpl(const tlox::COSPropInfo*, tlox::COSClient*,
                                           tlox::COSInterface* object, tlox::COSValue value) {
    XYDimensions d{};
    const AnyData* data = setValueOf<AnyData>(value);
    if (!data || !Rule::dimensionsOf(object, d)) return;
    ::chart::data::storeDataAndNumericCache(object, *data, d.y, YData_I, YDataCache, numericConverter());
    if (XDataMode == datatype::kAuto) {
        if constexpr (Rule::kYStoreEmptiesXCache) XDataCache = VectorData();
        RecomputeNeeded = datatype::kOn;
    }
}

template <class T, XYChannelRule Rule>
tlox::COSValue XYDataChannels<T, Rule>::getYDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*,
                                                          tlox::COSInterface* object) {
    XYDimensions d{};
    if (!Rule::dimensionsOf(object, d)) return {};
    return ::chart::data::fillNumericDataCache(object, d.y, YData_I, YDataCache, numericConverter());
}

template <class T, XYChannelRule Rule>
void XYDataChannels<T, Rule>::setYDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*,
                                                tlox::COSInterface*, tlox::COSValue value) {
    if (const VectorData* cache = setValueOf<VectorData>(value)) YDataCache = *cache;
}

}  // namespace graphics::mixin
