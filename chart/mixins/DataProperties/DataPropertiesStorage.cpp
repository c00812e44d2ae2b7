// Saving and loading the channel state of DataProperties in one host struct: the source's table,
// the variable subscripts, the values that did not come from the source, and the modes.
#include <algorithm>
#include <array>
#include <vector>

#include "chart/data/MethodArguments.h"
#include "chart/mixins/DataProperties/DataProperties.h"

namespace graphics::mixin {
namespace {

using Owned = DataProperties::Owned;

// A 1-by-1 struct with the fields in the given order, each taking over its value.
Owned makeStructFromFields(const std::vector<std::string>& names, std::vector<Owned> values) {
    std::vector<const char*> fields;
    for (const std::string& n : names) fields.push_back(n.c_str());
    const std::array<zqIndex, 2> dims{1, 1};
    Owned s = matrix::detail::do_create_struct(dims, fields);
    for (std::size_t k = 0; k < values.size(); ++k)
        zqSetFieldByNumber(s.get(), 0, static_cast<int>(k), values[k].release());
    return s;
}

// A host array of class struct or object with one element.
bool isOneElementStruct(const zqArray* a) {
    return a && (zqGetClassID(a) == zqSTRUCT_CLASS || zqGetClassID(a) == zqOBJECT_CLASS) &&
           zqGetNumberOfElements(a) == 1;
}

// The fields of a one-element struct, in its own order (none for anything else).
std::vector<std::pair<std::string, const zqArray*>> fieldsOf(const zqArray* a) {
    std::vector<std::pair<std::string, const zqArray*>> out;
    if (!isOneElementStruct(a) || zqGetClassID(a) != zqSTRUCT_CLASS) return out;
    for (int f = 0; f < zqGetNumberOfFields(a); ++f)
        out.emplace_back(zqGetFieldNameByNumber(a, f), zqGetFieldByNumber(a, 0, f));
    return out;
}

}  // namespace

DataProperties::Owned DataProperties::prepareDataToSaveBase() {
    std::vector<std::string> names;
    std::vector<Owned> values;
    if (::chart::data::isLiveOfClass(sourceTable, kDataSourceClass)) {
        names.push_back("SourceTable");
        values.push_back(getSourceTable());
    }

    std::vector<std::string> channels;
    std::vector<Owned> subscripts;
    for (const auto& [channel, subscript] : variablePropertyValues) {
        if (!subscript) continue;
        channels.push_back(channel);
        subscripts.push_back(matrix::detail::do_shared_copy(subscript.get()));
    }
    names.push_back("VariablePropertyValues");
    values.push_back(makeStructFromFields(channels, std::move(subscripts)));

    // A value that came from the source is read again from the restored source.
    std::vector<std::string> stored;
    std::vector<Owned> storedValues;
    std::vector<std::string> keys;
    for (const auto& entry : dataPropertyValues) keys.push_back(entry.first);
    for (const std::string& channel : keys) {
        if (isDataComingFromDataSource(channel)) continue;
        const auto it = dataPropertyValues.find(channel);
        if (it == dataPropertyValues.end() || !it->second) continue;
        stored.push_back(channel);
        storedValues.push_back(matrix::detail::do_shared_copy(it->second.get()));
    }
    names.push_back("DataPropertyValues");
    values.push_back(makeStructFromFields(stored, std::move(storedValues)));

    std::vector<std::string> linked;
    std::vector<Owned> modes;
    for (const auto& entry : channelDataProperties) {
        linked.push_back(entry.first);
        modes.push_back(Owned(zqCreateLogicalScalar(isDataPropertyModeAuto(entry.first))));
    }
    names.push_back("DataPropertyModes");
    values.push_back(makeStructFromFields(linked, std::move(modes)));

    return makeStructFromFields(names, std::move(values));
}

// The source comes back first, then the subscripts (stored without reading the source), then the
// values, then the modes; a failing field stops the load there.
void DataProperties::processLoadedDataBase(const zqArray* data) {
    const auto fields = fieldsOf(data);
    auto field = [&](const char* name) -> const zqArray* {
        for (const auto& [n, v] : fields)
            if (n == name) return v;
        return nullptr;
    };
    bool hasSource = false;
    for (const auto& f : fields) hasSource = hasSource || f.first == "SourceTable";
    if (hasSource) setSourceTable(field("SourceTable"));
    for (const auto& [channel, subscript] : fieldsOf(field("VariablePropertyValues")))
        setVariablePropertyValue(channel, subscript, true);
    // The length channel comes back first: storing it drops the index channel's stored value,
    // which would otherwise lose a saved value of the index channel restored before it.
    auto values = fieldsOf(field("DataPropertyValues"));
    std::stable_partition(values.begin(), values.end(),
                          [&](const auto& entry) { return entry.first == indexLengthChannel; });
    for (const auto& [channel, value] : values) setDataPropertyValue(channel, value, true, true, true);
    for (const auto& [channel, mode] : fieldsOf(field("DataPropertyModes")))
        setDataPropertyMode(channel, mode && zqIsLogicalScalarTrue(mode) ? 0 : 1);
}

}  // namespace graphics::mixin
