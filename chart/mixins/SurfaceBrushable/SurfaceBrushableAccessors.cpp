// The typed accessors of SurfaceBrushable: setters write through the host, so that every check,
// fan-out and notice of the property's info runs; the getters that the object cannot answer from
// a field read through the property's info.
#include "chart/framework/TypedAccessors.h"
#include "chart/mixins/SurfaceBrushable/SurfaceBrushable.h"

namespace graphics::chart::mixin {
namespace {
namespace fw = ::chart::framework;
namespace gd = graphics::datatype;
using T = SurfaceBrushable;
}  // namespace

// The class table splits this setting in two: CData is the Dependent name and CData_I the Internal
// one that holds the field and takes its default from cdataDefault. Both names go in as template
// arguments, and c is handed on unread.
void T::setCData(const gd::SurfaceCData& v, ClientEnum c) {
    fw::setPair<T, "CData", "CData_I">(*this, v, c);
}
void T::setAlphaData(const gd::NumericOrLogicalMatrix& v, ClientEnum c) {
    fw::setPair<T, "AlphaData", "AlphaData_I">(*this, v, c);
}
// The entry for EdgeColor_I carries a notice but lists no children, unlike LineWidth_I, so the
// table gives this write no route that copies the colour into AlongEdge or AcrossEdge. The same
// holds for the two face settings and EdgeAlpha.
void T::setEdgeColor(const gd::MeshColor& v, ClientEnum c) {
    fw::setPair<T, "EdgeColor", "EdgeColor_I">(*this, v, c);
}
void T::setEdgeAlpha(const gd::MeshAlpha& v, ClientEnum c) {
    fw::setPair<T, "EdgeAlpha", "EdgeAlpha_I">(*this, v, c);
}
void T::setFaceColor(const gd::MeshColor& v, ClientEnum c) {
    fw::setPair<T, "FaceColor", "FaceColor_I">(*this, v, c);
}
void T::setFaceAlpha(const gd::MeshAlpha& v, ClientEnum c) {
    fw::setPair<T, "FaceAlpha", "FaceAlpha_I">(*this, v, c);
}
// LineStyle_I reaches AcrossEdge and AlongEdge through filter_LineStyleToPrimLineStyle, so those
// children receive a converted value and not v itself.
void T::setLineStyle(const gd::LineStyle& v, ClientEnum c) {
    fw::setPair<T, "LineStyle", "LineStyle_I">(*this, v, c);
}
// One width serves three children: a write of 2.0 goes to LineWidth on AcrossEdge, AlongEdge and
// MarkerHandle, so the marker's lines change together with the mesh lines. The start value is 0.5.
void T::setLineWidth(const gd::Positive& v, ClientEnum c) {
    fw::setPair<T, "LineWidth", "LineWidth_I">(*this, v, c);
}
// The flag travels as std::uint8_t, the same type as the table's initial value of 0, and is passed
// on to the two edge children but not to Face.
void T::setAlignVertexCenters(std::uint8_t v, ClientEnum c) {
    fw::setPair<T, "AlignVertexCenters", "AlignVertexCenters_I">(*this, v, c);
}
// This setter and the four after it end in toLitChildren, which hands the value to Face,
// AcrossEdge and AlongEdge. Their table entries list no notice flags, so the fan-out is the listed
// effect.
void T::setAmbientStrength(const gd::LightingStrength& v, ClientEnum c) {
    fw::setPair<T, "AmbientStrength", "AmbientStrength_I">(*this, v, c);
}
void T::setDiffuseStrength(const gd::LightingStrength& v, ClientEnum c) {
    fw::setPair<T, "DiffuseStrength", "DiffuseStrength_I">(*this, v, c);
}
void T::setSpecularStrength(const gd::LightingStrength& v, ClientEnum c) {
    fw::setPair<T, "SpecularStrength", "SpecularStrength_I">(*this, v, c);
}
void T::setSpecularExponent(const gd::Positive& v, ClientEnum c) {
    fw::setPair<T, "SpecularExponent", "SpecularExponent_I">(*this, v, c);
}
void T::setSpecularColorReflectance(const gd::LightingStrength& v, ClientEnum c) {
    fw::setPair<T, "SpecularColorReflectance", "SpecularColorReflectance_I">(*this, v, c);
}
void T::setMarker(const gd::MarkerStyle& v, ClientEnum c) {
    fw::setPair<T, "Marker", "Marker_I">(*this, v, c);
}
// MarkerHandle takes its size as a vector, so the table puts filter_PositiveToPositiveVector
// between this single number (6.0 at the start) and the child.
void T::setMarkerSize(const gd::Positive& v, ClientEnum c) {
    fw::setPair<T, "MarkerSize", "MarkerSize_I">(*this, v, c);
}
void T::setMarkerEdgeColor(const gd::MarkerColor& v, ClientEnum c) {
    fw::setPair<T, "MarkerEdgeColor", "MarkerEdgeColor_I">(*this, v, c);
}
void T::setMarkerFaceColor(const gd::MarkerColor& v, ClientEnum c) {
    fw::setPair<T, "MarkerFaceColor", "MarkerFaceColor_I">(*this, v, c);
}
// There is no field for this value in the object: the table marks both names as passing through
// Face. The same is true of FaceOffsetBias below.
void T::setFaceOffsetFactor(double v, ClientEnum c) {
    fw::setPair<T, "FaceOffsetFactor", "FaceOffsetFactor_I">(*this, v, c);
}
void T::setFaceOffsetBias(double v, ClientEnum c) {
    fw::setPair<T, "FaceOffsetBias", "FaceOffsetBias_I">(*this, v, c);
}
// Clipping has the widest fan-out in the table: a 0 written here goes to Face, both edges,
// MarkerHandle and SelectionHandle. A new child that should be clipped with the rest must be added
// to that list.
void T::setClipping(std::uint8_t v, ClientEnum c) {
    fw::setPair<T, "Clipping", "Clipping_I">(*this, v, c);
}
// BrushData_I is backed by the method pair getSurfaceBrushData and setSurfaceBrushData instead of
// a member field, and is reported under the name BrushData.
void T::setBrushData(const gd::NumericMatrix& v, ClientEnum c) {
    fw::setPair<T, "BrushData", "BrushData_I">(*this, v, c);
}
void T::setCDataMapping(const gd::CDataMapping& v, ClientEnum c) {
    fw::setPair<T, "CDataMapping", "CDataMapping_I">(*this, v, c);
}
void T::setAlphaDataMapping(const gd::AlphaDataMapping& v, ClientEnum c) {
    fw::setPair<T, "AlphaDataMapping", "AlphaDataMapping_I">(*this, v, c);
}
void T::setMeshStyle(const gd::MeshStyle& v, ClientEnum c) {
    fw::setPair<T, "MeshStyle", "MeshStyle_I">(*this, v, c);
}
void T::setEdgeLighting(const gd::Lighting& v, ClientEnum c) {
    fw::setPair<T, "EdgeLighting", "EdgeLighting_I">(*this, v, c);
}
void T::setFaceLighting(const gd::Lighting& v, ClientEnum c) {
    fw::setPair<T, "FaceLighting", "FaceLighting_I">(*this, v, c);
}
void T::setBackFaceLighting(const gd::BackFaceLighting& v, ClientEnum c) {
    fw::setPair<T, "BackFaceLighting", "BackFaceLighting_I">(*this, v, c);
}
// Takes a bool where setClipping and setAlignVertexCenters take std::uint8_t, although the table
// gives all three the same on/off type. The initial value there is the bool true as well.
void T::setLineSmoothing(bool v, ClientEnum c) {
    fw::setPair<T, "LineSmoothing", "LineSmoothing_I">(*this, v, c);
}
void T::setVertexNormals(const gd::SurfaceVertexNormals& v, ClientEnum c) {
    fw::setPair<T, "VertexNormals", "VertexNormals_I">(*this, v, c);
}
void T::setFaceNormals(const gd::SurfaceVertexNormals& v, ClientEnum c) {
    fw::setPair<T, "FaceNormals", "FaceNormals_I">(*this, v, c);
}
// Children have a single name with no _I half and no mode, hence setObject in place of setPair for
// this and the next four setters.
void T::setFace(const tlox::COSInterfacePtr& v, ClientEnum c) {
    fw::setObject<T, "Face">(*this, v, c);
}
void T::setAlongEdge(const tlox::COSInterfacePtr& v, ClientEnum c) {
    fw::setObject<T, "AlongEdge">(*this, v, c);
}
void T::setAcrossEdge(const tlox::COSInterfacePtr& v, ClientEnum c) {
    fw::setObject<T, "AcrossEdge">(*this, v, c);
}
void T::setMarkerHandle(const tlox::COSInterfacePtr& v, ClientEnum c) {
    fw::setObject<T, "MarkerHandle">(*this, v, c);
}
void T::setSelectionHandle(const tlox::COSInterfacePtr& v, ClientEnum c) {
    fw::setObject<T, "SelectionHandle">(*this, v, c);
}
// The class to create is not chosen here: the table's createdAs entry ties Face to
// world::Quadrilateral. The flag is handed on unread, as in the four methods that follow.
tlox::COSInterfacePtr T::getOrCreateFace(bool needed) {
    return fw::getOrCreateChild<T, "Face">(*this, needed);
}
// AlongEdge and AcrossEdge are both LineStrip objects, so the type cannot reveal a mix-up of the
// two; the name in the template argument is the one thing that keeps them apart.
tlox::COSInterfacePtr T::getOrCreateAlongEdge(bool needed) {
    return fw::getOrCreateChild<T, "AlongEdge">(*this, needed);
}
tlox::COSInterfacePtr T::getOrCreateAcrossEdge(bool needed) {
    return fw::getOrCreateChild<T, "AcrossEdge">(*this, needed);
}
tlox::COSInterfacePtr T::getOrCreateMarkerHandle(bool needed) {
    return fw::getOrCreateChild<T, "MarkerHandle">(*this, needed);
}
tlox::COSInterfacePtr T::getOrCreateSelectionHandle(bool needed) {
    return fw::getOrCreateChild<T, "SelectionHandle">(*this, needed);
}
// Holds objects like the children above, yet is declared as a public and internal pair with a mode
// of its own, so it needs setObjectPair.
void T::setBrushHandles(const tlox::COSInterfacePtr& v, ClientEnum c) {
    fw::setObjectPair<T, "BrushHandles", "BrushHandles_I">(*this, v, c);
}

// The number lives on Face, so the read has to follow the property's route there; 1.5 is the
// initial value the table gives it.
double T::getFaceOffsetFactor() const {
    return fw::readDouble<T, "FaceOffsetFactor">(*this);
}
double T::getFaceOffsetBias() const {
    return fw::readDouble<T, "FaceOffsetBias">(*this);
}
// The third template argument must name the type the property really holds, since the result is a
// reference to that type and not a converted copy.
const gd::NumericMatrix& T::getBrushData() const {
    return fw::readValue<T, "BrushData", gd::NumericMatrix>(*this);
}
// The table attaches computeVertexNormals to this property, so reading VertexNormalsStorage
// directly would bypass that function. FaceNormals follows the same pattern with
// computeFaceNormals.
const gd::SurfaceVertexNormals& T::getVertexNormals() const {
    return fw::readValue<T, "VertexNormals", gd::SurfaceVertexNormals>(*this);
}
const gd::SurfaceVertexNormals& T::getFaceNormals() const {
    return fw::readValue<T, "FaceNormals", gd::SurfaceVertexNormals>(*this);
}

// Mode setters name only the mode property and take no ClientEnum; no value is supplied, so none
// of the value setters above is called from here.
void T::setCDataMode(AutoManual m) {
    fw::setMode<T, "CDataMode">(*this, m);
}
void T::setAlphaDataMode(AutoManual m) {
    fw::setMode<T, "AlphaDataMode">(*this, m);
}
void T::setEdgeColorMode(AutoManual m) {
    fw::setMode<T, "EdgeColorMode">(*this, m);
}
void T::setEdgeAlphaMode(AutoManual m) {
    fw::setMode<T, "EdgeAlphaMode">(*this, m);
}
void T::setFaceColorMode(AutoManual m) {
    fw::setMode<T, "FaceColorMode">(*this, m);
}
void T::setFaceAlphaMode(AutoManual m) {
    fw::setMode<T, "FaceAlphaMode">(*this, m);
}
void T::setLineStyleMode(AutoManual m) {
    fw::setMode<T, "LineStyleMode">(*this, m);
}
void T::setLineWidthMode(AutoManual m) {
    fw::setMode<T, "LineWidthMode">(*this, m);
}
void T::setAlignVertexCentersMode(AutoManual m) {
    fw::setMode<T, "AlignVertexCentersMode">(*this, m);
}
void T::setAmbientStrengthMode(AutoManual m) {
    fw::setMode<T, "AmbientStrengthMode">(*this, m);
}
void T::setDiffuseStrengthMode(AutoManual m) {
    fw::setMode<T, "DiffuseStrengthMode">(*this, m);
}
void T::setSpecularStrengthMode(AutoManual m) {
    fw::setMode<T, "SpecularStrengthMode">(*this, m);
}
void T::setSpecularExponentMode(AutoManual m) {
    fw::setMode<T, "SpecularExponentMode">(*this, m);
}
void T::setSpecularColorReflectanceMode(AutoManual m) {
    fw::setMode<T, "SpecularColorReflectanceMode">(*this, m);
}
void T::setMarkerMode(AutoManual m) {
    fw::setMode<T, "MarkerMode">(*this, m);
}
void T::setMarkerSizeMode(AutoManual m) {
    fw::setMode<T, "MarkerSizeMode">(*this, m);
}
void T::setMarkerEdgeColorMode(AutoManual m) {
    fw::setMode<T, "MarkerEdgeColorMode">(*this, m);
}
void T::setMarkerFaceColorMode(AutoManual m) {
    fw::setMode<T, "MarkerFaceColorMode">(*this, m);
}
// Unlike the modes above, the two FaceOffset modes have no field in this object: the table sends
// them through Face, next to the values they belong to.
void T::setFaceOffsetFactorMode(AutoManual m) {
    fw::setMode<T, "FaceOffsetFactorMode">(*this, m);
}
void T::setFaceOffsetBiasMode(AutoManual m) {
    fw::setMode<T, "FaceOffsetBiasMode">(*this, m);
}
void T::setClippingMode(AutoManual m) {
    fw::setMode<T, "ClippingMode">(*this, m);
}
void T::setBrushDataMode(AutoManual m) {
    fw::setMode<T, "BrushDataMode">(*this, m);
}
void T::setBrushHandlesMode(AutoManual m) {
    fw::setMode<T, "BrushHandlesMode">(*this, m);
}

}  // namespace graphics::chart::mixin
