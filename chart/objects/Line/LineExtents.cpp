// What the Line answers beside its update pass: the data extents the axes fit their automatic
// limits to, the dependency flags of its update, and its dirty test. The extents and the
// dependencies take the channels that the update draws: Y always, X and Z only when their
// channels hold data.
#include "chart/mixins/DataProperties/DataProperties.h"
#include "chart/objects/Line/Line.h"
#include "host/gqscene/DataExtentsWithCache.h"
#include "host/gqscene/LineDependencies.h"

namespace graphics::chart::primitive {
namespace {

// Consumed by every Line's update, whatever its data; its meaning is the traversal's.
constexpr std::uint32_t kLineDependency = 0x80000;

}  // namespace

gui_objects::XYZDataExtents Line::doGetXYZDataExtents(const gui_objects::Matrix4x4d& transform,
                                                      const gui_objects::XYZDataConstraints& constraints) {
    graphics::mixin::DataProperties& data = dataProperties();
    // An empty channel is read as no data at all, without filling its cache.
    const graphics::datatype::VectorData none;
    const graphics::datatype::VectorData& x = data.isDataPropertyEmpty("X") ? none : getXDataCache();
    const graphics::datatype::VectorData& z = data.isDataPropertyEmpty("Z") ? none : getZDataCache();
    const graphics::datatype::VectorData& y = getYDataCache();
    return gq::getLineXYZDataExtentsWithCache(x, y, z, getXLimInclude(), getYLimInclude(), getZLimInclude(),
                                              transform, constraints);
}

std::uint32_t Line::dependenciesConsumed(gq::UpdateState*) {
    const std::uint64_t count = dataProperties().getDataPropertyNumElements("Y");
    return gq::getLineDependenciesConsumed(getEdgeDetailReductionMethod(), getEdgeDetailLimit(),
                                           static_cast<std::size_t>(count)) |
           kLineDependency;
}

void Line::testDirty(const gq::PrepState& state) {
    if (markerFaceColorCache.testDirty(&getMarkerFaceColor(), state)) setDirty(true);
}

}  // namespace graphics::chart::primitive
