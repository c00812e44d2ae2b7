// The rows of a data channel: the default of Z's data companion.
#include "chart/data/ChannelRows.h"

namespace chart::data::detail {

tlox::COSValue initialZDataDefault(tlox::COSDataType* type) {
    const AnyData z = initialChannelData(Axis::Z);
    return type->copyInternal(tlox::COSValue::fromPointer(&z));
}

}  // namespace chart::data::detail
