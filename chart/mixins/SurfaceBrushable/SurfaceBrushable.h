// The surface-brushable mixin graphics::chart::mixin::SurfaceBrushable, host class
// "vextal.graphics.chart.mixin.SurfaceBrushable": the base of the host's surface chart. Over the
// surface data primitive (and the host mixins Legacy, AxesParentable, Selectable, Legendable) it
// keeps the surface's colours, line and marker settings and lighting with their modes, nine
// rendering settings kept with their modes in storages (two of them the normals, computed from
// the data while automatic), the brush data and the brushing overlay it draws them with.
#pragma once

#include <cstdint>

#include "chart/framework/SceneClass.h"
#include "chart/framework/definitions/PropertyStorage.h"
#include "host/gqdatatypes/GraphicsArrays.h"
#include "host/gqdatatypes/GraphicsEnumerations.h"
#include "host/gqdatatypes/GraphicsValues.h"
#include "host/gqscene/AxesParentable.h"
#include "host/gqscene/Legendable.h"
#include "host/gqscene/MarkerUtils.h"
#include "host/gqscene/SurfaceUpdateProxy.h"
#include "host/gqscene/SurfaceXYZData.h"
#include "host/gqutils/Legacy.h"
#include "host/gqutils/Selectable.h"
#include "host/guiobj/DataExtents.h"

namespace graphics::chart::mixin {

class SurfaceBrushable;

using SurfaceBrushableBase = ::chart::framework::SceneClass<SurfaceBrushable, graphics::primitive::SurfaceXYZData>;

class SurfaceBrushable : public SurfaceBrushableBase {
  public:
    using ClientEnum = graphics::datatype::ClientEnum;
    using AutoManual = graphics::datatype::AutoManual;
    template <class V, class Save = gqutils::NoSerializableStorage>
    using Storage = gqutils::PropertyStorage<V, gqutils::HasMode, Save>;
    using NormalsStorage = Storage<graphics::datatype::SurfaceVertexNormals, gqutils::SerializeManualProp>;

    static const ::chart::framework::ClassDescription& definition();

    // Raises "VEXTAL:datatypes:ParseException" ("SurfaceBrushable") when the default colour
    // data cannot be read.
    SurfaceBrushable();
    // The surface's own destructor work, inside the destructor's trace: the five child links are
    // emptied in slot order. Nothing is deleted: the children and the brushing overlay go with
    // their last holder (the surface's group and BrushHandles_I let go of them with the surface).
    void destroyTail();

    // Setup runs inside its trace: the slots' registry, setupHead, the base's and the mixins'
    // set-up, then setupTail.
    // The face offsets, which the Face does not take when it is attached: a Face present now
    // takes their defaults.
    void setupHead();
    // The surface's own set-up.
    void setupTail() { setupSurfaceBrushable(); }
    // For a live object: the host's reset, the default properties cleared, the surface's own set-up.
    void doReset(tlox::COSInterfacePtr object) override;
    // The legacy type, the consumed dependencies, the brushing overlay (made when there is none)
    // parented to the surface, and the interaction hints.
    void setupSurfaceBrushable();

    // The child of a slot when `needed` (made and set into the slot when absent); when not, a
    // present child is deleted and the slot emptied. The surface's renderer asks for its children so.
    tlox::COSInterfacePtr getOrCreateFace(bool needed);
    tlox::COSInterfacePtr getOrCreateAlongEdge(bool needed);
    tlox::COSInterfacePtr getOrCreateAcrossEdge(bool needed);
    tlox::COSInterfacePtr getOrCreateMarkerHandle(bool needed);
    tlox::COSInterfacePtr getOrCreateSelectionHandle(bool needed);

    // The brushing overlay's two brush primitives as a 2-by-1 cell; a 0-by-0 cell without one.
    zqArray* getBrushPrimitivesForTesting();
    // The legend icon the host's icon builder makes of the surface; the caller owns the array.
    zqArray* getLegendGraphic();
    // The brushing overlay held in "BrushHandles_I" as a scene node; null without a live one.
    graphics::primitive::world::SceneNode* getBrushingOverlay() const;

    // --- drawing: the host's shared surface renderer fills the children, reading the surface
    // through an adapter over it; then the brushing overlay is marked for its own update ---
    void doUpdate(gq::SceneClient& client, gq::UpdateState& state) override;
    // Marks the surface dirty when its markers would now draw in another face colour than the
    // last update cached; only with a live Marker in MarkerHandle.
    void testDirty(const gq::PrepState& state) override;
    // The X, Y and Z extents under `transform` as the limit switches allow; no constraint applies.
    gui_objects::XYZDataExtents doGetXYZDataExtents(const gui_objects::Matrix4x4d& transform,
                                                    const gui_objects::XYZDataConstraints& constraints) override;
    // The CData extents while CLimInclude, the AlphaData extents while ALimInclude and the alpha
    // data are mapped (AlphaDataMapping not none); each empty otherwise.
    gui_objects::ColorAlphaDataExtents doGetColorAlphaDataExtents();

