// Calls of class methods by interned name.
#include "host/gqutils/TLOXMethodCalls.h"

#include "host/tlox/ObjectManager.h"
#include "host/zq/zqErrors.h"

namespace gqutils {

void callTLOXMethod(tlox::COSInterned name, tlox::COSClass* cls, tlox::COSClient* client, int nlhs,
                    zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    // The last argument tells an instance call (false) from a static one (true, in
    // callStaticTLOXMethod).
    omCallMethod(cls, name, client, nlhs, plhs, nrhs, prhs, false);
}

void callTLOXMethod(tlox::COSInterned name, tlox::MemberAccess access, tlox::COSClass* cls,
                    tlox::COSClient* client, int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    tlox::COSMethodInfo* info = cls->findMethod(name);
    // Higher codes mean narrower access, so a method with the same code as the caller's passes. A
    // name that is not found skips this check and is left to omCallMethod. `cls` must not be null
    // here, unlike in TLOXMethodInvoker.
    if (info && info->getMemberAccess() > access) zq::raise("VEXTAL:class", "MethodAccessDenied");
    omCallMethod(cls, name, client, nlhs, plhs, nrhs, prhs, false);
}

void callStaticTLOXMethod(tlox::COSInterned name, tlox::COSClass* cls, tlox::COSClient* client, int nlhs,
                          zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    omCallMethod(cls, name, client, nlhs, plhs, nrhs, prhs, true);
}

TLOXMethodInvoker::TLOXMethodInvoker(tlox::COSClass* cls, tlox::COSInterned name,
                                     const tlox::COSMethodSignature*, tlox::MemberAccess access) {
    tlox::COSMethodInfo* found = cls ? cls->findMethod(name) : nullptr;
    // A method the caller may not use is treated like a missing one: exists() answers false and no
    // error is raised.
    if (found && found->getMemberAccess() <= access) method_ = found;
}

void TLOXMethodInvoker::invoke(tlox::COSClient* client, int nlhs, zqArray* plhs[], int nrhs,
                               zqArray* prhs[]) const {
    // Without a method `plhs` is left untouched, so callers that read outputs should ask exists()
    // first.
    if (method_) method_->invoke(client, nlhs, plhs, nrhs, prhs);
}

}  // namespace gqutils
