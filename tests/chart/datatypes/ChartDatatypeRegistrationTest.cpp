// Registration of the 26 chart datatypes by the library's initialisation: order, package,
// conversions from "any" and "asciiString", Java converters, and per-context objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/chartutil/ChartApp.h"
#include "chart/datatypes/ChartDatatypeRegistration.h"
#include "host/gqdatatypes/RegisterDatatype.h"
#include "host/tlox/COSPackage.h"
#include "host/tlox/JavaTypeConversion.h"
#include "tests/chart/datatypes/DatatypeTestSupport.h"

namespace {

using namespace datatype_tests;
using tlox::COSValue;
using tlox::internal::makeInterned;

// Runs the library's initialisation in a current context, then reads back the type repository, the
// conversions, the Java converters and the package record to see what it left there. Full names
// are the package prefix, a dot and a short name from one ordered list that several tests share.
// Fixture tests call the initialisation themselves, and teardown terminates the library in
// whichever context is current by then. A test that switches to a second context therefore
// terminates there and makes the fixture's context current again before it ends.
const std::string kPackage = "vextal.graphics.chart.datatype";

// The order is part of the expectation, because the vectors are compared element by element: a
// moved name fails just like a missing one. It is not alphabetical throughout;
// BubbleLegendStyleType, for example, comes before BubbleLegendSizeOrderType.
const std::vector<std::string> kOrder = {
    "ArrowAlignmentType",
    "ArrowHeadType",
    "BarLabelLocationType",
    "BarLayoutType",
    "BaseLineOrientation",
    "BubbleLegendStyleType",
    "BubbleLegendSizeOrderType",
    "ColorbarAxisLocationType",
    "ColorbarOrientationType",
    "ColorbarRulerLocationType",
    "ColorbarTickLength",
    "HeatmapColorMethodType",
    "HeatmapColorScalingType",
    "InterceptAxisType",
    "JitterMethodType",
    "LabelHorizontalAlignmentType",
    "LabelVerticalAlignmentType",
    "LabelOrientationType",
    "LegendOrientationType",
    "OverlayType",
    "ScribeLayoutType",
    "ScribeMoveModeType",
    "ScribePosition",
    "TipDirectionType",
    "TipInterpolationFactorType",
    "TipOrientationType",
};

// Keeps the sequence the registry reports and does no sorting, so comparing the result with kOrder
// checks the order as well as the membership.
std::vector<std::string> registeredNames() {
    std::vector<std::string> names;
    for (const auto& d : graphics::datatype::registeredDatatypes(kPackage)) names.push_back(d.name);
    return names;
}

// Both ends of the lookup are interned names. The foreign name is used bare, while the datatype
// name gets the package prefix, so callers pass only the short name.
tlox::COSTypeConversion* conversion(const char* foreign, const std::string& shortName) {
    return tlox::COSTypeRepository::getConversion(makeInterned(foreign),
                                                  makeInterned(kPackage + "." + shortName));
}

class DatatypeRegistrationTest : public ContextTest {
  protected:
    // GoogleTest calls this before the fixture's destructor clears the current context, so
    // termination still has a context to work in.
    void TearDown() override { QZTerminate_libqvchart(); }
};

TEST_F(DatatypeRegistrationTest, AllTwentySixRegisterInOrderWithTheirConversions) {
    QZInitialize_libqvchart();
    EXPECT_EQ(registeredNames(), kOrder);

    std::vector<std::string> javaNames;
    for (const std::string& name : kOrder) {
        SCOPED_TRACE(name);
        const std::string full = kPackage + "." + name;
        // Collected in the same loop so that the converter list can be compared afterwards, in
        // order and with nothing extra.
        javaNames.push_back(full);
        tlox::COSDataType* type = tlox::COSTypeRepository::getType(makeInterned(full));
        // This has to be an assertion that ends the test, since the next line dereferences the
        // pointer.
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->getName(), name);
        EXPECT_NE(conversion("any", name), nullptr);
        EXPECT_NE(conversion("asciiString", name), nullptr);
        const tlox::JavaTypeConversion* java = tlox::JavaTypeConversion::getConversion(makeInterned(full));
        ASSERT_NE(java, nullptr);
        // Compares addresses: the Java converter must refer to the very object held by the
        // repository, not to another one with the same name.
        EXPECT_EQ(java->datatype(), type);
    }
    EXPECT_EQ(tlox::JavaTypeConversion::registrations(), javaNames);

    const tlox::COSPackage* package = tlox::COSPackage::getNamespace(makeInterned(kPackage));
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->getDescription(), "");
    EXPECT_EQ(package->getDetails(), "no details");
}

