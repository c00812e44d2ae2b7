// The brushing context-menu listener: a pick calls the host function with the overlay and a copy
// of the event's data, gives the event's value back, turns a host-language error into one
// warning and lets any other error through; it names the overlay without keeping it alive.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "chart/brushing/BrushContextMenuListener.h"
#include "host/gqscene/HitEvent.h"
#include "host/gqscene/WorldClasses.h"
#include "host/interp/Interpreter.h"
#include "host/tlox/ObjectManager.h"
#include "host/zq/Recorders.h"
#include "tests/support/HostFixture.h"

namespace {

constexpr const char* kFunction = "vextal.graphics.chart.primitive.brushingUtils.addBrushContextMenuCallback";

// Event data whose host value is a scalar, counting what it handed out and got back.
class CountingEventData final : public tlox::COSEventData {
  public:
    explicit CountingEventData(double value, bool hasValue = true) : value_(value), hasValue_(hasValue) {}
    tlox::COSInterned getEventName() const override { return tlox::internal::makeInterned("Hit"); }
    tlox::COSInterfacePtr getSource() const override { return {}; }
    tlox::COSEventData* clone() const override { return new CountingEventData(value_, hasValue_); }
    zqArray* getUserData() override {
        if (!hasValue_) return nullptr;
        handedOut = zqCreateDoubleScalar(value_);
        return handedOut;
    }
    void releaseUserData(zqArray* data) override {
        EXPECT_EQ(data, handedOut);
        ++givenBack;
        zqDestroyArray(data);
    }
    zqArray* handedOut = nullptr;
    int givenBack = 0;

  private:
    double value_;
    bool hasValue_;
};

// What the host function was given: the target of its first input and a copy of its second.
struct Seen {
    int calls = 0;
    int nlhs = -1;
    int nrhs = -1;
    tlox::COSInterfacePtr target;
    std::string targetClass;
    const zqArray* eventArray = nullptr;
    matrix::unique_array eventCopy;
};

class BrushContextMenu : public testing_support::HostFixture {
  protected:
    void SetUp() override {
        HostFixture::SetUp();
        overlay = gq::createSceneNode("Group");
    }
    // Defines the host function: it records its inputs, then runs `then`.
    void defineFunction(std::function<void()> then = {}) {
        host::defineHostFunction(kFunction, [this, then](int nlhs, zqArray*[], int nrhs, zqArray* const prhs[]) {
            ++seen.calls;
            seen.nlhs = nlhs;
            seen.nrhs = nrhs;
            seen.target = omGetArrayElement(prhs[0], 0);
            seen.targetClass = zqGetClassName(prhs[0]);
            seen.eventArray = prhs[1];
            seen.eventCopy.reset(zqDuplicateArray(prhs[1]));
            if (then) then();
        });
    }
    tlox::COSInterfacePtr overlay;
    Seen seen;
};

TEST_F(BrushContextMenu, TheHostFunctionGetsTheOverlayAndACopyOfTheEventData) {
    defineFunction();
    chart::BrushContextMenuListenerOp op(overlay);
    CountingEventData data(42);
    op.execute(nullptr, &data);
    ASSERT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.nlhs, 0);
    EXPECT_EQ(seen.nrhs, 2);
    EXPECT_EQ(seen.target, overlay);
    EXPECT_EQ(seen.targetClass, overlay->getClass()->getName().str());
    EXPECT_NE(seen.eventArray, data.handedOut);  // a copy: the value itself went back
    EXPECT_EQ(zqGetScalar(seen.eventCopy.get()), 42);
    EXPECT_EQ(data.givenBack, 1);
    EXPECT_EQ(host::warnings().size(), 0u);

    // An event without data, or without a host value, passes an empty array.
    CountingEventData noValue(0, false);
    for (tlox::COSEventData* none : {static_cast<tlox::COSEventData*>(nullptr), static_cast<tlox::COSEventData*>(&noValue)}) {
        op.execute(nullptr, none);
        EXPECT_TRUE(zqIsEmpty(seen.eventCopy.get()));
        EXPECT_TRUE(zqIsDouble(seen.eventCopy.get()));
    }
    EXPECT_EQ(noValue.givenBack, 0);
}

TEST_F(BrushContextMenu, AHostLanguageErrorBecomesOneWarningAndAnyOtherErrorPassesOn) {
    chart::BrushContextMenuListenerOp op(overlay);
    CountingEventData data(1);
    op.execute(nullptr, &data);  // the function is not defined: the host language's own error
    defineFunction([] { throw Vantorium::QException::QExceptionEnvelope("demo:failed", "failed"); });
    op.execute(nullptr, &data);
    const auto warnings = host::warnings().items();
    ASSERT_EQ(warnings.size(), 2u);
    for (const auto& w : warnings) {
        EXPECT_EQ(w.identifier(), "VEXTAL:gq:lineseriesNoMethod");
        EXPECT_TRUE(w.args().empty());
    }

    defineFunction([] { throw std::runtime_error("not the host language's"); });
    EXPECT_THROW(op.execute(nullptr, &data), std::runtime_error);
    EXPECT_EQ(host::warnings().size(), 2u);
    EXPECT_EQ(data.givenBack, 3);
}

TEST_F(BrushContextMenu, APickOfAPrimitiveRunsItThroughItsHitListener) {
    defineFunction();
    const tlox::COSInterfacePtr strip = gq::createSceneNode("LineStrip");
    std::unique_ptr<tlox::COSListener> listener(
        tlox::COSListener::createListener(new chart::BrushContextMenuListenerOp(overlay)));
    listener->attach(strip, tlox::internal::makeInterned("Hit"));
    gq::firePick(strip, {1, 2, 3}, 3);
    ASSERT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.target, overlay);
    ASSERT_TRUE(zqIsStruct(seen.eventCopy.get()));
    EXPECT_EQ(omGetArrayElement(zqGetField(seen.eventCopy.get(), 0, "Source"), 0), strip);
    EXPECT_EQ(zqGetScalar(zqGetField(seen.eventCopy.get(), 0, "Button")), 3);
}

TEST_F(BrushContextMenu, TheListenerDoesNotKeepItsOverlayAliveAndCallsNothingOnceItHasGone) {
    defineFunction();
    const long held = overlay->useCount();
    chart::BrushContextMenuListenerOp op(overlay);
    EXPECT_EQ(overlay->useCount(), held);
    const tlox::COSWeakInterfacePtr watched(overlay);
    overlay.reset();
    EXPECT_TRUE(watched.expired());  // the listener's own overlay could never go otherwise
    CountingEventData data(1);
    op.execute(nullptr, &data);
    EXPECT_EQ(seen.calls, 0);
    EXPECT_EQ(data.givenBack, 0);
    EXPECT_EQ(host::warnings().size(), 0u);
}

}  // namespace
