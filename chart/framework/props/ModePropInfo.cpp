// The mode kind.
#include "chart/framework/props/ModePropInfo.h"

#include "chart/framework/props/Notice.h"
#include "host/gqutils/WebPropertySetCheck.h"

namespace gqutils {
namespace {

// Keeps an auto/manual byte in the library object and exposes it by address under a fixed
// datatype. A set runs the web check, asks needsPostSet about the old and new bytes, stores the
// new one and then sends the notice if it was called for.
tlox::COSDataTypePtr autoManualType() {
    return tlox::COSDataTypePtr(tlox::internal::makeInterned("vextal.graphics.datatype.AutoManual"));
}

}  // namespace

ModePropInfo::ModePropInfo(const chart::framework::PropertyRecord& record, tlox::COSInterned className)
    : RecordPropInfo(record, className, autoManualType()) {}

ModePropInfo::ModePropInfo(const chart::framework::PropertyRecord& record, tlox::COSInterned className,
                           const std::string& name, std::uint32_t word)
    : RecordPropInfo(record, className, autoManualType(), name, word) {}

tlox::COSValue ModePropInfo::getValue(tlox::COSInterface* object) {
    void* instance = record_.cast(object);
    if (!instance) return getDefaultValue();
    // The word points at the live byte, so a later set shows through it.
    return tlox::COSValue::fromPointer(modeByte(instance));
}

void ModePropInfo::setValue(tlox::COSInterface* object, tlox::COSValue value) {
    void* instance = record_.cast(object);
    if (!instance) return;
    getCheckWebPropertySetSupportFunctor()(tlox::COSInterfacePtr(object), getName().str(), value);
    std::uint8_t* field = modeByte(instance);
    const auto* newMode = value.isEmpty() ? nullptr : value.as<const std::uint8_t>();
    // Decided before the store, because field points at the byte to be overwritten: for a change
    // from 1 to 0, asking afterwards would see 0 as the old mode and send nothing.
    const bool post = needsPostSet(field, newMode);
    // A value without a mode byte stores nothing (reading through it would reach a null byte).
    if (newMode) *field = *newMode;
    if (post) chart::framework::notifyChange(record_, instance, object, this);
}

bool ModePropInfo::needsPostSet(const std::uint8_t* oldMode, const std::uint8_t* newMode) const {
    // A missing byte counts as a change, so a set with an empty value still notifies although it
    // stores nothing. With both present, 1 to 0 gives true, while 1 to 1 and 0 to 1 give false.
    if (!oldMode || !newMode) return true;
    if (*oldMode == 0) return false;
    return *newMode != 1;
}

}  // namespace gqutils
