// Calls of class methods by name: instance and static calls, the member-access check and the
// invoker that says whether a class has a method.
#include <gtest/gtest.h>

#include "host/gqutils/TLOXMethodCalls.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ScriptClass.h"
#include "host/zq/matrix.h"
#include "tests/support/HostFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

using tlox::internal::makeInterned;

// A method declared with member access 1 (the callers of the class and its subclasses).
class ProtectedMethod final : public tlox::COSMethodInfo {
  public:
    tlox::COSInterned getName() const override { return makeInterned("inner"); }
    tlox::MemberAccess getMemberAccess() const override { return 1; }
    void invoke(tlox::COSClient*, int&, zqArray* plhs[], int, zqArray*[]) override {
        // The array passes to the caller through plhs[0], and the caller has to free it.
        plhs[0] = zqCreateDoubleScalar(2);
    }
};

// The class under test has three methods with results that tell them apart: outer returns the
// number of its inputs, make returns 7 and inner returns 2. A returned number therefore shows
// which method ran.
class MethodCalls : public HostFixture {
  protected:
    void SetUp() override {
        HostFixture::SetUp();
        host::ScriptMethodDef outer{"outer", [](int&, zqArray* plhs[], int nrhs, zqArray*[]) {
                                        plhs[0] = zqCreateDoubleScalar(nrhs);
                                    }};
        // The trailing true marks make as static; outer leaves it out and is called as an instance
        // method.
        host::ScriptMethodDef make{
            "make", [](int&, zqArray* plhs[], int, zqArray*[]) { plhs[0] = zqCreateDoubleScalar(7); }, true};
        cls = host::defineScriptClass({"test.pkg", "Callee", {}, {outer, make}, {}});
        cls->ensureDefined();
        // The class takes over the new method object, which is not deleted here.
        cls->addMethod(new ProtectedMethod());
    }
    // Calls without inputs under the given access and frees the result. A refused call throws
    // before the method runs, so there is no array to free then.
    double call(const char* name, tlox::MemberAccess access) {
        zqArray* out[1] = {nullptr};
        gqutils::callTLOXMethod(makeInterned(name), access, cls, COSGetPublicClient(), 1, out, 0, nullptr);
        const matrix::unique_array r(out[0]);
        return zqGetScalar(r.get());
    }
    tlox::COSClass* cls = nullptr;
};

TEST_F(MethodCalls, InstanceAndStaticCallsReachTheirMethods) {
    zqArray* out[1] = {nullptr};
    // Null inputs are enough, because outer only counts them and never reads them.
    zqArray* in[2] = {nullptr, nullptr};
    gqutils::callTLOXMethod(makeInterned("outer"), cls, COSGetPublicClient(), 1, out, 2, in);
    // The temporary owner lives until the end of the full expression, so the number is read before
    // the array is freed. The next call then puts a new array into out[0].
    EXPECT_EQ(zqGetScalar(matrix::unique_array(out[0]).get()), 2);
    gqutils::callStaticTLOXMethod(makeInterned("make"), cls, COSGetPublicClient(), 1, out, 0, nullptr);
    EXPECT_EQ(zqGetScalar(matrix::unique_array(out[0]).get()), 7);
    EXPECT_MSGID(
        gqutils::callTLOXMethod(makeInterned("missing"), cls, COSGetPublicClient(), 1, out, 0, nullptr),
        "VEXTAL:class:UndefinedMethod");
}

TEST_F(MethodCalls, ACallerWithANarrowerAccessIsRefused) {
    // Access 1 equals the level inner declares and is let through; 0 is refused with an error of
    // its own, not as an undefined method.
    EXPECT_EQ(call("inner", 1), 2);
    EXPECT_MSGID(call("inner", 0), "VEXTAL:class:MethodAccessDenied");
}

TEST_F(MethodCalls, TheInvokerKnowsWhetherTheClassHasTheMethodForItsAccess) {
    EXPECT_TRUE(gqutils::TLOXMethodInvoker(cls, makeInterned("outer"), nullptr, 0).exists());
    // With 0, inner is reported as absent, just like an unknown name or a null class. exists
    // answers false in these cases, where callTLOXMethod throws for a missing or refused method.
    EXPECT_FALSE(gqutils::TLOXMethodInvoker(cls, makeInterned("inner"), nullptr, 0).exists());
    EXPECT_FALSE(gqutils::TLOXMethodInvoker(cls, makeInterned("missing"), nullptr, 0).exists());
    EXPECT_FALSE(gqutils::TLOXMethodInvoker(nullptr, makeInterned("outer"), nullptr, 0).exists());
}

}  // namespace
}  // namespace testing_support
