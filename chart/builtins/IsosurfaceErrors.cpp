// The isosurface's errors: one cold raise.
#include "chart/builtins/IsosurfaceErrors.h"

#include "host/util/utUtil.h"

namespace chart::isosurface {

void raise(const IsosurfError& error) {
    throw Vantorium::System::SimpleException(error.identifier, error.text);
}

}  // namespace chart::isosurface
