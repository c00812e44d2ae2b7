// What the Line tells the host to describe it: its property group, its descriptive label and
// the label hints of its channels linked to data-source variables. All come from the X, Y and Z
// channels of its DataProperties part.
#include "chart/framework/ClassDef.h"
#include "chart/mixins/DataProperties/DataProperties.h"
#include "chart/objects/Line/Line.h"
#include "host/gqscene/Legendable.h"
#include "host/interp/Interpreter.h"
#include "host/util/Utf.h"
#include "host/zq/zqClassQueries.h"

namespace graphics::chart::primitive {

zqArray* Line::doGetPropertyGroup(const zqArray*) {
    graphics::mixin::DataProperties& data = dataProperties();
    const std::array<std::string, 3> dimensions = extractDimensionNames();
    const char* channels[] = {"X", "Y", "Z"};
    std::vector<std::string> names{"Color", "LineStyle", "LineWidth", "Marker", "MarkerSize", "MarkerFaceColor"};
    for (int k = 0; k < 3; ++k) names.push_back(dimensions[k] + (data.isDataComingFromDataSource(channels[k]) ? "Variable" : "Data"));
    // Z is shown unless the line is a plain 2-D one: Y data, no Z data, no Z source.
    if (!data.isDataPropertyEmpty("Y") && data.isDataPropertyEmpty("Z") && !data.isDataComingFromDataSource("Z"))
        names.pop_back();
    const Owned list(zqCreateCellMatrix(1, names.size()));
    for (std::size_t k = 0; k < names.size(); ++k) zqSetCell(list.get(), k, zqCreateString(names[k].c_str()));
    zqArray* out[1] = {nullptr};
    zqArray* in[1] = {list.get()};
    inCallFcn(1, out, 1, in, "vextal.mixin.util.PropertyGroup");
    return out[0];
}

zqArray* Line::doGetDescriptiveLabelForDisplay(const zqArray* object) {
    Owned tag(zqGetProperty(object, 0, "Tag"));
    if (tag && !zqIsEmpty(tag.get())) return tag.release();
    auto* legendable = static_cast<graphics::mixin::Legendable*>(
        ::chart::framework::mixinPartOf<graphics::mixin::Legendable>(getCOSReference().get()));
    if (zqArray* label = legendable ? legendable->getDisplayNameForDescriptiveLabel(object) : nullptr) return label;
    return tag.release();
}

void Line::getHints(std::vector<std::shared_ptr<gq::hint::Hint>>& hints) {
    const std::vector<std::string> channels{"X", "Y", "Z"};
    const std::vector<std::u16string> names = dataProperties().getChannelDisplayNames(channels);
    for (std::size_t k = 0; k < channels.size() && k < names.size(); ++k) {
        if (names[k].empty()) continue;
        auto hint = std::make_shared<gq::hint::LabelHint>();
        hint->configureLabelHint(channels[k].c_str(), util::utf16ToUtf8(names[k]));
        hints.push_back(std::move(hint));
    }
}

}  // namespace graphics::chart::primitive
