// Listeners of host events: an operation run on each delivery of one event of one object, and
// the listener that carries it. Destroying the listener detaches it from the object.
#pragma once

#include <cstddef>
#include <memory>

#include "host/tlox/COSEventData.h"

namespace tlox {

class COSObject;

class COSListenerOp {
  public:
    virtual ~COSListenerOp() = default;
    virtual void execute(COSInterface* source, COSEventData* data) = 0;
};

class COSListener {
  public:
    // A listener that owns `op`; attach it to an event of an object to have it run.
    static COSListener* createListener(COSListenerOp* op);
    ~COSListener();
    COSListener(const COSListener&) = delete;
    COSListener& operator=(const COSListener&) = delete;

    // Runs the operation on each delivery of `event` by `source` (a host object of a class).
    // A listener listens to one event: a second attach moves it.
    void attach(const COSInterfacePtr& source, COSInterned event);
    void detach();

  private:
    explicit COSListener(COSListenerOp* op) : op_(op) {}
    std::shared_ptr<COSListenerOp> op_;
    COSInterfacePtr source_;
    std::size_t token_ = 0;
};

}  // namespace tlox
