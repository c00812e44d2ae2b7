// The Point2d datatype and its conversion from host arrays.
#include "host/gqdatatypes/Point2dDataType.h"

#include "host/foundation/Exception.h"
#include "host/gqdatatypes/ArrayBase.h"
#include "host/zq/zqArray.h"

namespace graphics::datatype {
namespace {

// Converts points between host arrays of two numbers and heap-allocated Point2d values, and
// supplies the datatype that compares, copies and frees them. A value made by from or copy belongs
// to the caller and ends in destroy, while the default is a shared static that must not be
// destroyed. Null passes through the conversions and copy unchanged.
class BadPoint2dValue : public resource_core::BaseMsgID {
  public:
    BadPoint2dValue() : BaseMsgID("VEXTAL:gq:dt_conv:Matrix_to_Point2d", "BadValue") {}
};

class Point2dConversion final : public tlox::COSTypeConversion {
  public:
    tlox::COSValue to(tlox::COSValue value) const override {
        const auto* p = value.as<const Point2d>();
        if (!p) return tlox::COSValue::fromPointer(nullptr);
        zqArray* row = zqCreateDoubleMatrix(1, 2, zqREAL);
        zqGetPr(row)[0] = p->x;
        zqGetPr(row)[1] = p->y;
        return tlox::COSValue::fromPointer(row);
    }
    tlox::COSValue from(tlox::COSValue value) const override {
        const zqArray* a = value.as<const zqArray>();
        if (!a) return tlox::COSValue::fromPointer(nullptr);
        // Only the element count matters, not the shape: [3 4] and [3; 4] both give x = 3, y = 4.
        // Range is not checked, so NaN and infinite coordinates are accepted.
        if (!zqIsNumeric(a) || zqIsComplex(a) || zqIsSparse(a) || zqGetNumberOfElements(a) != 2)
            throw foundation::core::except::Exception<BadPoint2dValue>(BadPoint2dValue());
        return tlox::COSValue::fromPointer(new Point2d{elementAsDouble(a, 0), elementAsDouble(a, 1)});
    }
};

}  // namespace

tlox::COSDataType* Point2dDataType::getType() {
    static Point2dDataType type;
    return &type;
}

tlox::COSValue Point2dDataType::getDefaultValue() const {
    static const Point2d origin;
    return tlox::COSValue::fromPointer(&origin);
}

bool Point2dDataType::isEqual(tlox::COSValue a, tlox::COSValue b) const {
    const auto* p = a.as<const Point2d>();
    const auto* q = b.as<const Point2d>();
    // With at least one null pointer, the values are equal only if both are null.
    if (!p || !q) return p == q;
    // Coordinates are compared exactly, so a point with a NaN coordinate is not equal even to
    // itself.
    return p->x == q->x && p->y == q->y;
}

tlox::COSValue Point2dDataType::copy(tlox::COSValue v) const {
    const auto* p = v.as<const Point2d>();
    return tlox::COSValue::fromPointer(p ? new Point2d(*p) : nullptr);
}

void Point2dDataType::destroy(tlox::COSValue v) const {
    // Deleting null does nothing, so a null value may be destroyed too.
    delete v.as<Point2d>();
}

tlox::COSTypeConversion* point2dConversion() {
    static Point2dConversion conversion;
    return &conversion;
}

}  // namespace graphics::datatype
