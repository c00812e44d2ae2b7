// A name as a template argument (`accessors<"XData">`), and names joined at compile time
// ("X" + "Data"), kept in static storage for the life of the library.
#pragma once

#include <algorithm>
#include <cstddef>

namespace chart::framework {

template <std::size_t N>
struct PropertyName {
    char text[N] = {};
    constexpr PropertyName() = default;
    constexpr PropertyName(const char (&s)[N]) { std::copy_n(s, N, text); }
};

template <std::size_t A, std::size_t B>
constexpr PropertyName<A + B - 1> operator+(const PropertyName<A>& a, const PropertyName<B>& b) {
    PropertyName<A + B - 1> joined;
    std::copy_n(a.text, A - 1, joined.text);
    std::copy_n(b.text, B, joined.text + A - 1);
    return joined;
}
template <std::size_t A, std::size_t B>
constexpr PropertyName<A + B - 1> operator+(const PropertyName<A>& a, const char (&b)[B]) {
    return a + PropertyName<B>(b);
}

}  // namespace chart::framework
