// The host graphics datatypes and their datatype objects.
#include "host/gqdatatypes/GraphicsDatatypes.h"

#include <string_view>

namespace graphics::datatype {
namespace {

using tlox::COSValue;

// An empty data value is a 1-by-0 double.
const zqArray* emptyRow() {
    static const matrix::unique_array row(zqCreateDoubleMatrix(1, 0, zqREAL));
    return row.get();
}

// A datatype whose values point at a value of type V (AnyData or VectorData).
template <class V>
class ArrayValueType final : public tlox::COSDataType {
  public:
    explicit ArrayValueType(const char* name) : name_(name) {}
    const char* getName() const override { return name_; }
    COSValue getDefaultValue() const override {
        static const V empty(emptyRow());
        return COSValue::fromPointer(&empty);
    }
    bool isEqual(COSValue a, COSValue b) const override {
        const V* x = a.as<const V>();
        const V* y = b.as<const V>();
        if (!x || !y) return x == y;
        return *x == *y;
    }
    COSValue copy(COSValue v) const override {
        const V* value = v.as<const V>();
        return COSValue::fromPointer(value ? new V(*value) : nullptr);
    }
    void destroy(COSValue v) const override { delete v.as<V>(); }

  private:
    const char* name_;
};

class AutoManualType final : public tlox::COSDataType {
  public:
    const char* getName() const override { return "vextal.graphics.datatype.AutoManual"; }
    COSValue getDefaultValue() const override { return COSValue::fromPointer(&kAuto); }
    bool isEqual(COSValue a, COSValue b) const override {
        const auto* x = a.as<const AutoManual>();
        const auto* y = b.as<const AutoManual>();
        if (!x || !y) return x == y;
        return *x == *y;
    }
};

class OnOffType final : public tlox::COSDataType {
  public:
    const char* getName() const override { return "vextal.graphics.datatype.on_off"; }
    COSValue getDefaultValue() const override { return COSValue::fromByte(kOff); }
    bool isEqual(COSValue a, COSValue b) const override { return (a.bits() != 0) == (b.bits() != 0); }
};

}  // namespace

tlox::COSDataType* anyDataType() {
    static ArrayValueType<AnyData> type("vextal.graphics.datatype.AnyData");
    return &type;
}

tlox::COSDataType* vectorDataType() {
    static ArrayValueType<VectorData> type("vextal.graphics.datatype.VectorData");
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
    for (tlox::COSDataType* type : {anyDataType(), vectorDataType(), autoManualType(), onOffType()})
        if (name.str() == type->getName()) return type;
    return nullptr;
}

}  // namespace graphics::datatype
