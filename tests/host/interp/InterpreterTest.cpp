// Calls of host-language functions by name through the driver-filled registry.
#include "host/interp/Interpreter.h"

#include <gtest/gtest.h>

#include "host/zq/matrix.h"

namespace {

TEST(Interpreter, CallsTheDefinedFunctionAndRecordsTheCall) {
    host::defineHostFunction("size", [](int nlhs, zqArray* plhs[], int, zqArray* const prhs[]) {
        // With no output asked for, the function returns before it touches plhs, since there is no
        // slot it may count on.
        if (nlhs < 1) return;
        plhs[0] = zqCreateDoubleMatrix(1, 2, zqREAL);
        // The answer is the row [rows columns]: the 3-by-4 input below gives 3 and 4, so element 1
        // is 4.
        zqGetPr(plhs[0])[0] = static_cast<double>(zqGetM(prhs[0]));
        zqGetPr(plhs[0])[1] = static_cast<double>(zqGetN(prhs[0]));
    });
    matrix::unique_array in(zqCreateDoubleMatrix(3, 4, zqREAL));
    zqArray* inputs[] = {in.get()};
    zqArray* outputs[1] = {nullptr};
    EXPECT_EQ(inCallFcn(1, outputs, 1, inputs, "size"), 0);
    // The caller owns what the function put into the slot, so it is wrapped at once and freed even
    // if a later check fails.
    matrix::unique_array out(outputs[0]);
    ASSERT_TRUE(out);
    EXPECT_EQ(zqGetPr(out.get())[1], 4.0);
    ASSERT_EQ(host::hostCalls().size(), 1u);
    EXPECT_EQ(host::hostCalls().items()[0].name, "size");
}

TEST(Interpreter, UnknownFunctionRaisesUndefinedFunction) {
    zqArray* outputs[1] = {nullptr};
    // A try block instead of EXPECT_THROW, because the identifier has to be read from the
    // exception; FAIL() catches a call that returns normally.
    try {
        inCallFcn(1, outputs, 0, nullptr, "no.such.function");
        FAIL();
    } catch (const Vantorium::QException::QExceptionEnvelope& e) {
        EXPECT_EQ(e.identifier(), "VEXTAL:UndefinedFunction");
    }
    host::defineHostFunction("gone", [](int, zqArray*[], int, zqArray* const[]) {});
    // Defining a name again with a null function takes it away, so calling it raises as for a name
    // that was never defined.
    host::defineHostFunction("gone", nullptr);
    EXPECT_THROW(inCallFcn(0, outputs, 0, nullptr, "gone"), Vantorium::QException::QExceptionEnvelope);
}

}  // namespace
