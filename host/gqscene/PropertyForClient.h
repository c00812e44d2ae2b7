// How the typed setters of the world scene write a property of their node: through the host, as
// the client value selects, so that the property's own set (its checks, modes and notices) runs.
#pragma once

#include <string_view>

#include "host/gqdatatypes/GraphicsDatatypes.h"
#include "host/tlox/COSInterface.h"

namespace gq {

// Client value 0: `object`'s "<name>_I" (else "<name>") as the class's own client; any other
// value: "<name>" as the public client, which makes its mode manual where it has one. `word` is
// the value word of the property's datatype (tlox::valueWord). An object without the property
// raises "VEXTAL:class:InvalidProperty"; an empty or deleted object is left alone.
void setPropertyForClient(const tlox::COSInterfacePtr& object, std::string_view name, tlox::COSValue word,
                          graphics::datatype::ClientEnum client);

}  // namespace gq
