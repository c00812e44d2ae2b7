// What the host array API recorded: warnings issued and legacy error calls.
#pragma once

#include <string>
#include <vector>

#include "host/foundation/BaseMsgID.h"
#include "host/util/Recorder.h"

namespace tlox {
class COSInterface;
}

namespace host {

// A warning as the host issued it: its message (identifier and arguments), its text and the
// object it is about (null for none in particular). Only compared by address, never followed:
// the object may be gone when a driver reads the record.
struct Warning : resource_core::BaseMsgID {
    Warning(const resource_core::BaseMsgID& message, std::string text, const tlox::COSInterface* about);
    // A message with its catalog text, about no object.
    explicit Warning(const resource_core::BaseMsgID& message);
    // An identifier "<component>:<key>" with its arguments.
    Warning(const std::string& identifier, const std::vector<resource_core::MsgArg>& args, std::string text,
            const tlox::COSInterface* about);

    std::string text;
    const tlox::COSInterface* object = nullptr;
};

Recorder<Warning>& warnings();                    // every zqWarningMsgId and zqWarningAbout, in order
Recorder<std::string>& legacyErrors();            // the identifier of every do_legacy_zq_error call

}  // namespace host
