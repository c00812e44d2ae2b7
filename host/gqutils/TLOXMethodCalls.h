// Calls of class methods by interned name: an instance or static method of a class, with a
// client, optionally checked against the member access the caller may use; and an invoker that
// looks a method up once and says whether the class has it.
#pragma once

#include "host/tlox/COSClass.h"
#include "host/zq/zqArray.h"

namespace gqutils {

// Calls the instance method `name` of `cls` (own or inherited). The outputs made belong to the
// caller. A missing method raises "VEXTAL:class:UndefinedMethod".
void callTLOXMethod(tlox::COSInterned name, tlox::COSClass* cls, tlox::COSClient* client, int nlhs,
                    zqArray* plhs[], int nrhs, zqArray* prhs[]);
// As above for a caller with member access `access`: a method declared with a narrower access
// (a higher code) than the caller's raises "VEXTAL:class:MethodAccessDenied".
void callTLOXMethod(tlox::COSInterned name, tlox::MemberAccess access, tlox::COSClass* cls,
                    tlox::COSClient* client, int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
// Calls the static method `name` of `cls`.
void callStaticTLOXMethod(tlox::COSInterned name, tlox::COSClass* cls, tlox::COSClient* client, int nlhs,
                          zqArray* plhs[], int nrhs, zqArray* prhs[]);

class TLOXMethodInvoker {
  public:
    // Looks `name` up on `cls` (null: no class, no method). The signature, when given, is not
    // matched: the host's method lookup is by name.
    TLOXMethodInvoker(tlox::COSClass* cls, tlox::COSInterned name, const tlox::COSMethodSignature* signature,
                      tlox::MemberAccess access);
    bool exists() const { return method_ != nullptr; }
    // Runs the method; does nothing when it does not exist.
    void invoke(tlox::COSClient* client, int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) const;

  private:
    tlox::COSMethodInfo* method_ = nullptr;
};

}  // namespace gqutils