    // --- typed accessors: a setter writes through the host (client 0: "<P>_I" as the class's
    // own client; otherwise the public property, whose mode then becomes manual) ---
    void setCData(const graphics::datatype::SurfaceCData& v, ClientEnum c);
    const graphics::datatype::SurfaceCData& getCData() const { return CData_I; }
    void setAlphaData(const graphics::datatype::NumericOrLogicalMatrix& v, ClientEnum c);
    const graphics::datatype::NumericOrLogicalMatrix& getAlphaData() const { return AlphaData_I; }
    void setEdgeColor(const graphics::datatype::MeshColor& v, ClientEnum c);
    const graphics::datatype::MeshColor& getEdgeColor() const { return EdgeColor_I; }
    void setEdgeAlpha(const graphics::datatype::MeshAlpha& v, ClientEnum c);
    const graphics::datatype::MeshAlpha& getEdgeAlpha() const { return EdgeAlpha_I; }
    void setFaceColor(const graphics::datatype::MeshColor& v, ClientEnum c);
    const graphics::datatype::MeshColor& getFaceColor() const { return FaceColor_I; }
    void setFaceAlpha(const graphics::datatype::MeshAlpha& v, ClientEnum c);
    const graphics::datatype::MeshAlpha& getFaceAlpha() const { return FaceAlpha_I; }
    void setLineStyle(const graphics::datatype::LineStyle& v, ClientEnum c);
    const graphics::datatype::LineStyle& getLineStyle() const { return LineStyle_I; }
    void setLineWidth(const graphics::datatype::Positive& v, ClientEnum c);
    const graphics::datatype::Positive& getLineWidth() const { return LineWidth_I; }
    void setAlignVertexCenters(std::uint8_t v, ClientEnum c);
    std::uint8_t getAlignVertexCenters() const { return AlignVertexCenters_I; }
    void setAmbientStrength(const graphics::datatype::LightingStrength& v, ClientEnum c);
    const graphics::datatype::LightingStrength& getAmbientStrength() const { return AmbientStrength_I; }
    void setDiffuseStrength(const graphics::datatype::LightingStrength& v, ClientEnum c);
    const graphics::datatype::LightingStrength& getDiffuseStrength() const { return DiffuseStrength_I; }
    void setSpecularStrength(const graphics::datatype::LightingStrength& v, ClientEnum c);
    const graphics::datatype::LightingStrength& getSpecularStrength() const { return SpecularStrength_I; }
    void setSpecularExponent(const graphics::datatype::Positive& v, ClientEnum c);
    const graphics::datatype::Positive& getSpecularExponent() const { return SpecularExponent_I; }
    void setSpecularColorReflectance(const graphics::datatype::LightingStrength& v, ClientEnum c);
    const graphics::datatype::LightingStrength& getSpecularColorReflectance() const {
        return SpecularColorReflectance_I;
    }
    void setMarker(const graphics::datatype::MarkerStyle& v, ClientEnum c);
    const graphics::datatype::MarkerStyle& getMarker() const { return Marker_I; }
    void setMarkerSize(const graphics::datatype::Positive& v, ClientEnum c);
    const graphics::datatype::Positive& getMarkerSize() const { return MarkerSize_I; }
    void setMarkerEdgeColor(const graphics::datatype::MarkerColor& v, ClientEnum c);
    const graphics::datatype::MarkerColor& getMarkerEdgeColor() const { return MarkerEdgeColor_I; }
    void setMarkerFaceColor(const graphics::datatype::MarkerColor& v, ClientEnum c);
    const graphics::datatype::MarkerColor& getMarkerFaceColor() const { return MarkerFaceColor_I; }
    // The face offsets live on the Face child: 0.0 without a live one.
    // The child links; a setter writes the slot's property (client 0: as the class's own client).
    void setFace(const tlox::COSInterfacePtr& v, ClientEnum c);
    tlox::COSInterfacePtr getFace() const { return Face; }
    void setAlongEdge(const tlox::COSInterfacePtr& v, ClientEnum c);
    tlox::COSInterfacePtr getAlongEdge() const { return AlongEdge; }
    void setAcrossEdge(const tlox::COSInterfacePtr& v, ClientEnum c);
    tlox::COSInterfacePtr getAcrossEdge() const { return AcrossEdge; }
    void setMarkerHandle(const tlox::COSInterfacePtr& v, ClientEnum c);
    tlox::COSInterfacePtr getMarkerHandle() const { return MarkerHandle; }
    void setSelectionHandle(const tlox::COSInterfacePtr& v, ClientEnum c);
    tlox::COSInterfacePtr getSelectionHandle() const { return SelectionHandle; }
    void setFaceOffsetFactor(double v, ClientEnum c);
    double getFaceOffsetFactor() const;
    void setFaceOffsetBias(double v, ClientEnum c);
    double getFaceOffsetBias() const;
    void setClipping(std::uint8_t v, ClientEnum c);
    std::uint8_t getClipping() const { return Clipping_I; }
    void setBrushData(const graphics::datatype::NumericMatrix& v, ClientEnum c);
    // Read through the property's info; a process-wide empty value when it yields none.
    const graphics::datatype::NumericMatrix& getBrushData() const;
    void setBrushHandles(const tlox::COSInterfacePtr& v, ClientEnum c);
    tlox::COSInterfacePtr getBrushHandles() const { return BrushHandles_I; }
    void setCDataMapping(const graphics::datatype::CDataMapping& v, ClientEnum c);
    const graphics::datatype::CDataMapping& getCDataMapping() const { return CDataMappingStorage.value; }
    void setAlphaDataMapping(const graphics::datatype::AlphaDataMapping& v, ClientEnum c);
    const graphics::datatype::AlphaDataMapping& getAlphaDataMapping() const {
        return AlphaDataMappingStorage.value;
    }
    void setMeshStyle(const graphics::datatype::MeshStyle& v, ClientEnum c);
    const graphics::datatype::MeshStyle& getMeshStyle() const { return MeshStyleStorage.value; }
    void setEdgeLighting(const graphics::datatype::Lighting& v, ClientEnum c);
    const graphics::datatype::Lighting& getEdgeLighting() const { return EdgeLightingStorage.value; }
    void setFaceLighting(const graphics::datatype::Lighting& v, ClientEnum c);
    const graphics::datatype::Lighting& getFaceLighting() const { return FaceLightingStorage.value; }
    void setBackFaceLighting(const graphics::datatype::BackFaceLighting& v, ClientEnum c);
    const graphics::datatype::BackFaceLighting& getBackFaceLighting() const {
        return BackFaceLightingStorage.value;
    }
    void setLineSmoothing(bool v, ClientEnum c);
    bool getLineSmoothing() const { return LineSmoothingStorage.value; }
    // The normals as their property reads them (recomputed first while automatic).
    void setVertexNormals(const graphics::datatype::SurfaceVertexNormals& v, ClientEnum c);
    const graphics::datatype::SurfaceVertexNormals& getVertexNormals() const;
    void setFaceNormals(const graphics::datatype::SurfaceVertexNormals& v, ClientEnum c);
    const graphics::datatype::SurfaceVertexNormals& getFaceNormals() const;
    AutoManual getVertexNormalsMode() const { return VertexNormalsStorage.mode; }
    AutoManual getFaceNormalsMode() const { return FaceNormalsStorage.mode; }

