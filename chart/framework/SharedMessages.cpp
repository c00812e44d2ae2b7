// Throwers of the shared message keys: one cold, out-of-line raise each.
#include "chart/framework/SharedMessages.h"

namespace chart {

void throwInvalidObjectHandle(const component_VEXTAL::catalog_gq::key_InvalidObjectHandle& key) {
    throwLegacy(key);
}

void throwBadInitialValue(const component_VEXTAL::catalog_gq::key_BadInitialValue& key) { throwLegacy(key); }

void throwRequireClass(const component_VEXTAL::catalog_class::key_RequireClass& key) { throwLegacy(key); }

void throwInvalidProperty(const component_VEXTAL::catalog_class::key_InvalidProperty& key) {
    throwLegacy(key);
}

void throwParseException(const component_VEXTAL::catalog_datatypes::key_ParseException& key) {
    throwLegacy(key);
}

}  // namespace chart
