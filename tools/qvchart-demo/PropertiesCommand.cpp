// `qvchart-demo properties <Class>`. Everything printed comes from the class objects: their
// property infos, datatypes and factory defaults, so the listing follows the class tables.
#include "tools/qvchart-demo/PropertiesCommand.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <set>
#include <string>
#include <vector>

#include "host/gqutils/GQHandle.h"
#include "host/tlox/COSClass.h"
#include "host/tlox/COSPackage.h"
#include "host/util/StringArray.h"
#include "host/util/Utf.h"
#include "host/zq/matrix.h"

namespace demo {
namespace {

using tlox::internal::makeInterned;

tlox::COSClass* findClass(const std::string& name) {
    if (tlox::COSClass* cls = tlox::findClassByName(makeInterned(name))) return cls;
    for (const auto& [package, ignored] : tlox::COSPackage::allNamespaces())
        if (tlox::COSClass* cls = tlox::findClassByName(makeInterned(package + "." + name))) return cls;
    return nullptr;
}

// A property a user sets: public get and set, not hidden, and no companion of another property.
bool isPublic(const tlox::COSPropInfo& info) {
    const std::string name = info.getName().str();
    const bool companion = name.ends_with("_I") || name.ends_with("_IS");
    return info.getMemberGetAccess() == 0 && info.getMemberSetAccess() == 0 && info.isVisible() && !companion;
}

std::string datatypeName(const tlox::COSPropInfo& info) {
    const tlox::COSDataTypePtr type = info.getDataType();
    if (!type.name().isEmpty()) return type.name().str();
    const tlox::COSDataType* resolved = type.resolve();
    return resolved ? resolved->getName() : "?";
}

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// A host array as a user would type it: 'text', a number, [a b c] for a short real row, else
// its size and class.
std::string describeArray(const zqArray* a) {
    if (!a) return "-";
    if (Vantorium::String::isNonMissingScalarText(a)) {
        const std::string text = zqIsChar(a)
                                     ? zqGetUtf8String(a)
                                     : util::utf16ToUtf8(Vantorium::String::getString(a)->element(0)->text());
        return "'" + text + "'";
    }
    const std::size_t n = zqGetNumberOfElements(a);
    if (zqIsDouble(a) && !zqIsComplex(a) && zqGetNumberOfDimensions(a) == 2 && zqGetM(a) <= 1 && n <= 6) {
        if (n == 1) return number(zqGetPr(a)[0]);
        std::string text = "[";
        for (std::size_t k = 0; k < n; ++k) text.append(k ? " " : "").append(number(zqGetPr(a)[k]));
        return text + "]";
    }
    if (zqIsLogicalScalar(a)) return zqIsLogicalScalarTrue(a) ? "true" : "false";
    std::string size;
    for (std::size_t d = 0; d < zqGetNumberOfDimensions(a); ++d)
        size.append(d ? "x" : "").append(std::to_string(zqGetDimensions(a)[d]));
    return size + " " + zqGetClassName(a);
}

// The factory default through the datatype's conversion to a host array, as a get would show it.
std::string describeDefault(tlox::COSPropInfo& info) {
    const tlox::COSValue value = info.getDefaultValue();
    if (value.isEmpty()) return "-";
    const tlox::COSDataType* type = info.getDataType().resolve();
    if (!type || gqutils::GQHandle::takesHostArrays(type)) return describeArray(value.as<const zqArray>());
    tlox::COSTypeConversion* conversion =
        tlox::COSTypeRepository::getConversion(makeInterned("any"), makeInterned(type->getName()));
    if (!conversion) return "?";
    try {
        const matrix::unique_array shown(conversion->to(value).as<zqArray>());
        return describeArray(shown.get());
    } catch (const std::exception&) {
        return "?";
    }
}

struct Row {
    std::string name, datatype, defaultValue, mode;
};

// The public properties of `cls` itself, sorted by name, but those of a name in `shown` (a
// subclass declares them again); a "<P>Mode" shows as P's companion.
std::vector<Row> publicRows(tlox::COSClass& cls, std::set<std::string>& shown) {
    std::set<std::string> names;
    for (tlox::COSPropInfo* info : cls.properties())
        if (isPublic(*info)) names.insert(info->getName().str());
    std::vector<Row> rows;
    for (tlox::COSPropInfo* info : cls.properties()) {
        const std::string name = info->getName().str();
        if (!isPublic(*info) || !shown.insert(name).second) continue;
        if (name.ends_with("Mode") && names.count(name.substr(0, name.size() - 4))) continue;
        const PropInfoPtr mode = cls.findPropInfo(makeInterned(name + "Mode"));
        rows.push_back({name, datatypeName(*info), describeDefault(*info), !mode ? "-" : name + "Mode"});
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.name < b.name; });
    return rows;
}

void printRows(const std::vector<Row>& rows) {
    std::size_t width[3] = {4, 8, 7};
    for (const Row& r : rows) {
        width[0] = std::max(width[0], r.name.size());
        width[1] = std::max(width[1], r.datatype.size());
        width[2] = std::max(width[2], r.defaultValue.size());
    }
    const auto line = [&](const std::string& a, const std::string& b, const std::string& c,
                          const std::string& d) {
        std::printf("  %-*s  %-*s  %-*s  %s\n", static_cast<int>(width[0]), a.c_str(),
                    static_cast<int>(width[1]), b.c_str(), static_cast<int>(width[2]), c.c_str(), d.c_str());
    };
    line("name", "datatype", "default", "mode");
    for (const Row& r : rows) line(r.name, r.datatype, r.defaultValue, r.mode);
}

// The class, then each superclass it derives from, once, depth first in declaration order.
void collectLineage(tlox::COSClass* cls, std::vector<tlox::COSClass*>& out) {
    if (std::find(out.begin(), out.end(), cls) != out.end()) return;
    out.push_back(cls);
    for (tlox::COSClass* super : cls->resolvedSuperclasses()) collectLineage(super, out);
}

}  // namespace

int runPropertiesCommand(const char* className) try {
    tlox::COSClass* cls = findClass(className);
    if (!cls) {
        std::fprintf(stderr, "qvchart-demo: no registered class is named %s\n", className);
        return 1;
    }
    std::vector<tlox::COSClass*> lineage;
    collectLineage(cls, lineage);
    std::set<std::string> shown;
    for (tlox::COSClass* c : lineage) {
        const std::vector<Row> rows = publicRows(*c, shown);
        if (rows.empty()) continue;
        std::printf("%s %s:\n", c == cls ? "properties of" : "inherited from", c->getName().str().c_str());
        printRows(rows);
    }
    return 0;
} catch (const std::exception& e) {
    std::fprintf(stderr, "qvchart-demo: properties: %s\n", e.what());
    return 1;
}

}  // namespace demo
