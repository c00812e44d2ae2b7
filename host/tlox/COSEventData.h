// Event data: what a sender hands to the listeners of one event (the event's name, its source,
// copies of itself, and the host value that host-language listeners receive).
#pragma once

#include <atomic>

#include "host/tlox/COSInterface.h"
#include "host/zq/zqArray.h"

namespace tlox {

class COSEventData {
  public:
    COSEventData() = default;
    COSEventData(const COSEventData&) = delete;
    COSEventData& operator=(const COSEventData&) = delete;
    virtual ~COSEventData() = default;

    virtual COSInterned getEventName() const = 0;
    virtual COSInterfacePtr getSource() const = 0;
    // A new copy the caller owns.
    virtual COSEventData* clone() const = 0;
    // The host value handed to host-language listeners; the caller gives it back through
    // releaseUserData.
    virtual zqArray* getUserData() = 0;
    virtual void releaseUserData(zqArray* data) { zqDestroyArray(data); }

    // Deliveries in progress: event data may not be destroyed while one runs.
    void incrementNotifyCount() { ++notifies_; }
    void decrementNotifyCount() { --notifies_; }
    bool isOkToDestroy() const { return notifies_.load() == 0; }
    // The source without a counted reference (valid while the sender lives).
    COSInterface* getSourceWeak() const { return getSource().get(); }

  private:
    std::atomic<int> notifies_{0};
};

}  // namespace tlox
