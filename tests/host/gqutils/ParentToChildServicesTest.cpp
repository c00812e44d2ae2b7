// What a child takes from its parent when it joins it: the parent's theme and the default
// property values the parent holds for the child's class; and the record of both.
#include <gtest/gtest.h>

#include "host/gqutils/DefaultProperties.h"
#include "host/gqutils/GQReference.h"
#include "host/gqutils/Themes.h"
#include "host/tlox/COSObject.h"
#include "tests/support/HostFixture.h"
#include "tests/support/MessageIdAssertions.h"
#include "tests/support/TestPrimitive.h"

namespace testing_support {
namespace {

using graphics::datatype::Positive;

// Parent and child are two objects of the same test primitive class, so defaults stored under
// "Primitive" apply to the child. A test gives the parent a theme or some default values, runs the
// transfer and checks both the child and the host's records. Defaults are held on the parent as
// arrays under a class and a property name, and are matched and converted only when they are
// applied.
class ParentToChild : public HostFixture {
  protected:
    void SetUp() override {
        HostFixture::SetUp();
        tlox::COSClass* cls = defineTestPrimitiveClass();
        parent = tlox::createObject(cls);
        child = tlox::createObject(cls);
        host::themeApplications().clear();
        host::defaultPropertyCalls().clear();
    }
    tlox::COSInterfacePtr parent;
    tlox::COSInterfacePtr child;
};

TEST_F(ParentToChild, AChildStartsApplyingItsParentsTheme) {
    gqutils::themes::setTheme(parent, "dark");
    gqutils::themes::startApplyingThemeFromParent(child, parent);
    EXPECT_EQ(gqutils::themes::themeOf(child), "dark");
    // The new parent has no theme, and the child's earlier "dark" is replaced, not kept.
    gqutils::themes::startApplyingThemeFromParent(child, tlox::createObject(parent->getClass()));
    EXPECT_EQ(gqutils::themes::themeOf(child), "");  // a parent without a theme gives none
    const auto calls = host::themeApplications().items();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].child, child.get());
    EXPECT_EQ(calls[0].parent, parent.get());
    EXPECT_EQ(calls[0].theme, "dark");
}

TEST_F(ParentToChild, TheDefaultsAParentHoldsForTheChildsClassAreApplied) {
    const matrix::unique_array two(zqCreateDoubleScalar(2.0));
    gqutils::setDefaultPropertyValue(parent, "Primitive", "LineWidth", two.get());
    gqutils::setDefaultPropertyValue(parent, "Other", "LineWidth", two.get());  // another class's
    const matrix::unique_array four(zqCreateDoubleScalar(4.0));
    gqutils::setDefaultPropertyValue(parent, "Primitive", "Offset", four.get());
    // The entry for "Other" counts too: storing does not filter by class, applying does.
    ASSERT_EQ(gqutils::defaultPropertyValues(parent).size(), 3u);

    gqutils::GQReference self;
    // The reference must be linked to the child first, since the apply and clear calls below act
    // on that object.
    self.setCOSReference(child);
    self.applyDefaultProperties(parent, false);
    // The array holding 2.0 arrives as a Positive, while Offset receives a plain double.
    EXPECT_EQ(storedValue(child, "LineWidth").as<const Positive>()->getValue(), 2.0);
    EXPECT_EQ(storedValue(child, "Offset").asDouble(), 4.0);

    self.clearDefaultProperty();
    gqutils::clearDefaultProperties(parent);
    EXPECT_TRUE(gqutils::defaultPropertyValues(parent).empty());
    const auto calls = host::defaultPropertyCalls().items();
    // Apply, the child's clear and the parent's clear make three. The first record is the apply,
    // so storing defaults leaves none.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].operation, "apply");
    EXPECT_EQ(calls[0].object, child.get());
    EXPECT_EQ(calls[0].parent, parent.get());
    EXPECT_EQ(calls[1].operation, "clear");
    EXPECT_EQ(calls[1].object, child.get());

    // A negative width is accepted when stored and refused only when applied, by the conversion to
    // Positive.
    const matrix::unique_array bad(zqCreateDoubleScalar(-1.0));
    gqutils::setDefaultPropertyValue(parent, "Primitive", "LineWidth", bad.get());
    EXPECT_MSGID(gqutils::applyDefaultProperties(child, parent, false), "VEXTAL:gq:dt_conv:Matrix_to_Positive:BadValue");
    // The bad width has to go first, or its conversion error could come up instead of the one for
    // the missing property.
    gqutils::clearDefaultProperties(parent);
    gqutils::setDefaultPropertyValue(parent, "Primitive", "Missing", bad.get());
    EXPECT_MSGID(gqutils::applyDefaultProperties(child, parent, false), "VEXTAL:class:InvalidProperty");
}

}  // namespace
}  // namespace testing_support
