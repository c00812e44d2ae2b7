// The data-source side of DataProperties: channel links, index data, variable subscripts, the
// source itself and the names of the variables that feed the channels. The source is reached
// only through its host methods (subscriptToIndex, getData, getVarNames), so any subclass of
// the host's AbstractDataSource serves.
#include <array>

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
using ::chart::data::isLive;
using ::chart::data::isLiveOfClass;

// One output of a host method of the source's own class, called with the public client.
Owned callSource(const tlox::COSInterfacePtr& source, const char* method, std::vector<zqArray*> extra) {
    // The array that wraps the source must outlive the call, since the input list only borrows its
    // pointers. The object goes first, so a method with two extra arguments gets three inputs.
    Owned self(omCreateTLOXScalar(source));
    std::vector<zqArray*> inputs{self.get()};
    inputs.insert(inputs.end(), extra.begin(), extra.end());
    zqArray* out[1] = {nullptr};
    int nlhs = 1;
    // The output slot starts null and is owned by the result, so a method that hands back nothing
    // gives an empty pointer, which callers test before use.
    omCallMethod(source->getClass(), tlox::internal::makeInterned(method), COSGetPublicClient(), nlhs, out,
                 static_cast<int>(inputs.size()), inputs.data(), false);
    return Owned(out[0]);
}

// Each call runs the source's own method, so this can throw whatever that method throws. An absent
// result counts as no variables.
bool hasVariables(const tlox::COSInterfacePtr& source) {
    const Owned names = callSource(source, "getVarNames", {});
    return names && zqGetNumberOfElements(names.get()) > 0;
}

// The source when it is a live data source that holds at least one variable.
tlox::COSInterfacePtr validDataSource(const tlox::COSInterfacePtr& source) {
    // The order matters: hasVariables dereferences the source, so the class test has to reject a
    // null or dead one first.
    if (!isLiveOfClass(source, kAbstractDataSourceClass) || !hasVariables(source)) return {};
    return source;
}

// The positions the subscript selects (as the source's subscriptToIndex answers them).
Owned subscriptPositions(const tlox::COSInterfacePtr& source, const zqArray* subscript) {
    // Held in a local so that the flag lives until the call has returned; the input list does not
    // own it.
    Owned allowZero(zqCreateLogicalScalar(false));
    return callSource(source, "subscriptToIndex", {const_cast<zqArray*>(subscript), allowZero.get()});
}

// Only these three identifiers are reworded by resolveSourceSubscript as an error about the
// channel. Any other exception passes through unchanged.
bool isRefusedSubscript(const std::string& id) {
    return id == "VEXTAL:graphics:chart:InvalidSubscriptValue" ||
           id == "VEXTAL:graphics:chart:SubscriptOutOfBounds" ||
           id == "VEXTAL:graphics:chart:InvalidSubscriptType";
}

// A 0-by-0 char array is the "no subscript" answer: hasVariableSubscript rejects it by its zero
// dimension.
Owned emptyChars() {
    const std::array<zqIndex, 2> dims{0, 0};
    return Owned(zqCreateCharArray(dims.size(), dims.data()));
}

}  // namespace

// --- links and index data ---

void DataProperties::setDataPropertyChannel(const std::string& property, const std::string& channel,
                                            bool manageMode) {
    channelDataProperties[channel] = property;
    // Without manageMode an existing auto entry is left as it is, not switched off.
    if (manageMode) dataPropertyAutoModes[channel] = true;
}

void DataProperties::linkDataPropertyToChannel(const std::string& property, const std::string& channel,
                                               const std::string& indexSource) {
    // The mode is managed only when the length comes from a different channel: channel "X" with
    // index source "Y" is managed, while "X" with "X" or with an empty name is only linked.
    const bool manageMode = !indexSource.empty() && indexSource != channel;
    setDataPropertyChannel(property, channel, manageMode);
    if (manageMode) {
        // There is a single index/length pair per object, so a later managed link replaces the
        // earlier one.
        indexDataChannel = channel;
        indexLengthChannel = indexSource;
    }
}

