// The replaceable wrappers of host-language functions: null implementations answer null outputs
// without running host code, the slots fall back to one production instance, and production
// calls reach the named functions of the host's interpreter with inputs and outputs unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/hostcalls/BehaviorWrapper.h"
#include "chart/hostcalls/BrushingWrapper.h"
#include "chart/hostcalls/LineHelperWrapper.h"
#include "host/interp/Interpreter.h"
#include "host/zq/matrix.h"

namespace {

using namespace chart::q_interface;

// Defines `name` as a host function that answers, in each asked output, its number of inputs
// plus `tag`; it records the first input it was given.
void defineAnswering(const std::string& name, double tag, const zqArray** seenInput = nullptr) {
    // The lambda keeps copies of `tag` and the `seenInput` pointer, so the variable behind
    // `seenInput` must live for as long as the function can be called.
    host::defineHostFunction(name, [tag, seenInput](int nlhs, zqArray* plhs[], int nrhs, zqArray* const prhs[]) {
        // A call without inputs records null, so `prhs[0]` is read only when it exists.
        if (seenInput) *seenInput = nrhs > 0 ? prhs[0] : nullptr;
        // Each asked output gets an array of its own, so a caller can free them one by one. With
        // one input and a tag of 10 both outputs hold 11, which shows the input count and the
        // function reached in one number.
        for (int k = 0; k < nlhs; ++k) plhs[k] = zqCreateDoubleScalar(nrhs + tag);
    });
}

// Runs `call` with two outputs asked of three and one input; answers the two outputs (owned).
template <class Call>
std::vector<matrix::unique_array> callWithTwoOutputs(Call call, zqArray* sentinel) {
    // The input is freed when this helper returns, so a check on its address has to happen inside
    // `call`.
    matrix::unique_array in(zqCreateDoubleScalar(5));
    zqArray* inputs[] = {in.get()};
    // The array has one slot more than the call is told about, so a write past `nlhs` shows up as
    // a changed third slot.
    zqArray* outputs[3] = {sentinel, sentinel, sentinel};
    call(2, outputs, 1, inputs);
    EXPECT_EQ(outputs[2], sentinel);  // beyond nlhs nothing is written
    std::vector<matrix::unique_array> out;
    // A slot still holding the sentinel becomes null here. The sentinel belongs to the caller, and
    // owning it in the answer as well would free it twice.
    out.emplace_back(outputs[0] == sentinel ? nullptr : outputs[0]);
    out.emplace_back(outputs[1] == sentinel ? nullptr : outputs[1]);
    return out;
}

using LineOperation = int (LineHelperWrapper::*)(int, zqArray*[], int, zqArray*[]);
// Pairs a wrapper method with the host function it has to reach. Both the method pointer and the
// name are needed because the tests install an answer by name and then call through the method.
struct LineRow {
    LineOperation operation;
    const char* function;
};
// The row index matters: it is part of the tag each function answers with, and the error test
// picks `getNearestPoint` as row 3. The last two rows belong to packages other than LineHelper's,
// so the names cannot be built from a common prefix.
const LineRow kLineRows[] = {
    {&LineHelperWrapper::incrementIndex, "vextal.graphics.chart.interaction.dataannotatable.LineHelper.incrementIndex"},
    {&LineHelperWrapper::getDataDescriptors,
     "vextal.graphics.chart.interaction.dataannotatable.LineHelper.getDataDescriptors"},
    {&LineHelperWrapper::getNearestIndex, "vextal.graphics.chart.interaction.dataannotatable.LineHelper.getNearestIndex"},
    {&LineHelperWrapper::getNearestPoint, "vextal.graphics.chart.interaction.dataannotatable.LineHelper.getNearestPoint"},
    {&LineHelperWrapper::getDisplayAnchorPoint,
     "vextal.graphics.chart.interaction.dataannotatable.LineHelper.getDisplayAnchorPoint"},
    {&LineHelperWrapper::getReportedPosition,
     "vextal.graphics.chart.interaction.dataannotatable.LineHelper.getReportedPosition"},
    {&LineHelperWrapper::getInterpolatedPoint,
     "vextal.graphics.chart.interaction.dataannotatable.LineHelper.getInterpolatedPoint"},
    {&LineHelperWrapper::getInterpolatedPointInDataUnits,
     "vextal.graphics.chart.interaction.dataannotatable.LineHelper.getInterpolatedPointInDataUnits"},
    {&LineHelperWrapper::getEnclosedPoints,
     "vextal.graphics.chart.interaction.dataannotatable.LineHelper.getEnclosedPoints"},
    {&LineHelperWrapper::setDatetimeDurationTickFormat, "vextal.graphics.chart.internal.setDatetimeDurationTickFormat"},
    {&LineHelperWrapper::qcodeConstructorChartLine,
     "vextal.graphics.chart.primitive.internal.qcodeConstructorChartLine"},
};

// The null implementations of the three wrappers, installed from construction on; the fixture
// puts the production instances back.
struct NullWrappers {
    // The members are declared below but are already constructed when this body runs, so their
    // addresses can be handed out. There is no destructor that empties the slots: they name these
    // members until TearDown, and no wrapper may be called once this object is gone.
    NullWrappers() {
        setBehaviorWrapper(&behavior);
        setBrushingWrapper(&brushing);
        setLineHelperWrapper(&lineHelper);
    }
    test::NullBehaviorWrapper behavior;
    test::NullBrushingWrapper brushing;
    test::NullLineHelperWrapper lineHelper;
};

class HostFunctionWrappers : public ::testing::Test {
protected:
    // The tests compare the whole call log, so calls left by an earlier test have to go first.
    void SetUp() override { host::hostCalls().clear(); }
    // GoogleTest runs this after a failed assertion too, so a test that stops halfway does not
    // leave the slots pointing at its destroyed local wrappers.
    void TearDown() override {
        setBehaviorWrapper(nullptr);
        setBrushingWrapper(nullptr);
        setLineHelperWrapper(nullptr);
    }
    // Tests compare the address of this array, not its value, to see whether an output slot was
    // written.
    matrix::unique_array sentinel_{zqCreateDoubleScalar(-1)};
};

TEST_F(HostFunctionWrappers, ProductionCallsReachTheNamedHostFunctions) {
    const zqArray* seen = nullptr;
    defineAnswering("gqgetbehavior", 10, &seen);
    defineAnswering("brushing.select.transformCameraToFigCoord", 20);
    defineAnswering("brushing.select.translateToContainer", 30);
    // Every row gets a different tag, so a method wired to a neighbour's function gives a wrong
    // number. Row 3, for example, answers 103 plus its one input, which is 104.
    for (std::size_t k = 0; k < std::size(kLineRows); ++k) defineAnswering(kLineRows[k].function, 100 + k);

    // Names are listed in the order of the calls below, because the log is compared as a sequence.
    std::vector<std::string> expectedCalls = {"gqgetbehavior", "brushing.select.transformCameraToFigCoord",
                                              "brushing.select.translateToContainer"};
    auto out = callWithTwoOutputs(
        [&](int nlhs, zqArray** plhs, int nrhs, zqArray** prhs) {
            getBehaviorWrapper()->call(nlhs, plhs, nrhs, prhs);
            // An ASSERT in a lambda leaves only the lambda, so the test carries on after a failure
            // here.
            ASSERT_EQ(seen, prhs[0]);  // the inputs are passed on as they are
        },
        sentinel_.get());
    // One input plus the tag 10 gives 11 in both asked outputs.
    EXPECT_EQ(zqGetScalar(out[0].get()), 11);
    EXPECT_EQ(zqGetScalar(out[1].get()), 11);
    // Assigning to `out` frees the arrays of the previous call.
    out = callWithTwoOutputs(
        [](int nlhs, zqArray** plhs, int nrhs, zqArray** prhs) {
            getBrushingWrapper()->transformCameraToFigCoord(nlhs, plhs, nrhs, prhs);
        },
        sentinel_.get());
    EXPECT_EQ(zqGetScalar(out[1].get()), 21);
    out = callWithTwoOutputs(
        [](int nlhs, zqArray** plhs, int nrhs, zqArray** prhs) {
            getBrushingWrapper()->translateToContainer(nlhs, plhs, nrhs, prhs);
        },
        sentinel_.get());
    EXPECT_EQ(zqGetScalar(out[0].get()), 31);
    for (std::size_t k = 0; k < std::size(kLineRows); ++k) {
        out = callWithTwoOutputs(
            [&](int nlhs, zqArray** plhs, int nrhs, zqArray** prhs) {
                (getLineHelperWrapper()->*kLineRows[k].operation)(nlhs, plhs, nrhs, prhs);
            },
            sentinel_.get());
        // With one input the first row gives 101 and the last, row 10, gives 111. The function
        // name is printed because the number alone does not tell which row failed.
        EXPECT_EQ(zqGetScalar(out[1].get()), 101.0 + k) << kLineRows[k].function;
        expectedCalls.push_back(kLineRows[k].function);
    }

    std::vector<std::string> calls;
    // Each logged call must show the counts given to the wrapper, two outputs and one input, so a
    // wrapper that adds or drops an argument fails here.
    for (const host::HostCall& c : host::hostCalls().items()) {
        calls.push_back(c.name);
        EXPECT_EQ(c.nlhs, 2);
        EXPECT_EQ(c.nrhs, 1);
    }
    // The sequences must match in full: three calls from the first two wrappers, then eleven from
    // the line table, with no extra call in between.
    EXPECT_EQ(calls, expectedCalls);
}

TEST_F(HostFunctionWrappers, NullImplementationsAnswerNullOutputsAndRunNoHostCode) {
    NullWrappers nulls;

    // Generic, so that each wrapper method can be passed as a lambda of its own type and meets the
    // same two calls.
    auto expectNull = [&](auto call) {
        const auto out = callWithTwoOutputs(call, sentinel_.get());
        EXPECT_EQ(out[0], nullptr);
        EXPECT_EQ(out[1], nullptr);
        // With `nlhs` at zero even the first slot must keep its value. The input count of 3 comes
        // with a null array, so an implementation that looked at an input would read through null.
        zqArray* untouched[1] = {sentinel_.get()};
        call(0, untouched, 3, nullptr);  // no output asked, and the inputs are never read
        EXPECT_EQ(untouched[0], sentinel_.get());
    };
    expectNull([](int nlhs, zqArray** plhs, int nrhs, zqArray** prhs) {
        getBehaviorWrapper()->call(nlhs, plhs, nrhs, prhs);
    });
    expectNull([](int nlhs, zqArray** plhs, int nrhs, zqArray** prhs) {
        getBrushingWrapper()->transformCameraToFigCoord(nlhs, plhs, nrhs, prhs);
    });
    expectNull([](int nlhs, zqArray** plhs, int nrhs, zqArray** prhs) {
        getBrushingWrapper()->translateToContainer(nlhs, plhs, nrhs, prhs);
    });
    for (const LineRow& row : kLineRows)
        expectNull([&](int nlhs, zqArray** plhs, int nrhs, zqArray** prhs) {
            (getLineHelperWrapper()->*row.operation)(nlhs, plhs, nrhs, prhs);
        });
    // SetUp emptied the log, so one forwarded call from any of the methods above would be counted
    // here.
    EXPECT_EQ(host::hostCalls().size(), 0u);
}

TEST_F(HostFunctionWrappers, InstallingAndThenNullReturnsToTheSameProductionInstance) {
    // Nothing is installed at this point, so these are the production instances that the end of
    // the test compares with.
    BehaviorWrapper* behavior = getBehaviorWrapper();
    BrushingWrapper* brushing = getBrushingWrapper();
    LineHelperWrapper* lineHelper = getLineHelperWrapper();
    ASSERT_NE(behavior, nullptr);
    ASSERT_NE(brushing, nullptr);
    ASSERT_NE(lineHelper, nullptr);

    NullWrappers nulls;
    EXPECT_EQ(getBehaviorWrapper(), &nulls.behavior);
    EXPECT_EQ(getBrushingWrapper(), &nulls.brushing);
    EXPECT_EQ(getLineHelperWrapper(), &nulls.lineHelper);

    // Each slot is cleared by its own setter. Comparing addresses afterwards shows that the
    // fallback is the earlier object and not a newly made one.
    setBehaviorWrapper(nullptr);
    setBrushingWrapper(nullptr);
    setLineHelperWrapper(nullptr);
    EXPECT_EQ(getBehaviorWrapper(), behavior);
    EXPECT_EQ(getBrushingWrapper(), brushing);
    EXPECT_EQ(getLineHelperWrapper(), lineHelper);
}

TEST_F(HostFunctionWrappers, ErrorsOfTheHostFunctionsPassThroughUnchanged) {
    zqArray* outputs[1] = {nullptr};
    // A null function leaves the name undefined, even if an earlier test gave it an answer, so the
    // call has to raise the host's own error.
    host::defineHostFunction("gqgetbehavior", nullptr);
    try {
        getBehaviorWrapper()->call(1, outputs, 0, nullptr);
        // Reached only when the call returned without raising.
        FAIL();
    } catch (const Vantorium::QException::QExceptionEnvelope& e) {
        EXPECT_EQ(e.identifier(), "VEXTAL:UndefinedFunction");
    }
    // Row 3 must stay the row of `getNearestPoint`, the method called below. If the table were
    // reordered, the error would be raised by a function this test never calls.
    host::defineHostFunction(kLineRows[3].function, [](int, zqArray*[], int, zqArray* const[]) {
        throw Vantorium::QException::QExceptionEnvelope("VEXTAL:test:Failed", "failed");
    });
    try {
        getLineHelperWrapper()->getNearestPoint(1, outputs, 0, nullptr);
        FAIL();
    } catch (const Vantorium::QException::QExceptionEnvelope& e) {
        EXPECT_EQ(e.identifier(), "VEXTAL:test:Failed");
    }
    // Both calls left by exception before an output was made, so the slot still holds its starting
    // null.
    EXPECT_EQ(outputs[0], nullptr);
}

}  // namespace
