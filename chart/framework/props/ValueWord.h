// Stored values as the value words of property infos: an on/off byte or a boolean travels as the
// value itself, a double as its bits, every other value (a class-typed value, an enumeration
// byte) as its address.
#pragma once

#include <cstdint>
#include <type_traits>

#include "host/tlox/COSValue.h"

namespace chart::framework {

template <class V>
struct ValueWord {
    static constexpr bool byValue =
        std::is_same_v<V, std::uint8_t> || std::is_same_v<V, bool> || std::is_same_v<V, double>;

    static tlox::COSValue of(const V& value) {
        if constexpr (std::is_same_v<V, double>)
            return tlox::COSValue::fromDouble(value);
        else if constexpr (byValue)
            return tlox::COSValue::fromByte(static_cast<std::uint8_t>(value));
        else
            return tlox::COSValue::fromPointer(&value);
    }

    // Whether `word` carries a value: an empty word never does, an address must not be null.
    static bool carries(tlox::COSValue word) {
        if constexpr (byValue)
            return !word.isEmpty();
        else
            return !word.isEmpty() && word.pointer() != nullptr;
    }

    // Stores what `word` carries; a word without a value (empty, or a null address) leaves the
    // field as it was. A nonzero on/off byte is stored as 1.
    static void store(V& field, tlox::COSValue word) {
        if (!carries(word)) return;
        if constexpr (std::is_same_v<V, double>)
            field = word.asDouble();
        else if constexpr (std::is_same_v<V, bool>)
            field = word.bits() != 0;
        else if constexpr (std::is_same_v<V, std::uint8_t>)
            field = word.bits() != 0 ? 1 : 0;
        else
            field = *word.as<const V>();
    }
};

template <class V>
tlox::COSValue wordOf(const V& value) {
    return ValueWord<V>::of(value);
}

}  // namespace chart::framework
