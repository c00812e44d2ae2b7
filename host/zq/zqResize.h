// The host array API's change of column count: an array keeps its rows and its first columns.
#pragma once

#include "host/zq/zqArray.h"

// Makes the full array `a` m-by-n (m its row count before the call; dimensions past the second
// fold into the columns). Elements of the first min(old, new) columns keep their values, new
// ones are zero (no object, no element); elements past the end are freed (cells and structs) or
// released (objects). An array that shares its data with copies gets its own data first, so the
// copies are unchanged. A sparse array raises std::invalid_argument.
void zqSetN(zqArray* a, zqIndex n);
