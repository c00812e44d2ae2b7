// The chart enumeration value classes: one-byte values, defaults, predicates and allocation.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "chart/datatypes/ChartEnumerations.h"

namespace {

using chart::datatypes::EnumTraits;

// Checks the value classes themselves, without a context or datatype object. The typed suite runs
// the same checks on all 23 enumerations: each value is one byte, starts at zero and has a class
// name and table that agree with its traits. The plain tests then cover what differs by class or
// needs concrete values, such as named predicates, bytes outside the table, the class's own
// allocation operators and the compile-time rule that ties predicate names to texts.
template <class T>
class EnumValueClassTest : public ::testing::Test {};

using AllEnumerations = ::testing::Types<
    specgraph::ArrowAlignmentType, scribe::ArrowHeadType, specgraph::BarLabelLocationType,
    specgraph::BarLayoutType, chart::BaseLineOrientation, specgraph::BubbleLegendSizeOrderType,
    specgraph::BubbleLegendStyleType, scribe::ColorbarAxisLocationType, scribe::ColorbarOrientationType,
    scribe::ColorbarRulerLocationType, specgraph::HeatmapColorMethodType, specgraph::HeatmapColorScalingType,
    specgraph::InterceptAxisType, specgraph::JitterMethodType, specgraph::LabelHorizontalAlignmentType,
    specgraph::LabelOrientationType, specgraph::LabelVerticalAlignmentType, scribe::LegendOrientationType,
    specgraph::OverlayType, scribe::ScribeLayoutType, scribe::ScribeMoveModeType, scribe::TipDirectionType,
    scribe::TipOrientationType>;
// The suite covers just the types in this list, so a new enumeration gets these checks only once
// it is added there.
TYPED_TEST_SUITE(EnumValueClassTest, AllEnumerations);

TYPED_TEST(EnumValueClassTest, IsOneByteDefaultingToZeroWithDistinctNumbersBelowSixteen) {
    static_assert(sizeof(TypeParam) == 1);
    EXPECT_EQ(TypeParam().getIntValue(), 0);
    EXPECT_EQ(TypeParam::getClassName(), EnumTraits<TypeParam>::shortName);
    std::set<int> numbers;
    for (const auto& e : EnumTraits<TypeParam>::entries) {
        EXPECT_GE(e.number, 0);
        EXPECT_LE(e.number, 15);
        numbers.insert(e.number);
    }
    // The set drops duplicates, so equal sizes prove that no two entries share a number.
    EXPECT_EQ(numbers.size(), std::size(EnumTraits<TypeParam>::entries));
    // The first entry has to be zero so that a default-constructed value always has a text.
    EXPECT_EQ(EnumTraits<TypeParam>::entries[0].number, 0);
}

TYPED_TEST(EnumValueClassTest, CopiesAndComparesTheByte) {
    using V = typename TypeParam::value;
    // Casts a number because the enumerators are named differently in each type. One differs from
    // the default zero, so the comparison before the assignment must fail.
    const TypeParam one(static_cast<V>(1));
    TypeParam target;
    EXPECT_FALSE(target == one);
    target = one;
    EXPECT_TRUE(target == one);
    EXPECT_EQ(target.Value(), static_cast<V>(1));
}

TEST(EnumValueClass, PredicatesCompareWithNumbersNotPositions) {
    EXPECT_TRUE(specgraph::ArrowAlignmentType().isTail());
    EXPECT_TRUE(specgraph::BarLabelLocationType().isEndOutside());
    EXPECT_TRUE(scribe::ScribeMoveModeType().isMouseover());
    EXPECT_TRUE(scribe::TipOrientationType(scribe::TipOrientationType::Bottomleft).isBottomleft());
    EXPECT_TRUE(scribe::ArrowHeadType(scribe::ArrowHeadType::Vback1).isVback1());
    EXPECT_TRUE(chart::BaseLineOrientation(chart::BaseLineOrientation::Y).isY());

    const specgraph::HeatmapColorScalingType log(specgraph::HeatmapColorScalingType::Log);
    EXPECT_TRUE(log.isLog());
    EXPECT_EQ(log.getIntValue(), 8);
    // Log is at table index 3 and Rankedcolumns has the number 3, so a predicate that mixed up
    // position and number would wrongly answer true here.
    EXPECT_FALSE(log.isRankedcolumns());
    EXPECT_EQ(
        specgraph::HeatmapColorScalingType(specgraph::HeatmapColorScalingType::Rankedcolumns).getIntValue(),
        3);
}

TEST(EnumValueClass, AnUnknownByteMakesEveryPredicateFalse) {
    // The class stores the byte without checking it: 7 is kept and returned by getIntValue, and
    // simply matches no predicate.
    const specgraph::BarLayoutType odd(static_cast<specgraph::BarLayoutType::value>(7));
    EXPECT_FALSE(odd.isStacked());
    EXPECT_FALSE(odd.isGrouped());
    EXPECT_EQ(odd.getIntValue(), 7);
}

TEST(EnumValueClass, AllocatesZeroFilledBlocksAndLeavesPlacementAlone) {
    // Calls the class's operator directly, so no constructor runs and the zero can only come from
    // the allocation. The block goes back through the matching class operator.
    void* block = specgraph::ArrowAlignmentType::operator new(1);
    EXPECT_EQ(*static_cast<unsigned char*>(block), 0);
    specgraph::ArrowAlignmentType::operator delete(block);

    // A non-zero filler makes any write visible: the placement form must return the given address
    // and leave 0xAB in place.
    unsigned char storage = 0xAB;
    EXPECT_EQ(specgraph::ArrowAlignmentType::operator new(1, &storage), &storage);
    EXPECT_EQ(storage, 0xAB);

    auto* many = new specgraph::ArrowAlignmentType[3];
    EXPECT_TRUE(many[2].isTail());
    delete[] many;
}

TEST(EnumValueClass, ShortNamesHaveNoNamespace) {
    EXPECT_EQ(chart::BaseLineOrientation::getClassName(), "BaseLineOrientation");
    EXPECT_EQ(scribe::TipDirectionType::getClassName(), "TipDirectionType");
}

TEST(EnumValueClass, PredicateNamesFollowTheirTexts) {
    using chart::datatypes::predicateFollowsText;
    // The first letter and each letter after a hyphen become capitals and the hyphen is dropped,
    // so "end-outside" gives EndOutside. A text without a hyphen gets one capital only, and a name
    // that stops short, like Tai, does not match. Being static assertions, these fail the build
    // and not the run.
    static_assert(predicateFollowsText("EndOutside", "end-outside"));
    static_assert(predicateFollowsText("Scaledcolumns", "scaledcolumns"));
    static_assert(!predicateFollowsText("ScaledColumns", "scaledcolumns"));
    static_assert(!predicateFollowsText("Endoutside", "end-outside"));
    static_assert(!predicateFollowsText("Tai", "tail"));
}

}  // namespace
