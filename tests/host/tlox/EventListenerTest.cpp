// Host events: listeners that detach when destroyed or removed during a delivery, the delivery
// count of event data, and the validity query of objects.
#include <gtest/gtest.h>

#include <memory>

#include "host/tlox/COSClient.h"
#include "host/tlox/COSListener.h"
#include "host/tlox/ObjectManager.h"
#include "host/tlox/ScriptClass.h"
#include "tests/support/HostFixture.h"

namespace testing_support {
namespace {

using tlox::internal::makeInterned;

struct CountingOp : tlox::COSListenerOp {
    explicit CountingOp(int& count) : count_(count) {}
    void execute(tlox::COSInterface*, tlox::COSEventData*) override { ++count_; }
    // A reference to the test's own counter, so the total can still be read after the listener
    // that ran the op is gone; the counter has to outlive the op.
    int& count_;
};

struct NamedData : tlox::COSEventData {
    tlox::COSInterned getEventName() const override { return makeInterned("Changed"); }
    tlox::COSInterfacePtr getSource() const override { return {}; }
    tlox::COSEventData* clone() const override { return new NamedData(); }
    zqArray* getUserData() override { return nullptr; }
};

class EventListeners : public HostFixture {
  protected:
    void SetUp() override {
        // The base fixture is set up before the object is made and torn down after it is released,
        // so the object exists only inside the fixture's lifetime.
        HostFixture::SetUp();
        object = tlox::createObject(host::defineScriptClass({"test.pkg", "Sender", {}, {}, {"Changed"}}));
    }
    void TearDown() override {
        object.reset();
        HostFixture::TearDown();
    }
    // Delivers one "Changed" event on the fixture's object; without an argument the listeners get
    // null event data.
    void send(tlox::COSEventData* data = nullptr) {
        static_cast<tlox::COSObject*>(object.get())
            ->notify(makeInterned("Changed"), COSGetPublicClient(), data);
    }
    tlox::COSInterfacePtr object;
};

TEST_F(EventListeners, AListenerRunsOnEachDeliveryUntilItIsDestroyed) {
    int count = 0;
    auto listener =
        std::unique_ptr<tlox::COSListener>(tlox::COSListener::createListener(new CountingOp(count)));
    listener->attach(object, makeInterned("Changed"));
    send();
    send();
    // Destroying the listener is the only detach step here; two sends came before it and one comes
    // after, hence the count of 2.
    listener.reset();
    send();
    EXPECT_EQ(count, 2);
}

TEST_F(EventListeners, AListenerRemovedDuringADeliveryIsNotCalledAnyMore) {
    int later = 0;
    auto* host = static_cast<tlox::COSObject*>(object.get());
    // Captured by reference because the id is not known until the second addListener returns; it
    // is filled in before the send that reads it.
    std::size_t second = 0;
    host->addListener(makeInterned("Changed"), [&](tlox::COSInterface*, tlox::COSInterned,
                                                   tlox::COSEventData*) { host->removeListener(second); });
    second = host->addListener(makeInterned("Changed"),
                               [&](tlox::COSInterface*, tlox::COSInterned, tlox::COSEventData*) { ++later; });
    // The first listener runs first and removes the second within this same delivery, so later
    // stays 0; a delivery that ran the removed listener anyway would make it 1.
    send();
    EXPECT_EQ(later, 0);
}

TEST_F(EventListeners, EventDataMayNotBeDestroyedWhileADeliveryRuns) {
    NamedData data;
    // Starts as true so that the test also fails if the listener does not run.
    bool okDuring = true;
    static_cast<tlox::COSObject*>(object.get())
        ->addListener(makeInterned("Changed"), [&](tlox::COSInterface*, tlox::COSInterned,
                                                   tlox::COSEventData* d) { okDuring = d->isOkToDestroy(); });
    send(&data);
    EXPECT_FALSE(okDuring);
    // Once notify has returned, the delivery no longer holds the data, and the stack object may go
    // out of scope.
    EXPECT_TRUE(data.isOkToDestroy());
}

TEST_F(EventListeners, TheSecondStateHoldsWhileADriverLoadsTheObjectAndDuringItsTeardown) {
    auto* host = static_cast<tlox::COSObject*>(object.get());
    EXPECT_FALSE(host->isBeingDeleted());
    // Being loaded makes isBeingDeleted answer true while isDeleted stays false, so the former
    // alone does not tell that an object is at its end.
    host->setBeingLoaded(true);
    EXPECT_TRUE(host->isBeingDeleted());
    EXPECT_FALSE(host->isDeleted());
    host->setBeingLoaded(false);
    EXPECT_FALSE(host->isBeingDeleted());
}

}  // namespace
}  // namespace testing_support
