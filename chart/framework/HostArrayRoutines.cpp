// Small routines on host values.
#include "chart/framework/HostArrayRoutines.h"

#include "chart/framework/SharedMessages.h"

namespace chart {

// Gives the library plain access to host arrays, names and text. Real arrays are borrowed as they
// are, without conversion, while complex ones have their real parts copied into a block that
// RealData owns. Text arguments come back as views, with char arrays read directly and string
// arrays passed on to the scalar string reader. Borrowed data and views point into the source,
// which must outlive them.
RealData::RealData(const zqArray* a) {
    if (!zqIsComplex(a)) {
        data_ = static_cast<const double*>(zqGetData(a));
        return;
    }
    // Sparse arrays store fewer elements than their dimensions suggest: a 1000-by-1000 array with
    // 5 stored entries copies 5.
    const std::size_t n = arrayStoredElementCount(a);
    // An empty array still gets one zeroed element, so data() points at readable storage.
    copy_ = std::make_unique<double[]>(n ? n : 1);
    const void* d = zqGetData(a);
    for (std::size_t k = 0; k < n; ++k) {
        switch (zqGetClassID(a)) {
            // Real and imaginary parts alternate: 1+2i, 3+4i is stored as 1, 2, 3, 4, so k = 1
            // reads index 2, which is 3.
            case zqDOUBLE_CLASS: copy_[k] = static_cast<const double*>(d)[2 * k]; break;
            case zqSINGLE_CLASS: copy_[k] = static_cast<const float*>(d)[2 * k]; break;
            case zqINT8_CLASS: copy_[k] = static_cast<const std::int8_t*>(d)[2 * k]; break;
            case zqUINT8_CLASS: copy_[k] = static_cast<const std::uint8_t*>(d)[2 * k]; break;
            case zqINT16_CLASS: copy_[k] = static_cast<const std::int16_t*>(d)[2 * k]; break;
            case zqUINT16_CLASS: copy_[k] = static_cast<const std::uint16_t*>(d)[2 * k]; break;
            case zqINT32_CLASS: copy_[k] = static_cast<const std::int32_t*>(d)[2 * k]; break;
            case zqUINT32_CLASS: copy_[k] = static_cast<const std::uint32_t*>(d)[2 * k]; break;
            // Beyond 2^53 a double cannot hold every integer, so large 64-bit values may be
            // rounded.
            case zqINT64_CLASS: copy_[k] = static_cast<double>(static_cast<const std::int64_t*>(d)[2 * k]); break;
            case zqUINT64_CLASS: copy_[k] = static_cast<double>(static_cast<const std::uint64_t*>(d)[2 * k]); break;
            default: copy_[k] = 0.0; break;
        }
    }
    data_ = copy_.get();
}

matrix::unique_array createNumericMatrix(std::size_t m, std::size_t n, zqClassID classId, zqComplexity complexity) {
    const zqIndex dims[2] = {m, n};
    return matrix::detail::do_create_numeric(dims, classId, complexity);
}

matrix::unique_array deepCopyArray(const zqArray* a) { return matrix::detail::do_deep_copy(a); }

matrix::unique_array createCharArray(std::string_view text) { return matrix::create(text.data(), text.size()); }

void releaseArray(zqArray* a) {
    if (!a) return;
    // The count covers the other holders: at 2, two releases lower it to 0 and the third frees the
    // array.
    if (a->sharedCount > 0) {
        --a->sharedCount;
        return;
    }
    matrix::destroyArray(a);
}

tlox::COSInterned internName(const char* text) { return tlox::internal::makeInterned(std::string(text)); }

void internNameOrEmpty(tlox::COSInterned& out, const char* text) {
    // Null must be caught here because internName builds a std::string from the pointer.
    out = (text == nullptr || *text == '\0') ? tlox::COSInterned() : internName(text);
}

std::u16string_view readScalarStringElement(const Vantorium::String::StringArray& container) {
    // Checked before element(0) is fetched, so an empty container raises the error instead of
    // being indexed.
    if (container.getNumberOfElements() != 1) throwDirect(VEXTAL::string::MustBeStringScalarOrCharacterVector());
    const auto& element = container.element(0);
    if (!element) throwDirect(VEXTAL::string::MissingNotSupported());
    return element->text();
}

std::u16string_view readTextArgument(const zqArray* a, bool strictShape) {
    if (!a) throwDirect(VEXTAL::string::MustBeStringScalarOrCharacterVector());
    if (zqIsChar(a)) {
        const bool vectorShape = arrayDimensionCount(a) == 2 &&
                                 (arrayFirstDimension(a) == 1 || (arrayDimensions(a)[0] == 0 && arrayDimensions(a)[1] == 0));
        // Without strictShape, a 2-by-3 char array yields its 6 characters in storage order.
        if (vectorShape || !strictShape) return {zqGetChars(a), arrayElementCount(a)};
    }
    // A char array refused for its shape also ends here, since it is not a string array.
    if (!Vantorium::String::isString(a)) throwDirect(VEXTAL::string::MustBeStringScalarOrCharacterVector());
    return readScalarStringElement(*Vantorium::String::getString(a));
}

std::u16string readTextArgumentCopy(const zqArray* a, bool strictShape) {
    return std::u16string(readTextArgument(a, strictShape));
}

}  // namespace chart
