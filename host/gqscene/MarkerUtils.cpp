// The colours of a chart object's markers.
#include "host/gqscene/MarkerUtils.h"

namespace gq::marker_utils {
namespace {

using graphics::datatype::MarkerColor;
using graphics::datatype::RGBAutoNoneColor;

// Resolves automatic marker colours against a reference colour and tells when a cached face colour
// is out of date. The dirty tests resolve the setting afresh on each call, so a changed reference
// counts as a change even when the setting stays automatic.
RGBAutoNoneColor explicitColor(const RGBA& c) {
    return RGBAutoNoneColor(c[0], c[1], c[2], c[3]);
}

}  // namespace

RGBAutoNoneColor makeMarkerColor(const RGBAutoNoneColor& setting, const graphics::datatype::RGBAColor& reference,
                                 const char*, const UpdateState&, const tlox::COSInterfacePtr&) {
    if (setting.getStyle() != RGBAutoNoneColor::Style::autoColor) return setting;
    return reference.isColor() ? explicitColor(reference.rgba()) : RGBAutoNoneColor(RGBAutoNoneColor::Style::none);
}

// An RGBA reference has no none state, so unlike the overload above an automatic setting here ends
// in an explicit colour.
RGBAutoNoneColor makeMarkerColor(const RGBAutoNoneColor& setting, const RGBA& reference, const char*,
                                 const UpdateState&, const tlox::COSInterfacePtr&) {
    return setting.getStyle() == RGBAutoNoneColor::Style::autoColor ? explicitColor(reference) : setting;
}

// Before the first update the cache holds none, so an automatic setting, which resolves to an
// explicit colour, tests dirty.
bool MarkerFaceColorCache::testDirty(const RGBAutoNoneColor* setting, const PrepState& state) const {
    if (!setting) return false;
    const bool automatic = setting->getStyle() == RGBAutoNoneColor::Style::autoColor;
    return !((automatic ? explicitColor(state.referenceColor) : *setting) == rgbAutoNone_);
}

// Only red, green and blue of the reference are used: (1, 0, 0, 1) and (1, 0, 0, 0.5) resolve to
// the same marker colour.
bool MarkerFaceColorCache::testDirty(const MarkerColor* setting, const PrepState& state) const {
    if (!setting) return false;
    const RGBA& r = state.referenceColor;
    const bool automatic = setting->getStyle() == MarkerColor::Style::autoColor;
    return !((automatic ? MarkerColor(r[0], r[1], r[2]) : *setting) == marker_);
}

}  // namespace gq::marker_utils
