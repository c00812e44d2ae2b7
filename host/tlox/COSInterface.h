// A host object interface: reference counted, with the queries the class-object system answers
// for every object (its class, its library objects, its two state queries, its property get and
// set) and the services it offers (deletion and reset on behalf of a client, the interface a
// client holds, its children and parent among graphics objects, per-object host state). Classes and property
// infos are counted host objects too; they answer as objects of no class.
#pragma once

#include <atomic>
#include <memory>

#include "host/tlox/COSInterfacePtr.h"
#include "host/tlox/COSValue.h"
#include "host/tlox/Interned.h"
#include "host/tlox/ObjectAttachments.h"

namespace tlox {

class COSClass;
class COSClient;
class COSPropInfo;
class COSWeakInterfacePtr;
namespace detail {
struct WeakCell;
}  // namespace detail

class COSInterface {
public:
    COSInterface() = default;
    COSInterface(const COSInterface&) = delete;
    COSInterface& operator=(const COSInterface&) = delete;
    // Weak references to the object read empty from here on.
    virtual ~COSInterface();

    long useCount() const { return refs_.load(); }

    // The object's class; null for interfaces that are not objects of a class.
    virtual COSClass* getClass() const { return nullptr; }
    // The library object that the class part `className` (an interned full name) allocated for
    // this object, or null.
    virtual void* getLibraryObject(COSInterned /*className*/) const { return nullptr; }
    // The two state queries. The first: true once the object is gone (deleted). The second:
    // true while the object is torn down or being loaded; a reference to such an object is not
    // valid for lifecycle hooks, resets and child updates.
    virtual bool isDeleted() const { return false; }
    virtual bool isBeingDeleted() const { return false; }
    // Property access through a property info: a set runs the info's setValue, then afterSet.
    virtual void setProperty(COSClient* client, COSPropInfo* info, COSValue value);
    virtual COSValue getProperty(COSClient* client, COSPropInfo* info);

    // Deletes the object on behalf of `client`: its library objects are destroyed and it reads
    // as deleted from then on. Interfaces that are not objects of a class ignore it.
    virtual void deleteObject(COSClient* /*client*/) {}
    // The host's reset of the object: every property whose info allows a reset and that stores
    // a value of its own (not dependent) takes its default again.
    virtual void reset() {}
    // True for an interface that a client holds in place of the object itself; false for the
    // object. A holder that is given the object asks it for the interface of its client.
    virtual bool isClientInterface() const { return false; }
    // The interface `client` holds for this object; an object of this host is its own interface
    // for every client.
    virtual COSInterfacePtr getInterfaceForClient(COSClient* /*client*/) { return COSInterfacePtr(this); }
    // The state host services keep on this object, or null for interfaces that keep none.
    virtual ObjectAttachments* attachments() { return nullptr; }

    // Children among graphics objects, for an object that is a group of the scene: `child` is
    // placed right after `sibling` (first for none), or taken out (nothing for none or a child
    // of another object). Interfaces that hold no children ignore both.
    virtual void addChild(COSClient* /*client*/, const COSInterfacePtr& /*child*/,
                          const COSInterfacePtr& /*sibling*/) {}
    virtual void removeChild(COSClient* /*client*/, const COSInterfacePtr& /*child*/) {}
    // The object's parent among graphics objects; empty for none.
    virtual COSInterfacePtr getParent() const { return {}; }

  private:
    friend void intrusive_ptr_add_ref(COSInterface* obj) noexcept;
    friend void intrusive_ptr_release(COSInterface* obj) noexcept;
    friend class COSWeakInterfacePtr;
    static constexpr long kDestroying = -(1L << 40);
    std::atomic<long> refs_{0};
    // Made with the first weak reference to the object (COSWeakInterfacePtr.h).
    std::shared_ptr<detail::WeakCell> weakCell_;
};

template <class T>
T* attachmentOf(COSInterface* object, bool create) {
    ObjectAttachments* all = object ? object->attachments() : nullptr;
    return all ? all->template get<T>(create) : nullptr;
}

}  // namespace tlox
