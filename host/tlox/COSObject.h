// The host object of a class: one library object per class part that has one, the two state
// flags, events with listeners, and the attachments of host services. The object holds counted
// references to its class and to the class of every part, so dropping the context that
// registered them leaves it whole.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/tlox/COSClass.h"
#include "host/tlox/COSEventData.h"
#include "host/util/Recorder.h"

namespace tlox {

class COSObject : public COSInterface {
  public:
    using Listener = std::function<void(COSInterface* source, COSInterned event, COSEventData* data)>;

    explicit COSObject(COSClass* cls);
    ~COSObject() override;

    COSClass* getClass() const override { return COSClassPtrHelper::getObject(class_); }
    void* getLibraryObject(COSInterned className) const override;
    bool isDeleted() const override { return deleted_; }
    bool isBeingDeleted() const override { return beingDeleted_; }

    // Asks each class part (the class, then its ancestors depth first, each once) for its
    // library object, unless a library object made already embeds that part. If one raises,
    // the parts made so far are freed and the error passes on.
    void allocateParts();
    // Frees the library objects, newest first, then the attachments, and marks the object
    // deleted. Runs once.
    void destroy();

    // Driver controls of the two state queries. Loading is the second state: a test that
    // simulates the host loading the object sets it, and clears it when the load is over.
    void setStateFlags(bool deleted, bool beingDeleted) {
        deleted_ = deleted;
        beingDeleted_ = beingDeleted;
    }
    void setBeingLoaded(bool loading) { beingDeleted_ = loading; }

    // Records the deletion (host::objectServiceCalls), then destroys the object; a scene node
    // leaves its parent's children as it goes.
    void deleteObject(COSClient* client) override;
    // Records the reset, then sets each resettable stored property to its default, the class's
    // own properties first, then those of its ancestors (each name once).
    void reset() override;
    ObjectAttachments* attachments() override { return &attachments_; }
    // Through the object's group part (host/gqscene/Group.h); recorded (host::childListCalls).
    // An object that is no live group raises "VEXTAL:gq:InvalidSceneNode" when given a child.
    void addChild(COSClient* client, const COSInterfacePtr& child, const COSInterfacePtr& sibling) override;
    void removeChild(COSClient* client, const COSInterfacePtr& child) override;
    // The host object of its scene node's parent.
    COSInterfacePtr getParent() const override;

    // Replaces the library object of the class part `className` (an interned full name); the
    // part's class info frees the new one with the object. False when there is no such part,
    // or when it embeds other parts or is embedded in another's library object.
    bool setLibraryObject(COSInterned className, void* instance);

    // Adds a listener; the token removes it again.
    std::size_t addListener(COSInterned event, Listener listener);
    void removeListener(std::size_t token);
    // Delivers an event the class declares to the listeners, in the order they were added; a
    // listener removed during a delivery is not called any more. An undeclared event raises
    // "VEXTAL:class:UndefinedEvent".
    void notify(COSInterned event, COSClient* client, COSEventData* data);

  private:
    // A part holds its class, and through it the class info that frees the instance: an object
    // may outlive the context whose packages held its classes.
    struct Part {
        COSClassPtr cls;
        void* instance;
        int owner;  // the index of the part whose library object embeds this one; -1: its own
        COSInterned className() const { return COSClassPtrHelper::getObject(cls)->getName(); }
        COSClassInfo* info() const { return COSClassPtrHelper::getObject(cls)->getClassInfo(); }
    };
    // The part that the library object of an earlier part embeds for `className`, with that
    // earlier part's index; {null, -1} when none does.
    std::pair<void*, int> embeddedPart(COSInterned className) const;

    COSClassPtr class_;
    std::vector<Part> parts_;
    struct Entry {
        std::size_t token;
        COSInterned event;
        std::shared_ptr<Listener> listener;
    };
    std::vector<Entry> listeners_;
    std::size_t nextToken_ = 1;
    ObjectAttachments attachments_;
    bool deleted_ = false;
    bool beingDeleted_ = false;
    bool destroyed_ = false;
};

// A new object of `cls` (defined on demand) with its library objects allocated; no constructor
// method runs.
COSInterfacePtr createObject(COSClass* cls);

}  // namespace tlox

namespace host {
// One deletion or reset that an object's interface was asked for.
struct ObjectServiceCall {
    std::string operation;  // "delete" or "reset"
    const tlox::COSInterface* object;
    std::string client;     // the client's name; "" for none (a reset has none)
};
Recorder<ObjectServiceCall>& objectServiceCalls();
}  // namespace host
