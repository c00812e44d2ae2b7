// The data channels of the data classes (Chartable, Chartable2D, Data2D, Data3D). A channel L
// (X, Y or Z) keeps five fields: the stored data <L>Data_I, its mode, the numeric cache, the
// data-source name and its mode. Around them stand the channel's typed accessors, the bodies of
// its stub properties "<L>Data_I" and "<L>DataCache" and its descriptor (names and members for
// the class table, ChannelRows.h). The code of every channel is one set of templates over the
// descriptor; QVCHART_DATA_CHANNEL only names a channel's members. A class derives from
// XYDataChannels or XYZDataChannels with itself, its rule and its host base.
#pragma once

#include <concepts>

#include "chart/data/ChannelRoads.h"
#include "chart/framework/TypedAccessors.h"

namespace chart::data {

// The property names of a channel: "XData", "XDataMode", "XData_I", ...
template <framework::PropertyName Letter>
struct ChannelNames {
    static constexpr auto data = Letter + "Data";
    static constexpr auto mode = Letter + "DataMode";
    static constexpr auto internal = Letter + "Data_I";
    static constexpr auto cache = Letter + "DataCache";
    static constexpr auto source = Letter + "DataSource";
    static constexpr auto sourceMode = Letter + "DataSourceMode";
    static constexpr auto sourceInternal = Letter + "DataSource_I";
};

// What a rule says about its class's channels:
//   static bool dimensionOf(tlox::COSInterface* object, Axis axis, int& dimension);
//       the conversion dimension of a channel on `object`, or false for none: a stub get then
//       answers an empty value, a stub set stores nothing;
//   static constexpr bool readsCompanion(Axis axis);
//       the typed data getter reads "<L>Data_I" instead of the public "<L>Data";
//   static constexpr bool kAutomaticX;
//       while X is automatic and the class's RecomputeNeeded is on, a read of X makes X from Y;
//   static constexpr bool kYStoreEmptiesXCache;
//       with automatic X, a Y store empties the X cache at once, not only at the next X read.
template <class Rule>
concept ChannelRule = requires(tlox::COSInterface* object, int& dimension) {
    { Rule::dimensionOf(object, Axis::X, dimension) } -> std::same_as<bool>;
    { Rule::readsCompanion(Axis::X) } -> std::convertible_to<bool>;
    { Rule::kAutomaticX } -> std::convertible_to<bool>;
    { Rule::kYStoreEmptiesXCache } -> std::convertible_to<bool>;
};

// The code of the channels, over a channel's descriptor `Ch`.
template <class T, ChannelRule Rule, class Base>
class DataChannelSet : public Base {
  protected:
    using AnyData = graphics::datatype::AnyData;
    using VectorData = graphics::datatype::VectorData;
    using AutoManual = graphics::datatype::AutoManual;
    using ClientEnum = graphics::datatype::ClientEnum;

    T& self() { return static_cast<T&>(*this); }
    const T& self() const { return static_cast<const T&>(*this); }

    // --- the stub bodies: a get answers a value referring to the field it read ---
    template <class Ch>
    tlox::COSValue dataBody(tlox::COSInterface* object) {
        int dimension = 0;
        if (!Rule::dimensionOf(object, Ch::axis, dimension)) return {};
        if constexpr (Ch::axis == Axis::X) refreshAutomaticX(object);
        return fillNonNumericData(object, dimension, self().*Ch::data, nonNumericConverter());
    }
    template <class Ch>
    void storeBody(tlox::COSInterface* object, tlox::COSValue value) {
        int dimension = 0;
        const AnyData* data = setValueOf<AnyData>(value);
        if (!data || !Rule::dimensionOf(object, Ch::axis, dimension)) return;
        storeDataAndNumericCache(object, *data, dimension, self().*Ch::data, self().*Ch::cache,
                                 numericConverter());
        if constexpr (Ch::axis != Axis::Z) automaticXStale(Ch::axis);
    }
    template <class Ch>
    tlox::COSValue cacheBody(tlox::COSInterface* object) {
        int dimension = 0;
        if (!Rule::dimensionOf(object, Ch::axis, dimension)) return {};
        if constexpr (Ch::axis == Axis::X) refreshAutomaticX(object);
        return fillNumericDataCache(object, dimension, self().*Ch::data, self().*Ch::cache,
                                    numericConverter());
    }
    template <class Ch>
    void storeCacheBody(tlox::COSValue value) {
        if (const VectorData* cache = setValueOf<VectorData>(value)) self().*Ch::cache = *cache;
    }

