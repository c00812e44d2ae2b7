// The host object of a class: one library object per class part that has one, two state flags,
// events with listeners.
#pragma once

#include <functional>
#include <vector>

#include "host/tlox/COSClass.h"

namespace tlox {

class COSObject : public COSInterface {
  public:
    using Listener =
        std::function<void(COSInterface* source, COSInterned event, const COSInterfacePtr& data)>;

    explicit COSObject(COSClass* cls);
    ~COSObject() override;

    COSClass* getClass() const override { return COSClassPtrHelper::getObject(class_); }
    void* getLibraryObject(COSInterned className) const override;
    bool isDeleted() const override { return deleted_; }
    bool isBeingDeleted() const override { return beingDeleted_; }

    // Asks each class part (the class, then its ancestors depth first, each once) for its
    // library object. If one raises, the parts made so far are freed and the error passes on.
    void allocateParts();
    // Frees the library objects, newest first, and marks the object deleted. Runs once.
    void destroy();

    // Driver controls of the two state queries.
    void setStateFlags(bool deleted, bool beingDeleted) {
        deleted_ = deleted;
        beingDeleted_ = beingDeleted;
    }

    void addListener(COSInterned event, Listener listener);
    // Delivers an event the class declares to the listeners, in the order they were added.
    // An undeclared event raises "VEXTAL:class:UndefinedEvent".
    void notify(COSInterned event, COSClient* client, const COSInterfacePtr& data);

  private:
    struct Part {
        COSInterned className;
        COSClassInfo* info;
        void* instance;
    };

    COSClassPtr class_;
    std::vector<Part> parts_;
    std::vector<std::pair<COSInterned, Listener>> listeners_;
    bool deleted_ = false;
    bool beingDeleted_ = false;
    bool destroyed_ = false;
};

// A new object of `cls` (defined on demand) with its library objects allocated; no constructor
// method runs.
COSInterfacePtr createObject(COSClass* cls);

}  // namespace tlox
