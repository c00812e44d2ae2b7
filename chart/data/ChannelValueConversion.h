// The checks and conversions of channel values: the non-numeric data classes that charts
// accept, the conversion to a real full numeric array and the vector check with its reshape to
// a row. Each conversion replaces the caller's array by its result.
#pragma once

#include <string>

#include "host/zq/matrix.h"

namespace chart::data {

// False for no array and for numeric arrays; else true for "datetime", "duration", "categorical".
bool isNonNumericDataClass(const zqArray* value);
// Makes a non-numeric value double and a sparse one full. Raises
// "VEXTAL:graphics:chart:FailedToConvertToDouble" or "...:ComplexNotSupported" with the name.
void convertToDoubleData(const std::string& displayName, matrix::unique_array& value);
// Reshapes n-by-1, 0-by-0 and 1-by-1-by-n values to rows; raises
// "VEXTAL:graphics:chart:MustBeVector" with the name for two dimensions above 1.
void checkVectorData(const std::string& displayName, matrix::unique_array& value);

}  // namespace chart::data
