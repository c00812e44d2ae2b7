// The graphics utility library's handle services.
#include "host/gqutils/GQHandle.h"

#include <atomic>
#include <memory>

#include "host/foundation/ErrorInContext.h"
#include "host/foundation/MessageCatalog.h"
#include "host/gqdatatypes/HostDatatypes.h"
#include "host/gqutils/BaseObjectCOSInfo.h"
#include "host/gqutils/PropertyByName.h"
#include "host/tlox/COSClass.h"
#include "host/tlox/FundamentalTypes.h"
#include "host/tlox/ClassTable.h"
#include "host/util/TestReset.h"
#include "host/zq/zqErrors.h"

namespace {

std::atomic<bool> gSetPVPairsFails{false};
const host::TestReset kReset{[] { gSetPVPairsFails = false; }};

// The value a property takes for a host array, and how it is freed after the set.
struct PropertyValue {
    tlox::COSValue value;
    const tlox::COSDataType* owner = nullptr;  // frees a converted value; null for the array itself

    PropertyValue(tlox::COSValue v, const tlox::COSDataType* type) : value(v), owner(type) {}
    PropertyValue(const PropertyValue&) = delete;
    PropertyValue& operator=(const PropertyValue&) = delete;
    ~PropertyValue() {
        if (owner) owner->destroy(value);
    }
};

// The frame of a value that a property's datatype conversion refused: the property, its class
// and the refusal's own text. The error keeps the refusal's identifier.
class PropertyValueRefused : public resource_core::BaseMsgID {
  public:
    PropertyValueRefused(std::string property, std::string className, std::string refusal)
        : BaseMsgID("VEXTAL:class", "PropertyValueRefused", 3) {
        setArg(0, std::move(property));
        setArg(1, std::move(className));
        setArg(2, std::move(refusal));
    }
};

// A name of a name-value pair that is no text, as the InvalidProperty message shows it.
std::string describeBadName(const zqArray* name) {
    return name ? std::string("(a ") + zqGetClassName(name) + " value)" : "(no value)";
}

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
        tlox::COSClass* cls = object->getClass();
        if (!args[i] || !zqIsChar(args[i])) throwInvalidProperty(describeBadName(args[i]), cls);
        const std::string name = zqGetUtf8String(args[i]);
        PropInfoPtr info = cls ? cls->findPropInfo(tlox::internal::makeInterned(name)) : PropInfoPtr();
        if (!info) throwInvalidProperty(name, cls);
        setPropertyFromArray(client, object, info.get(), args[i + 1]);
    }
}

zqArray* GQHandle::doGetPropertyGroup(const zqArray*) {
    return nullptr;
}

zqArray* GQHandle::doGetDescriptiveLabelForDisplay(const zqArray*) {
    return nullptr;
}

namespace {
// The conversion's value for `array`; a refusal passes on, its text saying where the value went.
tlox::COSValue convertFor(const tlox::COSInterface& object, const tlox::COSPropInfo& info,
                          const tlox::COSTypeConversion& conversion, tlox::COSValue array) {
    try {
        return conversion.from(array);
    } catch (const foundation::core::except::IMsgIDException& refusal) {
        const PropertyValueRefused frame(info.getName().str(), classNameForMessages(object.getClass()),
                                         refusal.messageText());
        throw foundation::core::except::ErrorInContext(refusal, foundation::catalog::lookup(frame));
    }
}
}  // namespace

bool GQHandle::takesHostArrays(const tlox::COSDataType* type) {
    return type == tlox::anyType() || type == tlox::handleType() || type == graphics::datatype::graphicsObjectsType();
}

void GQHandle::setPropertyFromArray(tlox::COSClient* client, tlox::COSInterface* object, tlox::COSPropInfo* info,
                                    const zqArray* value) {
    if (!value) throwIncompatibleValue(info->getName().str());
    const tlox::COSDataTypePtr datatype = info->getDataType();
    const tlox::COSDataType* type = datatype.resolve();
    const tlox::COSInterned typeName =
        datatype.name().isEmpty() && type ? tlox::internal::makeInterned(type->getName()) : datatype.name();
    const tlox::COSValue array = tlox::COSValue::fromPointer(value);
    if (tlox::COSTypeConversion* conversion =
            tlox::COSTypeRepository::getConversion(tlox::internal::makeInterned("any"), typeName)) {
        const PropertyValue converted(convertFor(*object, *info, *conversion, array), type);
        if (converted.value.isEmpty()) throwIncompatibleValue(info->getName().str());
        object->setProperty(client, info, converted.value);
        return;
    }
    if (type && !takesHostArrays(type)) throwIncompatibleValue(info->getName().str());
    // Graphics values name objects: an array of anything else names none of them.
    if (type == graphics::datatype::graphicsObjectsType() && zqGetClassID(value) != zqOBJECT_CLASS &&
        zqGetNumberOfElements(value) != 0)
        throwIncompatibleValue(info->getName().str());
    object->setProperty(client, info, array);
}

}  // namespace gqutils

namespace host {
void setPVPairsFailure(bool fail) {
    gSetPVPairsFails = fail;
}
}  // namespace host
