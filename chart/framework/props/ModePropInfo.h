// The mode kind: the auto/manual byte of a public property (0 auto, 1 manual), kept in the
// library object. A switch from manual to auto is followed by the record's notice.
#pragma once

#include "chart/framework/props/FactoryDefault.h"
#include "chart/framework/props/RecordPropInfo.h"

namespace gqutils {

class ModePropInfo : public chart::framework::RecordPropInfo<ModePropInfo>,
                     public ModePropertyFactoryDefaultInitializer {
  public:
    ModePropInfo(const chart::framework::PropertyRecord& record, tlox::COSInterned className);

    tlox::COSValue getDefaultValue() override { return tlox::COSValue::fromPointer(&defaultMode_); }
    tlox::COSValue getValue(tlox::COSInterface* object) override;
    void setValue(tlox::COSInterface* object, tlox::COSValue value) override;
    void releaseValue(tlox::COSInterface*, tlox::COSValue) override {}
    void afterSet(tlox::COSInterface*) override {}
    bool isNeverAmbiguous() const override { return true; }
    // True when either byte is missing; else true only for a change from manual to not manual.
    virtual bool needsPostSet(const std::uint8_t* oldMode, const std::uint8_t* newMode) const;

  protected:
    // An info that the record makes under another name and word (Mode_PI).
    ModePropInfo(const chart::framework::PropertyRecord& record, tlox::COSInterned className,
                 const std::string& name, std::uint32_t word);
    // The mode byte of the library object.
    virtual std::uint8_t* modeByte(void* instance) const { return record_.byteField(instance); }
};

}  // namespace gqutils
