// The attribute word of a property definition, bit by bit, as the infos of the definition read
// it (bit 0 is the least significant). The infos hand the host the attribute word 0 and answer
// the host's attribute questions from this word themselves (SimplePropInfos.h, ModePI.h).
//
//   bit  value     effect
//    0   0x1       the notice's second flag is false
//    1   0x2       set access 1 (unless bit 4); no default
//    2   0x4       the notice's first flag is true
//    3   0x8       set access 1 (unless bit 4)
//    4   0x10      set access 2
//    5   0x20      get access 1 (unless bit 6)
//    6   0x40      get access 2
//    7   0x80      the public info is hidden
//    8   0x100     the mode info is visible
//    9   0x200     no reset
//   10   0x400     no copy
//   11   0x800     no listener get
//   12   0x1000    no listener set
//   13   0x2000    dependent
//   14   0x4000    not inspectable
//   15   0x8000    transient
//   16   0x10000   no default
//   17   0x20000   never aborts an equal set
#pragma once

#include <cstdint>

#include "host/tlox/COSPropInfo.h"
#include "host/tlox/PropertyAttributes.h"

namespace gqutils::definition_word {

// The bits that mean for a definition what they mean in the host's own attribute word.
using tlox::attribute::kDependent;
using tlox::attribute::kHidden;
using tlox::attribute::kNoAbortSet;
using tlox::attribute::kNoCopy;
using tlox::attribute::kNoDefault;
using tlox::attribute::kNoDefaultAtAll;
using tlox::attribute::kNoListenerGet;
using tlox::attribute::kNoListenerSet;
using tlox::attribute::kNoReset;
using tlox::attribute::kNotInspectable;
using tlox::attribute::kTransient;
// The bits of a definition alone.
inline constexpr std::uint32_t kSecondFlagOff = 0x1;
inline constexpr std::uint32_t kFirstFlagOn = 0x4;
inline constexpr std::uint32_t kSetAccess1 = 0x8;
inline constexpr std::uint32_t kSetAccess2 = 0x10;
inline constexpr std::uint32_t kGetAccess1 = 0x20;
inline constexpr std::uint32_t kGetAccess2 = 0x40;
inline constexpr std::uint32_t kModeVisible = 0x100;

constexpr bool has(std::uint32_t word, std::uint32_t bit) {
    return (word & bit) != 0;
}

constexpr tlox::MemberAccess getAccess(std::uint32_t w) {
    return has(w, kGetAccess2) ? 2 : has(w, kGetAccess1) ? 1 : 0;
}
constexpr tlox::MemberAccess setAccess(std::uint32_t w) {
    return has(w, kSetAccess2) ? 2 : (has(w, kSetAccess1) || has(w, kNoDefault)) ? 1 : 0;
}

}  // namespace gqutils::definition_word
