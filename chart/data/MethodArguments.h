// The host's conversions of method arguments and results to the declared types of the
// data-properties methods: texts, logical scalars and auto/manual modes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/tlox/COSInterfacePtr.h"
#include "host/tlox/Interned.h"
#include "host/zq/matrix.h"

namespace chart::data {

// A char array or string scalar as UTF-8 text; anything else is the empty text.
std::string textArgument(const zqArray* a);
// The names of a string array (a char row is one name; a cell of texts is made one string array
// first); a missing element raises "VEXTAL:string:MissingNotSupported". `dims`, when given,
// receives the dimensions of the string array: 1-by-1 for a char row.
std::vector<std::string> stringArgument(const zqArray* a, std::vector<zqIndex>* dims = nullptr);
// A logical or numeric scalar as a boolean; anything else is false.
bool logicalArgument(const zqArray* a);
// A mode as the host's auto/manual byte (0 auto, 1 manual), converted by the type repository's
// conversion from "any"; an unconvertible value is manual.
std::uint8_t modeArgument(const zqArray* a);
// The mode byte as the host array that the repository's conversion to "any" makes (null when the
// host has no such conversion).
matrix::unique_array modeResult(std::uint8_t mode);
// A char row of the text.
matrix::unique_array textArray(const std::string& text);
// A live object's element of a 1-by-1 object array, or an empty reference.
tlox::COSInterfacePtr singleObject(const zqArray* a);
// Set, and neither gone nor going away.
bool isLive(const tlox::COSInterfacePtr& object);
// Live and of the class of that interned full name (or a class derived from it).
bool isLiveOfClass(const tlox::COSInterfacePtr& object, tlox::COSInterned fullName);

}  // namespace chart::data
