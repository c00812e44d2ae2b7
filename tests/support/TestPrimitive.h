// A stand-in for a world primitive in tests of the services that set a child's properties by
// name: "test.world.Primitive" with a line width (and its companion and mode), clipping, line
// and marker styles, sizes, colour data, type and binding, a double "Offset" and an object slot.
#pragma once

#include "host/gqdatatypes/GraphicsDatatypes.h"
#include "host/gqdatatypes/HostDatatypes.h"
#include "host/gqdatatypes/ValueDatatype.h"
#include "host/tlox/FundamentalTypes.h"
#include "tests/support/StoredPropertyClass.h"

namespace testing_support {

// Mode bytes kept as copies of their own (the host's AutoManual datatype hands out pointers to
// the bytes it is given rather than copies).
inline tlox::COSDataType* testModeType() {
    static graphics::datatype::ValueDatatype<std::uint8_t> type("test.ModeByte", 0);
    return &type;
}

inline tlox::COSClass* defineTestPrimitiveClass() {
    using namespace graphics::datatype;
    return defineStoredPropertyClass("test.world", "Primitive",
                                     {{"LineWidth", datatypeOf<Positive>()},
                                      {"LineWidthMode", testModeType()},
                                      {"LineWidth_I", datatypeOf<Positive>()},
                                      {"Clipping", onOffType()},
                                      {"LineStyle", datatypeOf<LineStyle>()},
                                      {"Style", datatypeOf<MarkerStyle>()},
                                      {"Size", datatypeOf<PositiveVectorData>()},
                                      {"ColorData", tlox::anyType()},
                                      {"ColorType", datatypeOf<ColorType>()},
                                      {"ColorBinding", datatypeOf<DataBinding>()},
                                      {"Offset", doubleScalarType()},
                                      {"Peer", graphicsObjectsType()}});
}

}  // namespace testing_support
