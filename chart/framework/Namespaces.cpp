// The library's class packages and their description callbacks.
#include "chart/framework/Namespaces.h"

#include <map>
#include <string>

#include "chart/framework/PerContextCell.h"
#include "host/gqdatatypes/RegisterNamespace.h"

namespace chart {

// Registers the library's packages with the host on demand and supplies the texts that describe
// them. Each getter made by the macro calls packageOf with its own NamespaceInit type, which keeps
// the packages' caches apart. packageOf looks in the current context's cell or in a process-wide
// static, and calls register_namespace only while that place is unfilled, passing the two describe
// functions as callbacks.
const char* describeNamespace(const char* packageName) {
    // Static because the function returns c_str() of a stored string: the pointer must stay valid
    // after the call.
    static const std::map<std::string, std::string> descriptions = {
        {"vextal.graphics.chart", "The objects which are used to create axes, grids, rulers, etc."},
        {"vextal.graphics.chart.primitive", "no description"},
        {"vextal.graphics.shape", "The objects which are used to create axes, grids, rulers, etc."},
        {"vextal.graphics.shape.internal", "no description"},
        {"vextal.graphics.shape.internal.arrow",
         "Special primitives that provide access to advanced OpenSceneGraph rendering features."},
        {"vextal.graphics.illustration", "A set of generic, multipurpose graphics objects."},
    };
    auto it = descriptions.find(std::string(packageName));
    // A name without an entry, such as "vextal.graphics.chart.mixin", gets the fallback text,
    // never null.
    return it == descriptions.end() ? "no description" : it->second.c_str();
}

const char* describeNamespaceDetails(const char*) { return "no details"; }

namespace {

// The package `Cell` holds for the current context, or the process-wide one.
template <class Cell>
tlox::COSPackage* packageOf(const char* name) {
    if (omGetTloxUsingVRK()) {
        Cell& cell = PerContextCell<Cell>::get();
        if (cell.package) return cell.package;
        tlox::COSPackage* registered =
            graphics::datatype::register_namespace(name, describeNamespace, describeNamespaceDetails);
        // Stored only after registration returns, so a throw or a null result leaves the cell
        // empty and the next call in this context registers again.
        cell.package = registered;
        return registered;
    }
    // A template instance has its own static, hence one per Cell type. Initialisation runs once
    // even with concurrent first callers; later calls ignore the name.
    static tlox::COSPackage* const process =
        graphics::datatype::register_namespace(name, describeNamespace, describeNamespaceDetails);
    return process;
}

}  // namespace
}  // namespace chart

// One getter per package; `NamespaceInit` is the package's per-context cell.
#define QVCHART_PACKAGE(ns, name)                                            \
    namespace ns {                                                           \
    struct NamespaceInit {                                                   \
        tlox::COSPackage* package = nullptr;                                 \
    };                                                                       \
    tlox::COSPackage* getNamespace() { return ::chart::packageOf<NamespaceInit>(name); } \
    }

// NamespaceInit is declared inside the package's namespace, so the ten expansions yield ten
// distinct types.
QVCHART_PACKAGE(graphics::chart, "vextal.graphics.chart")
QVCHART_PACKAGE(graphics::chart::eventdata, "vextal.graphics.chart.eventdata")
QVCHART_PACKAGE(graphics::chart::interaction, "vextal.graphics.chart.interaction")
QVCHART_PACKAGE(graphics::chart::internal, "vextal.graphics.chart.internal")
QVCHART_PACKAGE(graphics::chart::mixin, "vextal.graphics.chart.mixin")
QVCHART_PACKAGE(graphics::chart::primitive, "vextal.graphics.chart.primitive")
QVCHART_PACKAGE(graphics::illustration, "vextal.graphics.illustration")
QVCHART_PACKAGE(graphics::shape, "vextal.graphics.shape")
QVCHART_PACKAGE(graphics::shape::internal, "vextal.graphics.shape.internal")
QVCHART_PACKAGE(graphics::shape::internal::arrow, "vextal.graphics.shape.internal.arrow")
