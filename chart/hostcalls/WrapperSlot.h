// What the three host-language wrappers share: the process-wide slot that answers an installed
// implementation or the production one, and the null call that writes null outputs.
#pragma once

#include "host/zq/zqArray.h"

namespace chart::q_interface::detail {

// Plain statics without a lock: installing and the first use assume one calling thread, as
// every caller of the wrappers runs on the host's calling thread.
template <class Interface, class Production>
class WrapperSlot {
  public:
    static Interface* get() {
        if (installed_) return installed_;
        if (!production_) production_ = new Production();  // lives until the process ends
        return production_;
    }
    static void install(Interface* wrapper) { installed_ = wrapper; }

  private:
    static inline Interface* installed_ = nullptr;
    static inline Interface* production_ = nullptr;
};

// The first `nlhs` output slots become null; the inputs are not read.
inline int writeNullOutputs(int nlhs, zqArray* plhs[]) {
    for (int k = 0; k < nlhs; ++k) plhs[k] = nullptr;
    return 0;
}

}  // namespace chart::q_interface::detail
