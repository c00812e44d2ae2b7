// The graphics datatype library's datatype registration: datatypes by package, each also filed
// in the host's type repository under its full name "<package>.<name>".
#pragma once

#include <string>
#include <vector>

#include "host/tlox/COSDataType.h"

namespace graphics::datatype {

using DescribeFn = const char* (*)(const char*);

// Registers `type` (kept alive by the caller) as `name` in `package`, registering the package
// with `describe` and `details` when it does not exist yet. Per context when class objects live
// per context, else per process.
void register_datatype(const char* package, DescribeFn describe, DescribeFn details, const char* name,
                       tlox::COSDataType* type);

struct RegisteredDatatype {
    std::string name;
    tlox::COSDataType* type = nullptr;
};

// The datatypes registered in `package`, in registration order (repeats included).
std::vector<RegisteredDatatype> registeredDatatypes(const std::string& package);

}  // namespace graphics::datatype