// An auto channel follows its source while it has a subscript, else the index channel takes
// 1 to n from the length channel; a manual channel keeps its value.
bool DataProperties::refreshDataPropertyValue(const std::string& channel) {
    if (!isDataPropertyModeAuto(channel)) return false;
    const auto entry = valueFromDataSource.find(channel);
    // The rename check is skipped because the stored subscript is needed here, even for a renamed
    // channel.
    const Owned subscript = getVariablePropertyValue(channel, true);
    Owned value;
    bool fromSource = false;
    tlox::COSInterfacePtr source;
    // The source is checked last because that check calls into the host. A channel without an
    // entry in valueFromDataSource never reads from the source here.
    if (entry != valueFromDataSource.end() && hasVariableSubscript(subscript.get()) &&
        (source = validDataSource(sourceTable))) {
        // A true flag means the stored value already came from the source, so it is not read
        // again. Code that stores a new subscript without reading must set the flag to false, or
        // the old value would stay.
        if (entry->second) return true;
        value = resolveSourceSubscript(source, subscript.get(), variablePropertyDisplayName(channel, true));
        fromSource = true;
    } else if (channel == indexDataChannel && !dataPropertyValues.count(channel)) {
        // Reached only while the index channel has no stored value. A length of 4 gives 1 2 3 4; a
        // length of 0 gives a 1-by-0 matrix and the loop does not run.
        const std::uint64_t n = getDataPropertyNumElements(indexLengthChannel);
        value.reset(zqCreateDoubleMatrix(1, n, zqREAL));
        for (std::uint64_t k = 0; k < n; ++k) zqGetPr(value.get())[k] = static_cast<double>(k + 1);
    } else {
        return false;
    }
    setDataPropertyValue(channel, value.get(), true, true, false);
    // Written after the value, so a failed read or store leaves the flag untouched and the next
    // refresh tries again. For generated indices it becomes false, and so does the method's
    // answer, although a value was stored.
    valueFromDataSource[channel] = fromSource;
    notifyDataPropertyChange(getCOSReference(), fromSource, false);
    return fromSource;
}

// More than a query: it may read the source, store a value and send a notification. Any exception
// on the way, such as a refused subscript, becomes the answer false.
bool DataProperties::isDataComingFromDataSource(const std::string& channel) noexcept {
    try {
        return refreshDataPropertyValue(channel);
    } catch (...) {
        return false;
    }
}

// --- variable subscripts ---

bool DataProperties::hasVariableSubscript(const zqArray* subscript) {
    // Null and any zero dimension mean no subscript, so 0-by-0 and 3-by-0 both answer false. A
    // numeric 2 or a nonempty char array answers true.
    if (!subscript) return false;
    const zqIndex* dims = zqGetDimensions(subscript);
    for (std::size_t k = 0; k < zqGetNumberOfDimensions(subscript); ++k)
        if (dims[k] == 0) return false;
    // Only a string scalar is examined for its text: "" answers false, while a 1-by-2 string array
    // answers true whatever it holds.
    if (const Vantorium::String::StringArray* s = Vantorium::String::getString(subscript);
        s && s->getNumberOfElements() == 1) {
        // A null element is a missing string; it must be refused before its text is read on the
        // next line.
        if (!s->element(0)) ::chart::throwDirect(VEXTAL::string::MissingNotSupported());
        return !s->element(0)->text().empty();
    }
    return true;
}

DataProperties::Owned DataProperties::getVariablePropertyValue(const std::string& channel,
                                                               bool skipRenameCheck) {
    if (!skipRenameCheck && isChannelRenamed(getCOSReference(), channel)) return emptyChars();
    const auto it = variablePropertyValues.find(channel);
    // An entry can exist and still hold null, because setVariablePropertyValue stores null for a
    // null subscript.
    if (it == variablePropertyValues.end() || !it->second) return emptyChars();
    return matrix::detail::do_shared_copy(it->second.get());
}