    // --- Mode setters, with the public client; the public properties' afterSet calls them ---
    void setCDataMode(AutoManual m);
    void setAlphaDataMode(AutoManual m);
    void setEdgeColorMode(AutoManual m);
    void setEdgeAlphaMode(AutoManual m);
    void setFaceColorMode(AutoManual m);
    void setFaceAlphaMode(AutoManual m);
    void setLineStyleMode(AutoManual m);
    void setLineWidthMode(AutoManual m);
    void setAlignVertexCentersMode(AutoManual m);
    void setAmbientStrengthMode(AutoManual m);
    void setDiffuseStrengthMode(AutoManual m);
    void setSpecularStrengthMode(AutoManual m);
    void setSpecularExponentMode(AutoManual m);
    void setSpecularColorReflectanceMode(AutoManual m);
    void setMarkerMode(AutoManual m);
    void setMarkerSizeMode(AutoManual m);
    void setMarkerEdgeColorMode(AutoManual m);
    void setMarkerFaceColorMode(AutoManual m);
    void setFaceOffsetFactorMode(AutoManual m);
    void setFaceOffsetBiasMode(AutoManual m);
    void setClippingMode(AutoManual m);
    void setBrushDataMode(AutoManual m);
    void setBrushHandlesMode(AutoManual m);

    // --- the hand-written accessors behind "BrushData_I" and the normals' infos ---
    tlox::COSValue getSurfaceBrushData(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*);
    // Stores the matrix and marks the brushing overlay dirty.
    void setSurfaceBrushData(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*, tlox::COSValue v);
    // The stored normals, recomputed from the data caches first while their mode is automatic; an
    // array shape that gives no normals keeps the stored ones.
    tlox::COSValue computeFaceNormals(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*);
    tlox::COSValue computeVertexNormals(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*);
    void storeFaceNormals(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*, tlox::COSValue v);
    void storeVertexNormals(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*, tlox::COSValue v);

