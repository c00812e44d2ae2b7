// A reference to a host object that does not keep it alive: it reads the object while something
// else still holds it, and empty once the last counted reference has let go. For holders that
// the object itself owns (a listener on one of its children, say), which would otherwise keep it
// alive for ever.
#pragma once

#include <memory>

#include "host/tlox/COSInterface.h"

namespace tlox {

namespace detail {
// What the weak references to one object share; the object empties it as it goes.
struct WeakCell {
    COSInterface* object;
};
// Run by the object's destructor: its weak references read empty from then on.
void objectGone(WeakCell& cell);
}  // namespace detail

class COSWeakInterfacePtr {
  public:
    COSWeakInterfacePtr() = default;
    explicit COSWeakInterfacePtr(const COSInterfacePtr& object);

    // A counted reference to the object while it lives; empty once it has gone (or is going:
    // its last counted reference has let go). Safe against a release on another thread.
    COSInterfacePtr lock() const;
    bool expired() const { return !lock(); }

  private:
    std::shared_ptr<detail::WeakCell> cell_;
};

}  // namespace tlox
