// The graphics core's data primitive.
#include "host/gqscene/DataPrimitive.h"

#include "host/foundation/vrk/Detail.h"
#include "host/gqscene/WorldClasses.h"
#include "host/tlox/COSPackage.h"
#include "host/tlox/SimpleClassInfo.h"

namespace graphics::primitive {
namespace {

using tlox::internal::makeInterned;

const char* describe(const char*) {
    return "Graphics primitives";
}

}  // namespace

void* Data::partFor(tlox::COSInterned className) {
    static const tlox::COSInterned own = makeInterned(kDataClass);
    return className == own ? static_cast<void*>(this) : Group::partFor(className);
}

tlox::COSClass* Data::getClassInstance() {
    const tlox::COSInterned name = makeInterned("vextal.graphics.primitive");
    tlox::COSPackage* package = tlox::COSPackage::getNamespace(name);
    if (!package) {
        if (omGetTloxUsingVRK() && !foundation::vrk::Detail::isRequiredContextActive()) return nullptr;
        gq::registerSceneClasses();
        package = tlox::COSPackage::registerNamespace(name, describe, describe);
        package->addClassInfo(new tlox::SimpleClassInfo<Data>("Data", gq::kGroupClass));
    }
    return tlox::COSClassPtrHelper::getObject(package->findClass(makeInterned("Data"), 0));
}

}  // namespace graphics::primitive
