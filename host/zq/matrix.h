// The host array API's C++ side: owning pointers, creation, copies, typed views and rejections.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <typeinfo>

#include "host/zq/zqArray.h"
#include "host/zq/zqErrors.h"

namespace matrix {
namespace detail {

struct zqDestroy_deleter {
    void operator()(zqArray* a) const noexcept { zqDestroyArray(a); }
};

}  // namespace detail

using unique_array = std::unique_ptr<zqArray, detail::zqDestroy_deleter>;

inline unique_array from_vextal(zqArray* a) { return unique_array(a); }
inline zqArray* to_vextal(unique_array a) { return a.release(); }

// Frees an array that no other holder shares.
inline void destroyArray(zqArray* a) { zqDestroyArray(a); }

// A char row from narrow text (each byte one character).
unique_array create(const char* text, std::size_t length);

namespace detail {

unique_array do_create_numeric(std::span<const zqIndex> dims, zqClassID classId, zqComplexity complexity);
unique_array do_create_struct(std::span<const zqIndex> dims, std::span<const char* const> names);
unique_array do_create_cell(std::span<const zqIndex> dims);
unique_array do_shared_copy(const zqArray* a);
unique_array do_deep_copy(const zqArray* a);

}  // namespace detail

// The array converted to `classId` (numeric classes and logical), or unchanged (null) when it
// already has that class.
unique_array convert_if_needed(const zqArray* a, zqClassID classId);
// A sparse array as full, or unchanged (null) when it is already full.
unique_array convert_to_full_if_needed(const zqArray* a);

template <class T>
struct class_id_of;
template <> struct class_id_of<double> { static constexpr zqClassID value = zqDOUBLE_CLASS; };
template <> struct class_id_of<float> { static constexpr zqClassID value = zqSINGLE_CLASS; };
template <> struct class_id_of<std::int8_t> { static constexpr zqClassID value = zqINT8_CLASS; };
template <> struct class_id_of<std::uint8_t> { static constexpr zqClassID value = zqUINT8_CLASS; };
template <> struct class_id_of<std::int16_t> { static constexpr zqClassID value = zqINT16_CLASS; };
template <> struct class_id_of<std::uint16_t> { static constexpr zqClassID value = zqUINT16_CLASS; };
template <> struct class_id_of<std::int32_t> { static constexpr zqClassID value = zqINT32_CLASS; };
template <> struct class_id_of<std::uint32_t> { static constexpr zqClassID value = zqUINT32_CLASS; };
template <> struct class_id_of<std::int64_t> { static constexpr zqClassID value = zqINT64_CLASS; };
template <> struct class_id_of<std::uint64_t> { static constexpr zqClassID value = zqUINT64_CLASS; };
template <> struct class_id_of<bool> { static constexpr zqClassID value = zqLOGICAL_CLASS; };
template <> struct class_id_of<char16_t> { static constexpr zqClassID value = zqCHAR_CLASS; };

// A read-only typed view of a dense, real array of element type T. Opening it on a null,
// complex or sparse array, or on one of another class, raises the host's array-shape error.
template <class T>
class typed_array {
public:
    explicit typed_array(const zqArray* a) : array_(a) {
        if (!a || zqIsComplex(a) || zqIsSparse(a) || zqGetClassID(a) != class_id_of<T>::value)
            detail::rejectArrayShape(a, typeid(typed_array<T>));
        data_ = static_cast<const T*>(zqGetData(a));
        size_ = zqGetNumberOfElements(a);
    }
    const T* data() const { return data_; }
    std::size_t size() const { return size_; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    const zqArray* array() const { return array_; }

private:
    const zqArray* array_;
    const T* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace matrix
