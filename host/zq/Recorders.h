// What the host array API recorded: warnings issued and legacy error calls.
#pragma once

#include <string>

#include "host/foundation/BaseMsgID.h"
#include "host/util/Recorder.h"

namespace host {

Recorder<resource_core::BaseMsgID>& warnings();   // every zqWarningMsgId, in order
Recorder<std::string>& legacyErrors();            // the identifier of every do_legacy_zq_error call

}  // namespace host
