// The typed accessors of a generated class: the non-template core.
#include "chart/framework/TypedAccessors.h"

#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "host/zq/matrix.h"

namespace chart::framework::detail {

void setThroughHost(tlox::COSClass* cls, GeneratedClassInfo* info, const gqutils::GQReference& self,
                    tlox::COSInterned publicName, tlox::COSInterned internalName, tlox::COSValue value,
                    graphics::datatype::ClientEnum client) {
    if (!cls) return;
    const PropInfoPtr publicInfo = cls->findPropInfo(publicName);
    const PropInfoPtr internalInfo = cls->findPropInfo(internalName);
    tlox::COSClient* chosen = COSGetPublicClient();
    if (client == graphics::datatype::PrivateClient && info) chosen = info->getClient();
    const PropInfoPtr& target = chosen == COSGetPublicClient() ? publicInfo : internalInfo;
    const tlox::COSInterfacePtr object = self.getCOSReference();
    if (!target || !object) return;
    object->setProperty(chosen, target.get(), value);
}

tlox::COSValue readThroughInfo(tlox::COSClass* cls, const gqutils::GQReference& self,
                               tlox::COSInterned name) {
    if (!cls) return {};
    const PropInfoPtr found = cls->findPropInfo(name);
    const tlox::COSInterfacePtr object = self.getCOSReference();
    if (!found || !object) return {};
    return found->getValue(object.get());
}

tlox::COSInterfacePtr readObjectThroughInfo(tlox::COSClass* cls, const gqutils::GQReference& self,
                                            tlox::COSInterned name) {
    if (!cls) return {};
    const PropInfoPtr found = cls->findPropInfo(name);
    const tlox::COSInterfacePtr object = self.getCOSReference();
    if (!found || !object) return {};
    const tlox::COSValue v = found->getValue(object.get());
    const zqArray* array = v.isEmpty() ? nullptr : v.as<const zqArray>();
    tlox::COSInterfacePtr result;
    if (array && omIsTLOX(array) && !zqIsEmpty(array)) result = omGetArrayElement(array, 0);
    found->releaseValue(object.get(), v);
    return result;
}

void setObjectThroughHost(tlox::COSClass* cls, GeneratedClassInfo* info, const gqutils::GQReference& self,
                          tlox::COSInterned name, const tlox::COSInterfacePtr& value,
                          graphics::datatype::ClientEnum client) {
    if (!cls) return;
    const PropInfoPtr found = cls->findPropInfo(name);
    const tlox::COSInterfacePtr object = self.getCOSReference();
    if (!found || !object) return;
    tlox::COSClient* chosen = COSGetPublicClient();
    if (client == graphics::datatype::PrivateClient && info) chosen = info->getClient();
    const matrix::unique_array array(value ? omCreateTLOXScalar(value) : zqCreateDoubleMatrix(0, 0, zqREAL));
    object->setProperty(chosen, found.get(), tlox::COSValue::fromPointer(array.get()));
}

}  // namespace chart::framework::detail
