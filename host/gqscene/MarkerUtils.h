// The colours of a chart object's markers (gq::marker_utils): the colour a marker setting draws
// in, and the cache of the face colour that the last update drew, which the dirty test compares
// with what the setting would draw now.
#pragma once

#include "host/gqdatatypes/GraphicsValues.h"
#include "host/gqscene/UpdateState.h"
#include "host/tlox/COSInterfacePtr.h"

namespace gq::marker_utils {

// The colour `setting` (a marker's edge or face colour) draws in: an automatic setting takes
// `reference` (none when the reference is none), none stays none, a colour stays itself.
// `property`, `state` and `object` say whose setting it is; the colour does not depend on them.
graphics::datatype::RGBAutoNoneColor makeMarkerColor(const graphics::datatype::RGBAutoNoneColor& setting,
                                                     const graphics::datatype::RGBAColor& reference,
                                                     const char* property, const UpdateState& state,
                                                     const tlox::COSInterfacePtr& object);
// The same with a reference colour of the update state (red, green, blue, alpha).
graphics::datatype::RGBAutoNoneColor makeMarkerColor(const graphics::datatype::RGBAutoNoneColor& setting,
                                                     const RGBA& reference, const char* property,
                                                     const UpdateState& state, const tlox::COSInterfacePtr& object);

// The face colour of the last update, of a line (RGBAutoNoneColor) or a surface (MarkerColor):
// none until an update caches one.
class MarkerFaceColorCache {
  public:
    void setCachedRGBAutoNoneValue(const graphics::datatype::RGBAutoNoneColor& c) { rgbAutoNone_ = c; }
    const graphics::datatype::RGBAutoNoneColor& getCachedRGBAutoNoneValue() const { return rgbAutoNone_; }
    void setCachedValue(const graphics::datatype::MarkerColor& c) { marker_ = c; }
    const graphics::datatype::MarkerColor& getCachedValue() const { return marker_; }

    // True when `setting` would draw now in another colour than the cached one: an automatic
    // setting draws in the prepare state's reference colour, any other in itself. A null setting
    // is never stale. The surface renderer caches what it drew, the setting itself for a flat one.
    bool testDirty(const graphics::datatype::RGBAutoNoneColor* setting, const PrepState& state) const;
    bool testDirty(const graphics::datatype::MarkerColor* setting, const PrepState& state) const;

  private:
    graphics::datatype::RGBAutoNoneColor rgbAutoNone_{graphics::datatype::RGBAutoNoneColor::Style::none};
    graphics::datatype::MarkerColor marker_{graphics::datatype::MarkerColor::Style::none};
};

}  // namespace gq::marker_utils
