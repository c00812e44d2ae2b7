// The host object of a class.
#include "host/tlox/COSObject.h"

#include <algorithm>

#include "host/gqscene/Group.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/COSPropInfo.h"
#include "host/zq/zqErrors.h"

namespace tlox {
namespace {

// Builds a host object as a list of library-object parts, found by walking its class and then the
// superclasses depth first. createObject takes a counted reference and then has allocateParts fill
// parts_, which the child, parent and property calls work through. destroy empties that list in
// reverse and is reached from deleteObject, from a failed allocation and from the destructor, with
// destroyed_ letting only the first call act. Listeners are kept apart from the parts, and notify
// delivers events from a copy of their list.
void collectParts(COSClass* cls, std::vector<COSClass*>& out) {
    // Stops a shared ancestor from being listed twice: if D has superclasses B and C, both derived
    // from A, the result is D, B, A, C.
    if (std::find(out.begin(), out.end(), cls) != out.end()) return;
    out.push_back(cls);
    for (COSClass* super : cls->resolvedSuperclasses()) collectParts(super, out);
}

}  // namespace

COSObject::COSObject(COSClass* cls) : class_(cls) {}

COSInterfacePtr createObject(COSClass* cls) {
    cls->ensureDefined();
    auto* object = new COSObject(cls);
    // The reference is taken before allocateParts so that an error raised there releases the
    // object while unwinding.
    COSInterfacePtr ref(object);
    object->allocateParts();
    return ref;
}

COSObject::~COSObject() {
    destroy();
}

void* COSObject::getLibraryObject(COSInterned className) const {
    for (const Part& p : parts_)
        if (p.className() == className) return p.instance;
    return nullptr;
}

void COSObject::allocateParts() {
    std::vector<COSClass*> classes;
    collectParts(getClass(), classes);
    try {
        for (COSClass* cls : classes) {
            COSClassInfo* info = cls->getClassInfo();
            if (!info) continue;
            // Only parts already in the list are asked, so a derived class's library object gets
            // to supply an ancestor's part before that ancestor allocates one. If part 0 embeds
            // the ancestor, the new entry has owner 0 and destroy will not free it separately.
            if (const auto [embedded, owner] = embeddedPart(cls->getName()); embedded)
                parts_.push_back({COSClassPtr(cls), embedded, owner});
            else if (void* instance = info->allocateInstance(this))
                parts_.push_back({COSClassPtr(cls), instance, -1});
        }
    } catch (...) {
        // Sets destroyed_ as well, so the destructor that runs later finds nothing left to free.
        destroy();
        throw;
    }
}

void COSObject::destroy() {
    if (destroyed_) return;
    // Set before any part is freed, so a call that comes back here during the teardown returns at
    // once.
    destroyed_ = true;
    beingDeleted_ = true;
    // An embedded part always sits after its owner, and its memory belongs to the owner's library
    // object, so only entries with owner -1 are deallocated.
    for (auto it = parts_.rbegin(); it != parts_.rend(); ++it)
        if (it->owner < 0) it->info()->deallocateInstance(this, it->instance);
    // Dropping the parts releases their class references, which must last until the loop has used
    // each class info.
    parts_.clear();
    attachments_.clear();
    deleted_ = true;
}

void COSObject::deleteObject(COSClient* client) {
    host::objectServiceCalls().record({"delete", this, client ? client->name() : std::string()});
    // The parent's list of children may hold the last reference; the object stays until its
    // parts are gone.
    const COSInterfacePtr keep(this);
    // This empties the object but does not free it: other holders of a reference see isDeleted()
    // as true and get null from getLibraryObject.
    destroy();
}

namespace {

std::string clientName(const COSClient* client) {
    return client ? client->name() : std::string();
}

// The scene part `className` of a live object, read without taking a counted reference.
template <class Part>
Part* scenePart(const COSObject& object, const char* className) {
    if (object.isDeleted()) return nullptr;
    // The cast from void* is unchecked, so className must name the class whose library object
    // really is a Part.
    return static_cast<Part*>(object.getLibraryObject(internal::makeInterned(className)));
}

}  // namespace

void COSObject::addChild(COSClient* client, const COSInterfacePtr& child, const COSInterfacePtr& sibling) {
    host::childListCalls().record({"add", this, child.get(), sibling.get(), clientName(client)});
    auto* group = scenePart<graphics::primitive::world::Group>(*this, gq::kGroupClass);
    if (!group) zq::raise("VEXTAL:gq", "InvalidSceneNode");
    group->insertChild(child, sibling);
}

void COSObject::removeChild(COSClient* client, const COSInterfacePtr& child) {
    host::childListCalls().record({"remove", this, child.get(), nullptr, clientName(client)});
    // Unlike addChild, an object without a live group part is passed over silently here.
    if (auto* group = scenePart<graphics::primitive::world::Group>(*this, gq::kGroupClass))
        group->removeChild(child);
}

COSInterfacePtr COSObject::getParent() const {
    const auto* node = scenePart<graphics::primitive::world::SceneNode>(*this, gq::kSceneNodeClass);
    return node ? node->getParent() : COSInterfacePtr();
}

void COSObject::reset() {
    host::objectServiceCalls().record({"reset", this, std::string()});
    if (destroyed_) return;
    std::vector<COSClass*> classes;
    collectParts(getClass(), classes);
    std::vector<COSInterned> done;
    for (COSClass* cls : classes) {
        for (COSPropInfo* info : cls->properties()) {
            const COSInterned name = info->getName();
            if (std::find(done.begin(), done.end(), name) != done.end()) continue;
            // The name is noted before the checks below, so a derived property that may not be
            // reset also keeps an ancestor's property of the same name from being reset.
            done.push_back(name);
            if (!info->isResetAllowed() || info->isDependent()) continue;
            const COSValue value = info->getUserOrFactoryDefault();
            // Without a default the property keeps its current value.
            if (value.isEmpty()) continue;
            info->setValue(this, value);
            info->afterSet(this);
        }
    }
}

std::pair<void*, int> COSObject::embeddedPart(COSInterned className) const {
    // Embedded entries are skipped, so the index returned always refers to a part that owns its
    // instance and owners never form chains.
    for (std::size_t k = 0; k < parts_.size(); ++k)
        if (const Part& p = parts_[k]; p.owner < 0)
            if (void* embedded = p.info()->embeddedPart(p.instance, className))
                return {embedded, static_cast<int>(k)};
    return {nullptr, -1};
}

bool COSObject::setLibraryObject(COSInterned className, void* instance) {
    for (std::size_t k = 0; k < parts_.size(); ++k) {
        Part& p = parts_[k];
        if (p.className() != className) continue;
        const bool embeds = std::any_of(parts_.begin(), parts_.end(), [k](const Part& other) {
            return other.owner == static_cast<int>(k);
        });
        // Parts embedded in this one point into the old instance, and an embedded part's instance
        // is never freed by destroy, so neither kind can be swapped.
        if (p.owner >= 0 || embeds) return false;
        p.instance = instance;
        return true;
    }
    return false;
}

std::size_t COSObject::addListener(COSInterned event, Listener listener) {
    const std::size_t token = nextToken_++;
    // The callable is shared with the copies notify makes, so a listener that removes itself stays
    // alive until its call returns.
    listeners_.push_back({token, event, std::make_shared<Listener>(std::move(listener))});
    return token;
}

void COSObject::removeListener(std::size_t token) {
    std::erase_if(listeners_, [token](const Entry& e) { return e.token == token; });
}

void COSObject::notify(COSInterned event, COSClient*, COSEventData* data) {
    if (!getClass()->hasEvent(event)) zq::raise("VEXTAL:class", "UndefinedEvent");
    const std::vector<Entry> snapshot = listeners_;  // a listener may add or remove listeners
    if (data) data->incrementNotifyCount();
    try {
        for (const Entry& e : snapshot) {
            if (e.event != event) continue;
            // Checked against the current list before each call. With listeners 1, 2 and 3, if 1
            // removes 2 and adds 4, this delivery calls 1 and 3, and 4 waits for the next one.
            const bool stillListening = std::any_of(listeners_.begin(), listeners_.end(),
                                                    [&e](const Entry& l) { return l.token == e.token; });
            if (stillListening) (*e.listener)(this, event, data);
        }
    } catch (...) {
        // Keeps the notify count balanced when a listener throws.
        if (data) data->decrementNotifyCount();
        throw;
    }
    if (data) data->decrementNotifyCount();
}

}  // namespace tlox

namespace host {
Recorder<ObjectServiceCall>& objectServiceCalls() {
    static Recorder<ObjectServiceCall> r;
    return r;
}
}  // namespace host
