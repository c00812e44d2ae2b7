// The constructor method info of a generated class.
#include "chart/framework/ObjectCtorMI.h"

#include "chart/framework/SharedMessages.h"
#include "host/gqutils/BaseObjectCOSInfo.h"
#include "host/gqutils/GQHandle.h"
#include "host/tlox/ObjectManager.h"
#include "host/zq/matrix.h"

namespace gqutils {

ObjectCtorMI::ObjectCtorMI(tlox::COSClass* cls, tlox::COSMethodSignature* signature,
                           const chart::framework::ClassDescription& description)
    : class_(cls), signature_(signature), description_(description) {}

tlox::COSInterned ObjectCtorMI::getName() const {
    return class_->getShortName();
}

namespace {

// The reset after a failed construction: "Parent" (when the class has one) set to an empty
// double through the object's property set with the class client. Nothing raised here may
// replace the construction's own error.
void resetParentQuietly(tlox::COSInterface* object, tlox::COSClient* classClient) noexcept {
    try {
        PropInfoPtr parent = object->getClass()->findPropInfo(tlox::internal::makeInterned("Parent"));
        if (!parent) return;
        const matrix::unique_array empty(zqCreateDoubleMatrix(0, 0, zqREAL));
        object->setProperty(classClient, parent.get(), tlox::COSValue::fromPointer(empty.get()));
    } catch (...) {
    }
}

}  // namespace

void ObjectCtorMI::invoke(tlox::COSClient* client, int& nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    if (nlhs <= 0 || !plhs || !plhs[0] || !omIsTLOX(plhs[0]) || zqGetNumberOfElements(plhs[0]) == 0) return;
    const tlox::COSInterfacePtr object = omGetArrayElement(plhs[0], 0);
    if (!object) return;
    void* instance = object->getLibraryObject(class_->getName());
    // An object without this class's library object cannot be set up; calling its hooks would
    // reach through a null object.
    if (!instance) chart::throwInvalidObjectHandle(component_VEXTAL::catalog_gq::key_InvalidObjectHandle());
    ErrorWithoutJVM::throwErrorWithoutJVM();
    description_.setup(instance, object);
    auto* info = dynamic_cast<BaseObjectCOSInfo*>(class_->getClassInfo());
    tlox::COSClient* classClient = info ? info->getClient() : client;
    try {
        GQHandle::setPVPairs(client, object.get(), nrhs, prhs);
    } catch (...) {
        if (!object->isDeleted()) {
            try {
                description_.setupFailed(instance, object);
            } catch (...) {
                // the error of the name-value pairs is the one that passes on
            }
            resetParentQuietly(object.get(), classClient);
        }
        throw;
    }
    description_.creationComplete(instance, object);
}

}  // namespace gqutils
