// The host's conversions of data-properties method arguments.
#include "chart/data/MethodArguments.h"

#include "chart/framework/SharedMessages.h"
#include "host/tlox/COSClass.h"
#include "host/tlox/COSDataType.h"
#include "host/tlox/ObjectManager.h"
#include "host/util/StringArray.h"
#include "host/util/Utf.h"

namespace chart::data {
namespace {

constexpr const char* kAutoManual = "vextal.graphics.datatype.AutoManual";

tlox::COSTypeConversion* modeConversion() {
    // The result can be null when the repository has no such conversion, so both mode functions
    // test it before use.
    return tlox::COSTypeRepository::getConversion(tlox::internal::makeInterned("any"),
                                                  tlox::internal::makeInterned(kAutoManual));
}

}  // namespace

std::string textArgument(const zqArray* a) {
    if (!a) return {};
    if (zqIsChar(a)) return zqGetUtf8String(a);
    // A missing string scalar fails this test and ends as the empty text, which is why element 0
    // can be dereferenced below without a check.
    if (Vantorium::String::isNonMissingScalarText(a)) {
        const Vantorium::String::StringArray* s = Vantorium::String::getString(a);
        return util::utf16ToUtf8(s->element(0)->text());
    }
    return {};
}

std::vector<std::string> stringArgument(const zqArray* a, std::vector<zqIndex>* dims) {
    if (a && zqIsChar(a)) {
        if (dims) *dims = {1, 1};
        return {zqGetUtf8String(a)};
    }
    // Cells of texts and string arrays alike become one string array; anything else raises.
    const matrix::unique_array converted(Vantorium::String::mustBeString(a));
    const Vantorium::String::StringArray* s = Vantorium::String::getString(converted.get());
    // The dimensions are written before the elements are checked, so when a missing element
    // raises, `dims` has already been overwritten.
    if (dims) dims->assign(s->getDimensionsSpan().begin(), s->getDimensionsSpan().end());
    std::vector<std::string> names;
    for (std::size_t k = 0; k < s->getNumberOfElements(); ++k) {
        // A null element is how a missing string shows up here; it has to be caught before text()
        // is called on it.
        if (!s->element(k)) ::chart::throwDirect(VEXTAL::string::MissingNotSupported());
        names.push_back(util::utf16ToUtf8(s->element(k)->text()));
    }
    return names;
}

bool logicalArgument(const zqArray* a) {
    // The count is tested first, so an empty array or a pair such as [true true] gives false
    // instead of being judged by its first element.
    if (!a || zqGetNumberOfElements(a) != 1) return false;
    if (zqIsLogical(a)) return zqIsLogicalScalarTrue(a);
    // Any nonzero value counts as true, negatives and fractions included: -1 and 0.5 both give
    // true.
    if (zqIsNumeric(a)) return zqGetScalar(a) != 0;
    return false;
}

std::uint8_t modeArgument(const zqArray* a) {
    if (tlox::COSTypeConversion* c = modeConversion()) {
        const tlox::COSValue v = c->from(tlox::COSValue::fromPointer(a));
        // The byte is copied out while `v` is still in scope, so nothing returned points into the
        // converted value.
        if (!v.isEmpty() && v.pointer()) return *v.as<const std::uint8_t>();
    }
    // Reached when there is no conversion as well as when the conversion yields nothing.
    return 1;
}

matrix::unique_array modeResult(std::uint8_t mode) {
    tlox::COSTypeConversion* c = modeConversion();
    if (!c) return nullptr;
    const tlox::COSValue v = c->to(tlox::COSValue::fromPointer(&mode));
    // The returned unique_array takes over the converted array and frees it unless the caller
    // releases it.
    return matrix::unique_array(v.isEmpty() ? nullptr : v.as<zqArray>());
}

matrix::unique_array textArray(const std::string& text) {
    return matrix::create(text.c_str(), text.size());
}

tlox::COSInterfacePtr singleObject(const zqArray* a) {
    // The tests run in this order so that omGetArrayElement sees a non-null object array that has
    // an element 0.
    if (!a || !omIsTLOX(a) || zqGetNumberOfElements(a) != 1) return {};
    return omGetArrayElement(a, 0);
}

bool isLive(const tlox::COSInterfacePtr& object) {
    return object && !object->isDeleted();
}

bool isLiveOfClass(const tlox::COSInterfacePtr& object, tlox::COSInterned fullName) {
    if (!isLive(object)) return false;
    tlox::COSClass* cls = object->getClass();
    // An object without a class counts as no match; the liveness test above comes first because
    // getClass is called through the reference.
    return cls && cls->isA(fullName);
}

}  // namespace chart::data
