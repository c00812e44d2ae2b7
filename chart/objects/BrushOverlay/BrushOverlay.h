// What the brushing overlays LineBrushing and SurfaceBrushing share: internal world Groups that a
// chart keeps in BrushHandles_I and that own the highlight primitives they draw, each primitive
// named by an object array (its holder) and heard through a listener on its "Hit" event. The
// class over the world Group with its set-up and reset, the head of the overlays' class tables,
// and the routines on their holders.
#pragma once

#include <memory>
#include <span>

#include "chart/framework/NamedClassDef.h"
#include "chart/framework/Namespaces.h"
#include "chart/framework/SceneClass.h"
#include "host/gqscene/Group.h"
#include "host/tlox/COSListener.h"
#include "host/zq/matrix.h"

namespace graphics::chart::interaction {

// The overlay owns the listeners it puts on its primitives; destroying one detaches it.
using HitListener = std::unique_ptr<tlox::COSListener>;

// The base of an overlay class T, which gives `destroyBrushPrimitives()`: remove every
// primitive it holds with its listener, and free the holders.
template <class T>
class BrushOverlay : public ::chart::framework::SceneClass<T, graphics::primitive::world::Group> {
  public:
    // The end of Setup, inside its trace after the Group's set-up: an internal overlay that holds
    // nothing.
    void setupTail() { resetBrushPrimitives(); }
    // The overlay's own destructor work, inside the destructor's trace: what it still holds goes.
    void destroyTail() { static_cast<T*>(this)->destroyBrushPrimitives(); }
    // Removes every primitive the overlay holds (T::destroyBrushPrimitives) and marks it
    // internal: no holder, primitive or listener outlives a reset (Setup, doReset).
    void resetBrushPrimitives() {
        static_cast<T*>(this)->destroyBrushPrimitives();
        this->setInternal(true);
    }
    // Nothing while the object is being loaded (or gone); otherwise its properties take their
    // defaults, its default-property record empties and its primitives go.
    void doReset(tlox::COSInterfacePtr object) override {
        if (!::chart::framework::isLive(object)) return;
        object->reset();
        this->clearDefaultProperty();
        resetBrushPrimitives();
    }
    // No property of an overlay holds a child; the Group is not asked.
    bool isChildProperty(const char*) const override { return false; }
};

// The scene node of `object` when it is a live object of `overlayClass` (or of a subclass); null
// for no object, a deleted one, one of another class, or no class.
graphics::primitive::world::SceneNode* overlayNode(const tlox::COSInterfacePtr& object, tlox::COSClass* overlayClass);

// Detaches each listener from its primitive's "Hit" event and frees it, deletes with `client`
// each primitive of `holder` that is not gone already, then frees the holder.
void removeBrushPrimitives(matrix::unique_array& holder, std::span<HitListener> listeners,
                           tlox::COSClient* client);

// A new 2-by-1 cell of shared data copies of the two holders; an element stays empty where its
// holder is null.
zqArray* brushPrimitivesCell(const zqArray* first, const zqArray* second);

// The head of the class table of "vextal.graphics.chart.interaction.<Short>": the superclass
// Group, the class traits (true, false), the logger, source folder and trace texts named after
// graphics::chart::interaction::<Short>, and the public constructor. The methods follow in the
// class's own table; an overlay has no properties and no events.
template <class T, ::chart::framework::PropertyName Short>
::chart::framework::ClassDef<T> brushOverlayClass() {
    namespace fw = ::chart::framework;
    auto def = fw::namedObjectClass<T, "graphics::chart::interaction", Short>(
        &graphics::chart::interaction::getNamespace);
    std::move(def)
        .superclass(&fw::classNameOf<graphics::primitive::world::Group>)
        .answers(fw::traits{true, false});
    return def;
}

}  // namespace graphics::chart::interaction
