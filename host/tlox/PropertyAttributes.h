// The host's attribute word of a property info, bit by bit, and the answers it gives to the
// host's attribute questions. Access levels do not come from the word: a property info names
// them when it is made.
//
//   bit  value     meaning when set
//    1   0x2       no default
//    7   0x80      hidden
//    9   0x200     no reset
//   10   0x400     no copy
//   11   0x800     no listener get
//   12   0x1000    no listener set
//   13   0x2000    dependent (stores nothing of its own)
//   14   0x4000    not inspectable
//   15   0x8000    transient (not saved)
//   16   0x10000   no default
//   17   0x20000   never aborts an equal set
#pragma once

#include <cstdint>

namespace tlox::attribute {

inline constexpr std::uint32_t kNoDefault = 0x2;
inline constexpr std::uint32_t kHidden = 0x80;
inline constexpr std::uint32_t kNoReset = 0x200;
inline constexpr std::uint32_t kNoCopy = 0x400;
inline constexpr std::uint32_t kNoListenerGet = 0x800;
inline constexpr std::uint32_t kNoListenerSet = 0x1000;
inline constexpr std::uint32_t kDependent = 0x2000;
inline constexpr std::uint32_t kNotInspectable = 0x4000;
inline constexpr std::uint32_t kTransient = 0x8000;
inline constexpr std::uint32_t kNoDefaultAtAll = 0x10000;
inline constexpr std::uint32_t kNoAbortSet = 0x20000;

constexpr bool has(std::uint32_t word, std::uint32_t bit) { return (word & bit) != 0; }

constexpr bool visible(std::uint32_t w) { return !has(w, kHidden); }
constexpr bool defaultAllowed(std::uint32_t w) { return !has(w, kNoDefault) && !has(w, kNoDefaultAtAll); }
constexpr bool resetAllowed(std::uint32_t w) { return !has(w, kNoReset); }
constexpr bool copyAllowed(std::uint32_t w) { return !has(w, kNoCopy); }
constexpr bool listenerGetAllowed(std::uint32_t w) { return !has(w, kNoListenerGet); }
constexpr bool listenerSetAllowed(std::uint32_t w) { return !has(w, kNoListenerSet); }
constexpr bool dependent(std::uint32_t w) { return has(w, kDependent); }
constexpr bool inspectAllowed(std::uint32_t w) { return !has(w, kNotInspectable); }
constexpr bool transient(std::uint32_t w) { return has(w, kTransient); }
constexpr bool abortSetAllowed(std::uint32_t w) { return !has(w, kNoAbortSet); }

}  // namespace tlox::attribute
