// The data space of the axis system.
#include "host/gqscene/DataSpace.h"

#include "host/gqscene/WorldClasses.h"
#include "host/tlox/COSObject.h"
#include "host/tlox/COSPackage.h"
#include "host/tlox/SimpleClassInfo.h"
#include "host/zq/zqErrors.h"

namespace graphics::axis::dataspace {
namespace {

using tlox::internal::makeInterned;

constexpr const char* kPackage = "vextal.graphics.axis.dataspace";

const char* describe(const char*) {
    return "Data spaces";
}

}  // namespace

tlox::COSInterfacePtr DataSpace::getRuler(int dimension) const {
    if (dimension < 0 || dimension >= static_cast<int>(rulers_.size())) return {};
    return rulers_[static_cast<std::size_t>(dimension)];
}

void DataSpace::setRuler(int dimension, tlox::COSInterfacePtr ruler) {
    if (dimension < 0 || dimension >= static_cast<int>(rulers_.size()))
        zq::raise("VEXTAL:gq", "InvalidDimension");
    rulers_[static_cast<std::size_t>(dimension)] = std::move(ruler);
}

void* DataSpace::partFor(tlox::COSInterned className) {
    static const tlox::COSInterned own = makeInterned(kDataSpaceClass);
    return className == own ? static_cast<void*>(this) : Group::partFor(className);
}

void registerDataSpaceClass() {
    gq::registerSceneClasses();
    const tlox::COSInterned name = makeInterned(kPackage);
    if (tlox::COSPackage::getNamespace(name)) return;
    tlox::COSPackage* package = tlox::COSPackage::registerNamespace(name, describe, describe);
    package->addClassInfo(new tlox::SimpleClassInfo<DataSpace>("DataSpace", gq::kGroupClass));
}

bool isDataSpaceClassRegistered() {
    return tlox::findClassByName(makeInterned(kDataSpaceClass)) != nullptr;
}

tlox::COSInterfacePtr createDataSpace() {
    registerDataSpaceClass();
    tlox::COSClass* cls = tlox::findClassByName(makeInterned(kDataSpaceClass));
    if (!cls) zq::raise("VEXTAL:gq", "UnknownSceneClass");
    return tlox::createObject(cls);
}

DataSpace* asDataSpace(const tlox::COSInterfacePtr& object) {
    return static_cast<DataSpace*>(gq::partOfLiveObject(object, makeInterned(kDataSpaceClass)));
}

}  // namespace graphics::axis::dataspace