// The source is read and the value validated before the subscript or the value is stored.
void DataProperties::setVariablePropertyValue(const std::string& channel, const zqArray* subscript,
                                              bool internal) {
    const tlox::COSInterfacePtr object = getCOSReference();
    const std::string displayName = getDefaultChannelDisplayName(object, channel, channel);
    // May throw for a missing string, which is harmless here because nothing has been changed yet.
    const bool has = hasVariableSubscript(subscript);
    const bool isAuto = isDataPropertyModeAuto(channel);
    // A manual channel takes a subscript only from an internal call. This test comes before the
    // equality test, so even an unchanged subscript is refused.
    if (!internal && has && !isAuto)
        ::chart::throwDirect(VEXTAL::graphics::chart::MatrixToTableNotSupported(
            variablePropertyDisplayName(displayName, false),
            linkedPropertyDisplayName(channel, true) + "Mode"));
    // An equal subscript ends the call without a read or a notification. A null subscript skips
    // this shortcut and goes through the whole path.
    if (const auto it = variablePropertyValues.find(channel);
        it != variablePropertyValues.end() && it->second && subscript &&
        zqAreMatricesEqualNanOptional(it->second.get(), subscript, 0))
        return;
    const tlox::COSInterfacePtr source = validDataSource(sourceTable);
    // An internal call never reads the source; it stores the subscript and leaves the reading to a
    // later refresh.
    const bool readsSource = !internal && source && has;
    if (readsSource) {
        const Owned value =
            resolveSourceSubscript(source, subscript, variablePropertyDisplayName(displayName, false));
        setDataPropertyValue(channel, value.get(), true, true, false);
        valueFromDataSource[channel] = true;
    } else if (isAuto && channel == indexDataChannel) {
        // Dropping the value lets refreshDataPropertyValue generate 1 to n again.
        clearDataPropertyValue(channel);
    } else {
        valueFromDataSource[channel] = false;
    }
    // The caller keeps its array; the entry owns a shared copy, whose ownership passes through
    // release() to the Held.
    variablePropertyValues[channel] =
        Held(subscript ? matrix::detail::do_shared_copy(subscript).release() : nullptr);
    notifyDataPropertyChange(object, readsSource, true);
}

// Turns a subscript into the data of exactly one variable, in two steps: the positions are counted
// first, and only then is the data fetched. Both steps report failure under the given display
// name.
DataProperties::Owned DataProperties::resolveSourceSubscript(const tlox::COSInterfacePtr& source,
                                                             const zqArray* subscript,
                                                             const std::string& variableDisplayName) {
    Owned positions;
    try {
        positions = subscriptPositions(source, subscript);
    } catch (const foundation::core::except::IMsgIDException& e) {
        if (!isRefusedSubscript(e.identifier())) throw;
        ::chart::throwDirect(
            VEXTAL::graphics::chart::InvalidSubscriptForChannel(variableDisplayName, e.messageText()));
    }
    // Selecting two variables fails here, and so does selecting none.
    if (!positions || zqGetNumberOfElements(positions.get()) != 1)
        ::chart::throwDirect(VEXTAL::graphics::chart::NonScalarTableSubscript(variableDisplayName));
    const Owned cell = callSource(source, "getData", {const_cast<zqArray*>(subscript)});
    // The checks run from outside in, since the cell's content may be looked at only once the
    // array is known to be a one-element cell.
    if (!cell || !zqIsCell(cell.get()) || zqGetNumberOfElements(cell.get()) != 1 || !zqGetCell(cell.get(), 0))
        ::chart::throwDirect(VEXTAL::graphics::chart::NonScalarTableSubscript(variableDisplayName));
    // The cell owns its content and is freed on return, so the caller needs a copy of its own.
    return matrix::detail::do_shared_copy(zqGetCell(cell.get(), 0));
}

// --- the source ---

