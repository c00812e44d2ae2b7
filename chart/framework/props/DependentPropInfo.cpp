// The dependent property kind.
#include "chart/framework/props/DependentPropInfo.h"

#include <string>

#include "chart/framework/Assert.h"
#include "chart/framework/SharedMessages.h"
#include "host/gqutils/WebPropertySetCheck.h"
#include "host/tlox/COSClient.h"

namespace gqutils {

tlox::COSPropInfo* DependentPropInfo::companion() {
    if (!lookedUp_) {
        tlox::COSClass* cls = record_.classInstance();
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

tlox::COSValue DependentPropInfo::getValue(tlox::COSInterface* object) {
    if (record_.deprecated) chart::warn(component_VEXTAL::catalog_gq::willberemovedMessage(record_.name));
    if (record_.renamed && record_.renamed(object, this)) return {};
    tlox::COSPropInfo* c = companion();
    return c ? c->getValue(object) : tlox::COSValue();
}

void DependentPropInfo::setValue(tlox::COSInterface* object, tlox::COSValue value) {
    getCheckWebPropertySetSupportFunctor()(tlox::COSInterfacePtr(object), getName().str(), value);
    if (record_.deprecated) chart::warn(component_VEXTAL::catalog_gq::willberemovedMessage(record_.name));
    if (!record_.cast(object)) return;
    if (tlox::COSPropInfo* c = companion()) c->setValue(object, value);
}

void DependentPropInfo::releaseValue(tlox::COSInterface* object, tlox::COSValue value) {
    if (tlox::COSPropInfo* c = companion()) c->releaseValue(object, value);
}

void DependentPropInfo::afterSet(tlox::COSInterface* object) {
    if (!record_.hasModeCompanion || !record_.cast(object)) return;
    tlox::COSClass* cls = record_.classInstance();
    PropInfoPtr mode =
        cls ? cls->findPropInfo(tlox::internal::makeInterned(getName().str() + "Mode")) : PropInfoPtr();
    QVCHART_ASSERT(!!mode, "the class declares the Mode companion of each dependent property");
    if (!mode) return;
    std::uint8_t manual = 1;
    object->setProperty(COSGetPublicClient(), mode.get(), tlox::COSValue::fromPointer(&manual));
}

}  // namespace gqutils
