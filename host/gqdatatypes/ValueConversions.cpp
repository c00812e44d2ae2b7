// The conversions between host arrays and the plain values of chart properties.
#include "host/gqdatatypes/ValueConversions.h"

#include <optional>
#include <string>

#include "host/foundation/Exception.h"
#include "host/gqdatatypes/GraphicsDatatypes.h"
#include "host/util/StringArray.h"
#include "host/util/Utf.h"
#include "host/util/utUtil.h"

namespace graphics::datatype {
namespace {

using tlox::COSValue;

// "VEXTAL:gq:dt_conv:Matrix_to_<type>:BadValue": the array is no value of the type.
class BadValue : public resource_core::BaseMsgID {
  public:
    explicit BadValue(const char* component) : BaseMsgID(component, "BadValue") {}
};
[[noreturn]] void refuse(const char* component) {
    throw foundation::core::except::Exception<BadValue>(BadValue(component));
}

// The text of a char row (or 0-by-0 char) or of a string scalar that is not missing.
std::optional<std::string> scalarText(const zqArray* a) {
    // Past this test an array that is not char is a string scalar, so reading element 0 below is
    // valid.
    if (!Vantorium::String::isNonMissingScalarText(a)) return std::nullopt;
    if (zqIsChar(a)) return zqGetUtf8String(a);
    // String elements hold UTF-16, so they are converted to give the same UTF-8 as the char
    // branch.
    return util::utf16ToUtf8(Vantorium::String::getString(a)->element(0)->text());
}

// The data values: a pointer at a new V over the array, which `accepts` must take.
template <class V, bool (*accepts)(const zqArray*)>
class DataValueConversion final : public tlox::COSTypeConversion {
  public:
    explicit DataValueConversion(const char* component) : component_(component) {}
    COSValue to(COSValue value) const override {
        const V* v = value.as<const V>();
        // The result is a new array that shares the held data, so the V keeps its own array.
        if (v && v->getPtr()) return COSValue::fromPointer(zqCreateSharedDataCopy(v->getPtr()));
        // A null value and a V that holds no array both end here, so the host gets an array in
        // either case.
        return COSValue::fromPointer(zqCreateDoubleMatrix(1, 0, zqREAL));
    }
    COSValue from(COSValue value) const override {
        const zqArray* a = value.as<const zqArray>();
        // Null leaves before the test, so `accepts` is not called without an array.
        if (!a) return COSValue::fromPointer(nullptr);
        if (!accepts(a)) refuse(component_);
        return COSValue::fromPointer(new V(a));
    }

  private:
    const char* component_;
};

bool anyArray(const zqArray*) { return true; }
bool numericArray(const zqArray* a) { return zqIsNumeric(a); }

// The switch travels as a byte inside the COSValue itself, so neither direction leaves a heap
// value behind for the switch; only the char row from `to` is allocated.
class OnOffConversion final : public tlox::COSTypeConversion {
  public:
    COSValue to(COSValue value) const override {
        // Each byte other than kOff reads as "on", not just kOn.
        return COSValue::fromPointer(zqCreateString(value.byte() != kOff ? "on" : "off"));
    }
    COSValue from(COSValue value) const override {
        const zqArray* a = value.as<const zqArray>();
        // A null array skips both branches and ends in the refusal, unlike in the other
        // conversions here, which pass null through.
        if (a) {
            // The comparison is exact, so "On" is refused. Text that matches neither word does not
            // go on to the numeric branch.
            if (const std::optional<std::string> text = scalarText(a)) {
                if (*text == "on") return COSValue::fromByte(kOn);
                if (*text == "off") return COSValue::fromByte(kOff);
            } else if ((zqIsLogical(a) || zqIsNumeric(a)) && zqIsScalar(a) && !zqIsComplex(a)) {
                const double v = zqGetScalar(a);
                // Only the exact values count: 2, 0.5 and NaN match neither line and are refused.
                if (v == 1) return COSValue::fromByte(kOn);
                if (v == 0) return COSValue::fromByte(kOff);
            }
        }
        // refuse does not return, so this path needs no return value.
        refuse("VEXTAL:gq:dt_conv:Matrix_to_on_off");
    }
};

class TextConversion final : public tlox::COSTypeConversion {
  public:
    COSValue to(COSValue value) const override {
        // A null text and an empty one give the same array, so the difference is lost on the way
        // to the host.
        const char* text = value.as<const char>();
        return COSValue::fromPointer(zqCreateString(text ? text : ""));
    }
    COSValue from(COSValue value) const override {
        const zqArray* a = value.as<const zqArray>();
        if (!a) return COSValue::fromPointer(nullptr);
        const std::optional<std::string> text = scalarText(a);
        if (!text) refuse("VEXTAL:gq:dt_conv:Matrix_to_asciiString");
        // The local string dies on return, so the caller gets a separate copy from utStrdup to
        // free.
        return COSValue::fromPointer(utStrdup(text->c_str()));
    }
};

}  // namespace

tlox::COSTypeConversion* anyDataConversion() {
    // The conversion keeps only its message component and does not change after construction, so
    // one static object serves all callers, who must not delete it.
    static DataValueConversion<AnyData, &anyArray> conversion("VEXTAL:gq:dt_conv:Matrix_to_AnyData");
    return &conversion;
}

tlox::COSTypeConversion* vectorDataConversion() {
    // The test is a template argument, so this is a different class from the one in
    // anyDataConversion, with its own static object.
    static DataValueConversion<VectorData, &numericArray> conversion("VEXTAL:gq:dt_conv:Matrix_to_VectorData");
    return &conversion;
}

tlox::COSTypeConversion* onOffConversion() {
    static OnOffConversion conversion;
    return &conversion;
}

tlox::COSTypeConversion* textConversion() {
    static TextConversion conversion;
    return &conversion;
}

}  // namespace graphics::datatype
