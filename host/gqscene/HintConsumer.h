// The axes' consumer of label hints: it hands the update pass the display names the axes
// label their channels with.
#pragma once

#include "host/zq/matrix.h"

namespace graphics::axis {

class HintConsumer {
  public:
    HintConsumer();

    // A new 1-by-1 structure with the fields "X", "Y" and "Z", each a text; the caller destroys it.
    zqArray* getChannelDisplayNamesStruct() const;
    // Drivers set the names (empty texts by default).
    void setChannelDisplayNames(const char* x, const char* y, const char* z);

  private:
    matrix::unique_array names_;
};

}  // namespace graphics::axis
