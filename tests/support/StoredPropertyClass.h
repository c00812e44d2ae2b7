// A host class for tests whose properties keep one value per object: a set copies the value in
// through the property's datatype (freeing the one before), a get answers the kept value or the
// datatype's default. The stand-in for the host's primitives in tests of services that set
// properties by name (fan-outs, filters, defaults, resets).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/tlox/COSClass.h"

namespace testing_support {

struct StoredProperty {
    std::string name;
    const tlox::COSDataType* type;
    std::uint32_t word = 0;  // the attribute word
};

// Adds the class "<package>.<name>" (registering the package on demand), a subclass of
// `superclass` when one is given, with the properties in order.
tlox::COSClass* defineStoredPropertyClass(const std::string& package, const std::string& name,
                                          std::vector<StoredProperty> properties, const char* superclass = nullptr);

// The value `object` keeps for `property` (null word when none is kept).
tlox::COSValue storedValue(const tlox::COSInterfacePtr& object, const std::string& property);

}  // namespace testing_support
