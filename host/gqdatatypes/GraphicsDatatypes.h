// The host graphics datatypes that chart properties take: the data values AnyData and
// VectorData (each holds one host array or none), the on/off and auto/manual bytes, the client
// selector of typed setters, and their datatype objects in the host type repository.
#pragma once

#include <cstdint>

#include "host/gqdatatypes/ArrayBase.h"
#include "host/gqdatatypes/MinMaxArrayBase.h"

namespace graphics::datatype {

// A data value of any class. Holding no array (never set) differs from holding an empty one.
// Copies share the held array's data (arrays are read-only by rule).
class AnyData : public ArrayBase {
  public:
    AnyData() = default;
    explicit AnyData(const zqArray* a) : ArrayBase(a) {}
};

// A numeric data value, the numeric form of a data channel. Same holding rules as AnyData.
class VectorData : public MinMaxArrayBase {
  public:
    VectorData() = default;
    explicit VectorData(const zqArray* a) : MinMaxArrayBase(a) {}
};

// The auto/manual mode of a property: one byte.
using AutoManual = std::uint8_t;
inline constexpr AutoManual kAuto = 0;
inline constexpr AutoManual kManual = 1;

// An on/off switch: one byte, nonzero is on.
using on_off = std::uint8_t;
inline constexpr on_off kOff = 0;
inline constexpr on_off kOn = 1;

// The client a typed setter writes as: 0 the class's own client, anything else the public one.
enum ClientEnum : int { PrivateClient = 0, PublicClient = 1 };

// The datatype objects, process-wide. Values are handled as the property infos pass them:
// AnyData and VectorData as a pointer to the value (copies are new values that destroy deletes),
// AutoManual as a pointer to the mode byte, on_off as the byte itself.
tlox::COSDataType* anyDataType();     // "vextal.graphics.datatype.AnyData"
tlox::COSDataType* vectorDataType();  // "vextal.graphics.datatype.VectorData"
tlox::COSDataType* autoManualType();  // "vextal.graphics.datatype.AutoManual"
tlox::COSDataType* onOffType();       // "vextal.graphics.datatype.on_off"

// The graphics datatype of that full name (these four, or one of host/gqdatatypes/HostDatatypes.h),
// or null; the type repository falls back on it, so the types are found whenever a repository is
// asked.
tlox::COSDataType* graphicsDatatype(tlox::COSInterned name);

}  // namespace graphics::datatype
