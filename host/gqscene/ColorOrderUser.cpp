// The host mixin ColorOrderUser: automatic colours, line styles and markers from the axes' orders.
#include "host/gqscene/ColorOrderUser.h"

#include "host/gqdatatypes/GraphicsDatatypes.h"
#include "host/gqdatatypes/GraphicsValues.h"
#include "host/gqdatatypes/HostDatatypes.h"
#include "host/gqscene/UpdateState.h"
#include "host/gqutils/PropertyByName.h"

namespace graphics::mixin {
namespace {

// Gives an object its automatic colour, line style or marker from the orders in the update state.
// The three apply methods share entryFor, which decides whether the property may be set and from
// which entry; setAsClass then writes the value. Each method ends with operationRan, even when
// nothing was set.
template <class V>
void setAsClass(const tlox::COSInterfacePtr& object, const char* property, const V& value) {
    gqutils::setPropertyAsClass(object, property, tlox::COSValue::fromPointer(&value),
                                graphics::datatype::datatypeOf<V>());
}

}  // namespace

std::optional<std::size_t> ColorOrderUser::entryFor(const char* property, std::size_t size) const {
    if (!property || seriesIndex_ == 0 || size == 0) return std::nullopt;
    // A property whose mode is not automatic is left alone, so a value chosen by hand is not
    // overwritten.
    const tlox::COSInterfacePtr object = getCOSReference();
    if (!object || object->isDeleted() || gqutils::modeOf(object, property) != graphics::datatype::kAuto)
        return std::nullopt;
    // Series count from 1 and wrap around: with 7 entries, series 1 takes entry 0, series 7 entry
    // 6 and series 8 entry 0 again. The tests for zero above keep the subtraction and the
    // remainder valid.
    return (seriesIndex_ - 1) % size;
}

void ColorOrderUser::applyColor(const gq::UpdateState* state, const char* property) {
    // A null state counts as an empty order, so entryFor gives nothing and the state is not read
    // below.
    if (const auto k = entryFor(property, state ? state->colorOrder.size() : 0)) {
        const gq::RGBA& c = state->colorOrder[*k];
        setAsClass(getCOSReference(), property, graphics::datatype::RGBAColor(c[0], c[1], c[2], c[3]));
    }
    operationRan("applyColor", property ? property : "");
}

void ColorOrderUser::applyLineStyle(const gq::UpdateState* state, const char* property) {
    if (const auto k = entryFor(property, state ? state->lineStyleOrder.size() : 0))
        setAsClass(getCOSReference(), property, state->lineStyleOrder[*k].lineStyle);
    operationRan("applyLineStyle", property ? property : "");
}

void ColorOrderUser::applyMarker(const gq::UpdateState* state, const char* property) {
    // Markers come from the same list as line styles, so both use the same entry for a given
    // series.
    if (const auto k = entryFor(property, state ? state->lineStyleOrder.size() : 0))
        setAsClass(getCOSReference(), property, state->lineStyleOrder[*k].marker);
    operationRan("applyMarker", property ? property : "");
}

}  // namespace graphics::mixin
