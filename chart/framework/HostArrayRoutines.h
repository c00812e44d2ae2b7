// Small routines on host values that every part of the library uses: array accessors,
// creation and release, interned names and text arguments.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "host/tlox/Interned.h"
#include "host/util/StringArray.h"
#include "host/zq/matrix.h"

namespace chart {

// --- accessors (the argument must not be null) ---
inline std::size_t arrayElementCount(const zqArray* a) {
    a->_complete_opaque_dimensions();
    return zqGetNumberOfElements(a);
}
inline std::size_t arrayFirstDimension(const zqArray* a) { return zqGetDimensions(a)[0]; }
inline const std::size_t* arrayDimensions(const zqArray* a) { return zqGetDimensions(a); }
inline std::size_t arrayDimensionCount(const zqArray* a) { return zqGetNumberOfDimensions(a); }
inline zqClassID arrayClassId(const zqArray* a) {
    const zqClassID id = zqGetClassID(a);
    return id > zqFUNCTION_CLASS ? a->_get_class_id_non_trivial() : id;
}
inline bool arrayIsComplex(const zqArray* a) { return zqIsComplex(a); }
inline void* arrayData(const zqArray* a) { return zqGetData(a); }
// The product of the dimensions, multiplied with overflow checks, is the element count. An
// array is trusted only as far as its element count: this holds for every array the host makes,
// and a record that fails it must not be read by its dimensions.
inline bool dimensionsMatchElementCount(const zqArray* a) {
    const std::size_t* dims = arrayDimensions(a);
    const std::size_t* end = dims + arrayDimensionCount(a);
    if (std::find(dims, end, 0) != end) return arrayElementCount(a) == 0;
    std::size_t product = 1;
    for (const std::size_t* d = dims; d != end; ++d)
        if (__builtin_mul_overflow(product, *d, &product)) return false;
    return product == arrayElementCount(a);
}
// Stored elements: the column-start entry past the last column for sparse arrays.
inline std::size_t arrayStoredElementCount(const zqArray* a) {
    return zqIsSparse(a) ? zqGetJc(a)[zqGetN(a)] : arrayElementCount(a);
}

// The values of an array as doubles. For complex data it owns a new block of the real parts
// (in storage order); otherwise it borrows the array's own data block. Owning the block here
// means no caller can leak it or free the array's own data.
class RealData {
public:
    explicit RealData(const zqArray* a);
    const double* data() const { return data_; }
    bool ownsCopy() const { return copy_ != nullptr; }

private:
    std::unique_ptr<double[]> copy_;
    const double* data_ = nullptr;
};
inline RealData arrayRealData(const zqArray* a) { return RealData(a); }

// --- creation, copy and release ---
matrix::unique_array createNumericMatrix(std::size_t m, std::size_t n, zqClassID classId, zqComplexity complexity);
matrix::unique_array deepCopyArray(const zqArray* a);
matrix::unique_array createCharArray(std::string_view text);
// Drops one holder of `a`: decrements its shared-copy count, or frees it when it has no other
// holder. Null is ignored.
void releaseArray(zqArray* a);

// Releases an array held by a library container.
struct ArrayReleaser {
    void operator()(zqArray* a) const noexcept { releaseArray(a); }
};
using HeldArray = std::unique_ptr<zqArray, ArrayReleaser>;

// --- interned names ---
tlox::COSInterned internName(const char* text);
void internNameOrEmpty(tlox::COSInterned& out, const char* text);

// --- text arguments ---
// A character vector (1-by-n or 0-by-0 char; any char array when `strictShape` is false) or a
// string scalar, as a view of its UTF-16 characters that lives as long as the array. Raises
// "VEXTAL:string:MustBeStringScalarOrCharacterVector" or "VEXTAL:string:MissingNotSupported".
std::u16string_view readTextArgument(const zqArray* a, bool strictShape);
std::u16string_view readScalarStringElement(const Vantorium::String::StringArray& container);
std::u16string readTextArgumentCopy(const zqArray* a, bool strictShape);

}  // namespace chart
