// The SurfaceBrushable object: construction, set-up and reset, the brushing overlay it keeps in
// "BrushHandles_I", and the hand-written accessors of its brush data and normals.
#include "chart/mixins/SurfaceBrushable/SurfaceBrushable.h"

#include <string>
#include <vector>

#include "chart/framework/ClassDef.h"
#include "chart/framework/Namespaces.h"
#include "chart/framework/TypedAccessors.h"
#include "chart/mixins/SurfaceBrushable/SurfaceBrushableDefaults.h"
#include "chart/objects/SurfaceBrushing/QuadrilateralCast.h"
#include "chart/objects/SurfaceBrushing/SurfaceBrushing.h"
#include "host/gqscene/CanvasUtils.h"
#include "host/gqscene/Quadrilateral.h"
#include "host/gqscene/SurfaceNormals.h"
#include "host/guiobj/InvalidArrayException.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/COSPackage.h"
#include "host/tlox/ObjectManager.h"
#include "host/zq/matrix.h"

namespace graphics::chart::mixin {
namespace {

namespace fw = ::chart::framework;
namespace gd = graphics::datatype;
using graphics::primitive::world::SceneNode;

// The brushing overlay's class: null while it is not registered.
tlox::COSClass* surfaceBrushingClass() { return graphics::chart::interaction::findSurfaceBrushingClass(); }

// A new overlay made through its class's constructor; empty when the class is not registered.
tlox::COSInterfacePtr newSurfaceBrushing() {
    tlox::COSClass* cls = surfaceBrushingClass();
    if (!cls) return {};
    const matrix::unique_array made(omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()));
    return made ? omGetArrayElement(made.get(), 0) : tlox::COSInterfacePtr();
}

matrix::unique_array textCells(std::initializer_list<const char*> texts) {
    matrix::unique_array cells(zqCreateCellMatrix(1, static_cast<zqIndex>(texts.size())));
    zqIndex k = 0;
    for (const char* text : texts) zqSetCell(cells.get(), k++, zqCreateString(text));
    return cells;
}

// The normals that `compute` makes from the properties `data`, or the stored ones when the data
// have no shape that gives normals. Data of a class (complex, logical) or of values that give
// none raise the property error of those data, "VEXTAL:gq:InvalidArrayClass" or
// "VEXTAL:gq:InvalidArrayData", as every other bad input does.
template <class Compute>
void recomputeNormals(gd::SurfaceVertexNormals& stored, const std::vector<std::string>& data, Compute&& compute) {
    try {
        const matrix::unique_array normals(compute());
        stored = gd::SurfaceVertexNormals(normals.get());
    } catch (const gui_objects::InvalidArrayShapeException&) {
        // the data have no shape that gives normals: the previous ones stay
    } catch (const gui_objects::InvalidArrayException& e) {
        gq::canvas_utils::throwPropertyException(data, e);
    }
}

// The factory default of the class's property `name` as a double (0.0 without one).
double defaultOf(tlox::COSClass* cls, const char* name) {
    PropInfoPtr info = cls ? cls->findPropInfo(tlox::internal::makeInterned(name)) : PropInfoPtr();
    const tlox::COSValue v = info.get() ? info->getDefaultValue() : tlox::COSValue();
    return v.isEmpty() ? 0.0 : v.asDouble();
}

void assignNormals(gd::SurfaceVertexNormals& stored, tlox::COSValue v) {
    if (const auto* normals = v.as<const gd::SurfaceVertexNormals>()) stored = *normals;
}

}  // namespace

SurfaceBrushable::SurfaceBrushable() {
    CData_I = makeDefaultCData();
    AlphaData_I = makeDefaultAlphaData();
    BrushData_I = makeDefaultBrushData();
}

void SurfaceBrushable::destroyTail() {
    releaseChildLinks();
}

void SurfaceBrushable::setupHead() {
    if (auto* face = graphics::chart::interaction::asQuadrilateral(Face)) {
        tlox::COSClass* cls = getSurfaceBrushableClass();
        face->setFaceOffsetFactor(defaultOf(cls, "FaceOffsetFactor"), gd::PrivateClient);
        face->setFaceOffsetBias(defaultOf(cls, "FaceOffsetBias"), gd::PrivateClient);
    }
}

