// The conversions that the graphics datatype library brings to every type repository.
#include "host/gqdatatypes/GraphicsConversions.h"

#include <string_view>

#include "host/gqdatatypes/AutoManualConversion.h"
#include "host/gqdatatypes/HostDatatypes.h"
#include "host/gqdatatypes/ObjectHandleConversion.h"
#include "host/gqdatatypes/Point2dDataType.h"
#include "host/gqdatatypes/ValueConversions.h"

namespace graphics::datatype {

// Chooses a conversion by comparing the pair of names with a fixed list, and the first match is
// returned. Both names must match, so "double" to AnyData gives null even though "any" to AnyData
// is found.
tlox::COSTypeConversion* graphicsConversion(tlox::COSInterned foreign, tlox::COSInterned datatype) {
    const std::string_view from = foreign.str();
    const std::string_view to = datatype.str();
    if (from == "any" && to == "vextal.graphics.datatype.AnyData") return anyDataConversion();
    if (from == "any" && to == "vextal.graphics.datatype.VectorData") return vectorDataConversion();
    if (from == "any" && to == "vextal.graphics.datatype.AutoManual") return autoManualConversion();
    if (from == "any" && to == "vextal.graphics.datatype.on_off") return onOffConversion();
    if (from == "any" && to == "asciiString") return textConversion();
    if (from == "any" && to == "vextal.graphics.datatype.Point2d") return point2dConversion();
    if (from == "double" && to == "vextal.graphics.datatype.COSInterface") return objectHandleConversion();
    // Has to follow the specific "any" tests, or it would answer for their targets too. Only the
    // target name is passed on, as the source is already known here.
    if (from == "any") return hostGraphicsConversion(to);
    return nullptr;
}

}  // namespace graphics::datatype
