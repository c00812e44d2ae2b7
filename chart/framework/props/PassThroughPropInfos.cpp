// The pass-through kinds.
#include "chart/framework/props/PassThroughPropInfos.h"

#include <optional>

#include "chart/framework/Liveness.h"
#include "chart/framework/SharedMessages.h"
#include "chart/framework/children/Fanout.h"
#include "chart/framework/props/Notice.h"
#include "host/gqutils/HonorModes.h"
#include "host/gqutils/PropertyByName.h"

namespace gqutils {
namespace {

// The live child that holds the value of `info`, and the child's property info of its name.
struct PassTarget {
    // Serves properties whose value is held by a child of the object. Each access casts the
    // object, follows the record's child link and finds the property of the same name in the
    // child's class, so nothing about the child is cached between calls. The mode and internal
    // kinds read, write and release through the child and fall back to their own default on a get.
    // The dependent kind reads and releases through the child but writes to its own companion.
    tlox::COSInterfacePtr child;
    PropInfoPtr info;
    explicit operator bool() const { return static_cast<bool>(child); }
};

PassTarget passTarget(const chart::framework::PropertyRecord& row, void* instance,
                      const tlox::COSPropInfo& info) {
    tlox::COSInterfacePtr child = chart::framework::childLink(row.owner(), instance, row.throughChild);
    // No child, or one that is no longer live, gives an empty target, which callers treat as
    // having no value.
    if (!chart::framework::isLive(child)) return {};
    tlox::COSClass* cls = child->getClass();
    PropInfoPtr found = cls ? cls->findPropInfo(info.getName()) : PropInfoPtr();
    // A live child without the property is an error, not a missing value, so a get, set or release
    // can raise here.
    if (!found) chart::throwInvalidProperty({info.getName().str(), classNameForMessages(cls)});
    return {std::move(child), std::move(found)};
}

// The child's value; none without an object or a live child.
std::optional<tlox::COSValue> getThrough(const chart::framework::PropertyRecord& row,
                                         const tlox::COSPropInfo& info, tlox::COSInterface* object) {
    void* instance = row.cast(object);
    const PassTarget target = instance ? passTarget(row, instance, info) : PassTarget();
    // nullopt means there was no child to ask. An empty word from a child is still a value and is
    // returned as such, without falling back to the default.
    if (!target) return std::nullopt;
    return target.info->getValue(target.child.get());
}

void releaseThrough(const chart::framework::PropertyRecord& row, const tlox::COSPropInfo& info,
                    tlox::COSInterface* object, tlox::COSValue value) {
    void* instance = row.cast(object);
    // Without a target there is nothing to release: in that state a get hands out an empty word or
    // a default that the info itself keeps.
    if (const PassTarget target = instance ? passTarget(row, instance, info) : PassTarget())
        target.info->releaseValue(target.child.get(), value);
}

void setThrough(const chart::framework::PropertyRecord& row, tlox::COSPropInfo& info,
                tlox::COSInterface* object, tlox::COSValue value) {
    void* instance = row.cast(object);
    const PassTarget target = instance ? passTarget(row, instance, info) : PassTarget();
    if (!target) return;  // nowhere to keep the value
    {
        ForceHonorModesScopeGuard guard;
        // The state is copied from the object to the child before the child's set runs under the
        // guard. release is reached only if that set returns normally; if it throws, the guard is
        // destroyed without it and no notice is sent.
        guard.copyState(tlox::COSInterfacePtr(object), target.child);
        target.info->setValue(target.child.get(), value);
        guard.release();
    }
    // The notice goes to the outer object, not the child, after the guard's scope has closed. Old
    // and new values are not compared, so setting an equal value notifies too.
    chart::framework::notifyChange(row, instance, object, &info);
}

}  // namespace

tlox::COSValue DependentPassThruPropInfo::getValue(tlox::COSInterface* object) {
    return getThrough(record_, *this, object).value_or(tlox::COSValue());
}
void DependentPassThruPropInfo::setValue(tlox::COSInterface* object, tlox::COSValue value) {
    if (!record_.cast(object)) return;
    // The companion is this class's own property info, so the write does not go straight to the
    // child that getValue reads.
    if (tlox::COSPropInfo* own = companion()) own->setValue(object, value);
}
void DependentPassThruPropInfo::releaseValue(tlox::COSInterface* object, tlox::COSValue value) {
    releaseThrough(record_, *this, object, value);
}

tlox::COSValue ModePassThruPropInfo::getValue(tlox::COSInterface* object) {
    return getThrough(record_, *this, object).value_or(getDefaultValue());
}
void ModePassThruPropInfo::setValue(tlox::COSInterface* object, tlox::COSValue value) {
    setThrough(record_, *this, object, value);
}
void ModePassThruPropInfo::releaseValue(tlox::COSInterface* object, tlox::COSValue value) {
    releaseThrough(record_, *this, object, value);
}

tlox::COSValue InternalPassThruPropInfo::getValue(tlox::COSInterface* object) {
    if (const auto value = getThrough(record_, *this, object)) return *value;
    return getDefaultValue();
}
void InternalPassThruPropInfo::setValue(tlox::COSInterface* object, tlox::COSValue value) {
    setThrough(record_, *this, object, value);
}
void InternalPassThruPropInfo::releaseValue(tlox::COSInterface* object, tlox::COSValue value) {
    releaseThrough(record_, *this, object, value);
}

}  // namespace gqutils
