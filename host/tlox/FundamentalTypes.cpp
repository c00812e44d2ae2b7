// The host's fundamental datatypes "any", "handle" and "asciiString".
#include "host/tlox/FundamentalTypes.h"

#include <cstring>

#include "host/util/utUtil.h"
#include "host/zq/zqArray.h"

namespace tlox {
namespace {

// Values are host arrays; "handle" values designate an object (an object array, or an empty
// array for none) and share the array rules of "any".
class AnyType final : public COSDataType {
public:
    explicit AnyType(const char* name) : name_(name) {}
    const char* getName() const override { return name_; }
    // A 0-by-0 double array, made once and never freed.
    COSValue getDefaultValue() const override {
        static zqArray* const empty = zqCreateDoubleMatrix(0, 0, zqREAL);
        return COSValue::fromPointer(empty);
    }
    bool isEqual(COSValue a, COSValue b) const override {
        return zqAreMatricesEqualNanOptional(a.as<zqArray>(), b.as<zqArray>(), 0);
    }
    bool isEqualWithEqualNans(COSValue a, COSValue b) const override {
        return zqAreMatricesEqualNanOptional(a.as<zqArray>(), b.as<zqArray>(), 1);
    }
    COSValue copy(COSValue v) const override {
        return COSValue::fromPointer(zqDuplicateArray(v.as<zqArray>()));
    }
    void destroy(COSValue v) const override { zqDestroyArray(v.as<zqArray>()); }

private:
    const char* name_;
};

class AsciiStringType final : public COSDataType {
public:
    const char* getName() const override { return "asciiString"; }
    COSValue getDefaultValue() const override { return COSValue::fromPointer(""); }
    bool isEqual(COSValue a, COSValue b) const override {
        const char* x = a.as<const char>();
        const char* y = b.as<const char>();
        if (!x || !y) return x == y;
        return std::strcmp(x, y) == 0;
    }
    COSValue copy(COSValue v) const override {
        const char* text = v.as<const char>();
        return COSValue::fromPointer(text ? utStrdup(text) : nullptr);
    }
    void destroy(COSValue v) const override { utFree(v.pointer()); }
};

}  // namespace

COSDataType* anyType() {
    static AnyType instance("any");
    return &instance;
}

COSDataType* handleType() {
    static AnyType instance("handle");
    return &instance;
}

COSDataType* asciiStringType() {
    static AsciiStringType instance;
    return &instance;
}

COSDataType* fundamentalType(COSInterned name) {
    if (name.str() == "any") return anyType();
    if (name.str() == "handle") return handleType();
    if (name.str() == "asciiString") return asciiStringType();
    return nullptr;
}

}  // namespace tlox