TEST_F(DatatypeRegistrationTest, TheRepositoryConvertsTipDirections) {
    QZInitialize_libqvchart();
    tlox::COSDataType* type = tlox::COSTypeRepository::getType(makeInterned(kPackage + ".TipDirectionType"));
    const auto up = text("up");
    const COSValue fromAny = conversion("any", "TipDirectionType")->from(COSValue::fromPointer(up.get()));
    EXPECT_TRUE(fromAny.as<scribe::TipDirectionType>()->isUp());
    const COSValue fromText =
        conversion("asciiString", "TipDirectionType")->from(COSValue::fromPointer("left"));
    EXPECT_EQ(fromText.as<scribe::TipDirectionType>()->getIntValue(), 2);
    // The conversions hand back values that the caller must release, and the release goes through
    // the datatype that owns the representation.
    type->destroy(fromAny);
    type->destroy(fromText);

    // A 1-by-4 row of doubles is the shape this datatype accepts here; unlike the enumerations it
    // converts from numbers, not text.
    const auto position = doubles(1, 4, {0.1, 0.1, 0.5, 0.5});
    const COSValue value = conversion("any", "ScribePosition")->from(COSValue::fromPointer(position.get()));
    EXPECT_TRUE(value.as<scribe::ScribePosition>()->isScribePosition());
    tlox::COSTypeRepository::getType(makeInterned(kPackage + ".ScribePosition"))->destroy(value);
}

TEST_F(DatatypeRegistrationTest, ADatatypeBuiltBeforeInitialisationIsTheOneRegistered) {
    // Asking for a datatype builds it on demand, so both kinds, enumeration and shaped array,
    // already exist when initialisation runs. Initialisation must pick these up; a second build
    // would leave earlier callers holding a pointer that the repository does not know.
    graphics::datatype::GQTypedEnumStringType* early =
        chart::datatypes::getEnumType<scribe::TipDirectionType>();
    tlox::COSDataType* earlyPosition = scribe::ScribePositionDataType::getType();
    QZInitialize_libqvchart();
    EXPECT_EQ(tlox::COSTypeRepository::getType(makeInterned(kPackage + ".TipDirectionType")), early);
    EXPECT_EQ(tlox::COSTypeRepository::getType(makeInterned(kPackage + ".ScribePosition")), earlyPosition);
}

TEST_F(DatatypeRegistrationTest, EveryContextRegistersItsOwnObjects) {
    QZInitialize_libqvchart();
    tlox::COSDataType* first = tlox::COSTypeRepository::getType(makeInterned(kPackage + ".BarLayoutType"));
    {
        host::Context other;
        other.makeCurrent();
        QZInitialize_libqvchart();
        EXPECT_EQ(registeredNames(), kOrder);
        tlox::COSDataType* second =
            tlox::COSTypeRepository::getType(makeInterned(kPackage + ".BarLayoutType"));
        EXPECT_NE(second, nullptr);
        // Both contexts are alive at this point, so differing addresses really mean two objects
        // and not one address used again.
        EXPECT_NE(second, first);
        // Must run while the second context is still current and before the closing brace destroys
        // it.
        QZTerminate_libqvchart();
    }
    // Needed for the lookup below and for teardown, both of which work on the current context.
    context_.makeCurrent();
    EXPECT_EQ(tlox::COSTypeRepository::getType(makeInterned(kPackage + ".BarLayoutType")), first);
}

TEST_F(DatatypeRegistrationTest, ProcessWideClassObjectsRegisterOnce) {
    host::setTloxUsingVRK(false);
    QZInitialize_libqvchart();
    tlox::COSDataType* first = tlox::COSTypeRepository::getType(makeInterned(kPackage + ".TipDirectionType"));
    {
        host::Context other;
        other.makeCurrent();
        QZInitialize_libqvchart();
        EXPECT_EQ(registeredNames(), kOrder);
        // Still 26 after two initialisations; adding every converter again to a shared list would
        // give 52.
        EXPECT_EQ(tlox::JavaTypeConversion::registrations().size(), kOrder.size());
        // The opposite of the per-context case: the second context must find the same address as
        // the first.
        EXPECT_EQ(tlox::COSTypeRepository::getType(makeInterned(kPackage + ".TipDirectionType")), first);
        QZTerminate_libqvchart();
    }
    context_.makeCurrent();
}

// Needs no fixture, because the callbacks are called directly with no context set up. An unknown
// name gets the same answer as the real package name, so the argument does not affect the result.
TEST(DatatypeCallbacks, AnswerTheSameForAnyName) {
    EXPECT_STREQ(chart::datatypes::describeChartDatatype("vextal.graphics.chart.datatype"), "");
    EXPECT_STREQ(chart::datatypes::describeChartDatatype("no.such.thing"), "");
    EXPECT_STREQ(chart::datatypes::describeChartDatatypeDetails("no.such.thing"), "no details");
}

}  // namespace
