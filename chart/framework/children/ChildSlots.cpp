// The child slots of a class over a scene base.
#include "chart/framework/children/ChildSlots.h"

#include <cstring>
#include <string>
#include <utility>

#include "chart/framework/Assert.h"
#include "chart/framework/ClassLookup.h"
#include "chart/framework/SharedMessages.h"
#include "chart/framework/TypedAccessors.h"
#include "chart/framework/children/ChildRegistry.h"
#include "chart/framework/children/Fanout.h"
#include "host/gqscene/ChildPeers.h"
#include "host/gqscene/Group.h"
#include "host/gqutils/Themes.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"

namespace chart::framework {
namespace {

using graphics::datatype::PrivateClient;

// Moves child objects in and out of an owner's slots and keeps registry entry, peers and the
// owner's children in step. setChildObject detaches, replaces or adopts; it reads the slot's link
// field but leaves storing the new child there to the property set that calls it. getOrCreateChild
// goes through that property set on the host object and then reads the link field again, so the
// set must have stored the child by then. Changes made for the class carry the client of its class
// info, which is null when there is no info.
tlox::COSClient* classClient(const PropertyRecord& slot) {
    const GeneratedClassInfo* info = classInfoOf(slot.classInstance(), slot.owner());
    return info ? info->getClient() : nullptr;
}

// Dereferences `child`, so the caller has to rule out an empty one first. The test is isA, so a
// class derived from the slot's datatype passes too.
void requireSlotClass(const PropertyRecord& slot, const tlox::COSInterfacePtr& child) {
    tlox::COSClass* cls = child->getClass();
    if (!cls || !cls->isA(tlox::internal::makeInterned(slot.datatype)))
        throwRequireClass(component_VEXTAL::catalog_class::key_RequireClass(slot.datatype));
}

// The slot's entry and the owner's peers name `child` in place of `previous`.
void recordChild(const PropertyRecord& slot, ChildRegistry& registry, const tlox::COSInterfacePtr& owner,
                 const tlox::COSInterfacePtr& previous, const tlox::COSInterfacePtr& child) {
    if (previous) gq::unregisterChildPeer(owner, previous);
    registry.childHandles[slot.name] = child;
    gq::registerChildPeer(owner, child);
}

void replaceChild(const PropertyRecord& slot, void* instance, graphics::primitive::world::Group& group,
                  const tlox::COSInterfacePtr& owner, const tlox::COSInterfacePtr& old,
                  const tlox::COSInterfacePtr& child) {
    // The swap comes first, while `old` still has a place in the group to hand over.
    group.replaceNode(old, child);
    gqutils::themes::startApplyingThemeFromParent(child, owner);
    initialiseChild(slot.owner(), owner, slot.name, child);
    recordChild(slot, *slot.childRegistry(instance), owner, old, child);
    // Deleted last, when the registry entry and the peers already name the new child.
    old->deleteObject(classClient(slot));
}

void adoptChild(const PropertyRecord& slot, void* instance, const tlox::COSInterfacePtr& owner,
                const tlox::COSInterfacePtr& old, const tlox::COSInterfacePtr& child) {
    graphics::primitive::world::SceneNode* node = gq::asSceneNode(child);
    if (!node) throwRequireClass(component_VEXTAL::catalog_class::key_RequireClass(slot.datatype));
    if (!old) node->setParent({}, PrivateClient);
    ChildRegistry& registry = *slot.childRegistry(instance);
    const tlox::COSInterfacePtr preceding = registry.findPrecedingChild(slot.name);
    // A child cannot be placed after itself, and one that the slot already holds needs no second
    // adoption; both cases leave entry and peers as they were.
    if (preceding == child || old == child) return;
    tlox::COSClient* client = classClient(slot);
    gqutils::themes::startApplyingThemeFromParent(child, owner);
    node->applyDefaultProperties(owner, false);
    // Settings follow the defaults, so that a default does not overwrite a value the owner shares
    // with the child.
    initialiseChild(slot.owner(), owner, slot.name, child);
    owner->addChild(client, child, preceding);
    // Not reached when addChild raises, so the entry never names a child that failed to join the
    // owner.
    recordChild(slot, registry, owner, old, child);
}

void detachChild(const PropertyRecord& slot, void* instance, const tlox::COSInterfacePtr& owner,
                 const tlox::COSInterfacePtr& old) {
    // Emptied before the removal, so that findPrecedingChild no longer offers this child while it
    // is being taken out.
    slot.childRegistry(instance)->childHandles[slot.name] = {};
    // A child that is gone (deleted by its owner before the slot is emptied) still leaves the peers.
    if (old) gq::unregisterChildPeer(owner, old);
    owner->removeChild(classClient(slot), old);
}

// Without a class or a property info nothing is set and no error is raised; getOrCreateChild then
// answers whatever the link field holds.
void setSlotThroughHost(const PropertyRecord& slot, const tlox::COSInterfacePtr& owner,
                        const tlox::COSInterfacePtr& child) {
    tlox::COSClass* cls = slot.classInstance();
    const PropInfoPtr info = cls ? cls->findPropInfo(tlox::internal::makeInterned(slot.name)) : PropInfoPtr();
    if (!!info) detail::setObjectProperty(owner.get(), info.get(), child, classClient(slot));
}

}  // namespace

void setChildObject(const PropertyRecord& slot, void* instance, tlox::COSInterface* object,
                    const tlox::COSInterfacePtr& child) {
    QVCHART_ASSERT(slot.childRegistry != nullptr, "a class with child slots is a class over a scene base");
    // The children this set moves out of the owner are the slot's own business, not a departure.
    ChildRegistry& registry = *slot.childRegistry(instance);
    // The destructor puts the former name back on every way out, errors included, so sets can
    // nest: a set of slot A that sets slot B inside it takes `settingSlot` through null, A, B, A,
    // null.
    struct Setting {
        ChildRegistry& registry;
        const char* previous;
        ~Setting() { registry.settingSlot = previous; }
    } const setting{registry, std::exchange(registry.settingSlot, slot.name)};
    const tlox::COSInterfacePtr owner(object);
    // Read before the store changes the field: the choice below depends on the previous child, and
    // that child has to leave the peers.
    const tlox::COSInterfacePtr old = *slot.linkField(instance);
    if (!child || child->isDeleted()) return detachChild(slot, instance, owner, old);
    requireSlotClass(slot, child);
    // One child, one slot: a child that another slot of the owner names moves out of that slot.
    forgetChildInOtherSlots(slot.owner(), instance, owner, child);
    graphics::primitive::world::Group* group = gq::asGroup(owner);
    // Replacing needs a live previous child with a parent, whose place the new one can take. If
    // `old` was already deleted, the new child is adopted instead; if `old` is `child`, adoptChild
    // returns before it changes anything.
    if (group && old && old != child && !old->isDeleted() && old->getParent())
        return replaceChild(slot, instance, *group, owner, old, child);
    adoptChild(slot, instance, owner, old, child);
}

// Only the link fields are reset; registry entries and peers stay as they are.
void releaseChildLinks(const ClassDescription& description, void* instance) {
    for (const PropertyRecord& row : description.properties)
        if (row.childSlot) row.linkField(instance)->reset();
}

void forgetChildInOtherSlots(const ClassDescription& description, void* instance,
                             const tlox::COSInterfacePtr& owner, const tlox::COSInterfacePtr& child) {
    bool forgot = false;
    for (const PropertyRecord& row : description.properties) {
        // Compares object identity, so `child` must not be empty: an empty one would match every
        // slot whose link is empty.
        if (!row.childSlot || row.linkField(instance)->get() != child.get()) continue;
        ChildRegistry& registry = *row.childRegistry(instance);
        // The slot being set looks after its own link and entry. During a set of slot A, a child
        // that A and B both name is forgotten in B only.
        if (registry.settingSlot && std::strcmp(registry.settingSlot, row.name) == 0) continue;
        row.linkField(instance)->reset();
        // The entry is recorded apart from the link and may name another child by now, which has
        // to stay.
        if (registry.childHandles[row.name] == child) registry.childHandles[row.name] = {};
        gq::unregisterChildPeer(owner, child);
        forgot = true;
    }
    // An owner none of whose slots was emptied needs no update.
    if (!forgot) return;
    if (graphics::primitive::world::SceneNode* node = gq::asSceneNode(owner)) node->setDirty(false);
}

tlox::COSInterfacePtr createChild(const PropertyRecord& slot, const tlox::COSInterfacePtr& owner) {
    tlox::COSInterned className = tlox::internal::makeInterned(slot.datatype);
    // A slot may have its child made from another class than its datatype; when that class is
    // missing, the name stays empty.
    if (slot.createdAs) {
        const tlox::COSClass* cls = slot.createdAs();
        className = cls ? cls->getName() : tlox::COSInterned();
    }
    tlox::COSInterfacePtr child =
        omConstructObjectWithOutConstructor(className, 0, nullptr, COSGetPublicClient());
    graphics::primitive::world::SceneNode* node = gq::asSceneNode(child);
    if (!node) throwRequireClass(component_VEXTAL::catalog_class::key_RequireClass(slot.datatype));
    const ClassDescription& description = slot.owner();
    node->Setup(child);
    node->setDescription((std::string(description.shortName) + " " + slot.name).c_str(), PrivateClient);
    node->setInternal(true);
    node->setHandleVisibility(graphics::datatype::HandleVisibility::off, PrivateClient);
    // The settings go in here because the caller may not set the child into the slot at once.
    // Adoption pushes them again, after the owner's defaults.
    initialiseChild(description, owner, slot.name, child);
    return child;
}

tlox::COSInterfacePtr getOrCreateChild(const PropertyRecord& slot, void* instance,
                                       const tlox::COSInterfacePtr& owner, bool needed) {
    const tlox::COSInterfacePtr present = *slot.linkField(instance);
    if (needed) {
        if (present) return present;
        setSlotThroughHost(slot, owner, createChild(slot, owner));
        return *slot.linkField(instance);
    }
    if (present) {
        // Emptying a slot only unlinks its child, so the deletion has to be done here.
        present->deleteObject(classClient(slot));
        setSlotThroughHost(slot, owner, {});
    }
    return {};
}

// The answer points into the description's own table and is valid only as long as that table is.
const PropertyRecord* childSlotNamed(const ClassDescription& description, const char* name) {
    if (!name) return nullptr;
    for (const PropertyRecord& row : description.properties)
        if (row.childSlot && std::strcmp(row.name, name) == 0) return &row;
    return nullptr;
}

bool holdsChild(const ClassDescription& description, void* instance, const tlox::COSInterfacePtr& object) {
    // Without this test an empty object would equal the link of any empty slot and count as held.
    if (!object) return false;
    for (const PropertyRecord& row : description.properties)
        if (row.childSlot && row.linkField(instance)->get() == object.get()) return true;
    return false;
}

}  // namespace chart::framework