    // --- the typed accessors, as the framework's typed accessors of the channel's properties ---
    template <class Ch>
    void setData(const AnyData& value, ClientEnum client) const {
        framework::setPair<T, Ch::names::data, Ch::names::internal>(
            self(), tlox::COSValue::fromPointer(&value), client);
    }
    template <class Ch>
    const AnyData& getData() const {
        if constexpr (Rule::readsCompanion(Ch::axis))
            return framework::readValue<T, Ch::names::internal, AnyData>(self());
        else
            return framework::readValue<T, Ch::names::data, AnyData>(self());
    }
    template <class Ch>
    void setCache(const VectorData& value, ClientEnum client) const {
        framework::setSingle<T, Ch::names::cache>(self(), tlox::COSValue::fromPointer(&value), client);
    }
    template <class Ch>
    const VectorData& getCache() const {
        return framework::readValue<T, Ch::names::cache, VectorData>(self());
    }
    template <class Ch>
    void setSource(const char* value, ClientEnum client) const {
        framework::setPair<T, Ch::names::source, Ch::names::sourceInternal>(
            self(), tlox::COSValue::fromPointer(value), client);
    }
    template <class Ch>
    void setDataMode(AutoManual mode) const {
        framework::setMode<T, Ch::names::mode>(self(), mode);
    }
    template <class Ch>
    void setSourceMode(AutoManual mode) const {
        framework::setMode<T, Ch::names::sourceMode>(self(), mode);
    }

    // Reads every channel's data through its (virtual) typed getter, which brings pending
    // automatic X data and numeric values back to their non-numeric form, empties the caches,
    // then marks a data primitive not dirty.
    template <class... Ch>
    void resetCaches() {
        ((self().*Ch::typedGet)(), ...);
        ((self().*Ch::cache = VectorData()), ...);
        if (graphics::primitive::Data* data = asDataObject(this->getCOSReference())) data->setDirty(false);
    }

  private:
    // Rebuilds X from Y while X is automatic and stale.
    void refreshAutomaticX(tlox::COSInterface* object) {
        if constexpr (Rule::kAutomaticX) {
            T& t = self();
            int y = 0;
            if (t.XDataMode == graphics::datatype::kAuto && t.RecomputeNeeded &&
                Rule::dimensionOf(object, Axis::Y, y))
                computeDefaultXData(object, y, t.RecomputeNeeded, t.XData_I, t.XDataCache, t.YData_I,
                                    t.YDataCache, numericConverter());
        }
    }
    // After an X or Y store: automatic X data is stale.
    void automaticXStale(Axis stored) {
        if constexpr (Rule::kAutomaticX) {
            T& t = self();
            if (t.XDataMode != graphics::datatype::kAuto) return;
            if (Rule::kYStoreEmptiesXCache && stored == Axis::Y) t.XDataCache = VectorData();
            t.RecomputeNeeded = graphics::datatype::kOn;
        } else {
            (void)stored;
        }
    }
};

}  // namespace chart::data

