// Setting and reading a property of any host object by name, the way a class sets its own
// objects: through the property's internal companion "<name>_I" when there is one (the class's
// typed setter with client 0), else the property itself, as the class's own client. The shared
// step of fan-outs, filters and the initialisation of child primitives; each set is recorded.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/tlox/COSClass.h"
#include "host/tlox/COSDataType.h"
#include "host/util/Recorder.h"

namespace gqutils {

// The client through which a class sets its own objects: its class info's client when the class
// is a graphics class (gqutils::BaseObjectCOSInfo), else the graphics library's own client.
tlox::COSClient* classClientOf(const tlox::COSClass* cls);

// The byte that `object`'s property "<name>Mode" holds, or none when it has no such property.
std::optional<std::uint8_t> modeOf(const tlox::COSInterfacePtr& object, std::string_view name);

// Raises "VEXTAL:gq:IncompatibleValue" with the property's name: no conversion carries a value
// across to the property's datatype.
[[noreturn]] void throwIncompatibleValue(std::string_view property);

// Raises "VEXTAL:class:InvalidProperty" with the property's name (escaped: a name that is not
// valid text shows its bytes) and the full name of the class that has no property of that name.
[[noreturn]] void throwInvalidProperty(std::string_view property, const tlox::COSClass* cls);

// The full name of the class, as messages name it; "(no class)" for none.
std::string classNameForMessages(const tlox::COSClass* cls);

// Sets `info` of `object` to `value`, a value of `type`, as `client`. When the property takes
// another datatype, the value crosses over as a host array: `type`'s conversion to "any", then
// the set of that array as GQHandle::setPropertyFromArray makes it (both freed afterwards);
// "VEXTAL:gq:IncompatibleValue" when no conversion carries it across.
void setPropertyValue(const tlox::COSInterfacePtr& object, tlox::COSPropInfo* info, tlox::COSValue value,
                      const tlox::COSDataType* type, tlox::COSClient* client);

// Sets `object`'s property `name` (its "<name>_I" when it has one) to `value` of `type` as the
// class's own client. Raises "VEXTAL:class:InvalidProperty" (naming `name`) when the object has
// neither.
void setPropertyAsClass(const tlox::COSInterfacePtr& object, std::string_view name, tlox::COSValue value,
                        const tlox::COSDataType* type);

}  // namespace gqutils

namespace host {
struct PropertySetByName {
    const tlox::COSInterface* object;
    std::string property;  // the property info that was set ("LineWidth_I" for "LineWidth")
    std::string client;    // the client's name
};
Recorder<PropertySetByName>& propertySetsByName();
}  // namespace host
