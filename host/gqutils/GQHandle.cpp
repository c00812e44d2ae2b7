// The graphics utility library's handle services.
#include "host/gqutils/GQHandle.h"

#include <atomic>
#include <memory>

#include "host/gqutils/BaseObjectCOSInfo.h"
#include "host/tlox/COSClass.h"
#include "host/tlox/ClassTable.h"
#include "host/util/TestReset.h"
#include "host/zq/zqErrors.h"

namespace {
std::atomic<bool> gSetPVPairsFails{false};
const host::TestReset kReset{[] { gSetPVPairsFails = false; }};
}  // namespace

namespace gqutils {

tlox::COSClient* BaseObjectCOSInfo::getClient() const {
    if (!client_) client_ = std::make_unique<tlox::COSClient>(getName(), false);
    return client_.get();
}

namespace {
// The handle part allocates nothing of its own: the scene node that derives from it answers for it.
const tlox::ClassTable<void> kGQHandleTable = tlox::ClassTable<void>("vextal.graphics.internal", "GQHandle")
                                                 .superclass("handle");
}  // namespace

tlox::COSClass* GQHandle::getClassInstance() {
    return kGQHandleTable.registered();
}

GQHandle* GQHandle::of(const tlox::COSInterfacePtr& object) {
    static const tlox::COSInterned name = tlox::internal::makeInterned(kGQHandleClass);
    return object && !object->isDeleted() ? static_cast<GQHandle*>(object->getLibraryObject(name)) : nullptr;
}

void GQHandle::addClassToNamespace(tlox::COSPackage* package, tlox::COSClassInfo* info) {
    if (!package) {
        delete info;
        zq::raise("VEXTAL:gq", "NoPackage");
    }
    package->addClassInfo(info);
}

void GQHandle::setPVPairs(tlox::COSClient* client, tlox::COSInterface* object, int nargs, zqArray* args[]) {
    if (gSetPVPairsFails) zq::raise("VEXTAL:gq", "SetPVPairsFailed");
    if (nargs % 2 != 0) zq::raise("VEXTAL:gq", "UnmatchedPVPairs");
    for (int i = 0; i < nargs; i += 2) {
        if (!args[i] || !zqIsChar(args[i])) zq::raise("VEXTAL:class", "InvalidProperty");
        const tlox::COSInterned name = tlox::internal::makeInterned(zqGetUtf8String(args[i]));
        PropInfoPtr info = object->getClass() ? object->getClass()->findPropInfo(name) : PropInfoPtr();
        if (!info) zq::raise("VEXTAL:class", "InvalidProperty");
        tlox::COSValue value = tlox::COSValue::fromPointer(args[i + 1]);
        const tlox::COSDataTypePtr type = info->getDataType();
        if (tlox::COSTypeConversion* conversion =
                tlox::COSTypeRepository::getConversion(tlox::internal::makeInterned("any"), type.name()))
            value = conversion->from(value);
        object->setProperty(client, info.get(), value);
    }
}

}  // namespace gqutils

namespace host {
void setPVPairsFailure(bool fail) {
    gSetPVPairsFails = fail;
}
}  // namespace host
