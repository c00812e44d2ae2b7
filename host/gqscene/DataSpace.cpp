// The data space of the axis system.
#include "host/gqscene/DataSpace.h"

#include <algorithm>

#include "host/gqscene/PointSources.h"
#include "host/gqscene/SceneNode.h"
#include "host/gqscene/SimplePointsIterator.h"
#include "host/gqscene/WorldClasses.h"
#include "host/gqscene/WorldPlacement.h"
#include "host/tlox/COSObject.h"
#include "host/tlox/COSPackage.h"
#include "host/tlox/SimpleClassInfo.h"
#include "host/zq/zqErrors.h"

namespace graphics::axis::dataspace {
namespace {

using tlox::internal::makeInterned;

constexpr const char* kPackage = "vextal.graphics.axis.dataspace";

const char* describe(const char*) {
    return "Data spaces";
}

void checkDimension(int dimension) {
    if (dimension < 0 || dimension > 2) zq::raise("VEXTAL:gq", "InvalidDimension");
}

// One pass: a word of bits per 64 points, appended whole to the mask.
template <class XS, class YS, class ZS>
gq::VertexMask outOfRange(XS xs, YS ys, ZS zs, std::size_t covered, std::size_t n,
                          const std::array<gq::Interval, 3>& in) {
    using Block = gq::VertexMask::block_type;
    constexpr std::size_t kBits = gq::VertexMask::bits_per_block;
    gq::VertexMask mask;
    mask.reserve(n);
    for (std::size_t base = 0; base < n; base += kBits) {
        const std::size_t len = std::min(kBits, n - base);
        const std::size_t inside = base < covered ? std::min(len, covered - base) : 0;
        Block word = inside == len ? 0 : ~Block{0} << inside;  // past an array: out
        if (inside > 0)
            word |= gq::points::outsideWord(xs, base, inside, in[0]) |
                    gq::points::outsideWord(ys, base, inside, in[1]) |
                    gq::points::outsideWord(zs, base, inside, in[2]);
        mask.append(word);
    }
    mask.resize(n);
    return mask;
}

}  // namespace

tlox::COSInterfacePtr DataSpace::getRuler(int dimension) const {
    if (dimension < 0 || dimension >= static_cast<int>(rulers_.size())) return {};
    return rulers_[static_cast<std::size_t>(dimension)];
}

void DataSpace::setRuler(int dimension, tlox::COSInterfacePtr ruler) {
    if (dimension < 0 || dimension >= static_cast<int>(rulers_.size()))
        zq::raise("VEXTAL:gq", "InvalidDimension");
    rulers_[static_cast<std::size_t>(dimension)] = std::move(ruler);
}

void* DataSpace::partFor(tlox::COSInterned className) {
    static const tlox::COSInterned own = makeInterned(kDataSpaceClass);
    return className == own ? static_cast<void*>(this) : Group::partFor(className);
}

DataSpace::Scale DataSpace::getScale(int dimension) const {
    checkDimension(dimension);
    return scales_[static_cast<std::size_t>(dimension)];
}

void DataSpace::setScale(int dimension, Scale scale) {
    checkDimension(dimension);
    scales_[static_cast<std::size_t>(dimension)] = scale;
}

bool DataSpace::isLinear() const {
    return std::all_of(scales_.begin(), scales_.end(), [](Scale s) { return s == Scale::Linear; });
}

gq::VertexMask DataSpace::checkOutOfRangeVertices(const gq::SimplePointsIterator& points,
                                                  const gui_objects::Matrix4x4d& transform) const {
    gq::WorldPlacement placement{
        transform,
        {scales_[0] == Scale::Log, scales_[1] == Scale::Log, points.z() && scales_[2] == Scale::Log}};
    const std::array<gq::Interval, 3> in = placement.placeableIntervals();
    return gq::points::visitOrOrdinal(points.x(), [&](auto xs) {
        return gq::points::visit(points.y(), [&](auto ys) {
            return gq::points::visitOrZero(points.z(), [&](auto zs) {
                return outOfRange(xs, ys, zs, points.coveredCount(), points.size(), in);
            });
        });
    });
}

void registerDataSpaceClass() {
    gq::registerSceneClasses();
    const tlox::COSInterned name = makeInterned(kPackage);
    if (tlox::COSPackage::getNamespace(name)) return;
    tlox::COSPackage* package = tlox::COSPackage::registerNamespace(name, describe, describe);
    package->addClassInfo(new tlox::SimpleClassInfo<DataSpace>("DataSpace", gq::kGroupClass));
}

bool isDataSpaceClassRegistered() {
    return tlox::findClassByName(makeInterned(kDataSpaceClass)) != nullptr;
}

tlox::COSInterfacePtr createDataSpace() {
    registerDataSpaceClass();
    tlox::COSClass* cls = tlox::findClassByName(makeInterned(kDataSpaceClass));
    if (!cls) zq::raise("VEXTAL:gq", "UnknownSceneClass");
    return tlox::createObject(cls);
}

DataSpace* asDataSpace(const tlox::COSInterfacePtr& object) {
    return static_cast<DataSpace*>(gq::partOfLiveObject(object, makeInterned(kDataSpaceClass)));
}

}  // namespace graphics::axis::dataspace