// Every channel that reads from the new source is resolved and validated first; the object
// changes only once all of them succeeded.
void DataProperties::setSourceData(const tlox::COSInterfacePtr& source, bool skipData) {
    // A null, dead or foreign object is ignored without an error, and the current source stays.
    if (!isLiveOfClass(source, kAbstractDataSourceClass)) return;
    const tlox::COSInterfacePtr object = getCOSReference();
    const bool holdsData = hasVariables(source);
    std::map<std::string, Owned> newValues;
    if (!skipData && holdsData)
        for (const auto& [channel, subscript] : variablePropertyValues) {
            // Manual channels are not skipped: their subscripts are resolved too, so one that
            // fails refuses the new source, although their values are not stored below.
            if (!hasVariableSubscript(subscript.get())) continue;
            const std::string displayName = getDefaultChannelDisplayName(object, channel, channel);
            const Owned raw = resolveSourceSubscript(source, subscript.get(),
                                                     variablePropertyDisplayName(displayName, false));
            newValues[channel] = validateDataPropertyValue(displayName, raw.get());
        }
    bool changed = false;
    for (const auto& [channel, subscript] : variablePropertyValues) {
        const bool ok = hasVariableSubscript(subscript.get()) && holdsData;
        if (!skipData && ok) {
            // With skipData set this branch is not taken: flags turn false or the automatic index
            // is cleared, and refreshDataPropertyValue reads the new source on demand.
            if (isDataPropertyModeAuto(channel)) {
                const auto it = newValues.find(channel);
                // newValues was filled under the same conditions, so an automatic channel that
                // gets here has its validated value waiting.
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
    // A data source is taken directly; a tabular value is first wrapped in a new data source.
    // Anything else, or a tabular value while that class cannot be found, ends in the error at the
    // bottom.
    const tlox::COSInterfacePtr element = ::chart::data::singleObject(value);
    if (isLiveOfClass(element, kAbstractDataSourceClass)) {
        setSourceData(element, false);
        return;
    }
    if (isLiveOfClass(element, "tabular")) {
        if (tlox::COSClass* cls = tlox::findClassByName(tlox::internal::makeInterned(kDataSourceClass))) {
            zqArray* inputs[1] = {const_cast<zqArray*>(value)};
            // Keeps the constructed array alive while its first element is taken out and handed
            // on.
            const Owned made(omConstructObjectWithClient(cls, 1, inputs, COSGetPublicClient()));
            setSourceData(omGetArrayElement(made.get(), 0), false);
            return;
        }
    }
    ::chart::throwDirect(VEXTAL::graphics::chart::InvalidSourceTable());
}

DataProperties::Owned DataProperties::getSourceTable() {
    // Only this class is asked for its table; a source of another AbstractDataSource subclass
    // yields the default table.
    if (isLiveOfClass(sourceTable, kDataSourceClass)) {
        const PropInfoPtr table =
            sourceTable->getClass()->findPropInfo(tlox::internal::makeInterned("Table"));
        if (!!table) {
            const tlox::COSValue v = sourceTable->getProperty(COSGetPublicClient(), table.get());
            // The copy must be made before releaseValue gives the property's value back. An empty
            // property returns an empty pointer, not the default table.
            Owned copy =
                v.isEmpty() || !v.pointer() ? Owned() : matrix::detail::do_shared_copy(v.as<zqArray>());
            table->releaseValue(sourceTable.get(), v);
            return copy;
        }
    }
    return createDefaultTable();
}

DataProperties::Owned DataProperties::createDefaultTable() {
    tlox::COSClass* table = tlox::findClassByName(tlox::internal::makeInterned("table"));
    // Callers must expect null when the class cannot be found.
    if (!table) return nullptr;
    return Owned(omConstructObjectWithClient(table, 0, nullptr, COSGetPublicClient()));
}

std::vector<std::u16string> DataProperties::getChannelDisplayNames(const std::vector<std::string>& channels) {
    std::vector<std::u16string> names;
    for (const std::string& channel : channels) {
        std::u16string name;
        // This refreshes the channel first, so asking for names can itself load data. A channel
        // not fed by the source keeps an empty name, so the result still lines up with the input
        // one to one.
        if (isDataComingFromDataSource(channel) && isLiveOfClass(sourceTable, kAbstractDataSourceClass)) {
            const Owned subscript = getVariablePropertyValue(channel, true);
            const Owned found = callSource(sourceTable, "getVarNames", {subscript.get()});
            const Vantorium::String::StringArray* s =
                found ? Vantorium::String::getString(found.get()) : nullptr;
            // Only the first name is used when the source answers with several.
            if (s && s->getNumberOfElements() > 0) {
                if (!s->element(0)) ::chart::throwDirect(VEXTAL::string::MissingNotSupported());
                name = s->element(0)->text();
            }
        }
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace graphics::mixin
