// The shape of a chart enumeration's table (number, text, status, predicate name) and the rule
// that ties each `is` predicate's name to its text, checked at compile time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/tlox/EnumerationType.h"

namespace chart::datatypes {

struct EnumEntry {
    std::int8_t number;
    const char* text;
    tlox::EnumerationStatus status;
    const char* predicate;  // the part after "is" of the value class's predicate
};

// Specialised for each chart enumeration with `shortName`, `entries` (in table order) and
// `registerInPackage` (the registration function of the value class's namespace).
template <class T>
struct EnumTraits;

template <class T>
concept ChartEnumeration = requires {
    EnumTraits<T>::shortName;
};

constexpr char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The predicate name of a text: its first letter upper-cased, each hyphen dropped with the
// letter after it upper-cased, every other character unchanged ("end-outside" -> "EndOutside").
consteval bool predicateFollowsText(const char* predicate, const char* text) {
    bool capitalise = true;
    std::size_t p = 0;
    for (std::size_t t = 0; text[t] != '\0'; ++t) {
        if (text[t] == '-') {
            capitalise = true;
            continue;
        }
        if (predicate[p] != (capitalise ? upper(text[t]) : text[t])) return false;
        capitalise = false;
        ++p;
    }
    return predicate[p] == '\0';
}

template <std::size_t N>
consteval bool predicatesFollowTexts(const EnumEntry (&entries)[N]) {
    for (const EnumEntry& e : entries)
        if (!predicateFollowsText(e.predicate, e.text)) return false;
    return true;
}

}  // namespace chart::datatypes
