// The state a fuzz target needs before its first input: a context of its own, current for the
// whole run, with the library initialised in it.
#pragma once

#include "chart/chartutil/ChartApp.h"
#include "host/foundation/vrk/Detail.h"

namespace fuzzing {

inline void initializeLibraryInOwnContext() {
    static host::Context context;
    context.makeCurrent();
    QZInitialize_libqvchart();
}

}  // namespace fuzzing
