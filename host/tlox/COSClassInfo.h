// Class infos: what the host asks a class's provider (name, definition, allocation of the
// library object for a host object, yes/no traits), and the custom-metadata side.
#pragma once

#include <cstddef>

#include "host/tlox/COSValue.h"
#include "host/tlox/Interned.h"

namespace tlox {

class COSClass;
class COSInterface;

class COSClassInfo {
  public:
    COSClassInfo() = default;
    COSClassInfo(const COSClassInfo&) = delete;
    COSClassInfo& operator=(const COSClassInfo&) = delete;
    virtual ~COSClassInfo() = default;

    // The host's allocator for class infos; after registration the host frees the info.
    static void* operator new(std::size_t size);
    static void operator delete(void* p) noexcept;

    virtual const char* getName() const = 0;
    virtual const char* getDescription() const { return ""; }
    // Fills `cls` with superclasses, properties, methods and events; `value` is the host's.
    virtual void defineClass(COSClass* cls, COSValue value) = 0;
    // The library object for a new host object, or null for a class without one.
    virtual void* allocateInstance(COSInterface* /*object*/) { return nullptr; }
    virtual void deallocateInstance(COSInterface* /*object*/, void* /*instance*/) {}
    // The part that `instance`, this class's library object, holds for the class part
    // `className` (an interned full name) of a base class, or null. A library object that
    // derives from the library objects of its bases answers for them: one allocation serves
    // every part it embeds, and the base classes allocate nothing of their own for it.
    virtual void* embeddedPart(void* /*instance*/, COSInterned /*className*/) const { return nullptr; }
    virtual bool classTraitA() const { return false; }
    virtual bool classTraitB() const { return false; }
    virtual bool isOkToDestroy() const { return false; }
    virtual bool isHidden() const { return false; }
    virtual bool isHandleCompatible() const { return false; }
    virtual bool isSealed() const { return false; }
    virtual bool isConstructedOnLoad() const { return false; }
    virtual bool arePropertiesCaseInsensitive() const { return false; }
};

class COSUseCustomMetaData {
  public:
    virtual ~COSUseCustomMetaData() = default;
    virtual int getMetaClassClassID() const { return 0; }
};

}  // namespace tlox

namespace host {
// Class infos made and not yet freed with the host's allocator.
long liveClassInfos();
}  // namespace host
