// The host mixin Legacy.
#include "host/gqutils/Legacy.h"

namespace graphics::internal {

void Legacy::setLegacyType(const char* type, graphics::datatype::ClientEnum) {
    type_ = type ? type : "";
    operationRan("setLegacyType", type_);
}

}  // namespace graphics::internal
