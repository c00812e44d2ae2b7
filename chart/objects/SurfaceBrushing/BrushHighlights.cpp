// The highlight primitives of the surface brushing overlay.
#include "chart/objects/SurfaceBrushing/BrushHighlights.h"

#include <algorithm>

#include "chart/brushing/BrushContextMenuListener.h"
#include "chart/framework/ClassLookup.h"
#include "chart/mixins/SurfaceBrushable/SurfaceBrushable.h"
#include "chart/objects/SurfaceBrushing/QuadrilateralCast.h"
#include "host/gqdatatypes/PrimitiveFilters.h"
#include "host/gqscene/Geometry.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/Marker.h"
#include "host/gqscene/PropertyForClient.h"
#include "host/gqscene/Texture.h"
#include "host/tlox/COSClass.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ClassTable.h"
#include "host/tlox/ObjectManager.h"
#include "host/zq/zqClassQueries.h"

namespace graphics::chart::interaction {
namespace {

namespace gd = graphics::datatype;
namespace world = graphics::primitive::world;
using tlox::valueWord;

// A property value of an object as its info handed it out, given back through the info when this
// goes. Empty when the object is gone or has no such property.
class HeldValue {
  public:
    // Looks up the property by interned name on the object's class, then reads it as the public
    // client. A null or deleted object gives a null class, so `info_` and `value_` both stay empty
    // and later callers see an empty value instead of an error.
    HeldValue(const tlox::COSInterfacePtr& object, const char* name) : object_(object) {
        tlox::COSClass* cls = object_ && !object_->isDeleted() ? object_->getClass() : nullptr;
        if (cls) info_ = cls->findPropInfo(tlox::internal::makeInterned(name));
        if (info_.get()) value_ = object_->getProperty(COSGetPublicClient(), info_.get());
    }
    ~HeldValue() {
        // The value goes back through the same info that read it. This body runs before the
        // members are destroyed, so `object_` still holds its reference during the release.
        if (info_.get() && !value_.isEmpty()) info_->releaseValue(object_.get(), value_);
    }
    HeldValue(const HeldValue&) = delete;  // one holder gives the value back once
    HeldValue& operator=(const HeldValue&) = delete;

    const tlox::COSValue& value() const { return value_; }

