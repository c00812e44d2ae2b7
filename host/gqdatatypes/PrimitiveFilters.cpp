// The value filters from chart settings to child primitives.
#include "host/gqdatatypes/PrimitiveFilters.h"

#include <cmath>
#include <cstdint>

#include "host/gqutils/PropertyByName.h"
#include "host/tlox/FundamentalTypes.h"
#include "host/zq/matrix.h"

namespace graphics::datatype {
namespace {

using tlox::COSValue;

// Records the call; true when the child can take a value.
bool takes(const char* filter, const tlox::COSInterfacePtr& child) {
    // The call is recorded before the child is tested, so the record also holds calls that set
    // nothing.
    host::filterCalls().record({filter, child.get()});
    return child && !child->isDeleted();
}

// V picks the datatype that travels with the pointer, so the argument must already have the type
// the property takes; filter_PositiveToPositiveVector converts first for this reason.
template <class V>
void setTyped(const tlox::COSInterfacePtr& child, const char* property, const V& value) {
    gqutils::setPropertyAsClass(child, property, COSValue::fromPointer(&value), datatypeOf<V>());
}

// The array goes as a bare pointer under the "any" datatype, and ownership stays with the caller,
// who must keep the array alive until the call returns.
void setArray(const tlox::COSInterfacePtr& child, const char* property, const zqArray* value) {
    gqutils::setPropertyAsClass(child, property, COSValue::fromPointer(value), tlox::anyType());
}

}  // namespace

void filter_LineStyleToPrimLineStyle(const tlox::COSInterfacePtr& child, const LineStyle& style, const char* property) {
    if (takes("filter_LineStyleToPrimLineStyle", child)) setTyped(child, property, style);
}

void filter_MarkerStyleToPrimMarkerStyle(const tlox::COSInterfacePtr& child, const MarkerStyle& style) {
    if (takes("filter_MarkerStyleToPrimMarkerStyle", child)) setTyped(child, "Style", style);
}

void filter_PositiveToPositiveVector(const tlox::COSInterfacePtr& child, const Positive& size) {
    // The converted sizes are a temporary that lives until setTyped returns, which is as long as
    // the pointer to them is used.
    if (takes("filter_PositiveToPositiveVector", child)) setTyped(child, "Size", convertPositiveToPositiveVector(size));
}

void filter_RGBAColorToGeometryPrimitive(const tlox::COSInterfacePtr& child, const RGBAColor& color) {
    if (!takes("filter_RGBAColorToGeometryPrimitive", child)) return;
    // Without numbers there is no alpha to read, so this branch leaves "ColorType" as it was and
    // returns early.
    if (!color.isColor()) {
        setArray(child, "ColorData", convertColorToRGBAData(color).getPtr());
        setTyped(child, "ColorBinding", DataBinding::none);
        return;
    }
    // An alpha of 0.5 gives truecoloralpha and an alpha of 1 gives truecolor; the data written
    // next have four components in both cases.
    setTyped(child, "ColorType", color.alpha() < 1.0 ? ColorType::truecoloralpha : ColorType::truecolor);
    setArray(child, "ColorData", convertColorToRGBAData(color).getPtr());
    setTyped(child, "ColorBinding", DataBinding::object);
}

PositiveVectorData convertPositiveToPositiveVector(const Positive& size) {
    const matrix::unique_array one(zqCreateDoubleScalar(size.getValue()));
    return PositiveVectorData(one.get());
}

PrimitiveRGBAData convertToRGBAData(const std::array<double, 4>* rgba) {
    if (!rgba) {
        // The empty array still has class uint8, so the data keep one class whether or not there
        // is a colour.
        const matrix::unique_array empty(zqCreateNumericMatrix(0, 0, zqUINT8_CLASS, zqREAL));
        return PrimitiveRGBAData(empty.get());
    }
    const matrix::unique_array column(zqCreateNumericMatrix(4, 1, zqUINT8_CLASS, zqREAL));
    auto* bytes = static_cast<std::uint8_t*>(zqGetData(column.get()));
    for (std::size_t k = 0; k < 4; ++k) {
        const double c = (*rgba)[k];  // a NaN takes 0, as a component below the range does
        // Testing both ends first keeps the rounded product between 0 and 255, so the cast to a
        // byte cannot overflow. For example, 0.5 gives 127.5, which lround takes to 128, while 1.7
        // gives 255 and -0.2 gives 0.
        bytes[k] = c >= 1 ? 255 : c > 0 ? static_cast<std::uint8_t>(std::lround(c * 255.0)) : 0;
    }
    return PrimitiveRGBAData(column.get());
}

}  // namespace graphics::datatype

namespace host {
Recorder<FilterCall>& filterCalls() {
    static Recorder<FilterCall> r;
    return r;
}
}  // namespace host
