// Routines of the host array API that need the class-object system: class queries, arrays that
// name a class, default construction and property reads of the objects an array holds.
#pragma once

#include "host/zq/zqArray.h"

// True when the array's class is `className` or, for object arrays, derives from it.
bool zqIsA(const zqArray* a, const char* className);

// An array that names the class `className` (a full name) and holds no object: 0-by-0 of that class.
zqArray* zqCreateClassArray(const char* className);
// A new 1-by-1 array of a new object of the class that `classArray` names, made as the host
// language makes one without arguments (its constructor method, when the class has one, runs as
// the public client). The two further arguments are the host's and are not read. A class that is
// not registered raises "VEXTAL:class:UndefinedClass".
zqArray* constructDefaultObject(const zqArray* classArray, int, int);
// A new array of the value of property `name` of element `i` of the object array `objects`, in
// the form the host language sees (the property datatype's conversion to "any"); null when there
// is no object there, it has no such property or no conversion carries the value.
zqArray* zqGetProperty(const zqArray* objects, zqIndex i, const char* name);
