// The mode info of a definition row ("<P>Mode"): the mode kind over the mode byte of the row's
// storage, under the definition word, which it hands the host as its attribute word and reads
// for its own answers (visible only with 0x100). It is added without the custom-set switch.
#pragma once

#include "chart/framework/props/ModePropInfo.h"

namespace gqutils {

class Mode_PI final : public ModePropInfo {
  public:
    Mode_PI(const chart::framework::PropertyRecord& record, tlox::COSInterned className)
        : ModePropInfo(record, className, std::string(record.name) + "Mode", record.attributes) {}

    bool isSealed() const override { return false; }
    bool isInitAllowed() const override { return false; }
    bool isDefaultAllowed() const override { return true; }
    bool isResetAllowed() const override;
    bool isAbstract() const override { return false; }
    bool isTransient() const override { return false; }
    bool isCopyAllowed() const override;
    bool isListenerGetAllowed() const override { return false; }
    bool isListenerSetAllowed() const override { return false; }
    bool isInspectAllowed() const override { return true; }
    bool isAbortSet() const override { return false; }
    bool isVisible() const override;
    bool isStatic() const override { return false; }
    bool isDependent() const override { return false; }
    bool isGrandfathered() const override { return false; }
    bool canContainInterfaces() const override { return false; }
    bool isDestructible() const override { return true; }

  private:
    std::uint8_t* modeByte(void* instance) const override;
};

}  // namespace gqutils
