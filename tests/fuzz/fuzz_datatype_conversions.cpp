// Fuzzes the 26 chart datatypes' conversions from host arrays and from text, and back.
#include <string>

#include "chart/chartutil/RegisterGeneratedTLOXClasses.h"
#include "host/foundation/Exception.h"
#include "host/tlox/COSDataType.h"
#include "host/util/utUtil.h"
#include "tests/fuzz/FuzzedArrays.h"
#include "tests/fuzz/HostRecords.h"
#include "tests/fuzz/LoadedLibrary.h"

namespace {

// Each entry completes the prefix built in LLVMFuzzerTestOneInput, which picks it with a literal
// 26, so that number and this list must change together: a shorter list would be read past its
// end, and entries beyond the 26th would never be picked.
const char* const kTypes[] = {
    "ArrowAlignmentType",         "ArrowHeadType",           "BarLabelLocationType",
    "BarLayoutType",              "BaseLineOrientation",     "BubbleLegendStyleType",
    "BubbleLegendSizeOrderType",  "ColorbarAxisLocationType", "ColorbarOrientationType",
    "ColorbarRulerLocationType",  "ColorbarTickLength",      "HeatmapColorMethodType",
    "HeatmapColorScalingType",    "InterceptAxisType",       "JitterMethodType",
    "LabelHorizontalAlignmentType", "LabelVerticalAlignmentType", "LabelOrientationType",
    "LegendOrientationType",      "OverlayType",             "ScribeLayoutType",
    "ScribeMoveModeType",         "ScribePosition",          "TipDirectionType",
    "TipInterpolationFactorType", "TipOrientationType",
};

tlox::COSInterned interned(const std::string& s) { return tlox::internal::makeInterned(s); }

// A value made by a conversion goes back to both foreign forms, then is freed.
void roundTrip(tlox::COSDataType* type, tlox::COSTypeConversion* arrays, tlox::COSTypeConversion* texts,
               tlox::COSValue value) {
    // A message-ID error from either conversion back is an accepted outcome; catching it here lets
    // the value still reach destroy below.
    try {
        matrix::unique_array back(arrays->to(value).as<zqArray>());
        char* text = texts->to(value).as<char>();
        utFree(text);
    } catch (const foundation::core::except::IMsgIDException&) {
    }
    // The value is used up here, so a caller must not touch or destroy it after the call.
    type->destroy(value);
}

}  // namespace

// Runs once before the first input, because the lookups below trap unless the datatypes are
// already registered.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::initializeLibraryInOwnContext();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Declared first so that it is destroyed last, after the arrays and text of this input are
    // gone.
    const fuzzing::ForgetHostRecords forget;
    fuzzing::ByteStream in(data, size);
    // A first byte of 27 gives 27 % 26 = 1, ArrowHeadType; an empty input reads as 0 and takes
    // ArrowAlignmentType.
    const std::string name = std::string("vextal.graphics.chart.datatype.") + kTypes[in.byte() % 26];
    tlox::COSDataType* type = tlox::COSTypeRepository::getType(interned(name));
    tlox::COSTypeConversion* arrays = tlox::COSTypeRepository::getConversion(interned("any"), interned(name));
    tlox::COSTypeConversion* texts = tlox::COSTypeRepository::getConversion(interned("asciiString"), interned(name));
    if (!type || !arrays || !texts) __builtin_trap();  // every datatype registers both conversions

    const bool fromText = in.byte() & 1;
    // A rejected input throws out of from() before roundTrip starts, so there is no value to
    // destroy.
    try {
        if (fromText) {
            std::string text;
            while (!in.empty()) text.push_back(static_cast<char>(in.byte()));
            // Only a pointer is passed, without a length, so a zero byte in the input ends the
            // text early: 'a', 0, 'b' arrives as "a".
            roundTrip(type, arrays, texts, texts->from(tlox::COSValue::fromPointer(text.c_str())));
        } else {
            // May be null (a kind byte of 28, for one), and the null pointer then goes to the
            // conversion as it is.
            matrix::unique_array a = fuzzing::nextArray(in);
            roundTrip(type, arrays, texts, arrays->from(tlox::COSValue::fromPointer(a.get())));
        }
    } catch (const foundation::core::except::IMsgIDException&) {
    }
    return 0;
}
