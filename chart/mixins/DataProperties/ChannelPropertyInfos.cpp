// The per-channel property infos: each get and set resolves the object's DataProperties part and
// calls its channel operation with the channel's name. An object without that part reads as the
// property's default and ignores sets.
#include "chart/mixins/DataProperties/ChannelPropertyInfos.h"

#include <memory>
#include <string>

#include "chart/data/ChannelDataRoutines.h"
#include "chart/mixins/DataProperties/DataProperties.h"
#include "host/gqutils/PropInfoBase.h"

namespace graphics::mixin {
namespace {

using tlox::COSValue;
using Owned = matrix::unique_array;

constexpr const char* kAutoManual = "vextal.graphics.datatype.AutoManual";

tlox::COSDataTypePtr anyType() {
    return tlox::COSDataTypePtr("any");
}
tlox::COSDataTypePtr modeType() {
    return tlox::COSDataTypePtr(kAutoManual);  // resolved through the type repository
}

class DataPropertyBasePI : public gqutils::PropInfoBase {
  public:
    // The base gets an empty name and attribute word 0 because both depend on the kind of
    // property. Each derived constructor fills propertyName_ and attributes_ in its body, and the
    // overrides below read those members. An info is therefore complete only once its derived
    // constructor has ended.
    DataPropertyBasePI(tlox::COSInterned className, tlox::COSDataTypePtr type, tlox::MemberAccess getAccess,
                       tlox::MemberAccess setAccess, const char* channel, bool isInternal)
        : PropInfoBase(className, "", type, getAccess, setAccess, 0, ""),
          channelName_(channel),
          isInternal_(isInternal) {}
    // The default is held in the datatype's internal form, so it goes back to that datatype and
    // not to an array release.
    ~DataPropertyBasePI() override {
        if (tlox::COSDataType* type = getDataType().resolve(); type && !defaultValue_.isEmpty())
            type->destroyInternal(defaultValue_);
    }

    tlox::COSInterned getName() const override { return tlox::internal::makeInterned(propertyName_); }
    COSValue getDefaultValue() override { return defaultValue_; }
    std::uint32_t getAttributeWord() const override { return attributes_; }
    void afterSet(tlox::COSInterface*) override {}

  protected:
    // The default in the datatype's internal form, made from `value`.
    void setDefault(COSValue value) {
        // Two of the callers pass an array whose local owner frees it when the constructor
        // returns, so the type's own copy has to be kept here, not the pointer passed in. If the
        // type does not resolve, defaultValue_ stays empty.
        if (tlox::COSDataType* type = getDataType().resolve()) defaultValue_ = type->copyInternal(value);
    }
    // A copy of the default array that the host may release: what an object without the
    // channel state reads.
    COSValue defaultArrayCopy() const {
        // A duplicate is needed because releaseValue frees what a get handed out. Giving out the
        // default itself would let the first reader free the array that later reads and the
        // destructor still use.
        return defaultValue_.isEmpty() || !defaultValue_.pointer()
                   ? COSValue()
                   : COSValue::fromPointer(zqDuplicateArray(defaultValue_.as<const zqArray>()));
    }
    static DataProperties* channelsOf(tlox::COSInterface* object) {
        return asDataProperties(tlox::COSInterfacePtr(object));
    }
    static void releaseArrayValue(COSValue value) {
        if (!value.isEmpty()) ::chart::releaseArray(value.as<zqArray>());
    }

    COSValue defaultValue_;
    std::string propertyName_;
    std::string channelName_;
    bool isInternal_;
    std::uint32_t attributes_ = 0;
};

// The data property (XData) and its internal companion (XData_I).
class DataPI final : public DataPropertyBasePI {
  public:
    DataPI(tlox::COSInterned className, const char* channel, const char* property, bool isInternal,
           bool flagA, bool flagB)
        : DataPropertyBasePI(className, anyType(), 0, 0, channel, isInternal), flagA_(flagA), flagB_(flagB) {
        // The internal property looks only at flagA_ and the public one only at flagB_. With flagA
        // true and flagB false, XData_I gets 0x204C and XData gets 0x2A04.
        attributes_ = isInternal ? (flagA_ ? 0x204C : 0x404C) : (flagB_ ? 0x2B04 : 0x2A04);
        const Owned empty = ::chart::data::createEmptyDoubleRow();
        setDefault(COSValue::fromPointer(empty.get()));
        propertyName_ = std::string(property) + (isInternal ? "_I" : "");
    }
    COSValue getValue(tlox::COSInterface* object) override {
        DataProperties* d = channelsOf(object);
        if (!d) return defaultArrayCopy();
        // The third argument is true for XData and false for XData_I, the same switch that
        // getDataPropertyValueMethod derives from its ignoreRename input. The release passes the
        // array to the reader, and it comes back through releaseValue.
        return COSValue::fromPointer(d->getDataPropertyValue(channelName_, true, !isInternal_).release());
    }
    void setValue(tlox::COSInterface* object, COSValue value) override {
        if (DataProperties* d = channelsOf(object))
            d->setDataPropertyValue(channelName_, value.as<const zqArray>(), isInternal_, true, true);
    }
    void releaseValue(tlox::COSInterface*, COSValue value) override { releaseArrayValue(value); }