    // --- fields ---
    Storage<graphics::datatype::CDataMapping> CDataMappingStorage;
    Storage<graphics::datatype::AlphaDataMapping> AlphaDataMappingStorage;
    Storage<graphics::datatype::MeshStyle> MeshStyleStorage;
    Storage<graphics::datatype::Lighting> EdgeLightingStorage;
    Storage<graphics::datatype::Lighting> FaceLightingStorage;
    Storage<graphics::datatype::BackFaceLighting> BackFaceLightingStorage;
    Storage<bool> LineSmoothingStorage;
    NormalsStorage VertexNormalsStorage;
    NormalsStorage FaceNormalsStorage;
    graphics::datatype::SurfaceCData CData_I;
    std::uint8_t CDataMode = 0;
    graphics::datatype::NumericOrLogicalMatrix AlphaData_I;
    std::uint8_t AlphaDataMode = 0;
    graphics::datatype::MeshColor EdgeColor_I{0.0, 0.0, 0.0, 1.0};
    std::uint8_t EdgeColorMode = 0;
    graphics::datatype::MeshAlpha EdgeAlpha_I = 1.0;
    std::uint8_t EdgeAlphaMode = 0;
    graphics::datatype::MeshColor FaceColor_I{graphics::datatype::MeshColor::Style::flat};
    std::uint8_t FaceColorMode = 0;
    graphics::datatype::MeshAlpha FaceAlpha_I = 1.0;
    std::uint8_t FaceAlphaMode = 0;
    graphics::datatype::LineStyle LineStyle_I = graphics::datatype::LineStyle::solid;
    std::uint8_t LineStyleMode = 0;
    graphics::datatype::Positive LineWidth_I = 0.5;
    std::uint8_t LineWidthMode = 0;
    std::uint8_t AlignVertexCenters_I = 0;
    std::uint8_t AlignVertexCentersMode = 0;
    graphics::datatype::LightingStrength AmbientStrength_I = 0.3;
    std::uint8_t AmbientStrengthMode = 0;
    graphics::datatype::LightingStrength DiffuseStrength_I = 0.6;
    std::uint8_t DiffuseStrengthMode = 0;
    graphics::datatype::LightingStrength SpecularStrength_I = 0.9;
    std::uint8_t SpecularStrengthMode = 0;
    graphics::datatype::Positive SpecularExponent_I = 10.0;
    std::uint8_t SpecularExponentMode = 0;
    graphics::datatype::LightingStrength SpecularColorReflectance_I = 1.0;
    std::uint8_t SpecularColorReflectanceMode = 0;
    graphics::datatype::MarkerStyle Marker_I = graphics::datatype::MarkerStyle::none;
    std::uint8_t MarkerMode = 0;
    graphics::datatype::Positive MarkerSize_I = 6.0;
    std::uint8_t MarkerSizeMode = 0;
    graphics::datatype::MarkerColor MarkerEdgeColor_I{graphics::datatype::MarkerColor::Style::autoColor};
    std::uint8_t MarkerEdgeColorMode = 0;
    graphics::datatype::MarkerColor MarkerFaceColor_I{graphics::datatype::MarkerColor::Style::none};
    std::uint8_t MarkerFaceColorMode = 0;
    // The child primitives, empty until made or set (the surface's renderer makes them on demand).
    tlox::COSInterfacePtr Face;
    tlox::COSInterfacePtr AlongEdge;
    tlox::COSInterfacePtr AcrossEdge;
    tlox::COSInterfacePtr MarkerHandle;
    tlox::COSInterfacePtr SelectionHandle;
    std::uint8_t Clipping_I = 1;
    std::uint8_t ClippingMode = 0;
    graphics::datatype::NumericMatrix BrushData_I;
    std::uint8_t BrushDataMode = 0;
    tlox::COSInterfacePtr BrushHandles_I;
    std::uint8_t BrushHandlesMode = 0;
    // What the renderer keeps between updates: the face colour its markers drew, and its colours.
    gq::marker_utils::MarkerFaceColorCache markerFaceColorCache;
    gq::surface_impl::ColorDataCache colorDataCache;
};

// The class in the current context's package, or null.
tlox::COSClass* findSurfaceBrushableClass();
::chart::framework::ClassInfo<SurfaceBrushable>* getSurfaceBrushableClassInfo();
tlox::COSClass* getSurfaceBrushableClass();
// The SurfaceBrushable behind a live host object of the class (or of a class derived from it), or null.
SurfaceBrushable* lookupSurfaceBrushableInstance(tlox::COSInterfacePtr object);

// Registers the class into its package; called only by the registrar.
void registerSurfaceBrushableClass();

}  // namespace graphics::chart::mixin
