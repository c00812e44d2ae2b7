// Reading numeric host arrays in their own class.
#include "host/gqdatatypes/NumericReader.h"

#include <cmath>
#include <cstdint>

namespace graphics::datatype {
namespace {

// Reads elements of different numeric classes as doubles through a function pointer chosen once
// per array, so loops need no switch per element. The array constructor filters out null and
// sparse arrays and passes the rest to the raw-data constructor, which stays empty unless it gets
// a data pointer and a class it can read. hasFinite then relies on that filtering when it casts
// the data.
template <class T, std::size_t Stride>
double readAs(const void* data, std::size_t i) {
    // Complex data alternates real and imaginary parts, so a Stride of 2 lands on real parts:
    // element 2 is at index 4.
    return static_cast<double>(static_cast<const T*>(data)[i * Stride]);
}

template <std::size_t Stride>
NumericReader::ReadFn readerFor(zqClassID id) {
    switch (id) {
        case zqDOUBLE_CLASS:
            return &readAs<double, Stride>;
        case zqSINGLE_CLASS:
            return &readAs<float, Stride>;
        case zqINT8_CLASS:
            return &readAs<std::int8_t, Stride>;
        case zqUINT8_CLASS:
            return &readAs<std::uint8_t, Stride>;
        case zqINT16_CLASS:
            return &readAs<std::int16_t, Stride>;
        case zqUINT16_CLASS:
            return &readAs<std::uint16_t, Stride>;
        case zqINT32_CLASS:
            return &readAs<std::int32_t, Stride>;
        case zqUINT32_CLASS:
            return &readAs<std::uint32_t, Stride>;
        case zqINT64_CLASS:
            return &readAs<std::int64_t, Stride>;
        case zqUINT64_CLASS:
            return &readAs<std::uint64_t, Stride>;
        case zqLOGICAL_CLASS:
            return &readAs<bool, 1>;  // never complex
        default:
            return nullptr;
    }
}

template <class T>
bool anyFinite(const T* v, std::size_t n, std::size_t stride) {
    for (std::size_t i = 0; i < n; ++i)
        if (std::isfinite(v[i * stride])) return true;
    return false;
}

}  // namespace

NumericReader::NumericReader(const zqArray* a) {
    if (!a || zqIsSparse(a)) return;
    *this = NumericReader(zqGetData(a), zqGetClassID(a), zqGetNumberOfElements(a), zqIsComplex(a));
}

NumericReader::NumericReader(const void* data, zqClassID classId, std::size_t count, bool complex) {
    const ReadFn read = complex ? readerFor<2>(classId) : readerFor<1>(classId);
    // Returning before any field is set keeps the reader empty, so a nonzero size implies a usable
    // read_ and data_.
    if (!read || !data) return;
    data_ = data;
    size_ = count;
    classId_ = classId;
    complex_ = complex && classId != zqLOGICAL_CLASS;
    read_ = read;
}

bool NumericReader::hasFinite() const {
    if (empty()) return false;
    if (alwaysFinite()) return true;
    const std::size_t stride = complex_ ? 2 : 1;
    if (classId_ == zqDOUBLE_CLASS) return anyFinite(static_cast<const double*>(data_), size_, stride);
    // Only single data is left here: unreadable classes are empty, integers and logicals returned
    // above, and double was just handled.
    return anyFinite(static_cast<const float*>(data_), size_, stride);
}

}  // namespace graphics::datatype
