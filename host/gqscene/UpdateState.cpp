// The update state of a pass.
#include "host/gqscene/UpdateState.h"

#include "host/gqscene/DataSpace.h"

namespace gq {

const graphics::axis::dataspace::DataSpace& UpdateState::getDataSpace() const {
    static const graphics::axis::dataspace::DataSpace linear(nullptr);
    return dataSpace ? *dataSpace : linear;
}

}  // namespace gq
