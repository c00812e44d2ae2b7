// A host value as passed to and from property and method infos: a pointer-sized handle whose
// meaning is the datatype's (a byte for on/off, the bits of a double, or the address of a value).
#pragma once

#include <bit>
#include <cstdint>

namespace tlox {

class COSValue {
public:
    COSValue() = default;

    static COSValue fromPointer(const void* p) { return COSValue(reinterpret_cast<std::uintptr_t>(p)); }
    static COSValue fromBits(std::uint64_t bits) { return COSValue(bits); }
    static COSValue fromByte(std::uint8_t b) { return COSValue(b); }
    static COSValue fromDouble(double d) { return COSValue(std::bit_cast<std::uint64_t>(d)); }

    bool isEmpty() const { return empty_; }
    void* pointer() const { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(bits_)); }
    template <class T>
    T* as() const { return static_cast<T*>(pointer()); }
    std::uint64_t bits() const { return bits_; }
    std::uint8_t byte() const { return static_cast<std::uint8_t>(bits_); }
    double asDouble() const { return std::bit_cast<double>(bits_); }

    friend bool operator==(const COSValue& a, const COSValue& b) { return a.empty_ == b.empty_ && a.bits_ == b.bits_; }

private:
    explicit COSValue(std::uint64_t bits) : bits_(bits), empty_(false) {}
    std::uint64_t bits_ = 0;
    bool empty_ = true;
};

}  // namespace tlox
