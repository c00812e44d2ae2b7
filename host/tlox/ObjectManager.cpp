// The host's object manager.
#include "host/tlox/ObjectManager.h"

#include "host/tlox/COSClient.h"
#include "host/zq/Gateway.h"
#include "host/zq/matrix.h"

// Gives the host's entry points for objects held in arrays: wrapping them, reading and setting
// elements, calling methods and constructing. host::callMethod goes through omCallMethod, which
// finds the method and checks its static flag before invoking it. Construction makes the object
// first and then runs the constructor on it, if the class has one;
// omConstructObjectWithOutConstructor stops after the first step.
tlox::COSClient* COSGetPublicClient() {
    static tlox::COSClient client("public", true);
    return &client;
}

bool omIsTLOX(const zqArray* a) {
    return a && zqGetClassID(a) == zqOBJECT_CLASS;
}

tlox::COSInterfacePtr omGetArrayElement(const zqArray* a, zqIndex i) {
    return zqGetObjectElement(a, i);
}

void omSetArrayElement(zqArray* a, zqIndex i, tlox::COSInterfacePtr object) {
    zqSetObjectElement(a, i, std::move(object));
}

zqArray* omCreateTLOXScalar(const tlox::COSInterfacePtr& object) {
    // A null object still gives a 1-by-1 array, made with an empty class name and holding the null
    // reference.
    tlox::COSClass* cls = object ? object->getClass() : nullptr;
    zqArray* a = zqCreateObjectMatrix(1, 1, cls ? cls->getName().str() : std::string());
    zqSetObjectElement(a, 0, object);
    return a;
}

zqArray* omCreateTLOXMatrix(zqIndex m, zqIndex n, tlox::COSInterned className) {
    if (className.str().empty()) return nullptr;
    return zqCreateObjectMatrix(m, n, className.str());
}

zqArray* omCreateTLOXEmpty(tlox::COSInterned className) {
    return omCreateTLOXMatrix(0, 0, className);
}

void omCallMethod(tlox::COSClass* cls, tlox::COSInterned method, tlox::COSClient* client, int& nlhs,
                  zqArray* plhs[], int nrhs, zqArray* prhs[], bool isStatic) {
    tlox::COSMethodInfo* info = cls->findMethod(method);
    if (!info) zq::raise("VEXTAL:class", "UndefinedMethod");
    if (info->isStatic() != isStatic) zq::raise("VEXTAL:class", "MethodStaticMismatch");
    info->invoke(client, nlhs, plhs, nrhs, prhs);
}

namespace host {
std::vector<matrix::unique_array> callMethod(tlox::COSClass* cls, tlox::COSInterned method, tlox::COSClient* client,
                                             int nlhs, std::vector<zqArray*> inputs, bool isStatic) {
    OutputSlots slots(nlhs);
    // The call takes its output count by reference, so it gets a copy, and take uses the count as
    // the call left it.
    int given = nlhs;
    omCallMethod(cls, method, client, given, slots.data(), static_cast<int>(inputs.size()), inputs.data(), isStatic);
    return slots.take(given);
}
}  // namespace host

zqArray* omConstructObjectWithClient(tlox::COSClass* cls, int nrhs, zqArray* prhs[],
                                     tlox::COSClient* client) {
    const tlox::COSInterfacePtr ref = tlox::createObject(cls);
    auto* object = static_cast<tlox::COSObject*>(ref.get());
    matrix::unique_array out(omCreateTLOXScalar(ref));
    try {
        // The constructor is the method named like the class's short name. Without one, the inputs
        // are ignored and the new object is returned as made.
        if (tlox::COSMethodInfo* ctor = cls->findMethod(cls->getShortName())) {
            int nlhs = 1;
            zqArray* outputs[1] = {out.get()};
            ctor->invoke(client, nlhs, outputs, nrhs, prhs);
        }
    } catch (...) {
        // Destroys the half-built object explicitly, since references the constructor stored
        // elsewhere could keep it alive; `ref` still holds it during this call.
        object->destroy();
        throw;
    }
    return out.release();
}

tlox::COSInterfacePtr omConstructObjectWithOutConstructor(tlox::COSInterned className, int, zqArray*[],
                                                          tlox::COSClient*) {
    tlox::COSClass* cls = tlox::findClassByName(className);
    if (!cls) zq::raise("VEXTAL:class", "UndefinedClass");
    return tlox::createObject(cls);
}

void tloxConvertArrayToExternalInPlace(zqArray* a, bool) {
    host::externalFormConversions().record(a);
}

namespace host {
Recorder<const zqArray*>& externalFormConversions() {
    // One recorder for the whole process, made on first use.
    static Recorder<const zqArray*> r;
    return r;
}
}  // namespace host
