// The host layer records warnings, legacy error calls, hook calls, notices and host-language
// calls for drivers to inspect. A fuzz target forgets them after each input: left to grow, they
// look like a leak to libFuzzer, which then scans the whole heap after every input that raised
// an error.
#pragma once

#include "host/foundation/diag/Diagnostics.h"
#include "host/gqscene/NonNumericConversion.h"
#include "host/gqscene/SceneNode.h"
#include "host/gqutils/Mixin.h"
#include "host/gqutils/WebPropertySetCheck.h"
#include "host/interp/Interpreter.h"
#include "host/tlox/COSPackage.h"
#include "host/util/utUtil.h"
#include "host/zq/Recorders.h"

namespace fuzzing {

struct ForgetHostRecords {
    ForgetHostRecords() = default;
    ForgetHostRecords(const ForgetHostRecords&) = delete;
    ForgetHostRecords& operator=(const ForgetHostRecords&) = delete;
    ~ForgetHostRecords() {
        host::warnings().clear();
        host::legacyErrors().clear();
        host::mixinHookCalls().clear();
        host::postSetNotices().clear();
        host::webPropertySetChecks().clear();
        host::nonNumericCalls().clear();
        host::sceneHookCalls().clear();
        host::sceneNotices().clear();
        host::hostCalls().clear();
        host::printed().clear();
        host::failedChecks().clear();
        host::classInfoAdditions().clear();
    }
};

}  // namespace fuzzing
