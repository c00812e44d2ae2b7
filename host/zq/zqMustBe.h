// The host array API's requirements: an array that must be of one class, or full.
#pragma once

#include "host/zq/zqArray.h"

// Returns `a` when it is of class `classId`; otherwise raises "VEXTAL:zq:MustBeClass" with the
// array's class name and the required one.
const zqArray* zqMustBe(const zqArray* a, zqClassID classId);
// Returns `a` when it is full (not sparse); a sparse array raises "VEXTAL:zq:MustBeFull", a
// null one "VEXTAL:zq:MustBeFull" as well.
const zqArray* zqMustBeFull(const zqArray* a);