  private:
    tlox::COSInterfacePtr object_;
    PropInfoPtr info_;
    tlox::COSValue value_;
};

// A missing property reads as 0.0, the same as the offsets' default in `BrushAnchor`. The number
// is converted for return before `held` gives the value back.
double readDouble(const tlox::COSInterfacePtr& object, const char* name) {
    const HeldValue held(object, name);
    return held.value().isEmpty() ? 0.0 : held.value().asDouble();
}

// Copies the binding out while `held` still owns the value, since the pointer must not be used
// after the release. A null pointer reads as `none`, for which `itemsBound` gives 0 items.
gd::DataBinding readBinding(const tlox::COSInterfacePtr& object, const char* name) {
    const HeldValue held(object, name);
    const auto* binding = held.value().as<const gd::DataBinding>();
    return binding ? *binding : gd::DataBinding::none;
}

// Sets `primitive`'s property `name` through the info its class finds under that name.
void setNamed(const tlox::COSInterfacePtr& primitive, const char* name, tlox::COSValue word) {
    gq::setPropertyForClient(primitive, name, word, gd::PublicClient);
}

// A new real uint8 4-by-`columns` array, each column `color`.
matrix::unique_array colorColumns(const Rgba& color, std::size_t columns) {
    matrix::unique_array a(zqCreateNumericMatrix(4, columns, zqUINT8_CLASS, zqREAL));
    auto* out = static_cast<std::uint8_t*>(zqGetData(a.get()));
    // The data are stored column by column, so column c starts at byte 4 * c. With colour 10, 20,
    // 30, 255 and two columns, the second copy starts at byte 4. Zero columns write nothing.
    for (std::size_t c = 0; c < columns; ++c) std::copy(color.begin(), color.end(), out + 4 * c);
    return a;
}

// How many items data of `binding` have: 1 for the whole primitive (object), one per quad
// (discrete), one per vertex of `vertexData` (interpolated); 0 for none.
std::size_t itemsBound(gd::DataBinding binding, const gd::PrimitiveVertexData& vertexData,
                       std::size_t quads) {
    // Sizes both the colours and the normals, so the two agree when given the same binding. For 6
    // quads over 20 vertices: object gives 1, discrete 6, interpolated 20.
    switch (binding) {
        case gd::DataBinding::object:
            return 1;
        case gd::DataBinding::discrete:
            return quads;
        case gd::DataBinding::interpolated: {
            // Vertices are counted as columns. Vertex data without an array count as none rather
            // than failing.
            const zqArray* vertices = vertexData.getPtr();
            return vertices ? zqGetN(vertices) : 0;
        }
        default:
            return 0;
    }
}

// A 1-by-1 object array of `object`'s class holding it.
matrix::unique_array holderOf(const tlox::COSInterfacePtr& object) {
    // The array takes its class from the object itself, so `object` must not be null here.
    matrix::unique_array holder(omCreateTLOXMatrix(1, 1, object->getClass()->getName()));
    zqSetArrayScope(holder.get(), 0);
    omSetArrayElement(holder.get(), 0, object);
    return holder;
}

// A new world Primitive, made as the host language makes one without arguments, recorded in
// `holder` at once; then `configure` sets it up and a listener on its "Hit" event runs the
// brushing context menu for `overlay`.
template <class Primitive, class Configure>
tlox::COSInterfacePtr createHighlight(const tlox::COSInterfacePtr& overlay, matrix::unique_array& holder,
                                      HitListener& listener, Configure configure) {
    static const tlox::COSInterned hit = tlox::internal::makeInterned("Hit");
    Primitive::getClassInstance();  // the host's world classes are registered on demand
    tlox::COSInterfacePtr primitive;
    {
        // The class array and the constructed array live only within this block. The object is
        // carried out of it by the reference in `primitive`.
        const matrix::unique_array cls(zqCreateClassArray(Primitive::kClassName));
        const matrix::unique_array made(constructDefaultObject(cls.get(), 0, 0));
        primitive = omGetArrayElement(made.get(), 0);
    }
    // Must come before `configure`: if a setting throws, the primitive is already in `holder`,
    // where a later removal can find it. An earlier highlight in `holder` is not deleted here with
    // `deleteObject`.
    holder = holderOf(primitive);
    configure(primitive);
    listener.reset(tlox::COSListener::createListener(new ::chart::BrushContextMenuListenerOp(overlay)));
    // Attached after `configure`, so the menu operation hears no hit from a primitive that is only
    // partly set up.
    listener->attach(primitive, hit);
    return primitive;
}

}  // namespace

ChildVertexData getChildVertexData(const tlox::COSInterfacePtr& object, const char* name) {
    // Has to outlive the use of `value` below, which points at the array this holder gives back
    // when it goes. `child` takes its own reference and can be returned.
    const HeldValue held(object, name);
    const auto* value = held.value().as<const zqArray>();
    // The order matters: the null test guards the other two, and only a non-empty object array may
    // be asked for its element 0.
    if (!value || zqIsEmpty(value) || !omIsTLOX(value)) return {};
    tlox::COSInterfacePtr child = omGetArrayElement(value, 0);
    if (child && child->isBeingDeleted()) return {};
    using ::chart::framework::libraryObjectOf;
    // Geometry is tried first, then Marker. The vertex data pointer is taken before `child` is
    // moved, as a braced list is evaluated from left to right. It points into the child, so the
    // caller must keep both together.
    if (const auto* geometry = static_cast<const world::Geometry*>(
            libraryObjectOf(child.get(), world::Geometry::getClassInstance())))
        return {&geometry->getVertexData(), std::move(child)};
    if (const auto* marker = static_cast<const world::Marker*>(
            libraryObjectOf(child.get(), world::Marker::getClassInstance())))
        return {&marker->getVertexData(), std::move(child)};
    return {};
}

BrushAnchor readBrushAnchor(tlox::COSInterfacePtr parent) {
    const tlox::COSInterfacePtr surface = std::move(parent);
    // A parent that is not surface-brushable gives the default anchor: null vertex data, `noFace`
    // true and zero offsets.
    if (!graphics::chart::mixin::lookupSurfaceBrushableInstance(surface)) return {};
    // A Face counts only if its vertex data could be reached; otherwise the search goes on with
    // the edge and marker children.
    if (ChildVertexData face = getChildVertexData(surface, "Face"); face.vertexData) {
        BrushAnchor anchor;
        anchor.vertexData = face.vertexData;
        anchor.noFace = false;
        anchor.faceOffsetBias = readDouble(face.child, "FaceOffsetBias");
        anchor.faceOffsetFactor = readDouble(face.child, "FaceOffsetFactor");
        anchor.faceColorBinding = readBinding(face.child, "ColorBinding");
        // Moved last, because the three reads above still need `face.child`. From here the anchor
        // keeps the vertex data's owner alive.
        anchor.child = std::move(face.child);
        return anchor;
    }
    ChildVertexData other = getChildVertexData(surface, "AlongEdge");
    if (!other.vertexData) other = getChildVertexData(surface, "MarkerHandle");
    // Only the vertex data and child are filled in. `noFace` stays true and the colour binding
    // `none`, and `vertexData` is null when neither child had any.
    BrushAnchor anchor;
    anchor.vertexData = other.vertexData;
    anchor.child = std::move(other.child);
    return anchor;
}

tlox::COSInterfacePtr createFaceHighlight(const tlox::COSInterfacePtr& overlay, const zqArray* overlayHolder,
                                          const BrushAnchor& anchor, const Rgba& color,
                                          matrix::unique_array& holder, HitListener& listener) {
    // The lambda may capture by reference because `createHighlight` runs it before returning and
    // does not store it.
    return createHighlight<world::Quadrilateral>(
        overlay, holder, listener, [&](const tlox::COSInterfacePtr& quad) {
            const gd::ColorType truecolor = gd::ColorType::truecolor;
            setNamed(quad, "Parent_I", valueWord(overlayHolder));
            setNamed(quad, "HitTest", valueWord(true));
            setNamed(quad, "ColorType", valueWord(truecolor));
            setNamed(quad, "ColorBinding", valueWord(anchor.faceColorBinding));
            // Must follow the ColorType setting above, since `setBrushTexture` replaces truecolor
            // with texturemapped. In the other order the quad would end up truecolor, while
            // `setBrushColorData` gives it texture coordinates for this binding.
            if (anchor.faceColorBinding == gd::DataBinding::interpolated) setBrushTexture(quad, color);
            setNamed(quad, "FaceOffsetFactor", valueWord(anchor.faceOffsetFactor));
            setNamed(quad, "FaceOffsetBias", valueWord(anchor.faceOffsetBias));
        });
}

tlox::COSInterfacePtr createOutlineHighlight(const tlox::COSInterfacePtr& overlay,
                                             const zqArray* overlayHolder, matrix::unique_array& holder,
                                             HitListener& listener) {
    return createHighlight<world::LineStrip>(
        overlay, holder, listener, [&](const tlox::COSInterfacePtr& strip) {
            const gd::Positive width(2.0);
            const gd::PickableParts all = gd::PickableParts::all;
            const gd::ColorType withAlpha = gd::ColorType::truecoloralpha;
            // One column with alpha 0, which fits the object binding set below: a single colour
            // for the whole strip.
            const gd::PrimitiveColorData clear(colorColumns(Rgba{0, 0, 0, 0}, 1).get());
            const gd::DataBinding object = gd::DataBinding::object;
            setNamed(strip, "Parent_I", valueWord(overlayHolder));
            setNamed(strip, "LineWidth", valueWord(width));
            setNamed(strip, "PickableParts", valueWord(all));
            setNamed(strip, "Visible", valueWord(false));
            setNamed(strip, "ColorType", valueWord(withAlpha));
            setNamed(strip, "ColorData", valueWord(clear));
            setNamed(strip, "ColorBinding", valueWord(object));
            setNamed(strip, "HitTest", valueWord(true));
        });
}

tlox::COSInterfacePtr createMarkerHighlight(const tlox::COSInterfacePtr& overlay,
                                            const zqArray* overlayHolder, const Rgba& color,
                                            matrix::unique_array& holder, HitListener& listener) {
    return createHighlight<world::Marker>(
        overlay, holder, listener, [&](const tlox::COSInterfacePtr& marker) {
            const gd::ColorType truecolor = gd::ColorType::truecolor;
            const gd::DataBinding object = gd::DataBinding::object;
            // One column is enough because the edge colour is bound to the whole object, however
            // many vertices the marker later gets.
            const gd::PrimitiveColorData edge(colorColumns(color, 1).get());
            const gd::MarkerStyle cross = gd::MarkerStyle::cross;
            const gd::PositiveVectorData size = gd::convertPositiveToPositiveVector(gd::Positive(10.0));
            setNamed(marker, "Parent_I", valueWord(overlayHolder));
            setNamed(marker, "EdgeColorType", valueWord(truecolor));
            setNamed(marker, "HitTest", valueWord(true));
            setNamed(marker, "EdgeColorBinding", valueWord(object));
            setNamed(marker, "EdgeColorData", valueWord(edge));
            setNamed(marker, "Style", valueWord(cross));
            setNamed(marker, "Size", valueWord(size));
        });
}

void setBrushColorData(const tlox::COSInterfacePtr& primitive, const Rgba& color,
                       const gd::PrimitiveVertexData& vertexData, gd::DataBinding binding,
                       std::size_t quads) {
    // For example, discrete binding with 6 quads gives a 4-by-6 byte array, while interpolated
    // binding over 20 vertices gives a 1-by-20 single array.
    const std::size_t columns = itemsBound(binding, vertexData, quads);
    matrix::unique_array colors;
    if (binding == gd::DataBinding::interpolated)
        colors.reset(zqCreateNumericMatrix(1, columns, zqSINGLE_CLASS, zqREAL));  // the texel at coordinate 0
    else if (binding == gd::DataBinding::object || binding == gd::DataBinding::discrete)
        colors = colorColumns(color, columns);
    // For a binding other than the three above, `colors` is still null, so empty colour data are
    // set and earlier colours do not remain.
    setNamed(primitive, "ColorData", valueWord(gd::PrimitiveColorData(colors.get())));
}

void setBrushTexture(const tlox::COSInterfacePtr& quadrilateral, const Rgba& color) {
    const gd::ColorType mapped = gd::ColorType::texturemapped;
    setNamed(quadrilateral, "ColorType", valueWord(mapped));
    const matrix::unique_array made(
        omConstructObjectWithClient(world::Texture::getClassInstance(), 0, nullptr, COSGetPublicClient()));
    const tlox::COSInterfacePtr object = omGetArrayElement(made.get(), 0);
    if (auto* texture = static_cast<world::Texture*>(
            ::chart::framework::libraryObjectOf(object.get(), world::Texture::getClassInstance()))) {
        // The fourth byte is 0 whatever alpha `color` has: 200, 40, 0, 255 becomes the texel 200,
        // 40, 0, 0.
        const gd::TextureColorData texel(colorColumns(Rgba{color[0], color[1], color[2], 0}, 1).get());
        texture->setCDataMode(gd::kManual);
        texture->setCData(texel, gd::PrivateClient);
        texture->setAlphaDataMapping(gd::AlphaDataMapping::none, gd::PrivateClient);
    }
    // Handed over after the texel and modes are set, so the quadrilateral receives a finished
    // texture. The property takes the 1-by-1 array that holds the texture, not the object itself.
    setNamed(quadrilateral, "Texture", valueWord(static_cast<const zqArray*>(made.get())));
}

void setBrushNormals(const tlox::COSInterfacePtr& quadrilateral, gd::DataBinding binding,
                     const gd::PrimitiveVertexData& vertexData, std::size_t quads) {
    // Returns before touching anything, so the quadrilateral keeps the normals and normal binding
    // it had.
    if (binding != gd::DataBinding::object && binding != gd::DataBinding::discrete &&
        binding != gd::DataBinding::interpolated)
        return;
    world::Quadrilateral* quad = asQuadrilateral(quadrilateral);
    if (!quad) return;
    // One three-component column per bound item, left at the zeros a new numeric matrix starts
    // with: 3-by-6 for discrete binding with 6 quads.
    const matrix::unique_array zeros(
        zqCreateNumericMatrix(3, itemsBound(binding, vertexData, quads), zqSINGLE_CLASS, zqREAL));
    quad->setNormalBinding(binding, gd::PrivateClient);
    quad->setNormalData(gd::PrimitiveNormalsData(zeros.get()), gd::PrivateClient);
}

}  // namespace graphics::chart::interaction
