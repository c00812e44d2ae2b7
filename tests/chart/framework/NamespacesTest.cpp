// Class packages: registered once per context or once per process; their description texts.
#include "chart/framework/Namespaces.h"

#include <gtest/gtest.h>

#include "host/foundation/vrk/Detail.h"

namespace {

// Fetches class packages through their getters while switching the current context, and counts how
// often each package was registered. A getter registers its package on first use and hands back
// the same pointer afterwards; the host switch set at the start of the first two tests goes with
// registration per context or per process. The remaining tests check the package names and the
// fixed description texts.
TEST(Namespaces, PerContextRegistersOncePerContext) {
    host::setTloxUsingVRK(true);
    host::Context first, second;
    first.makeCurrent();
    tlox::COSPackage* p = graphics::chart::primitive::getNamespace();
    EXPECT_EQ(graphics::chart::primitive::getNamespace(), p);
    EXPECT_EQ(host::namespaceRegistrations("vextal.graphics.chart.primitive"), 1);
    EXPECT_EQ(p->getName().str(), "vextal.graphics.chart.primitive");
    second.makeCurrent();
    // The count belongs to the current context, so after the switch it reads 0 until the getter
    // runs again.
    EXPECT_EQ(host::namespaceRegistrations("vextal.graphics.chart.primitive"), 0);
    graphics::chart::primitive::getNamespace();
    EXPECT_EQ(host::namespaceRegistrations("vextal.graphics.chart.primitive"), 1);
}

TEST(Namespaces, ProcessWideRegistersOncePerProcess) {
    host::setTloxUsingVRK(false);
    host::Context first, second;
    first.makeCurrent();
    tlox::COSPackage* p = graphics::shape::internal::arrow::getNamespace();
    second.makeCurrent();
    // The pointer obtained under the first context comes back under the second, and the count
    // stays at 1 because no second registration took place.
    EXPECT_EQ(graphics::shape::internal::arrow::getNamespace(), p);
    EXPECT_EQ(host::namespaceRegistrations("vextal.graphics.shape.internal.arrow"), 1);
}

TEST(Namespaces, EveryGetterNamesItsPackage) {
    // The getters need a current context, but the names they report do not depend on the
    // registration mode, so none is set here.
    host::Context ctx;
    ctx.makeCurrent();
    const std::pair<tlox::COSPackage* (*)(), const char*> getters[] = {
        {graphics::chart::getNamespace, "vextal.graphics.chart"},
        {graphics::chart::eventdata::getNamespace, "vextal.graphics.chart.eventdata"},
        {graphics::chart::interaction::getNamespace, "vextal.graphics.chart.interaction"},
        {graphics::chart::internal::getNamespace, "vextal.graphics.chart.internal"},
        {graphics::chart::mixin::getNamespace, "vextal.graphics.chart.mixin"},
        {graphics::chart::primitive::getNamespace, "vextal.graphics.chart.primitive"},
        {graphics::illustration::getNamespace, "vextal.graphics.illustration"},
        {graphics::shape::getNamespace, "vextal.graphics.shape"},
        {graphics::shape::internal::getNamespace, "vextal.graphics.shape.internal"},
        {graphics::shape::internal::arrow::getNamespace, "vextal.graphics.shape.internal.arrow"},
    };
    for (const auto& [getter, name] : getters) EXPECT_EQ(getter()->getName().str(), name);
}

TEST(Namespaces, DescriptionTexts) {
    const std::pair<const char*, const char*> cases[] = {
        {"vextal.graphics.chart.primitive", "no description"},
        {"vextal.graphics.chart.internal", "no description"},
        {"vextal.graphics.shape", "The objects which are used to create axes, grids, rulers, etc."},
        {"vextal.graphics.illustration", "A set of generic, multipurpose graphics objects."},
        {"vextal.graphics.shape.internal.arrow",
         "Special primitives that provide access to advanced OpenSceneGraph rendering features."},
        {"Vextal.Graphics.Shape", "no description"},
    };
    // The lookup is exact and case-sensitive: "Vextal.Graphics.Shape" falls back to "no
    // description" although its lower-case form has a text. Texts are compared by content, not by
    // pointer.
    for (const auto& [name, text] : cases) EXPECT_STREQ(chart::describeNamespace(name), text) << name;
    EXPECT_STREQ(chart::describeNamespaceDetails("vextal.graphics.chart"), "no details");
}

}  // namespace
