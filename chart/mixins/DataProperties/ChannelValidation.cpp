// The base validation of channel values and the search for a channel's ruler.
#include "chart/data/ChannelValueConversion.h"
#include "chart/data/MethodArguments.h"
#include "chart/mixins/DataProperties/DataProperties.h"
#include "host/gqscene/DataSpace.h"
#include "host/gqscene/Group.h"
#include "host/tlox/ObjectManager.h"

namespace graphics::mixin {

// Checks that the value can become a real numeric vector; hands on the value itself, reshaped
// to a row where needed (a non-numeric value is not converted here).
DataProperties::Owned DataProperties::validateDataPropertyValueBase(const std::string& name,
                                                                    const zqArray* value) {
    Owned copy = value ? matrix::detail::do_shared_copy(value) : Owned();
    if (copy && (!zqIsNumeric(copy.get()) || zqIsComplex(copy.get())) &&
        !::chart::data::isNonNumericDataClass(copy.get())) {
        Owned check = matrix::detail::do_shared_copy(copy.get());
        ::chart::data::convertToDoubleData(name, check);
    }
    ::chart::data::checkVectorData(name, copy);
    return copy;
}

// The ruler of the channel's axis lives in the data space that holds the object: walk up the
// scene tree to the first data space and ask it. An object outside any data space, or a
// channel other than X, Y and Z, has no ruler.
tlox::COSInterfacePtr DataProperties::getRulerForDimension(const std::string& channel) {
    int dimension = 0;
    if (channel == "X") dimension = 0;
    else if (channel == "Y") dimension = 1;
    else if (channel == "Z") dimension = 2;
    else return {};
    static const tlox::COSInterned dataSpaceName =
        tlox::internal::makeInterned(axis::dataspace::kDataSpaceClass);
    static const tlox::COSInterned sceneNodeName = tlox::internal::makeInterned(gq::kSceneNodeClass);
    tlox::COSInterfacePtr current = getCOSReference();
    while (::chart::data::isLive(current)) {
        tlox::COSClass* cls = current->getClass();
        if (!cls) return {};
        if (cls->isA(dataSpaceName)) return rulerOfDataSpace(current, dimension);
        if (!cls->isA(sceneNodeName)) return {};
        const primitive::world::SceneNode* node = gq::asSceneNode(current);
        if (!node || !node->parent()) return {};
        current = node->parent()->getCOSReference();
    }
    return {};
}

tlox::COSInterfacePtr DataProperties::rulerOfDataSpace(const tlox::COSInterfacePtr& dataSpace,
                                                       int dimension) {
    if (!axis::dataspace::isDataSpaceClassRegistered() || !dataSpace ||
        dataSpace->isBeingDeleted())
        return {};
    const axis::dataspace::DataSpace* space = axis::dataspace::asDataSpace(dataSpace);
    return space ? space->getRuler(dimension) : tlox::COSInterfacePtr();
}

DataProperties::Owned DataProperties::placeholderArray() {
    return Owned(
        omCreateTLOXMatrix(0, 0, tlox::internal::makeInterned("vextal.graphics.GraphicsPlaceholder")));
}

}  // namespace graphics::mixin
