// The registrar's whole list: each of its rows, run in order in a fresh context, registers exactly
// one class of the library or one chart datatype, under its full name in its package.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "chart/chartutil/RegisterGeneratedTLOXClasses.h"
#include "chart/framework/GeneratedClassInfo.h"
#include "chart/framework/HostLevelClassInfo.h"
#include "host/gqdatatypes/RegisterDatatype.h"
#include "host/tlox/COSPackage.h"
#include "tests/support/HostFixture.h"

namespace testing_support {
namespace {

const std::string kDatatypes = "vextal.graphics.chart.datatype";

// The full names of the library's classes in every package of the context, and of the chart
// datatypes (the host's own classes, registered on demand as superclasses, are left out).
std::set<std::string> registeredNames() {
    std::set<std::string> names;
    for (const auto& [package, cos] : tlox::COSPackage::allNamespaces())
        for (const std::string& shortName : cos->classNames()) {
            const std::string full = package + "." + shortName;
            const tlox::COSClass* cls = tlox::findClassByName(tlox::internal::makeInterned(full));
            const tlox::COSClassInfo* info = cls ? cls->getClassInfo() : nullptr;
            if (dynamic_cast<const chart::framework::GeneratedClassInfo*>(info) ||
                dynamic_cast<const chart::framework::HostLevelClassInfo*>(info))
                names.insert(full);
        }
    for (const graphics::datatype::RegisteredDatatype& d : graphics::datatype::registeredDatatypes(kDatatypes))
        names.insert(kDatatypes + "." + d.name);
    return names;
}

using Registrar = HostFixture;

TEST_F(Registrar, RegistersEveryClassAndDatatypeInItsOrderAndPackage) {
    const std::string datatype = kDatatypes + ".";
    const std::vector<std::string> expected = {
        "vextal.graphics.chart.internal.ChartHelpers",
        datatype + "ArrowAlignmentType",
        datatype + "ArrowHeadType",
        datatype + "BarLabelLocationType",
        datatype + "BarLayoutType",
        datatype + "BaseLineOrientation",
        datatype + "BubbleLegendStyleType",
        datatype + "BubbleLegendSizeOrderType",
        datatype + "ColorbarAxisLocationType",
        datatype + "ColorbarOrientationType",
        datatype + "ColorbarRulerLocationType",
        datatype + "ColorbarTickLength",
        datatype + "HeatmapColorMethodType",
        datatype + "HeatmapColorScalingType",
        datatype + "InterceptAxisType",
        datatype + "JitterMethodType",
        datatype + "LabelHorizontalAlignmentType",
        datatype + "LabelVerticalAlignmentType",
        datatype + "LabelOrientationType",
        datatype + "LegendOrientationType",
        datatype + "OverlayType",
        datatype + "ScribeLayoutType",
        datatype + "ScribeMoveModeType",
        datatype + "ScribePosition",
        datatype + "TipDirectionType",
        datatype + "TipInterpolationFactorType",
        datatype + "TipOrientationType",
        "vextal.graphics.mixin.Chartable",
        "vextal.graphics.mixin.Chartable2D",
        "vextal.graphics.chart.eventdata.AnnotationData",
        "vextal.graphics.chart.interaction.DataAnnotatable",
        "vextal.graphics.mixin.DataProperties",
        "vextal.graphics.chart.primitive.Line",
        "vextal.graphics.chart.interaction.LineBrushing",
        "vextal.graphics.chart.mixin.SurfaceBrushable",
        "vextal.graphics.chart.primitive.Data3D",
        "vextal.graphics.chart.primitive.Data2D",
        "vextal.graphics.chart.interaction.SurfaceBrushing",
    };
    ASSERT_EQ(expected.size(), 38u);

    // What each row adds, in the registrar's order: one name, or all it added joined by " + ".
    std::vector<std::string> registered;
    std::set<std::string> before = registeredNames();
    for (const chart::RegistrationFn row : chart::RegisterGeneratedTLOXClasses::registrations()) {
        row();
        const std::set<std::string> after = registeredNames();
        std::string added;
        for (const std::string& name : after)
            if (!before.count(name)) added += (added.empty() ? "" : " + ") + name;
        registered.push_back(added.empty() ? "<nothing>" : added);
        before = after;
    }
    EXPECT_EQ(registered, expected);
}

}  // namespace
}  // namespace testing_support
