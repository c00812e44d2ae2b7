// The base validation of channel values and the search for a channel's ruler.
#include "chart/data/ChannelValueConversion.h"
#include "chart/data/MethodArguments.h"
#include "chart/mixins/DataProperties.h"
#include "host/gqscene/SceneNode.h"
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

// The ruler of the channel's axis lives in the data space that holds the object. The host's
// axis system offers no data-space class to ask here, so a data space answers no ruler.
tlox::COSInterfacePtr DataProperties::getRulerForDimension(const std::string& channel) {
    if (channel != "X" && channel != "Y" && channel != "Z") return {};
    static const tlox::COSInterned dataSpace =
        tlox::internal::makeInterned("vextal.graphics.axis.dataspace.DataSpace");
    static const tlox::COSInterned sceneNode = tlox::internal::makeInterned(gq::kSceneNodeClass);
    tlox::COSInterfacePtr current = getCOSReference();
    while (::chart::data::isLive(current)) {
        tlox::COSClass* cls = current->getClass();
        if (!cls) return {};
        if (cls->isA(dataSpace)) return {};
        if (!cls->isA(sceneNode)) return {};
        const gq::SceneNode* node = gq::asSceneNode(current);
        if (!node || !node->parent()) return {};
        current = tlox::COSInterfacePtr(node->parent()->object());
    }
    return {};
}

DataProperties::Owned DataProperties::placeholderArray() {
    return Owned(
        omCreateTLOXMatrix(0, 0, tlox::internal::makeInterned("vextal.graphics.GraphicsPlaceholder")));
}

}  // namespace graphics::mixin
