// What the three host-language wrappers share: the process-wide slot that answers an installed
// implementation or the production one, and the null call that writes null outputs.
#pragma once

#include "host/zq/zqArray.h"

namespace chart::q_interface::detail {

// The installed pointer is a plain static without a lock: installing assumes one calling
// thread, as every caller of the wrappers runs on the host's calling thread. The production
// instance is made on first use and destroyed with the library's statics, so that unloading
// the library leaves nothing of it behind.
template <class Interface, class Production>
class WrapperSlot {
  public:
    static Interface* get() {
        if (installed_) return installed_;
        static Production production;
        return &production;
    }
    static void install(Interface* wrapper) { installed_ = wrapper; }

  private:
    static inline Interface* installed_ = nullptr;
};

// The first `nlhs` output slots become null; the inputs are not read.
inline int writeNullOutputs(int nlhs, zqArray* plhs[]) {
    for (int k = 0; k < nlhs; ++k) plhs[k] = nullptr;
    return 0;
}

}  // namespace chart::q_interface::detail
