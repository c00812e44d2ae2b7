// The class names of the data-source classes, interned at load time.
#include "chart/data/DataSourceClassNames.h"

namespace graphics::data {

const tlox::COSInterned kAbstractDataSourceName =
    tlox::internal::makeInterned("vextal.graphics.data.AbstractDataSource");
const tlox::COSInterned kAbstractNonNumericConverterName =
    tlox::internal::makeInterned("vextal.graphics.data.AbstractNonNumericConverter");
const tlox::COSInterned kDataSourceName = tlox::internal::makeInterned("vextal.graphics.data.DataSource");

}  // namespace graphics::data
