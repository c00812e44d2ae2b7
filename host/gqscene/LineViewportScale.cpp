// The viewport scale of a line's level-of-detail task.
#include "host/gqscene/LineViewportScale.h"

#include <cmath>

#include "host/gqscene/SceneClient.h"

namespace gq {

double getViewportScaleForLineLOD(const SceneClient& client, const UpdateState&, double, bool) {
    const double width = client.viewportWidth;
    return std::isfinite(width) && width > 0 ? width : 0.0;
}

}  // namespace gq
