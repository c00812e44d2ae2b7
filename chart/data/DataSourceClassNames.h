// The class names of the data-source classes, interned once per process when the library loads:
// the two library classes and the host-language source table class that data properties build.
#pragma once

#include "host/tlox/Interned.h"

namespace graphics::data {

// "vextal.graphics.data.AbstractDataSource"
extern const tlox::COSInterned kAbstractDataSourceName;
// "vextal.graphics.data.AbstractNonNumericConverter"
extern const tlox::COSInterned kAbstractNonNumericConverterName;
// "vextal.graphics.data.DataSource"
extern const tlox::COSInterned kDataSourceName;

}  // namespace graphics::data
