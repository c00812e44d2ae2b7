// The host graphics datatypes and their datatype objects.
#include "host/gqdatatypes/GraphicsDatatypes.h"

#include <string_view>

#include "host/gqdatatypes/HostDatatypes.h"
#include "host/gqdatatypes/ValueDatatype.h"

namespace graphics::datatype {
namespace {

using tlox::COSValue;

// An empty data value is a 1-by-0 double.
const zqArray* emptyRow() {
    // Built on the first call and kept until the process ends, so callers borrow the pointer and
    // must not free it.
    static const matrix::unique_array row(zqCreateDoubleMatrix(1, 0, zqREAL));
    return row.get();
}

class AutoManualType final : public tlox::COSDataType {
  public:
    const char* getName() const override { return "vextal.graphics.datatype.AutoManual"; }
    // Hands out the address of a constant that lives as long as the process, so this default must
    // not be deleted.
    COSValue getDefaultValue() const override { return COSValue::fromPointer(&kAuto); }
    bool isEqual(COSValue a, COSValue b) const override {
        const auto* x = a.as<const AutoManual>();
        const auto* y = b.as<const AutoManual>();
        // Two null pointers are equal and a null never equals a set mode; this also keeps the next
        // line from reading through null.
        if (!x || !y) return x == y;
        return *x == *y;
    }
};

class OnOffType final : public tlox::COSDataType {
  public:
    const char* getName() const override { return "vextal.graphics.datatype.on_off"; }
    COSValue getDefaultValue() const override { return COSValue::fromByte(kOff); }
    // Compares on with on, not the bytes: 1 and 2 are equal, 0 and 1 are not.
    bool isEqual(COSValue a, COSValue b) const override { return (a.bits() != 0) == (b.bits() != 0); }
};

}  // namespace

tlox::COSDataType* anyDataType() {
    // The default holds an empty array, which is different from a value that was never set.
    static ValueDatatype<AnyData> type("vextal.graphics.datatype.AnyData", AnyData(emptyRow()));
    return &type;
}

tlox::COSDataType* vectorDataType() {
    static ValueDatatype<VectorData> type("vextal.graphics.datatype.VectorData", VectorData(emptyRow()));
    return &type;
}

tlox::COSDataType* autoManualType() {
    static AutoManualType type;
    return &type;
}

tlox::COSDataType* onOffType() {
    static OnOffType type;
    return &type;
}

tlox::COSDataType* graphicsDatatype(tlox::COSInterned name) {
    // Every lookup creates all four objects if they do not exist yet. Names must match in full,
    // including letter case.
    for (tlox::COSDataType* type : {anyDataType(), vectorDataType(), autoManualType(), onOffType()})
        if (name.str() == type->getName()) return type;
    return hostGraphicsDatatype(name.str());
}

}  // namespace graphics::datatype
