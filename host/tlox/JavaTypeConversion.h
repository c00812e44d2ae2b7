// Converters of the host's Java bridge, filed under a datatype's full name. The bridge itself is
// not part of this host layer: a converter only records which datatype it serves.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/tlox/Interned.h"

namespace tlox {

class COSDataType;

class JavaTypeConversion {
public:
    JavaTypeConversion(const COSDataType* datatype, std::string fullName)
        : datatype_(datatype), fullName_(std::move(fullName)) {}
    JavaTypeConversion(const JavaTypeConversion&) = delete;
    JavaTypeConversion& operator=(const JavaTypeConversion&) = delete;
    virtual ~JavaTypeConversion() = default;

    const COSDataType* datatype() const { return datatype_; }
    const std::string& fullName() const { return fullName_; }

    // Files `conversion` under `name` (the bridge owns it); a second one for a name replaces the
    // first. Per context when class objects live per context, else per process.
    static void addConversion(COSInterned name, std::unique_ptr<JavaTypeConversion> conversion);
    // The converter filed under `name`, or null.
    static JavaTypeConversion* getConversion(COSInterned name);
    // The names of every addConversion call, in call order (repeats included).
    static std::vector<std::string> registrations();

private:
    const COSDataType* datatype_;
    std::string fullName_;
};

}  // namespace tlox
