// The data-source side of DataProperties: channel links, index data, variable subscripts, the
// source itself and the names of the variables that feed the channels. A source is the
// library's own AbstractDataSource (of that class or a host-language subclass): what a
// subscript selects is the source class's host method subscriptToIndex, so a subclass may
// redefine it; the values and names are the source's own variables.
#include <array>

#include "chart/data/AbstractDataSource.h"
#include "chart/data/DataSourceClassNames.h"
#include "chart/data/MethodArguments.h"
#include "chart/framework/SharedMessages.h"
#include "chart/mixins/DataProperties/DataProperties.h"
#include "host/foundation/Exception.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "host/util/StringArray.h"

namespace graphics::mixin {
namespace {

using Owned = DataProperties::Owned;
using ::chart::data::isLiveOfClass;
using data::AbstractDataSource;

// The source's library object, fetched afresh before each use: a host method run in between
// (a subclass's subscriptToIndex or validateDataPropertyValue) may have deleted the source.
AbstractDataSource& liveSource(const tlox::COSInterfacePtr& source) {
    AbstractDataSource* found = data::asAbstractDataSource(source);
    if (!found) ::chart::throwDirect(component_VEXTAL::catalog_gq::key_InvalidObjectHandle());
    return *found;
}

tlox::COSInterned tabularName() {
    static const tlox::COSInterned name = ::chart::internName("tabular");
    return name;
}

bool isRefusedSubscript(const std::string& id) {
    return id == "VEXTAL:graphics:chart:InvalidSubscriptValue" ||
           id == "VEXTAL:graphics:chart:SubscriptOutOfBounds" ||
           id == "VEXTAL:graphics:chart:InvalidSubscriptType";
}

Owned emptyChars() {
    const std::array<zqIndex, 2> dims{0, 0};
    return Owned(zqCreateCharArray(dims.size(), dims.data()));
}

}  // namespace

// --- links and index data ---

void DataProperties::setDataPropertyChannel(const std::string& property, const std::string& channel,
                                            bool manageMode) {
    channelDataProperties[channel] = property;
    if (manageMode) dataPropertyAutoModes[channel] = true;
}

void DataProperties::linkDataPropertyToChannel(const std::string& property, const std::string& channel,
                                               const std::string& indexSource) {
    const bool manageMode = !indexSource.empty() && indexSource != channel;
    setDataPropertyChannel(property, channel, manageMode);
    if (manageMode) {
        indexDataChannel = channel;
        indexLengthChannel = indexSource;
    }
}

// An auto channel follows its source while it has a subscript, else the index channel takes
// 1 to n from the length channel; a manual channel keeps its value.
bool DataProperties::refreshDataPropertyValue(const std::string& channel) {
    if (!isDataPropertyModeAuto(channel)) return false;
    const auto entry = valueFromDataSource.find(channel);
    const Owned subscript = getVariablePropertyValue(channel, true);
    Owned value;
    bool fromSource = false;
    AbstractDataSource* source = nullptr;
    if (entry != valueFromDataSource.end() && hasVariableSubscript(subscript.get()) &&
        (source = validDataSource(sourceTable))) {
        if (entry->second) return true;
        value = resolveSourceSubscript(*source, subscript.get(), variablePropertyDisplayName(channel, true));
        fromSource = true;
    } else if (channel == indexDataChannel && !dataPropertyValues.count(channel)) {
        const std::uint64_t n = getDataPropertyNumElements(indexLengthChannel);
        value.reset(zqCreateDoubleMatrix(1, n, zqREAL));
        for (std::uint64_t k = 0; k < n; ++k) zqGetPr(value.get())[k] = static_cast<double>(k + 1);
    } else {
        return false;
    }
    setDataPropertyValue(channel, value.get(), true, true, false);
    valueFromDataSource[channel] = fromSource;
    notifyDataPropertyChange(getCOSReference(), fromSource, false);
    return fromSource;
}

bool DataProperties::isDataComingFromDataSource(const std::string& channel) noexcept {
    try {
        return refreshDataPropertyValue(channel);
    } catch (...) {
        return false;
    }
}

// --- variable subscripts ---

bool DataProperties::hasVariableSubscript(const zqArray* subscript) {
    if (!subscript) return false;
    const zqIndex* dims = zqGetDimensions(subscript);
    for (std::size_t k = 0; k < zqGetNumberOfDimensions(subscript); ++k)
        if (dims[k] == 0) return false;
    if (const Vantorium::String::StringArray* s = Vantorium::String::getString(subscript);
        s && s->getNumberOfElements() == 1) {
        if (!s->element(0)) ::chart::throwDirect(VEXTAL::string::MissingNotSupported());
        return !s->element(0)->text().empty();
    }
    return true;
}

DataProperties::Owned DataProperties::getVariablePropertyValue(const std::string& channel,
                                                               bool skipRenameCheck) {
    if (!skipRenameCheck && isChannelRenamed(getCOSReference(), channel)) return emptyChars();
    const auto it = variablePropertyValues.find(channel);
    if (it == variablePropertyValues.end() || !it->second) return emptyChars();
    return matrix::detail::do_shared_copy(it->second.get());
}

// The source is read and the value validated before the subscript or the value is stored.
void DataProperties::setVariablePropertyValue(const std::string& channel, const zqArray* subscript,
                                              bool internal) {
    const tlox::COSInterfacePtr object = getCOSReference();
    const std::string displayName = getDefaultChannelDisplayName(object, channel, channel);
    const bool has = hasVariableSubscript(subscript);
    const bool isAuto = isDataPropertyModeAuto(channel);
    if (!internal && has && !isAuto)
        ::chart::throwDirect(VEXTAL::graphics::chart::MatrixToTableNotSupported(
            variablePropertyDisplayName(displayName, false),
            linkedPropertyDisplayName(channel, true) + "Mode"));
    if (const auto it = variablePropertyValues.find(channel);
        it != variablePropertyValues.end() && it->second && subscript &&
        zqAreMatricesEqualNanOptional(it->second.get(), subscript, 0))
        return;
    AbstractDataSource* source = validDataSource(sourceTable);
    const bool readsSource = !internal && source && has;
    if (readsSource) {
        const Owned value =
            resolveSourceSubscript(*source, subscript, variablePropertyDisplayName(displayName, false));
        setDataPropertyValue(channel, value.get(), true, true, false);
        valueFromDataSource[channel] = true;
    } else if (isAuto && channel == indexDataChannel) {
        clearDataPropertyValue(channel);
    } else {
        valueFromDataSource[channel] = false;
    }
    variablePropertyValues[channel] =
        Held(subscript ? matrix::detail::do_shared_copy(subscript).release() : nullptr);
    notifyDataPropertyChange(object, readsSource, true);
}

AbstractDataSource* DataProperties::validDataSource(const tlox::COSInterfacePtr& source) {
    AbstractDataSource* found = data::asAbstractDataSource(source);
    return found && found->hasVariables() ? found : nullptr;
}

DataProperties::Owned DataProperties::resolveSourceSubscript(AbstractDataSource& source,
                                                             const zqArray* subscript,
                                                             const std::string& variableDisplayName) {
    data::Positions positions;
    try {
        positions = source.callSubscriptToIndex(subscript, false);
    } catch (const foundation::core::except::IMsgIDException& e) {
        if (!isRefusedSubscript(e.identifier())) throw;
        ::chart::throwDirect(
            VEXTAL::graphics::chart::InvalidSubscriptForChannel(variableDisplayName, e.messageText()));
    }
    if (positions.size() != 1)
        ::chart::throwDirect(VEXTAL::graphics::chart::NonScalarTableSubscript(variableDisplayName));
    const Owned cell = source.getData(positions);
    return matrix::detail::do_shared_copy(zqGetCell(cell.get(), 0));
}

// --- the source ---

// Every channel that reads from the new source is resolved and validated first; the object
// changes only once all of them succeeded.
void DataProperties::setSourceData(const tlox::COSInterfacePtr& source, bool skipData) {
    const AbstractDataSource* found = data::asAbstractDataSource(source);
    if (!found) return;
    const tlox::COSInterfacePtr object = getCOSReference();
    const bool holdsData = found->hasVariables();
    std::map<std::string, Owned> newValues;
    if (!skipData && holdsData)
        for (const auto& [channel, subscript] : variablePropertyValues) {
            if (!hasVariableSubscript(subscript.get())) continue;
            const std::string displayName = getDefaultChannelDisplayName(object, channel, channel);
            const Owned raw = resolveSourceSubscript(liveSource(source), subscript.get(),
                                                     variablePropertyDisplayName(displayName, false));
            newValues[channel] = validateDataPropertyValue(displayName, raw.get());
        }
    bool changed = false;
    for (const auto& [channel, subscript] : variablePropertyValues) {
        const bool ok = hasVariableSubscript(subscript.get()) && holdsData;
        if (!skipData && ok) {
            if (isDataPropertyModeAuto(channel)) {
                const auto it = newValues.find(channel);
                setDataPropertyValue(channel, it == newValues.end() ? nullptr : it->second.get(), true, false,
                                     false);
                valueFromDataSource[channel] = true;
                changed = true;
            } else {
                valueFromDataSource[channel] = false;
            }
        } else if (isDataPropertyModeAuto(channel) && channel == indexDataChannel) {
            clearDataPropertyValue(channel);
        } else {
            valueFromDataSource[channel] = false;
        }
    }
    sourceTable = source;
    notifyDataPropertyChange(object, changed, true);
}

void DataProperties::setSourceTable(const zqArray* value) {
    const tlox::COSInterfacePtr element = ::chart::data::singleObject(value);
    if (isLiveOfClass(element, data::kAbstractDataSourceName)) {
        setSourceData(element, false);
        return;
    }
    if (isLiveOfClass(element, tabularName())) {
        if (tlox::COSClass* cls = tlox::findClassByName(data::kDataSourceName)) {
            zqArray* inputs[1] = {const_cast<zqArray*>(value)};
            const Owned made(omConstructObjectWithClient(cls, 1, inputs, COSGetPublicClient()));
            setSourceData(omGetArrayElement(made.get(), 0), false);
            return;
        }
    }
    ::chart::throwDirect(VEXTAL::graphics::chart::InvalidSourceTable());
}

DataProperties::Owned DataProperties::getSourceTable() {
    if (isLiveOfClass(sourceTable, data::kDataSourceName)) {
        static const tlox::COSInterned tableProperty = ::chart::internName("Table");
        const PropInfoPtr table = sourceTable->getClass()->findPropInfo(tableProperty);
        if (!!table) {
            const tlox::COSValue v = sourceTable->getProperty(COSGetPublicClient(), table.get());
            Owned copy =
                v.isEmpty() || !v.pointer() ? Owned() : matrix::detail::do_shared_copy(v.as<zqArray>());
            table->releaseValue(sourceTable.get(), v);
            return copy;
        }
    }
    return createDefaultTable();
}

DataProperties::Owned DataProperties::createDefaultTable() {
    static const tlox::COSInterned tableName = ::chart::internName("table");
    tlox::COSClass* table = tlox::findClassByName(tableName);
    if (!table) return nullptr;
    return Owned(omConstructObjectWithClient(table, 0, nullptr, COSGetPublicClient()));
}

// The name of each channel that takes its data from the source: the source's own name of the
// variable that the channel's subscript selects; "" for every other channel.
std::vector<std::u16string> DataProperties::getChannelDisplayNames(const std::vector<std::string>& channels) {
    std::vector<std::u16string> names;
    for (const std::string& channel : channels) {
        std::u16string name;
        if (isDataComingFromDataSource(channel)) {
            const Owned subscript = getVariablePropertyValue(channel, true);
            AbstractDataSource& source = liveSource(sourceTable);
            const Owned found = source.getVarNames(source.callSubscriptToIndex(subscript.get(), false));
            // A subscriptToIndex that now selects nothing leaves the name empty.
            const Vantorium::String::StringArray* s = Vantorium::String::getString(found.get());
            if (s->getNumberOfElements() > 0) {
                if (!s->element(0)) ::chart::throwDirect(VEXTAL::string::MissingNotSupported());
                name = s->element(0)->text();
            }
        }
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace graphics::mixin
