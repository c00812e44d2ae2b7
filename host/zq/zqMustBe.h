// The host array API's class requirement: an array that must be of one class.
#pragma once

#include "host/zq/zqArray.h"

// Returns `a` when it is of class `classId`; otherwise raises "VEXTAL:zq:MustBeClass" with the
// array's class name and the required one.
const zqArray* zqMustBe(const zqArray* a, zqClassID classId);
