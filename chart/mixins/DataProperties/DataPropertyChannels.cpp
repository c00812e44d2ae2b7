// Channel values, modes and numeric caches of DataProperties, the change notice and the names
// used in messages.
#include <array>
#include <cstring>

#include "chart/data/ChannelDataRoutines.h"
#include "chart/data/ChannelValueConversion.h"
#include "chart/data/MethodArguments.h"
#include "chart/framework/SharedMessages.h"
#include "chart/mixins/DataAnnotatable/DataAnnotatable.h"
#include "chart/mixins/DataProperties/DataProperties.h"
#include "host/gqscene/SceneNode.h"
#include "host/tlox/COSClass.h"
#include "host/tlox/COSClient.h"

namespace graphics::mixin {
namespace {

using Owned = DataProperties::Owned;
using Held = DataProperties::Held;

// A null input gives an empty Owned rather than a failed copy, so callers can pass on an absent
// array without checking.
Owned sharedCopy(const zqArray* a) {
    return a ? matrix::detail::do_shared_copy(a) : Owned();
}
Held held(Owned a) {
    return Held(a.release());
}
// The dimension of the channels "X", "Y" and "Z"; -1 for any other channel.
int dimensionOf(const std::string& channel) {
    // The result doubles as the index into extractDimensionNames() in
    // getDefaultChannelDisplayName, so the numbers must keep the order of the dimensions.
    if (channel == "X") return 0;
    if (channel == "Y") return 1;
    if (channel == "Z") return 2;
    return -1;
}
// The array must not be null. The match is on the exact class name, so an object of a derived
// class does not count.
bool isNonNumericClassName(const zqArray* a) {
    const char* name = zqGetClassName(a);
    return std::strcmp(name, "datetime") == 0 || std::strcmp(name, "duration") == 0 ||
           std::strcmp(name, "categorical") == 0;
}
// The mode property "<name>Mode" of a live object, when its datatype is the auto/manual mode.
tlox::COSPropInfo* linkedModeProperty(const tlox::COSInterfacePtr& object, const std::string& property) {
    if (!::chart::data::isLive(object) || !object->getClass()) return nullptr;
    // For the property "XData" this looks up "XDataMode".
    PropInfoPtr info = object->getClass()->findPropInfo(tlox::internal::makeInterned(property + "Mode"));
    if (!info) return nullptr;
    const std::string type = info->getDataType().name().str();
    // A property that merely ends in "Mode" but has another datatype is turned away here, because
    // the callers read and write its value as a single byte.
    if (type != "vextal.graphics.datatype.AutoManual" && type != "AutoManual") return nullptr;
    return info.get();
}

}  // namespace

// The value is validated (and its numeric form made) before anything of the object changes.
void DataProperties::setDataPropertyValue(const std::string& channel, const zqArray* value, bool internal,
                                          bool validate, bool notify) {
    const tlox::COSInterfacePtr object = getCOSReference();
    // On a data primitive whose first dimension is named "Latitude", channel "X" gives "Latitude",
    // since the base name is the one letter that gets replaced.
    const std::string displayName = getDefaultChannelDisplayName(object, channel, channel);
    if (!internal) {
        // A channel bound to a table variable refuses a public matrix value. Internal callers,
        // such as the load in processLoadedDataBase, skip this test and may store one beside the
        // subscript.
        const Owned subscript = getVariablePropertyValue(channel, true);
        if (hasVariableSubscript(subscript.get()))
            ::chart::throwDirect(VEXTAL::graphics::chart::TableToMatrixNotSupported(
                linkedPropertyDisplayName(channel, true), variablePropertyDisplayName(displayName, false)));
    }
    Owned newValue;
    Owned numeric;
    if (validate) {
        newValue = validateDataPropertyValue(displayName, value);
        if (newValue && !zqIsNumeric(newValue.get()) && isNonNumericClassName(newValue.get())) {
            // The converter works on a shared copy, so the value itself keeps its original class
            // while `numeric` becomes the number form.
            numeric = sharedCopy(newValue.get());
            bool wantCache = false;
            // There are three outcomes: without wantCache the numeric form is dropped and is made
            // on the first numeric read; with it, a converter's result is kept; with it but no
            // converter, the plain conversion to double fills in.
            const bool converted = getNonNumericConverterForChannel(channel, numeric, wantCache);
            if (!wantCache)
                numeric.reset();
            else if (!converted)
                ::chart::data::convertToDoubleData(linkedPropertyDisplayName(channel, true), numeric);
        }
    } else {
        // Unvalidated values get no numeric form here, so storing one also empties the channel's
        // numeric cache.
        newValue = value ? sharedCopy(value) : ::chart::data::createEmptyDoubleRow();
    }
    storeChannelValue(channel, std::move(newValue), std::move(numeric), internal, notify);
}

// The order matters: mode, value, numeric form, dependent index channel, hook, then notice. The
// hook and the listeners therefore see the finished state.
void DataProperties::storeChannelValue(const std::string& channel, Owned value, Owned numeric, bool internal,
                                       bool notify) {
    // A public set turns the channel manual. This goes first because a linked mode is set through
    // the host and may throw, and then no value has been replaced yet.
    if (!internal) setDataPropertyMode(channel, 1);
    dataPropertyValues[channel] = held(std::move(value));
    valueFromDataSource[channel] = false;
    // A new value without a numeric form must still drop the old one, or
    // getDataPropertyNumericValue would return numbers that belong to the previous value.
    if (numeric)
        numericValueCache[channel] = held(std::move(numeric));
    else if (auto it = numericValueCache.find(channel); it != numericValueCache.end())
        it->second.reset();
    // Index values go with the length of this channel. If "Y" were the length channel and "X" the
    // index channel, a new Y would drop the stored X, but only while X is auto and did not come
    // from the data source; manual values stay.
    if (channel == indexLengthChannel) {
        const auto fromSource = valueFromDataSource.find(indexDataChannel);
        const bool indexFromSource = fromSource != valueFromDataSource.end() && fromSource->second;
        if (!indexFromSource && isDataPropertyModeAuto(indexDataChannel))
            clearDataPropertyValue(indexDataChannel);
    }
    dataPropertyValueChanged(channel);
    if (notify) notifyDataPropertyChange(getCOSReference(), !internal, false);
}

DataProperties::Owned DataProperties::getDataPropertyValue(const std::string& channel, bool refresh,
                                                           bool checkRename) {
    // The refresh comes before the rename check and the lookup, so the lookup sees whatever the
    // refresh stored. The result is never null: a renamed or unset channel reads as an empty
    // double row.
    if (refresh) refreshDataPropertyValue(channel);
    if (checkRename && isChannelRenamed(getCOSReference(), channel))
        return ::chart::data::createEmptyDoubleRow();
    const auto it = dataPropertyValues.find(channel);
    if (it != dataPropertyValues.end() && it->second) return sharedCopy(it->second.get());
    return ::chart::data::createEmptyDoubleRow();
}

// The numeric form is computed once per value; a failed conversion leaves the cache alone.
DataProperties::Owned DataProperties::getDataPropertyNumericValue(const std::string& channel,
                                                                  bool noRefresh) {
    // The value is fetched before the cache is looked up, so a refresh that replaces the value
    // takes effect first. The rename check is off, so a renamed channel still yields its numbers.
    Owned value = getDataPropertyValue(channel, !noRefresh, false);
    if (const auto it = numericValueCache.find(channel); it != numericValueCache.end() && it->second)
        return sharedCopy(it->second.get());
    // The answer in wantCache is not used here: the converted array is cached either way.
    bool wantCache = false;
    if (!getNonNumericConverterForChannel(channel, value, wantCache))
        ::chart::data::convertToDoubleData(linkedPropertyDisplayName(channel, true), value);
    // The cache keeps its own shared copy, and the caller owns the returned array.
    numericValueCache[channel] = held(sharedCopy(value.get()));
    return value;
}

bool DataProperties::isDataPropertyModeAuto(const std::string& channel) {
    // An own mode entry wins over a linked mode property, and a channel with neither counts as
    // auto.
    if (const auto it = dataPropertyAutoModes.find(channel); it != dataPropertyAutoModes.end())
        return it->second;
    if (const auto it = channelDataProperties.find(channel);
        it != channelDataProperties.end() && !it->second.empty())
        return getModeOfLinkedProperty(getCOSReference(), it->second) == 0;
    return true;
}

void DataProperties::setDataPropertyMode(const std::string& channel, std::uint8_t mode) {
    if (const auto it = dataPropertyAutoModes.find(channel); it != dataPropertyAutoModes.end()) {
        const bool wasAuto = it->second;
        it->second = mode == 0;
        // Only the change from manual to auto goes on from here. Setting manual, or auto again,
        // neither clears nor notifies.
        if (mode != 0 || wasAuto) return;
        // Back in auto, the index channel must not keep the values that were set by hand.
        if (channel == indexDataChannel) clearDataPropertyValue(channel);
        notifyDataPropertyChange(getCOSReference(), false, false);
        return;
    }
    if (const auto it = channelDataProperties.find(channel);
        it != channelDataProperties.end() && !it->second.empty())
        setModeOfLinkedProperty(getCOSReference(), it->second, mode);
}

// Neither the mode nor the scene is touched, so a caller that needs a redraw must send the notice
// itself, as setDataPropertyMode does.
void DataProperties::clearDataPropertyValue(const std::string& channel) {
    if (const auto it = numericValueCache.find(channel); it != numericValueCache.end()) it->second.reset();
    dataPropertyValues.erase(channel);
    valueFromDataSource[channel] = false;
}

void DataProperties::resetDataCacheProperties() {
    // The stored values stay, so the next numeric read converts them again.
    numericValueCache.clear();
    notifyDataPropertyChange(getCOSReference(), false, false);
}

std::uint64_t DataProperties::getDataPropertyNumElements(const std::string& channel) {
    refreshDataPropertyValue(channel);
    // The numeric form is counted first when there is one, and the stored value otherwise. Nothing
    // is converted just to count it.
    if (const auto it = numericValueCache.find(channel); it != numericValueCache.end() && it->second)
        return zqGetNumberOfElements(it->second.get());
    if (const auto it = dataPropertyValues.find(channel); it != dataPropertyValues.end() && it->second)
        return zqGetNumberOfElements(it->second.get());
    return 0;
}

// The scene node is marked changed; a public change also tells data-tip listeners.
void DataProperties::notifyDataPropertyChange(const tlox::COSInterfacePtr& object, bool sendEvent,
                                              bool thirdFlag) {
    // An object that is being deleted gets neither the dirty mark nor the event.
    if (!object || object->isBeingDeleted()) return;
    tlox::COSClass* cls = object->getClass();
    if (cls && cls->isA(tlox::internal::makeInterned(gq::kSceneNodeClass))) {
        if (primitive::world::SceneNode* node = gq::asSceneNode(object)) {
            const bool proxy =
                cls->isA(tlox::internal::makeInterned("vextal.graphics.chart.internal.ChartBaseProxy"));
            const std::array<std::uint8_t, 4> bytes{0, 1, static_cast<std::uint8_t>(thirdFlag),
                                                    static_cast<std::uint8_t>(proxy)};
            std::uint32_t flags = 0;
            // The first byte lands lowest. With thirdFlag false and a proxy object, the bytes 0,
            // 1, 0, 1 give 0x01000100; without the proxy they give 0x00000100.
            for (std::size_t k = 0; k < bytes.size(); ++k) flags |= std::uint32_t(bytes[k]) << (8 * k);
            node->doPostSet(object, nullptr, static_cast<gqutils::DirtyFlags>(flags));
        }
    }
    // Internal changes stop here: the node is already marked, but listeners hear nothing.
    if (!sendEvent) return;
    if (chart::interaction::DataAnnotatable* annotatable = chart::interaction::asDataAnnotatable(object))
        annotatable->sendDataChangedEvent();
}

// --- names for messages ---

std::string DataProperties::getDefaultChannelDisplayName(const tlox::COSInterfacePtr& object,
                                                         const std::string& channel,
                                                         const std::string& baseName) {
    const int dimension = dimensionOf(channel);
    if (dimension < 0) return baseName;
    const primitive::Data* data = ::chart::data::asDataObject(object);
    if (!data) return baseName;
    const std::string axis = data->extractDimensionNames()[dimension];
    // The dimension name replaces the first letter: "XData" with the dimension "Latitude" becomes
    // "LatitudeData". The empty test is needed because substr(1) throws on an empty string.
    return baseName.empty() ? axis : axis + baseName.substr(1);
}

std::string DataProperties::linkedPropertyDisplayName(const std::string& channel, bool withDimensionName) {
    const auto it = channelDataProperties.find(channel);
    // An unlinked channel has an empty name here, so with withDimensionName it shows as the bare
    // dimension name on a data primitive.
    const std::string name = it == channelDataProperties.end() ? std::string() : it->second;
    return withDimensionName ? getDefaultChannelDisplayName(getCOSReference(), channel, name) : name;
}

std::string DataProperties::variablePropertyDisplayName(const std::string& name, bool withDimensionName) {
    const std::string variable = name + "Variable";
    // The dimension is looked up by `name` itself, so this works only for a plain "X", "Y" or "Z".
    // setDataPropertyValue passes a name that is already replaced and therefore false.
    return withDimensionName ? getDefaultChannelDisplayName(getCOSReference(), name, variable) : variable;
}

bool DataProperties::isChannelRenamed(const tlox::COSInterfacePtr& object, const std::string& channel) {
    if (dimensionOf(channel) < 0) return false;
    const primitive::Data* data = ::chart::data::asDataObject(object);
    return data && data->propertyRenamed(channel.c_str());
}

std::uint8_t DataProperties::getModeOfLinkedProperty(const tlox::COSInterfacePtr& object,
                                                     const std::string& property) {
    // A nested call finds the busy flag set, gets no property and answers 0, which is auto. That
    // ends the loop from isDataPropertyModeAuto through the host getter and back.
    tlox::COSPropInfo* info = linkedModeBusy_ ? nullptr : linkedModeProperty(object, property);
    if (!info) return 0;
    linkedModeBusy_ = true;
    tlox::COSValue v;
    try {
        v = object->getProperty(COSGetPublicClient(), info);
    } catch (...) {
        // The flag must be lowered before the error goes on, or every later linked mode of this
        // object would read as auto and ignore sets.
        linkedModeBusy_ = false;
        throw;
    }
    linkedModeBusy_ = false;
    // An empty value from the host also counts as auto.
    return v.isEmpty() || !v.pointer() ? 0 : *v.as<const std::uint8_t>();
}

void DataProperties::setModeOfLinkedProperty(const tlox::COSInterfacePtr& object, const std::string& property,
                                             std::uint8_t mode) {
    // A nested set, or one on a property without a matching mode property, is dropped silently.
    tlox::COSPropInfo* info = linkedModeBusy_ ? nullptr : linkedModeProperty(object, property);
    if (!info) return;
    linkedModeBusy_ = true;
    try {
        // The value points at the local parameter `mode`, which lives only until this method
        // returns.
        object->setProperty(COSGetPublicClient(), info, tlox::COSValue::fromPointer(&mode));
    } catch (...) {
        linkedModeBusy_ = false;
        throw;
    }
    linkedModeBusy_ = false;
}

}  // namespace graphics::mixin
