// The child slots of a class over a scene base: its object rows declared with `Child`, each
// holding one child primitive of the row's datatype (a host class) in a field of the object.
//
// A child joins its owner through the slot's property set (setChildObject, then the store):
//   - a child of another class raises "VEXTAL:class:RequireClass" before anything changes;
//   - a new child in place of a live child that has a parent replaces it in the owner's group,
//     takes the owner's theme and settings, takes its place in the registry and among the peers,
//     and the replaced child is deleted;
//   - otherwise the child is adopted: taken from any other parent (when the slot held none),
//     given the theme, the owner's defaults and settings, placed after the nearest earlier slot's
//     child, recorded and registered as a peer (the slot's previous child leaves the peers);
//   - no child (or one that is gone) empties the slot's entry, unregisters the previous child as
//     a peer, also when it is gone, and takes it out of the owner's children (it is not deleted).
// Children are created without their constructor, set up, described "<Class> <slot>", internal,
// with handle visibility 2, and initialised from the owner's settings (Fanout.h).
//
// A scene node has one parent: a child that leaves its owner's children while it lives (taken by
// another chart's slot, given another parent, or taken out) is no longer the owner's. The slots
// that still name it empty (field and entry) and it leaves the peers, as if each slot had been
// set to none; the owner's next update then makes a new child where it needs one.
// A child is named by one slot: a set that moves a child out of another slot of the same owner
// (on either path, adopt or replace) empties that slot in the same way.
#pragma once

#include "chart/framework/ClassDescription.h"

namespace chart::framework {

void setChildObject(const PropertyRecord& slot, void* instance, tlox::COSInterface* object,
                    const tlox::COSInterfacePtr& child);

// Forgets `child` in every slot of the class that names it but the slot whose own set is under
// way (the child has left the owner's children, or that set moves it into its own slot): each
// such slot empties its link and entry, the child leaves the owner's peers, and the owner is
// marked for an update, which makes a new child where one is needed.
void forgetChildInOtherSlots(const ClassDescription& description, void* instance,
                             const tlox::COSInterfacePtr& owner, const tlox::COSInterfacePtr& child);

// Lets go of the child of every slot, in slot order, as the owner's destructor does (the
// children themselves go with the owner's group).
void releaseChildLinks(const ClassDescription& description, void* instance);

// A new child for the slot, not yet the owner's; a failing step releases it and the error passes on.
tlox::COSInterfacePtr createChild(const PropertyRecord& slot, const tlox::COSInterfacePtr& owner);

// The slot's child when it is needed: the present one, or a new one set into the slot with the
// class's own client. When it is not needed, a present child is deleted (with the class's client)
// and the slot is set to none; the answer is then empty.
tlox::COSInterfacePtr getOrCreateChild(const PropertyRecord& slot, void* instance,
                                       const tlox::COSInterfacePtr& owner, bool needed);

// The object row of that name when it is a child slot of the class, or null (case-sensitive).
const PropertyRecord* childSlotNamed(const ClassDescription& description, const char* name);
// Whether `object` is the child of one of the class's slots.
bool holdsChild(const ClassDescription& description, void* instance, const tlox::COSInterfacePtr& object);

}  // namespace chart::framework
