// The Line's properties whose get or set does more than copy a value: EdgeDetailLimit
// validates, BrushData keeps the LineBrushing overlay in step, MarkerIndices computes its
// automatic value, and the numeric copies of the channels are filled on demand and emptied when the data change.
#include <cmath>

#include "chart/mixins/DataProperties/DataProperties.h"
#include "chart/objects/Line/Line.h"
#include "chart/objects/LineBrushing/LineBrushing.h"
#include "host/gqscene/CanvasUtils.h"
#include "host/gqscene/SceneNode.h"
#include "host/guiobj/InvalidArrayException.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"

namespace graphics::chart::primitive {
namespace {

bool isEmptyMatrix(const graphics::datatype::NumericMatrix& m) {
    return !m.getPtr() || zqIsEmpty(m.getPtr());
}

}  // namespace

void Line::setEdgeDetailLimitImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*,
                                  tlox::COSValue value) {
    const double limit = value.asDouble();
    if (std::isnan(limit) || !(limit > 0.0))
        gq::canvas_utils::throwPropertyException({"EdgeDetailLimit"}, gui_objects::InvalidArrayDataException());
    EdgeDetailLimit.value = limit;
}

void Line::setBrushDataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*, tlox::COSValue value) {
    if (const auto* m = value.as<const graphics::datatype::NumericMatrix>()) BrushData.value = *m;
    const bool empty = isEmptyMatrix(BrushData.value);
    if (!BrushHandles) {
        if (empty) return;
        tlox::COSClass* cls = graphics::chart::interaction::findLineBrushingClass();
        if (!cls) return;  // no overlay class in this context: the data are kept, nothing is drawn
        const matrix::unique_array made(omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()));
        BrushHandles = omGetArrayElement(made.get(), 0);
        if (auto* overlay = graphics::chart::interaction::asLineBrushing(BrushHandles)) {
            overlay->setParent(getCOSReference(), graphics::datatype::PrivateClient);
            overlay->setDirty(false);
        }
        return;
    }
    if (!empty) {
        if (auto* overlay = graphics::chart::interaction::asLineBrushing(BrushHandles)) overlay->setDirty(false);
        return;
    }
    // Empty data: the Line lets go of what BrushHandles names. Its own overlay leaves its
    // children and is not deleted: it goes with its last holder, which may be a caller that read
    // BrushHandles. An overlay that has moved under another parent, or any other object, is left
    // as it is.
    if (graphics::primitive::world::SceneNode* overlay = ownOverlay())
        overlay->setParent(tlox::COSInterfacePtr(), graphics::datatype::PrivateClient);
    BrushHandles.reset();
}

tlox::COSValue Line::getMarkerIndicesImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*) {
    if (!MarkerIndices.getPtr() && MarkerIndicesMode == 1) setMarkerIndicesMode(0);
    if (MarkerIndicesMode == 0) {
        const std::uint64_t count = dataProperties().getDataPropertyNumElements("Y");
        const zqArray* held = MarkerIndices.getPtr();
        if (count == 0) {
            const matrix::unique_array empty(zqCreateDoubleMatrix(0, 0, zqREAL));
            MarkerIndices = graphics::datatype::IndexVector(empty.get());
        } else if (!held || zqGetClassID(held) != zqUINT64_CLASS || zqIsEmpty(held) ||
                   zqGetNumberOfElements(held) != count) {
            const matrix::unique_array indices(zqCreateNumericMatrix(1, count, zqUINT64_CLASS, zqREAL));
            auto* data = static_cast<std::uint64_t*>(zqGetData(indices.get()));
            for (std::uint64_t k = 0; k < count; ++k) data[k] = k + 1;
            MarkerIndices = graphics::datatype::IndexVector(indices.get());
        }
    }
    return tlox::COSValue::fromPointer(&MarkerIndices);
}

void Line::setMarkerIndicesImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*,
                                tlox::COSValue value) {
    if (const auto* v = value.as<const graphics::datatype::IndexVector>()) MarkerIndices = *v;
}

const graphics::datatype::VectorData& Line::dataCache(graphics::datatype::VectorData& cache, const char* channel) {
    if (cache.getPtr()) return cache;
    const Owned numeric = dataProperties().getDataPropertyNumericValue(channel, false);
    cache = graphics::datatype::VectorData(numeric.get());
    return cache;
}

void Line::dataPropertyValueChanged(const std::string& channel) {
    graphics::datatype::VectorData* cache = channel == "X"   ? &XDataCache
                                            : channel == "Y" ? &YDataCache
                                            : channel == "Z" ? &ZDataCache
                                                             : nullptr;
    if (cache && cache->getPtr()) *cache = graphics::datatype::VectorData();
}

void Line::dataPropertyValueChanged(const zqArray* channel) {
    if (channel) dataPropertyValueChanged(zqGetUtf8String(channel));
}

void Line::resetDataCacheProperties() {
    for (const char* channel : {"X", "Y", "Z"}) dataPropertyValueChanged(std::string(channel));
    dataProperties().resetDataCacheProperties();
}

zqArray* Line::getBrushPrimitivesForTesting() {
    if (!graphics::chart::interaction::asLineBrushing(BrushHandles)) return nullptr;
    tlox::COSClass* cls = graphics::chart::interaction::findLineBrushingClass();
    static const tlox::COSInterned method = tlox::internal::makeInterned("getBrushPrimitivesForTesting");
    if (!cls->findMethod(method)) return nullptr;
    int nlhs = 1;
    zqArray* out[1] = {nullptr};
    const matrix::unique_array overlay(omCreateTLOXScalar(BrushHandles));
    zqArray* in[1] = {overlay.get()};
    omCallMethod(cls, method, getClient(), nlhs, out, 1, in, false);
    return nlhs > 0 ? out[0] : nullptr;
}

}  // namespace graphics::chart::primitive
