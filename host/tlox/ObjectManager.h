// The host's object manager: object arrays, method calls through the class hierarchy, the
// construction of objects (with a client and its constructor method, or bare) and the external
// form of object arrays.
#pragma once

#include "host/tlox/COSObject.h"
#include <vector>

#include "host/util/Recorder.h"
#include "host/zq/matrix.h"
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
// reverse) raises "VEXTAL:class:MethodStaticMismatch". `plhs` has room for max(nlhs, 1)
// outputs, as every invoke may store a single result in the first slot when none is asked for
// (the host's calls, host::callMethod below, own such slots).
void omCallMethod(tlox::COSClass* cls, tlox::COSInterned method, tlox::COSClient* client, int& nlhs,
                  zqArray* plhs[], int nrhs, zqArray* prhs[], bool isStatic);

// Constructs an object of `cls`: makes the host object, allocates its library objects and runs
// the class's constructor method with the arguments. Returns a 1-by-1 object array the caller
// owns. On failure the object is destroyed and the error passes on.
zqArray* omConstructObjectWithClient(tlox::COSClass* cls, int nrhs, zqArray* prhs[], tlox::COSClient* client);

// Makes an object of the class `className` (an interned full name) without running its
// constructor method or any hook: the class is defined on demand and its library objects are
// allocated, nothing else. The inputs are the host's and are not read. A class that is not
// registered raises "VEXTAL:class:UndefinedClass".
tlox::COSInterfacePtr omConstructObjectWithOutConstructor(tlox::COSInterned className, int nrhs, zqArray* prhs[],
                                                          tlox::COSClient* client);

// Turns the objects of an object array (and of the arrays it holds) into the form the host
// language sees. Objects of this host are already in that form, so nothing changes; the call is
// recorded (host::externalFormConversions).
void tloxConvertArrayToExternalInPlace(zqArray* a, bool flag);

namespace host {
Recorder<const zqArray*>& externalFormConversions();

// The host language's call of a method: omCallMethod with `nlhs` outputs asked for, through
// output slots the call owns (host::OutputSlots: the answer slot even when nlhs is 0). Answers
// the outputs the method gave, at least the answer slot (empty when the method stored nothing
// there); any further output the method made, and every output when it raises, is freed.
std::vector<matrix::unique_array> callMethod(tlox::COSClass* cls, tlox::COSInterned method, tlox::COSClient* client,
                                             int nlhs, std::vector<zqArray*> inputs, bool isStatic = false);
}  // namespace host
