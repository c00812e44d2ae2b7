// Class queries of the host array API that need the class-object system.
#pragma once

#include "host/zq/zqArray.h"

// True when the array's class is `className` or, for object arrays, derives from it.
bool zqIsA(const zqArray* a, const char* className);
