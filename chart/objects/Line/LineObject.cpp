// The Line object: its set-up tail, destructor work, reset, renamable properties, mixin parts,
// the overlay it keeps, and the typed getters that read through its property infos.
#include "chart/framework/ClassDef.h"
#include "chart/mixins/DataProperties/DataProperties.h"
#include "chart/objects/Line/Line.h"
#include "chart/objects/LineBrushing/LineBrushing.h"
#include "host/gqutils/Legacy.h"
#include "host/zq/matrix.h"

namespace graphics::chart::primitive {

namespace fw = ::chart::framework;

void Line::destroyTail() {
    releaseChildLinks();
}

// doReset calls this again on a Line that is already set up, so every step here must bear being
// repeated.
void Line::initializeLine() {
    const tlox::COSInterfacePtr self = getCOSReference();
    if (auto* legacy = static_cast<graphics::internal::Legacy*>(fw::mixinPartOf<graphics::internal::Legacy>(self.get())))
        legacy->setLegacyType("line", graphics::datatype::PrivateClient);
    const matrix::unique_array hint(zqCreateString("DataCursor"));
    setInteractionHint(hint.get(), true);
    graphics::mixin::DataProperties& data = dataProperties();
    // XData is linked with both "X" and "Y", whereas YData and ZData are each bound to their own
    // channel alone.
    data.linkDataPropertyToChannel("XData", "X", "Y");
    data.setDataPropertyChannel("YData", "Y", true);
    data.setDataPropertyChannel("ZData", "Z", true);
}

// A null or dying object is left alone. The order matters: initializeLine comes last so that the
// legacy type, interaction hint and channel bindings it sets are in place after the reset.
void Line::doReset(tlox::COSInterfacePtr self) {
    if (!self || self->isBeingDeleted()) return;
    self->reset();
    clearDefaultProperty();
    initializeLine();
}

// Four names for each of the three channels; a property added for one channel usually needs its X,
// Y and Z forms here.
std::vector<std::string> Line::getRenamableProperties() const {
    return {"XData", "XDataMode", "XDataSource", "XVariable", "YData", "YDataMode",
            "YDataSource", "YVariable", "ZData", "ZDataMode", "ZDataSource", "ZVariable"};
}

// Callers use the reference without a test of their own, so the part must exist for as long as the
// Line is in use.
graphics::mixin::DataProperties& Line::dataProperties() const {
    auto* part = static_cast<graphics::mixin::DataProperties*>(
        fw::mixinPartOf<graphics::mixin::DataProperties>(getCOSReference().get()));
    QVCHART_ASSERT(part != nullptr, "every Line has its DataProperties part");
    return *part;
}

// BrushHandles may name an overlay that sits under another parent; the parent test answers null
// for it, so that a caller acts only on this Line's own overlay.
graphics::primitive::world::SceneNode* Line::ownOverlay() const {
    graphics::primitive::world::SceneNode* overlay = graphics::chart::interaction::asLineBrushing(BrushHandles);
    return overlay && overlay->parent() == this ? overlay : nullptr;
}

const graphics::datatype::IndexVector& Line::getMarkerIndices() const {
    return fw::readValue<Line, "MarkerIndices", graphics::datatype::IndexVector>(*this);
}

const gui_objects::UTF16String& Line::getDatetimeTickFormat() const {
    return fw::readValue<Line, "DatetimeTickFormat", gui_objects::UTF16String>(*this);
}

const gui_objects::UTF16String& Line::getDurationTickFormat() const {
    return fw::readValue<Line, "DurationTickFormat", gui_objects::UTF16String>(*this);
}

// As in the getters above, the property is chosen by its name in the template argument, so
// renaming it in the class table means changing it here too.
const graphics::datatype::NumericMatrix& Line::getBrushData() const {
    return fw::readValue<Line, "BrushData", graphics::datatype::NumericMatrix>(*this);
}

}  // namespace graphics::chart::primitive
