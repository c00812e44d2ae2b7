// The dependent property kind.
#include "chart/framework/props/DependentPropInfo.h"

#include <string>

#include "chart/framework/Assert.h"
#include "host/gqutils/WebPropertySetCheck.h"
#include "host/tlox/COSClient.h"

namespace gqutils {

tlox::COSPropInfo& DependentPropInfo::companion() {
    if (!lookedUp_) {
        tlox::COSClass* cls = record_.classInstance();
        QVCHART_ASSERT(cls != nullptr, "a dependent property is used only while its class exists");
        PropInfoPtr found = cls->findPropInfo(tlox::internal::makeInterned(getName().str() + "_I"));
        QVCHART_ASSERT(!!found, "the class declares the _I companion of each dependent property");
        companion_ = found.reference();
        lookedUp_ = true;
    }
    return *tlox::COSPropInfoPtrHelper::getObject(companion_);
}

tlox::COSValue DependentPropInfo::getDefaultValue() {
    return companion().getDefaultValue();
}

tlox::COSValue DependentPropInfo::getValue(tlox::COSInterface* object) {
    if (record_.renamed && record_.renamed(object, this)) return {};
    return companion().getValue(object);
}

void DependentPropInfo::setValue(tlox::COSInterface* object, tlox::COSValue value) {
    getCheckWebPropertySetSupportFunctor()(tlox::COSInterfacePtr(object), getName().str(), value);
    if (record_.cast(object)) companion().setValue(object, value);
}

void DependentPropInfo::releaseValue(tlox::COSInterface* object, tlox::COSValue value) {
    companion().releaseValue(object, value);
}

void DependentPropInfo::afterSet(tlox::COSInterface* object) {
    if (!record_.cast(object)) return;
    tlox::COSClass* cls = record_.classInstance();
    PropInfoPtr mode =
        cls ? cls->findPropInfo(tlox::internal::makeInterned(getName().str() + "Mode")) : PropInfoPtr();
    QVCHART_ASSERT(!!mode, "the class declares the Mode companion of each dependent property");
    if (!mode) return;
    std::uint8_t manual = 1;
    object->setProperty(COSGetPublicClient(), mode.get(), tlox::COSValue::fromPointer(&manual));
}

}  // namespace gqutils
