// The graphics core's conversion of a data channel between its non-numeric form (dates,
// durations, categories) and numbers, per dimension of the object (0 X, 1 Y, 2 Z).
#pragma once

#include <functional>
#include <string>

#include "host/gqdatatypes/GraphicsDatatypes.h"
#include "host/tlox/COSInterface.h"
#include "host/util/Recorder.h"

namespace gq_nonnum_utils {

using Conversion = std::function<bool(tlox::COSInterfacePtr, int, graphics::datatype::AnyData&)>;

// Converts `data` in place to numbers; true when it then holds numbers for a numeric cache.
// Without a ruler of its own the host answers true for numeric data and leaves any data as it is.
bool makeNumeric(tlox::COSInterfacePtr object, int dimension, graphics::datatype::AnyData& data);
// Converts numbers in `data` back to the dimension's non-numeric form. Without a ruler the
// numbers stay as they are (answer false).
bool makeNonNumeric(tlox::COSInterfacePtr object, int dimension, graphics::datatype::AnyData& data);

}  // namespace gq_nonnum_utils

namespace host {

struct NonNumericCall {
    std::string function;  // "makeNumeric" or "makeNonNumeric"
    int dimension;
};

// Every call of the two conversions, recorded before the conversion runs.
Recorder<NonNumericCall>& nonNumericCalls();
// Drivers replace the host's answers; an empty function restores the host's own.
void setMakeNumeric(gq_nonnum_utils::Conversion conversion);
void setMakeNonNumeric(gq_nonnum_utils::Conversion conversion);
void resetNonNumericConversions();

}  // namespace host
