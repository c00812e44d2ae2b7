// What the shared surface renderer reads of a surface chart object
// (gq::surface_impl::SurfaceUpdateProxy): the object's library code derives an adapter over the
// object and the renderer asks only it, so that the renderer never knows the object's class.
// Children come and go only through the getOrCreate operations, and the face colour the markers
// drew goes back only through setCachedMarkerFaceColor.
#pragma once

#include <array>

#include "host/gqdatatypes/GraphicsArrays.h"
#include "host/gqdatatypes/GraphicsEnumerations.h"
#include "host/gqdatatypes/GraphicsValues.h"
#include "host/tlox/COSInterfacePtr.h"
#include "host/zq/zqArray.h"

namespace gq::surface_impl {

// The renderer's own memory kept in the surface between updates: the per-vertex colours it made
// last (RGBA uint8 columns in vertex order) and the limits it mapped them through, colour and
// alpha (low, high, mapping, whether they were used: 0 or 1).
struct ColorDataCache {
    graphics::datatype::PrimitiveColorData colorData;
    std::array<double, 4> colorLimits{0, 0, 0, 1};
    std::array<double, 4> alphaLimits{0, 0, 0, 1};
};

class SurfaceUpdateProxy {
  public:
    virtual ~SurfaceUpdateProxy() = default;
    SurfaceUpdateProxy(const SurfaceUpdateProxy&) = delete;
    SurfaceUpdateProxy& operator=(const SurfaceUpdateProxy&) = delete;

    virtual tlox::COSInterfacePtr getObjectReference() const = 0;
    virtual tlox::COSInterfacePtr getFace() const = 0;
    virtual tlox::COSInterfacePtr getAlongEdge() const = 0;
    virtual tlox::COSInterfacePtr getAcrossEdge() const = 0;
    virtual tlox::COSInterfacePtr getMarkerHandle() const = 0;
    virtual bool getVisible() const = 0;
    virtual const graphics::datatype::MeshColor& getFaceColor() const = 0;
    virtual const graphics::datatype::MeshAlpha& getFaceAlpha() const = 0;
    virtual graphics::datatype::CDataMapping getCDataMapping() const = 0;
    virtual graphics::datatype::AlphaDataMapping getAlphaDataMapping() const = 0;
    virtual const graphics::datatype::MeshColor& getEdgeColor() const = 0;
    virtual const graphics::datatype::MeshAlpha& getEdgeAlpha() const = 0;
    virtual graphics::datatype::LineStyle getLineStyle() const = 0;
    virtual const graphics::datatype::Positive& getLineWidth() const = 0;
    virtual graphics::datatype::MeshStyle getMeshStyle() const = 0;
    virtual const graphics::datatype::MarkerColor& getMarkerEdgeColor() const = 0;
    virtual const graphics::datatype::MarkerColor& getMarkerFaceColor() const = 0;
    virtual graphics::datatype::MarkerStyle getMarker() const = 0;
    virtual const graphics::datatype::Positive& getMarkerSize() const = 0;
    virtual graphics::datatype::Lighting getFaceLighting() const = 0;
    virtual graphics::datatype::Lighting getEdgeLighting() const = 0;
    virtual graphics::datatype::BackFaceLighting getBackFaceLighting() const = 0;
    // The data arrays, owned by the surface (null: none). A normals read may recompute the
    // normals and replace the array an earlier read answered.
    virtual const zqArray* getXDataArray() const = 0;
    virtual const zqArray* getYDataArray() const = 0;
    virtual const zqArray* getZDataArray() const = 0;
    virtual const zqArray* getCDataArray() const = 0;
    virtual const zqArray* getAlphaDataArray() const = 0;
    virtual const zqArray* getFaceNormalsArray() const = 0;
    virtual const zqArray* getVertexNormalsArray() const = 0;
    virtual graphics::datatype::PickableParts getPickableParts() const = 0;
    virtual bool isVertexNormalsModeAuto() const = 0;
    virtual bool isFaceNormalsModeAuto() const = 0;
    virtual ColorDataCache* getColorDataCache() const = 0;
    // The child while `needed` (made and set in the surface when absent); when not needed, a
    // present child is deleted and the slot emptied. Empty when there is no child afterwards.
    virtual tlox::COSInterfacePtr getOrCreateAcrossEdge(bool needed) = 0;
    virtual tlox::COSInterfacePtr getOrCreateAlongEdge(bool needed) = 0;
    virtual tlox::COSInterfacePtr getOrCreateFace(bool needed) = 0;
    virtual tlox::COSInterfacePtr getOrCreateMarkerHandle(bool needed) = 0;
    virtual tlox::COSInterfacePtr getOrCreateSelectionHandle(bool needed) = 0;
    virtual void setCachedMarkerFaceColor(const graphics::datatype::MarkerColor& color) = 0;

  protected:
    SurfaceUpdateProxy() = default;
};

}  // namespace gq::surface_impl
