// The state a fuzz target needs before its first input: a context of its own, current for the
// whole run, with the library initialised in it, and a maximum array size preference, so that an
// input asking for a huge array meets the host's size error rather than the fuzzer's memory limit.
#pragma once

#include <cstddef>

#include "chart/chartutil/ChartApp.h"
#include "host/foundation/vrk/Detail.h"
#include "host/zq/zqArray.h"
#include "host/zq/zqSizeLimits.h"

namespace fuzzing {

inline constexpr std::size_t kMaximumArrayBytes = std::size_t{1} << 20;

inline void initializeLibraryInOwnContext() {
    static host::Context context;
    context.makeCurrent();
    host::setMaximumArrayBytes(kMaximumArrayBytes);
    QZInitialize_libqvchart();
}

}  // namespace fuzzing
