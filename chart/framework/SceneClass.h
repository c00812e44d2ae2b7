// The base of a generated class over a host scene class (graphics::primitive::Data, the world
// Group, SurfaceXYZData): a class over that host base (HostClass.h) whose library object is the
// one C++ object of its host object. Deriving from the scene class, it embeds the parts of the
// scene classes below it, and the class info answers for them (`partFor`); its stored
// properties notify through the scene node's doPostSet in either form, and its own client is its
// class's. It keeps the registry of its child slots (filled by Setup) and answers for them as
// child properties and as its own children; a child that leaves its children leaves its slot.
#pragma once

#include <type_traits>

#include "chart/framework/HostClass.h"
#include "chart/framework/children/ChildRegistry.h"
#include "chart/framework/children/ChildSlots.h"
#include "host/gqscene/Group.h"

namespace chart::framework {

template <class T, class SceneBase>
class SceneClass : public HostClass<T, SceneBase> {
    static_assert(std::is_base_of_v<graphics::primitive::world::Group, SceneBase>,
                  "a scene class derives from a group of the scene chain");

  public:
    tlox::COSClient* getPrivateClient() const override { return this->classClient(); }

    // The names of the child slots (case-sensitive), then the scene base's.
    bool isChildProperty(const char* name) const override {
        return childSlotNamed(T::definition(), name) != nullptr || SceneBase::isChildProperty(name);
    }
    // True for the child of one of the slots.
    bool isThisYours(tlox::COSInterfacePtr object) const override {
        return holdsChild(T::definition(), const_cast<T*>(static_cast<const T*>(this)), object);
    }

    // A child that has left the object's children is forgotten by every slot that names it (but
    // the one whose own set moved it): the object is marked for an update, which makes a new
    // child where one is needed.
    void childLeft(const tlox::COSInterfacePtr& child) override {
        SceneBase::childLeft(child);
        if (!child) return;
        T& self = static_cast<T&>(*this);
        forgetChildInOtherSlots(T::definition(), static_cast<void*>(&self), this->getCOSReference(), child);
    }

    // Lets go of every slot's child, in slot order (for the class's destructor work).
    void releaseChildLinks() {
        ::chart::framework::releaseChildLinks(T::definition(), static_cast<T*>(this));
    }

    ChildRegistry& childRegistry() { return childRegistry_; }
    const ChildRegistry& childRegistry() const { return childRegistry_; }

  private:
    ChildRegistry childRegistry_;
};

}  // namespace chart::framework
