// Setting and reading a property of a host object by name, as its class.
#include "host/gqutils/PropertyByName.h"

#include <cstring>
#include <string>

#include "host/foundation/Exception.h"
#include "host/gqutils/BaseObjectCOSInfo.h"
#include "host/gqutils/GQHandle.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/FundamentalTypes.h"
#include "host/util/Utf.h"
#include "host/zq/matrix.h"

namespace gqutils {
namespace {

using tlox::internal::makeInterned;

class IncompatibleValue : public resource_core::BaseMsgID {
  public:
    explicit IncompatibleValue(std::string_view property) : BaseMsgID("VEXTAL:gq", "IncompatibleValue", 1) {
        setArg(0, std::string(property));
    }
};

class InvalidProperty : public resource_core::BaseMsgID {
  public:
    InvalidProperty(std::string_view property, std::string className)
        : BaseMsgID("VEXTAL:class", "InvalidProperty", 2) {
        setArg(0, std::string(property));
        setArg(1, std::move(className));
    }
};

// A null object or one without a class gives an empty pointer, just as an unknown name does, so
// callers need only test the result.
PropInfoPtr findProperty(const tlox::COSInterfacePtr& object, std::string_view name) {
    tlox::COSClass* cls = object ? object->getClass() : nullptr;
    return cls ? cls->findPropInfo(makeInterned(name)) : PropInfoPtr();
}

// Types match by identity or by equal name, so two descriptor objects for one type count as the
// same. Two nulls match; a null and a type do not.
bool sameType(const tlox::COSDataType* a, const tlox::COSDataType* b) {
    return a == b || (a && b && std::strcmp(a->getName(), b->getName()) == 0);
}

// Finds the conversion between `type` and "any", or null when there is none. `type` is read for
// its name and must not be null.
tlox::COSTypeConversion* anyConversion(const tlox::COSDataType* type) {
    return tlox::COSTypeRepository::getConversion(makeInterned("any"), makeInterned(type->getName()));
}

// The value as a host array: itself for "any", else `type`'s conversion to "any" (owned).
matrix::unique_array asArray(tlox::COSValue value, const tlox::COSDataType* type, std::string_view name,
                             const zqArray*& array) {
    if (sameType(type, tlox::anyType())) {
        // The array still belongs to the caller's value here. The null return means there is
        // nothing to free, not that the step failed.
        array = value.as<const zqArray>();
        return nullptr;
    }
    tlox::COSTypeConversion* to = anyConversion(type);
    if (!to) throwIncompatibleValue(name);
    // `array` only points into what is returned, so the caller must keep the returned owner for as
    // long as it uses `array`.
    matrix::unique_array made(to->to(value).as<zqArray>());
    array = made.get();
    return made;
}

}  // namespace

void throwIncompatibleValue(std::string_view property) {
    throw foundation::core::except::Exception<IncompatibleValue>(IncompatibleValue(property));
}

void throwInvalidProperty(std::string_view property, const tlox::COSClass* cls) {
    // The name as the caller gave it, which need not be valid text: escaped, it shows every byte.
    throw foundation::core::except::Exception<InvalidProperty>(
        InvalidProperty(util::escapedText(property), classNameForMessages(cls)));
}

std::string classNameForMessages(const tlox::COSClass* cls) {
    return cls ? cls->getName().str() : "(no class)";
}

tlox::COSClient* classClientOf(const tlox::COSClass* cls) {
    if (const auto* info = cls ? dynamic_cast<const BaseObjectCOSInfo*>(cls->getClassInfo()) : nullptr)
        return info->getClient();
    // One client shared by all calls that have no class or whose class info is not a
    // BaseObjectCOSInfo; it lives until the program ends.
    static tlox::COSClient graphicsClient("graphics", false);
    return &graphicsClient;
}

std::optional<std::uint8_t> modeOf(const tlox::COSInterfacePtr& object, std::string_view name) {
    // For "Color" this looks up "ColorMode". A missing mode property gives no value, which callers
    // can tell apart from a mode of 0.
    const PropInfoPtr mode = findProperty(object, std::string(name) + "Mode");
    if (!mode) return std::nullopt;
    const tlox::COSValue value = mode->getValue(object.get());
    const auto* byte = value.as<const std::uint8_t>();
    // The byte is copied out before releaseValue, since the pointer refers to the value being
    // given back. A value without a byte counts as 0.
    const std::uint8_t answer = byte ? *byte : 0;
    mode->releaseValue(object.get(), value);
    return answer;
}

void setPropertyValue(const tlox::COSInterfacePtr& object, tlox::COSPropInfo* info, tlox::COSValue value,
                      const tlox::COSDataType* type, tlox::COSClient* client) {
    // Recorded before the set is tried, so a set that raises an error still leaves its record. A
    // null client is recorded as "".
    host::propertySetsByName().record({object.get(), info->getName().str(), client ? client->name() : ""});
    const tlox::COSDataType* target = info->getDataType().resolve();
    // With either type unknown the value goes in unconverted, so a caller that passes a null
    // `type` must already have a value of the property's own type.
    if (!type || !target || sameType(type, target)) {
        object->setProperty(client, info, value);
        return;
    }
    const zqArray* array = nullptr;
    // `owned` looks idle but keeps a converted array alive until the set below has finished;
    // dropping it would leave `array` dangling.
    const matrix::unique_array owned = asArray(value, type, info->getName().str(), array);
    GQHandle::setPropertyFromArray(client, object.get(), info, array);
}

void setPropertyAsClass(const tlox::COSInterfacePtr& object, std::string_view name, tlox::COSValue value,
                        const tlox::COSDataType* type) {
    PropInfoPtr info = findProperty(object, std::string(name) + "_I");
    if (!info) info = findProperty(object, name);
    // A null object also ends here, because both lookups come back empty for it. That is why the
    // next line can use the object without a test.
    if (!info) throwInvalidProperty(name, object ? object->getClass() : nullptr);
    setPropertyValue(object, info.get(), value, type, classClientOf(object->getClass()));
}

}  // namespace gqutils

namespace host {
Recorder<PropertySetByName>& propertySetsByName() {
    static Recorder<PropertySetByName> r;
    return r;
}
}  // namespace host
