// The host's object manager: object arrays, method calls through the class hierarchy and the
// construction of objects with a client.
#pragma once

#include "host/tlox/COSObject.h"
#include "host/zq/zqArray.h"

// True for an array of class-system objects.
bool omIsTLOX(const zqArray* a);
// Element `i` of an object array (empty when the array holds no object there).
tlox::COSInterfacePtr omGetArrayElement(const zqArray* a, zqIndex i);
void omSetArrayElement(zqArray* a, zqIndex i, tlox::COSInterfacePtr object);
// A 1-by-1 object array of the object's own class, holding it.
zqArray* omCreateTLOXScalar(const tlox::COSInterfacePtr& object);
// An m-by-n object array of class `className` with no objects in it yet; null when no class is
// named (an object array always has a class).
zqArray* omCreateTLOXMatrix(zqIndex m, zqIndex n, tlox::COSInterned className);
// A 0-by-0 object array of class `className`; null when no class is named.
zqArray* omCreateTLOXEmpty(tlox::COSInterned className);

// Calls `method`, found on `cls` or inherited, with the usual invoke arguments. An unknown
// method raises "VEXTAL:class:UndefinedMethod"; a static call of an instance method (or the
// reverse) raises "VEXTAL:class:MethodStaticMismatch".
void omCallMethod(tlox::COSClass* cls, tlox::COSInterned method, tlox::COSClient* client, int& nlhs,
                  zqArray* plhs[], int nrhs, zqArray* prhs[], bool isStatic);

// Constructs an object of `cls`: makes the host object, allocates its library objects and runs
// the class's constructor method with the arguments. Returns a 1-by-1 object array the caller
// owns. On failure the object is destroyed and the error passes on.
zqArray* omConstructObjectWithClient(tlox::COSClass* cls, int nrhs, zqArray* prhs[], tlox::COSClient* client);
