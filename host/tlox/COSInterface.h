// A host object interface: reference counted, with the queries the class-object system answers
// for every object (its class, its library objects, its state, its property get and set).
// Classes and property infos are counted host objects too; they answer as objects of no class.
#pragma once

#include <atomic>

#include "host/tlox/COSInterfacePtr.h"
#include "host/tlox/COSValue.h"
#include "host/tlox/Interned.h"

namespace tlox {

class COSClass;
class COSClient;
class COSPropInfo;

class COSInterface {
public:
    COSInterface() = default;
    COSInterface(const COSInterface&) = delete;
    COSInterface& operator=(const COSInterface&) = delete;
    virtual ~COSInterface() = default;

    long useCount() const { return refs_.load(); }

    // The object's class; null for interfaces that are not objects of a class.
    virtual COSClass* getClass() const { return nullptr; }
    // The library object that the class part `className` (an interned full name) allocated for
    // this object, or null.
    virtual void* getLibraryObject(COSInterned /*className*/) const { return nullptr; }
    // First state query: true once the object is gone (deleted).
    virtual bool isDeleted() const { return false; }
    // Second state query: true while the object is being torn down.
    virtual bool isBeingDeleted() const { return false; }
    // Validity query: false once the host no longer counts the object as usable.
    virtual bool isValid() const { return true; }
    // Property access through a property info: a set runs the info's setValue, then afterSet.
    virtual void setProperty(COSClient* client, COSPropInfo* info, COSValue value);
    virtual COSValue getProperty(COSClient* client, COSPropInfo* info);

private:
    friend void intrusive_ptr_add_ref(COSInterface* obj) noexcept;
    friend void intrusive_ptr_release(COSInterface* obj) noexcept;
    std::atomic<long> refs_{0};
};

}  // namespace tlox