// The members of channel L inside a class of the channel templates below, which names itself
// `Self`: its typed accessors (a setter with client 0 writes the "_I" companion as the class's
// own client, any other client writes the public property, whose mode then becomes manual; the
// mode setters write the mode property as the public client), its stub bodies, its fields and
// its descriptor. Every body is the channel template of DataChannelSet.
#define QVCHART_DATA_CHANNEL(L)                                                                          \
  public:                                                                                                \
    virtual void set##L##Data(const ::graphics::datatype::AnyData& value,                                \
                              ::graphics::datatype::ClientEnum client) {                                 \
        this->template setData<L##Channel>(value, client);                                               \
    }                                                                                                    \
    virtual const ::graphics::datatype::AnyData& get##L##Data() const {                                  \
        return this->template getData<L##Channel>();                                                     \
    }                                                                                                    \
    virtual void set##L##DataCache(const ::graphics::datatype::VectorData& value,                        \
                                   ::graphics::datatype::ClientEnum client) {                            \
        this->template setCache<L##Channel>(value, client);                                              \
    }                                                                                                    \
    virtual const ::graphics::datatype::VectorData& get##L##DataCache() const {                          \
        return this->template getCache<L##Channel>();                                                    \
    }                                                                                                    \
    virtual void set##L##DataSource(const char* value, ::graphics::datatype::ClientEnum client) {        \
        this->template setSource<L##Channel>(value, client);                                             \
    }                                                                                                    \
    virtual const char* get##L##DataSource() const {                                                     \
        return L##DataSource_I;                                                                          \
    }                                                                                                    \
    ::graphics::datatype::AutoManual get##L##DataMode() const {                                          \
        return L##DataMode;                                                                              \
    }                                                                                                    \
    ::graphics::datatype::AutoManual get##L##DataSourceMode() const {                                    \
        return L##DataSourceMode;                                                                        \
    }                                                                                                    \
    void set##L##DataMode(::graphics::datatype::AutoManual mode) {                                       \
        this->template setDataMode<L##Channel>(mode);                                                    \
    }                                                                                                    \
    void set##L##DataSourceMode(::graphics::datatype::AutoManual mode) {                                 \
        this->template setSourceMode<L##Channel>(mode);                                                  \
    }                                                                                                    \
    tlox::COSValue get##L##DataImpl(const tlox::COSPropInfo*, tlox::COSClient*,                          \
                                    tlox::COSInterface* object) {                                        \
        return this->template dataBody<L##Channel>(object);                                              \
    }                                                                                                    \
    void set##L##DataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface* object,        \
                          tlox::COSValue value) {                                                        \
        this->template storeBody<L##Channel>(object, value);                                             \
    }                                                                                                    \
    tlox::COSValue get##L##DataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*,                     \
                                         tlox::COSInterface* object) {                                   \
        return this->template cacheBody<L##Channel>(object);                                             \
    }                                                                                                    \
    void set##L##DataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*,          \
                               tlox::COSValue value) {                                                   \
        this->template storeCacheBody<L##Channel>(value);                                                \
    }                                                                                                    \
                                                                                                         \
    ::graphics::datatype::AnyData L##Data_I = ::chart::data::initialChannelData(::chart::data::Axis::L); \
    ::graphics::datatype::AutoManual L##DataMode = ::graphics::datatype::kAuto;                          \
    ::graphics::datatype::VectorData L##DataCache;                                                       \
    char* L##DataSource_I = nullptr; /* owned, in the "asciiString" internal form */                     \
    ::graphics::datatype::AutoManual L##DataSourceMode = ::graphics::datatype::kAuto;                    \
                                                                                                         \
    struct L##Channel {                                                                                  \
        static constexpr ::chart::data::Axis axis = ::chart::data::Axis::L;                              \
        using names = ::chart::data::ChannelNames<#L>;                                                   \
        static constexpr auto data = &Self::L##Data_I;                                                   \
        static constexpr auto mode = &Self::L##DataMode;                                                 \
        static constexpr auto cache = &Self::L##DataCache;                                               \
        static constexpr auto source = &Self::L##DataSource_I;                                           \
        static constexpr auto sourceMode = &Self::L##DataSourceMode;                                     \
        static constexpr auto getBody = &Self::get##L##DataImpl;                                         \
        static constexpr auto setBody = &Self::set##L##DataImpl;                                         \
        static constexpr auto getCacheBody = &Self::get##L##DataCacheImpl;                               \
        static constexpr auto setCacheBody = &Self::set##L##DataCacheImpl;                               \
        static constexpr auto typedGet = &Self::get##L##Data;                                            \
    }

namespace chart::data {

// The X and Y channels.
template <class T, ChannelRule Rule, class Base>
class XYDataChannels : public DataChannelSet<T, Rule, Base> {
    using Self = XYDataChannels;
    QVCHART_DATA_CHANNEL(X);
    QVCHART_DATA_CHANNEL(Y);

  public:
    // Reads X and Y, then empties both caches and marks a data primitive not dirty.
    void resetDataCacheProperties() { this->template resetCaches<XChannel, YChannel>(); }
};

// The X, Y and Z channels.
template <class T, ChannelRule Rule, class Base>
class XYZDataChannels : public XYDataChannels<T, Rule, Base> {
    using Self = XYZDataChannels;
    QVCHART_DATA_CHANNEL(Z);

  public:
    // Reads X, Y and Z, then empties the three caches and marks a data primitive not dirty.
    void resetDataCacheProperties() {
        this->template resetCaches<typename Self::XChannel, typename Self::YChannel, ZChannel>();
    }

    // The starting Z data: a 1-by-0 double.
    static graphics::datatype::AnyData initialZData() { return initialChannelData(Axis::Z); }
};

}  // namespace chart::data
