// The parse failure of a datatype's text conversion: "VEXTAL:datatypes:ParseException" naming
// the datatype, raised with chart::throwParseException.
#pragma once

#include "chart/framework/SharedMessages.h"

namespace chart::datatypes {

inline component_VEXTAL::catalog_datatypes::key_ParseException makeParseExceptionMessage(
    const char* shortName) {
    return component_VEXTAL::catalog_datatypes::key_ParseException(shortName);
}

}  // namespace chart::datatypes
