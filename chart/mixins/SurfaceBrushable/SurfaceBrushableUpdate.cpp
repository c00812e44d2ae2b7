// How a SurfaceBrushable draws: the adapter through which the host's shared surface renderer and
// legend-icon builder read the surface, the update and legend that hand it over, the data,
// colour and alpha extents, and the marker-colour dirty test.
#include "chart/mixins/SurfaceBrushable/SurfaceBrushable.h"

#include "host/gqscene/DataExtentsWithCache.h"
#include "host/gqscene/GraphicsPickable.h"
#include "host/gqscene/Limits.h"
#include "host/gqscene/Marker.h"
#include "host/gqscene/SceneQueries.h"
#include "host/gqscene/SurfaceRenderer.h"

namespace graphics::chart::mixin {
namespace {

namespace gd = graphics::datatype;

// The surface as the renderer reads it: the owner's stored values by reference, the host arrays
// of its data caches, colour and alpha data, and its normals as their getters give them. It lives
// for one renderer call and owns nothing.
class MySurfaceUpdateProxy final : public gq::surface_impl::SurfaceUpdateProxy {
  public:
    explicit MySurfaceUpdateProxy(SurfaceBrushable& owner) : owner(&owner) {}

    tlox::COSInterfacePtr getObjectReference() const override { return owner->getCOSReference(); }
    tlox::COSInterfacePtr getFace() const override { return owner->getFace(); }
    tlox::COSInterfacePtr getAlongEdge() const override { return owner->getAlongEdge(); }
    tlox::COSInterfacePtr getAcrossEdge() const override { return owner->getAcrossEdge(); }
    tlox::COSInterfacePtr getMarkerHandle() const override { return owner->getMarkerHandle(); }
    bool getVisible() const override { return owner->getVisible(); }
    const gd::MeshColor& getFaceColor() const override { return owner->getFaceColor(); }
    const gd::MeshAlpha& getFaceAlpha() const override { return owner->getFaceAlpha(); }
    gd::CDataMapping getCDataMapping() const override { return owner->getCDataMapping(); }
    gd::AlphaDataMapping getAlphaDataMapping() const override { return owner->getAlphaDataMapping(); }
    const gd::MeshColor& getEdgeColor() const override { return owner->getEdgeColor(); }
    const gd::MeshAlpha& getEdgeAlpha() const override { return owner->getEdgeAlpha(); }
    gd::LineStyle getLineStyle() const override { return owner->getLineStyle(); }
    const gd::Positive& getLineWidth() const override { return owner->getLineWidth(); }
    gd::MeshStyle getMeshStyle() const override { return owner->getMeshStyle(); }
    const gd::MarkerColor& getMarkerEdgeColor() const override { return owner->getMarkerEdgeColor(); }
    const gd::MarkerColor& getMarkerFaceColor() const override { return owner->getMarkerFaceColor(); }
    gd::MarkerStyle getMarker() const override { return owner->getMarker(); }
    const gd::Positive& getMarkerSize() const override { return owner->getMarkerSize(); }
    gd::Lighting getFaceLighting() const override { return owner->getFaceLighting(); }
    gd::Lighting getEdgeLighting() const override { return owner->getEdgeLighting(); }
    gd::BackFaceLighting getBackFaceLighting() const override { return owner->getBackFaceLighting(); }
    const zqArray* getXDataArray() const override { return owner->XDataCache.getPtr(); }
    const zqArray* getYDataArray() const override { return owner->YDataCache.getPtr(); }
    const zqArray* getZDataArray() const override { return owner->ZDataCache.getPtr(); }
    const zqArray* getCDataArray() const override { return owner->getCData().getPtr(); }
    const zqArray* getAlphaDataArray() const override { return owner->getAlphaData().getPtr(); }
    const zqArray* getFaceNormalsArray() const override { return owner->getFaceNormals().getPtr(); }
    const zqArray* getVertexNormalsArray() const override { return owner->getVertexNormals().getPtr(); }
    // Read through the class system, so an owner whose object has no GraphicsPickable part (or
    // no live object) answers the datatype's default instead of reading a part that is not there.
    gd::PickableParts getPickableParts() const override {
        return graphics::mixin::GraphicsPickable::pickablePartsOf(owner->getCOSReference());
    }
    bool isVertexNormalsModeAuto() const override { return owner->getVertexNormalsMode() == 0; }
    bool isFaceNormalsModeAuto() const override { return owner->getFaceNormalsMode() == 0; }
    gq::surface_impl::ColorDataCache* getColorDataCache() const override { return &owner->colorDataCache; }
    tlox::COSInterfacePtr getOrCreateAcrossEdge(bool needed) override { return owner->getOrCreateAcrossEdge(needed); }
    tlox::COSInterfacePtr getOrCreateAlongEdge(bool needed) override { return owner->getOrCreateAlongEdge(needed); }
    tlox::COSInterfacePtr getOrCreateFace(bool needed) override { return owner->getOrCreateFace(needed); }
    tlox::COSInterfacePtr getOrCreateMarkerHandle(bool needed) override {
        return owner->getOrCreateMarkerHandle(needed);
    }
    tlox::COSInterfacePtr getOrCreateSelectionHandle(bool needed) override {
        return owner->getOrCreateSelectionHandle(needed);
    }
    void setCachedMarkerFaceColor(const gd::MarkerColor& color) override {
        owner->markerFaceColorCache.setCachedValue(color);
    }

  private:
    SurfaceBrushable* owner;
};

graphics::primitive::world::Marker* asLiveMarker(const tlox::COSInterfacePtr& object) {
    using graphics::primitive::world::Marker;
    static const tlox::COSInterned name = tlox::internal::makeInterned(Marker::kClassName);
    return static_cast<Marker*>(gq::partOfLiveObject(object, name));
}

}  // namespace

void SurfaceBrushable::doUpdate(gq::SceneClient& client, gq::UpdateState& state) {
    MySurfaceUpdateProxy proxy(*this);
    gq::surface_impl::doUpdate(proxy, client, state);
    // The overlay redraws the brushed part from what this update made, after every update.
    if (auto* overlay = getBrushingOverlay()) overlay->setDirty(false);
}

zqArray* SurfaceBrushable::getLegendGraphic() {
    MySurfaceUpdateProxy proxy(*this);
    return gq::surface_impl::getLegendGraphic(proxy);
}

void SurfaceBrushable::testDirty(const gq::PrepState& state) {
    if (!asLiveMarker(MarkerHandle)) return;
    if (markerFaceColorCache.testDirty(&getMarkerFaceColor(), state)) setDirty(true);
}

gui_objects::XYZDataExtents SurfaceBrushable::doGetXYZDataExtents(const gui_objects::Matrix4x4d& transform,
                                                                  const gui_objects::XYZDataConstraints&) {
    // The surface's caches keep no extents of their own: each ask reads the data once.
    const gd::MinMaxArrayBase x(XDataCache.getPtr()), y(YDataCache.getPtr()), z(ZDataCache.getPtr());
    return gq::getSurfaceXYZDataExtentsWithCache(x, y, z, XLimInclude, YLimInclude, ZLimInclude, transform);
}

gui_objects::ColorAlphaDataExtents SurfaceBrushable::doGetColorAlphaDataExtents() {
    gui_objects::ColorAlphaDataExtents extents;
    if (CLimInclude) extents.color = gq::Limits::computeExtents(getCData().getPtr());
    if (ALimInclude && getAlphaDataMapping() != gd::AlphaDataMapping::none)
        extents.alpha = gq::Limits::computeExtents(getAlphaData().getPtr());
    return extents;
}

}  // namespace graphics::chart::mixin