void SurfaceBrushable::doReset(tlox::COSInterfacePtr object) {
    if (!object || object->isBeingDeleted()) return;
    object->reset();
    clearDefaultProperty();
    setupSurfaceBrushable();
}

void SurfaceBrushable::setupSurfaceBrushable() {
    const tlox::COSInterfacePtr self = getCOSReference();
    // Legacy is a superclass of the class; an object without its part (a bare allocation) skips it.
    if (auto* legacy = static_cast<graphics::internal::Legacy*>(fw::mixinPartOf<graphics::internal::Legacy>(self.get())))
        legacy->setLegacyType("surface", gd::PrivateClient);
    addDependencyConsumed(textCells({"gqtransform_under_dataspace", "colorspace", "lighting"}).get());
    if (!BrushHandles_I) BrushHandles_I = newSurfaceBrushing();
    SceneNode* overlay = getBrushingOverlay();
    if (!overlay) return;
    overlay->setParent(self, gd::PrivateClient);
    setInteractionHint(matrix::unique_array(zqCreateString("DataCursor")).get(), true);
    setInteractionHint(matrix::unique_array(zqCreateString("Rotate3d")).get(), true);
}

SceneNode* SurfaceBrushable::getBrushingOverlay() const {
    return graphics::chart::interaction::asSurfaceBrushing(BrushHandles_I);
}

zqArray* SurfaceBrushable::getBrushPrimitivesForTesting() {
    if (!getBrushingOverlay()) return zqCreateCellMatrix(0, 0);
    static const tlox::COSInterned method = tlox::internal::makeInterned("getBrushPrimitivesForTesting");
    const matrix::unique_array overlay(omCreateTLOXScalar(BrushHandles_I));
    zqArray* inputs[] = {overlay.get()};
    zqArray* outputs[] = {nullptr};
    int nlhs = 1;
    omCallMethod(surfaceBrushingClass(), method, getPrivateClient(), nlhs, outputs, 1, inputs, false);
    return outputs[0] ? outputs[0] : zqCreateCellMatrix(0, 0);
}

tlox::COSValue SurfaceBrushable::getSurfaceBrushData(const tlox::COSPropInfo*, tlox::COSClient*,
                                                     tlox::COSInterface*) {
    return tlox::COSValue::fromPointer(&BrushData_I);
}

void SurfaceBrushable::setSurfaceBrushData(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*,
                                           tlox::COSValue v) {
    if (const auto* matrix = v.as<const gd::NumericMatrix>()) BrushData_I = *matrix;
    if (SceneNode* overlay = getBrushingOverlay()) overlay->setDirty(false);
}

tlox::COSValue SurfaceBrushable::computeFaceNormals(const tlox::COSPropInfo*, tlox::COSClient*,
                                                    tlox::COSInterface*) {
    if (FaceNormalsStorage.mode == 0)
        recomputeNormals(FaceNormalsStorage.value, {"XData", "YData", "ZData"}, [this] {
            return gq::surface_utils::createSurfaceFaceNormals(XDataCache.getPtr(), YDataCache.getPtr(),
                                                               ZDataCache.getPtr());
        });
    return tlox::COSValue::fromPointer(&FaceNormalsStorage.value);
}

tlox::COSValue SurfaceBrushable::computeVertexNormals(const tlox::COSPropInfo*, tlox::COSClient*,
                                                      tlox::COSInterface*) {
    if (VertexNormalsStorage.mode == 0)
        recomputeNormals(VertexNormalsStorage.value, {"FaceNormals"}, [this] {
            const gd::SurfaceVertexNormals faces = getFaceNormals();
            return gq::surface_utils::createSurfaceVertexNormals(faces.getPtr(), ZDataCache.getPtr());
        });
    return tlox::COSValue::fromPointer(&VertexNormalsStorage.value);
}

void SurfaceBrushable::storeFaceNormals(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*,
                                        tlox::COSValue v) {
    assignNormals(FaceNormalsStorage.value, v);
}

void SurfaceBrushable::storeVertexNormals(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*,
                                          tlox::COSValue v) {
    assignNormals(VertexNormalsStorage.value, v);
}

}  // namespace graphics::chart::mixin
