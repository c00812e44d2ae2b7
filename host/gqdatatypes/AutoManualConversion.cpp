// The conversion between host arrays and the auto/manual mode.
#include "host/gqdatatypes/AutoManualConversion.h"

#include <string>

#include "host/gqdatatypes/GraphicsDatatypes.h"
#include "host/util/StringArray.h"
#include "host/util/Utf.h"
#include "host/zq/zqArray.h"

namespace graphics::datatype {
namespace {

class AutoManualConversion final : public tlox::COSTypeConversion {
  public:
    // A mode byte to a char row "auto" or "manual".
    tlox::COSValue to(tlox::COSValue value) const override {
        const auto* mode = value.as<const AutoManual>();
        if (!mode) return {};
        return tlox::COSValue::fromPointer(zqCreateString(*mode == kAuto ? "auto" : "manual"));
    }
    // A host array to a pointer at one of the two mode bytes; no value when it names neither.
    tlox::COSValue from(tlox::COSValue value) const override {
        const zqArray* a = value.as<const zqArray>();
        if (!a) return {};
        std::string text;
        if (zqIsChar(a))
            text = zqGetUtf8String(a);
        else if (Vantorium::String::isNonMissingScalarText(a))
            text = util::utf16ToUtf8(Vantorium::String::getString(a)->element(0)->text());
        else if ((zqIsNumeric(a) || zqIsLogical(a)) && zqGetNumberOfElements(a) == 1 && !zqIsComplex(a))
            text = zqGetScalar(a) == 0 ? "auto" : zqGetScalar(a) == 1 ? "manual" : "";
        if (text == "auto") return tlox::COSValue::fromPointer(&kAuto);
        if (text == "manual") return tlox::COSValue::fromPointer(&kManual);
        return {};
    }
};

}  // namespace

tlox::COSTypeConversion* autoManualConversion() {
    static AutoManualConversion conversion;
    return &conversion;
}

}  // namespace graphics::datatype
