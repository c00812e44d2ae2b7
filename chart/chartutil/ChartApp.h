// The library's entry points, called by the host's loader, and the no-op built-in chart2Init.
#pragma once

#include "host/zq/zqArray.h"

#define QVCHART_EXPORT_C extern "C" __attribute__((visibility("default")))

QVCHART_EXPORT_C void QZInitialize_libqvchart();
QVCHART_EXPORT_C void QZTerminate_libqvchart();
QVCHART_EXPORT_C void chart2Init(int nlhs, zqArray* plhs[], int nrhs, const zqArray* const prhs[]);

namespace chart {

// The registration record of one context: whether the one-time step ran, and the number of
// initialisations less terminations.
struct RegInit {
    bool registered = false;
    int count = 0;
};

RegInit& getRegInit();

}  // namespace chart