  private:
    bool flagA_;
    bool flagB_;
};

// The mode property (XDataMode): its values refer to its own two mode bytes.
class DataModePI final : public DataPropertyBasePI {
  public:
    DataModePI(tlox::COSInterned className, const char* channel, const char* property, bool flagA, bool flagB)
        : DataPropertyBasePI(className, modeType(), 0, 0, channel, false), flagA_(flagA), flagB_(flagB) {
        // The two flags act independently here: flagA_ picks the base word and flagB_ adds one
        // bit. With flagA false and flagB true the word is 0x4E4C + 0x100 = 0x4F4C.
        attributes_ = (flagA_ ? 0x2E4C : 0x4E4C) + (flagB_ ? 0x100 : 0);
        // Taking the address is valid although modeBytes_ is declared last, since all members are
        // initialised before the constructor body runs.
        setDefault(COSValue::fromPointer(&modeBytes_[0]));
        propertyName_ = std::string(property) + "Mode";
    }
    COSValue getValue(tlox::COSInterface* object) override {
        DataProperties* d = channelsOf(object);
        // An object without the data part reads as auto, which is byte 0 and matches the default
        // set in the constructor. The pointer returned leads into this info, so nothing is
        // allocated for a read and the info must outlive the value.
        const bool isAuto = !d || d->isDataPropertyModeAuto(channelName_);
        return COSValue::fromPointer(&modeBytes_[isAuto ? 0 : 1]);
    }
    void setValue(tlox::COSInterface* object, COSValue value) override {
        DataProperties* d = channelsOf(object);
        // The pointer is tested because the mode byte is read through it; a value without one
        // leaves the mode as it was.
        if (d && value.pointer()) d->setDataPropertyMode(channelName_, *value.as<const std::uint8_t>());
    }
    bool isNeverAmbiguous() const override { return true; }

  private:
    bool flagA_;
    bool flagB_;
    const std::uint8_t modeBytes_[2] = {0, 1};
};

// The numeric cache (XDataCache): read-only for the host; a set is ignored.
class DataCachePI final : public DataPropertyBasePI {
  public:
    DataCachePI(tlox::COSInterned className, const char* channel, const char* property)
        : DataPropertyBasePI(className, anyType(), 0, 2, channel, false) {
        attributes_ = 0x2000;
        // The default is the datatype's own, not an empty row as for XData. With no resolved type
        // it stays empty, and defaultArrayCopy then answers with an empty COSValue.
        if (tlox::COSDataType* type = getDataType().resolve()) setDefault(type->getDefaultValue());
        propertyName_ = std::string(property) + "Cache";
    }
    COSValue getValue(tlox::COSInterface* object) override {
        DataProperties* d = channelsOf(object);
        if (!d) return defaultArrayCopy();
        // The false is the argument that getDataPropertyNumericValueMethod calls noRefresh, so a
        // property read leaves refreshing allowed.
        return COSValue::fromPointer(d->getDataPropertyNumericValue(channelName_, false).release());
    }
    void setValue(tlox::COSInterface*, COSValue) override {}
    void releaseValue(tlox::COSInterface*, COSValue value) override { releaseArrayValue(value); }
};

// The variable subscript (XVariable) and its internal companion (XVariable_I).
class VariablePI final : public DataPropertyBasePI {
  public:
    VariablePI(tlox::COSInterned className, const char* channel, bool isInternal)
        : DataPropertyBasePI(className, anyType(), 0, 0, channel, isInternal) {
        attributes_ = isInternal ? 0x204C : 0x2A04;
        const Owned empty = matrix::create("", 0);
        setDefault(COSValue::fromPointer(empty.get()));
        // The name is built from the channel, not from the data property: channel "X" with
        // property "XData" gives XVariable and XVariable_I.
        propertyName_ = std::string(channel) + (isInternal ? "Variable_I" : "Variable");
    }
    COSValue getValue(tlox::COSInterface* object) override {
        DataProperties* d = channelsOf(object);
        if (!d) return defaultArrayCopy();
        // Here isInternal_ is passed as it is, while DataPI passes its negation to
        // getDataPropertyValue. The two operations take their flag with opposite sense, so the
        // calls must not be made alike.
        return COSValue::fromPointer(d->getVariablePropertyValue(channelName_, isInternal_).release());
    }
    void setValue(tlox::COSInterface* object, COSValue value) override {
        if (DataProperties* d = channelsOf(object))
            d->setVariablePropertyValue(channelName_, value.as<const zqArray>(), isInternal_);
    }
    void releaseValue(tlox::COSInterface*, COSValue value) override { releaseArrayValue(value); }
};

// The class keeps each info once added; one that fails to construct is freed by its owner here.
template <class Info, class... Args>
void add(tlox::COSClass* cls, Args&&... args) {
    auto info = std::make_unique<Info>(cls->getName(), std::forward<Args>(args)...);
    cls->addProperty(info.release());
}

}  // namespace

void createChannelProperties(tlox::COSClass* cls, const char* channel, const char* property,
                             bool attributeFlagA, bool attributeFlagB) {
    add<DataPI>(cls, channel, property, false, attributeFlagA, attributeFlagB);
    add<DataModePI>(cls, channel, property, attributeFlagA, attributeFlagB);
    add<DataPI>(cls, channel, property, true, attributeFlagA, attributeFlagB);
    // The cache and the two variable infos take no flags, as their attribute words do not depend
    // on them.
    add<DataCachePI>(cls, channel, property);
    add<VariablePI>(cls, channel, false);
    add<VariablePI>(cls, channel, true);
}

}  // namespace graphics::mixin
