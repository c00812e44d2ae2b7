// Coordinate sources for point loops written once and instantiated per kind of array: each
// array is read in its own class, chosen once per array and never per element. Double and
// single data are read through their pointers, other classes through the array's one reader;
// an absent X reads as the host's 1..n and an absent Z as 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "host/gqdatatypes/NumericReader.h"
#include "host/gqscene/DoubleScans.h"

namespace gq::points {

using graphics::datatype::NumericReader;

struct Ordinal {
    double operator[](std::size_t i) const { return static_cast<double>(i) + 1.0; }
};

struct Zero {
    double operator[](std::size_t) const { return 0.0; }
};

template <class T>
struct Typed {
    const T* data;
    double operator[](std::size_t i) const { return static_cast<double>(data[i]); }
};

struct Read {
    const NumericReader* reader;
    double operator[](std::size_t i) const { return (*reader)(i); }
};

// Calls fn with the fastest source over `r`.
template <class Fn>
decltype(auto) visit(const NumericReader& r, Fn&& fn) {
    if (const double* d = r.dataAs<double>()) return fn(Typed<double>{d});
    if (const float* f = r.dataAs<float>()) return fn(Typed<float>{f});
    return fn(Read{&r});
}

// X: 1..n when absent.
template <class Fn>
decltype(auto) visitOrOrdinal(const NumericReader* r, Fn&& fn) {
    if (!r) return fn(Ordinal{});
    return visit(*r, fn);
}

// Z: 0 when absent, else through its reader (Z takes no part in the columns of a planar view,
// so its loops are not worth an instantiation per class).
template <class Fn>
decltype(auto) visitOrZero(const NumericReader* r, Fn&& fn) {
    if (!r) return fn(Zero{});
    return fn(Read{r});
}

// Bit k set when coordinate base + k (k below len <= 64) lies outside `in`: double data a vector
// at a time, 1..n and 0 by their known ranges, other sources one element at a time.
template <class Source>
std::uint64_t outsideWord(Source s, std::size_t base, std::size_t len, Interval in) {
    const std::uint64_t all = len == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << len) - 1;
    if constexpr (std::is_same_v<Source, Typed<double>>) {
        return scans::outsideBits(s.data + base, len, in);
    } else if constexpr (std::is_same_v<Source, Zero>) {
        return in.contains(0) ? 0 : all;
    } else {
        if constexpr (std::is_same_v<Source, Ordinal>)  // increasing: both ends inside, all inside
            if (in.contains(s[base]) && in.contains(s[base + len - 1])) return 0;
        std::uint64_t bits = 0;
        for (std::size_t k = 0; k < len; ++k)
            bits |= static_cast<std::uint64_t>(!in.contains(s[base + k])) << k;
        return bits;
    }
}

}  // namespace gq::points
