// The class names of the data-source classes, interned once per process when the library loads:
// the two library classes and the host-language source table class that data properties build.
#pragma once

#include "host/tlox/Interned.h"

namespace graphics::data {

extern const tlox::COSInterned kAbstractDataSourceName;           // "vextal.graphics.data.AbstractDataSource"
extern const tlox::COSInterned kAbstractNonNumericConverterName;  // "vextal.graphics.data.AbstractNonNumericConverter"
extern const tlox::COSInterned kDataSourceName;                   // "vextal.graphics.data.DataSource"

}  // namespace graphics::data
