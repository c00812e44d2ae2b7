// The dependent property kind.
#include "chart/framework/props/DependentPropInfo.h"

#include <string>

#include "chart/framework/Assert.h"
#include "chart/framework/Liveness.h"
#include "chart/framework/SharedMessages.h"
#include "host/gqscene/ForceUpdate.h"
#include "host/gqutils/WebPropertySetCheck.h"
#include "host/tlox/COSClient.h"

namespace gqutils {

// Forwards reads, writes and releases of a public property to a companion property info, which is
// found by name in the class and remembered once found. Stub accessors in the record take over the
// get or set completely when present. Otherwise a get may first force a scene update, and a set
// must pass the web check before the companion stores the value. Switching the mode to manual is
// the separate step afterSet; setValue itself does not touch the mode.
tlox::COSPropInfo* DependentPropInfo::companion() {
    if (!lookedUp_) {
        tlox::COSClass* cls = record_.classInstance();
        // A record that names no companion falls back to the suffix: a property "XLim" would look
        // for "XLim_I".
        const std::string name = record_.companion ? record_.companion : getName().str() + "_I";
        PropInfoPtr found = cls ? cls->findPropInfo(tlox::internal::makeInterned(name)) : PropInfoPtr();
        if (!found) return nullptr;  // no class in this context: asked again next time
        companion_ = found.reference();
        lookedUp_ = true;
    }
    return tlox::COSPropInfoPtrHelper::getObject(companion_);
}

tlox::COSValue DependentPropInfo::getDefaultValue() {
    tlox::COSPropInfo* c = companion();
    return c ? c->getDefaultValue() : tlox::COSValue();
}

namespace {

// Whether the "<P>Mode" of the object reads auto (a missing mode counts as manual).
bool modeIsAuto(const chart::framework::PropertyRecord& record, tlox::COSInterface* object) {
    tlox::COSClass* cls = record.classInstance();
    PropInfoPtr mode =
        cls ? cls->findPropInfo(tlox::internal::makeInterned(std::string(record.name) + "Mode")) : PropInfoPtr();
    if (!mode) return false;
    // The value word carries the address of the mode byte, so the pointer is tested before it is
    // read: byte 0 gives true, byte 1 or no byte gives false.
    const auto* byte = mode->getValue(object).as<const std::uint8_t>();
    return byte && *byte == 0;
}

}  // namespace

tlox::COSValue DependentPropInfo::getValue(tlox::COSInterface* object) {
    if (record_.stubGet) {
        void* instance = record_.cast(object);
        return instance ? record_.stubGet(instance, this, COSGetPublicClient(), object) : tlox::COSValue();
    }
    const tlox::COSInterfacePtr ref(object);
    // The update has to come before the companion is read, so that the get returns what the update
    // left there. The tests run left to right, so the mode is looked up and read only for a live
    // object of the class whose record asks for updates.
    if (record_.forcesUpdate && chart::framework::isLive(ref) && record_.cast(object) && modeIsAuto(record_, object))
        gq::forceUpdate(ref, "all", record_.name, false);
    if (record_.deprecated) chart::warn(component_VEXTAL::catalog_gq::willberemovedMessage(record_.name));
    // When this hook returns true the get ends with an empty value and the companion is not asked.
    if (record_.renamed && record_.renamed(object, this)) return {};
    tlox::COSPropInfo* c = companion();
    return c ? c->getValue(object) : tlox::COSValue();
}

void DependentPropInfo::setValue(tlox::COSInterface* object, tlox::COSValue value) {
    if (record_.stubSet) {
        if (void* instance = record_.cast(object)) record_.stubSet(instance, this, COSGetPublicClient(), object, value);
        return;
    }
    // This runs ahead of the cast, so it also sees objects that the cast then rejects.
    getCheckWebPropertySetSupportFunctor()(tlox::COSInterfacePtr(object), getName().str(), value);
    if (record_.deprecated) chart::warn(component_VEXTAL::catalog_gq::willberemovedMessage(record_.name));
    if (!record_.cast(object)) return;
    if (tlox::COSPropInfo* c = companion()) c->setValue(object, value);
}

void DependentPropInfo::releaseValue(tlox::COSInterface* object, tlox::COSValue value) {
    if (record_.stubGet) return;  // its own get hands out nothing to take back
    if (tlox::COSPropInfo* c = companion()) c->releaseValue(object, value);
}

void DependentPropInfo::afterSet(tlox::COSInterface* object) {
    if (!record_.hasModeCompanion || !record_.cast(object)) return;
    tlox::COSClass* cls = record_.classInstance();
    PropInfoPtr mode =
        cls ? cls->findPropInfo(tlox::internal::makeInterned(getName().str() + "Mode")) : PropInfoPtr();
    QVCHART_ASSERT(!!mode, "the class declares the Mode companion of each dependent property");
    if (!mode) return;
    // The word passed below holds the address of this local, so it is valid only until this
    // function returns.
    std::uint8_t manual = 1;
    object->setProperty(COSGetPublicClient(), mode.get(), tlox::COSValue::fromPointer(&manual));
}

}  // namespace gqutils
