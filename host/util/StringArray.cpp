// The host's string arrays: host arrays of class "string" over the string-array container.
#include "host/util/StringArray.h"

#include <cstring>

#include "host/zq/zqErrors.h"

namespace Vantorium::String {
namespace {

constexpr const char* kStringClass = "string";

// Ties the container to the host array: the payload holds one counted reference, so the container
// lives at least as long as the payload.
class StringPayload : public zq::OpaqueValue {
public:
    explicit StringPayload(boost::intrusive_ptr<StringArray> a) : array(std::move(a)) {}
    // Makes a new container but shares the strings by reference. That is enough for independence,
    // as a StringArrayVariant offers no way to change its text and setElement on one container
    // only swaps that container's reference.
    std::unique_ptr<zq::OpaqueValue> clone() const override {
        auto copy = boost::intrusive_ptr<StringArray>(new StringArray());
        copy->resize(array->getDimensionsSpan());
        for (std::size_t i = 0; i < array->getNumberOfElements(); ++i) copy->setElement(i, array->element(i));
        return std::make_unique<StringPayload>(std::move(copy));
    }
    boost::intrusive_ptr<StringArray> array;
};

}  // namespace

// The class name alone is not enough: the payload's type is checked too, and getString's
// static_cast relies on that. Null answers false.
bool isString(const zqArray* a) {
    return a && zqGetClassID(a) == zqOPAQUE_CLASS && std::strcmp(zqGetClassName(a), kStringClass) == 0 &&
           dynamic_cast<StringPayload*>(zqGetOpaque(a)) != nullptr;
}

StringArray* getString(const zqArray* a) {
    if (!isString(a)) return nullptr;
    return static_cast<StringPayload*>(zqGetOpaque(a))->array.get();
}

zqArray* createStringArray(std::span<const std::size_t> dims) {
    auto container = boost::intrusive_ptr<StringArray>(new StringArray());
    container->resize(dims);
    // The host array gets the dimensions as the container stored them, so the two agree: a request
    // for {2, 1, 1} becomes 2-by-1 in both.
    const auto shown = container->getDimensionsSpan();
    return zqCreateOpaque(kStringClass, std::make_unique<StringPayload>(container), shown);
}

zqArray* createStringScalar(std::u16string text) {
    const std::size_t dims[2] = {1, 1};
    zqArray* a = createStringArray(dims);
    getString(a)->setElement(0, boost::intrusive_ptr<detail::StringArrayVariant>(
                                    new detail::StringArrayVariant(std::move(text))));
    return a;
}

namespace {

using StringRef = boost::intrusive_ptr<detail::StringArrayVariant>;

StringRef makeString(std::u16string text) { return StringRef(new detail::StringArrayVariant(std::move(text))); }

// Accepts 1-by-n, including 1-by-0, and 0-by-0; a 0-by-3 or a 3-by-1 char array is not a vector
// here.
bool isCharVector(const zqArray* a) {
    return a && zqIsChar(a) && zqGetNumberOfDimensions(a) == 2 &&
           (zqGetM(a) == 1 || (zqGetM(a) == 0 && zqGetN(a) == 0));
}

// One string per row of a two-dimensional char array, as an m-by-1 string array. The rows are
// read by the dimensions, so a record whose dimensions multiply past its element count is
// refused like any other array that holds no rows of text.
zqArray* stringsOfCharRows(const zqArray* a) {
    if (zqGetNumberOfDimensions(a) != 2) zq::raise("VEXTAL:string", "MustBeString");
    // Must come before the row loop: a 0-by-0 array gives one string here, while by rows it would
    // give a 0-by-1 array with none. A 0-by-3 array does go by rows and ends up 0-by-1.
    if (isCharVector(a)) return createStringScalar(zqGetUtf16String(a));
    const zqIndex m = zqGetM(a), n = zqGetN(a);
    zqIndex count = 0;
    if (__builtin_mul_overflow(m, n, &count) || count != zqGetNumberOfElements(a))
        zq::raise("VEXTAL:string", "MustBeString");
    const std::size_t dims[2] = {m, 1};
    zqArray* out = createStringArray(dims);
    const zqChar* chars = zqGetChars(a);
    for (zqIndex i = 0; i < m; ++i) {
        std::u16string row(n, u'\0');
        // A 2-by-3 array with rows "abc" and "def" is stored as a, d, b, e, c, f; row i = 1 reads
        // indices 1, 3 and 5, giving "def". Each row keeps all n characters, trailing blanks
        // included.
        for (zqIndex j = 0; j < n; ++j) row[j] = chars[i + j * m];  // column-major
        getString(out)->setElement(i, makeString(std::move(row)));
    }
    return out;
}

}  // namespace

zqArray* mustBeString(const zqArray* a) {
    if (isString(a)) return zqCreateSharedDataCopy(a);
    if (a && zqIsChar(a)) return stringsOfCharRows(a);
    if (!a || !zqIsCell(a)) zq::raise("VEXTAL:string", "MustBeString");
    const std::size_t count = zqGetNumberOfElements(a);
    // Every cell is checked before the result is made, so a bad cell raises while there is no new
    // array to free. An empty cell array passes and gives an empty string array of the same
    // dimensions.
    for (std::size_t k = 0; k < count; ++k)
        if (!isCharVector(zqGetCell(a, k))) zq::raise("VEXTAL:string", "MustBeString");
    zqArray* out = createStringArray(std::span<const std::size_t>(zqGetDimensions(a), zqGetNumberOfDimensions(a)));
    for (std::size_t k = 0; k < count; ++k) getString(out)->setElement(k, makeString(zqGetUtf16String(zqGetCell(a, k))));
    return out;
}

// Looks at shape and presence, not length: a 1-by-0 char array counts, and so does a string scalar
// with empty text, since only a null reference is missing. For anything that is neither char nor
// string, getString gives null and the answer is false.
bool isNonMissingScalarText(const zqArray* a) {
    if (!a) return false;
    if (zqIsChar(a))
        return zqGetNumberOfDimensions(a) == 2 && (zqGetM(a) == 1 || (zqGetM(a) == 0 && zqGetN(a) == 0));
    const StringArray* s = getString(a);
    return s && s->getNumberOfElements() == 1 && s->element(0) != nullptr;
}

}  // namespace Vantorium::String
