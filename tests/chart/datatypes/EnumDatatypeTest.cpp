// The chart enumeration datatype objects: their answers, value operations, tables and where
// they live (per context or per process, once even when two threads ask at once).
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "chart/datatypes/EnumDatatypes.h"
#include "tests/chart/datatypes/DatatypeTestSupport.h"

namespace {

using chart::datatypes::getEnumType;
using graphics::datatype::EnumValueDataType;
using tlox::COSValue;

// Checks the datatype objects that describe each enumeration to the type system: their fixed
// answers, their operations on values, their tables and their lifetime. Values are passed as
// pointers wrapped in COSValue, so equality, copying and destruction have to look through the
// pointer and cope with null. getEnumType builds an object on first request and then returns the
// stored one, kept per context or per process according to a host setting. The lifetime tests
// therefore switch contexts and compare addresses, and those that go on using the fixture's
// context make it current again.
class EnumDatatypeTest : public datatype_tests::ContextTest {};

// Lends the pointer without giving it up: the unique_ptr still owns the object, so the resulting
// value must not be passed to destroy.
COSValue valueOf(std::unique_ptr<specgraph::ArrowAlignmentType>& v) {
    return COSValue::fromPointer(v.get());
}

TEST_F(EnumDatatypeTest, AnswersOfTheDatatypeObject) {
    const tlox::COSDataType& type = *getEnumType<specgraph::ArrowAlignmentType>();
    EXPECT_STREQ(type.getName(), "ArrowAlignmentType");
    EXPECT_STREQ(type.getDeclarationName(), "ArrowAlignmentType*");
    EXPECT_STREQ(type.getCategoryName(), "Fundamental");
    // The size is that of the one-byte value, not of the pointer named in the declaration. The
    // byte count below agrees with it, and is given even for an empty COSValue.
    EXPECT_EQ(type.getSizeInBits(), 8u);
    EXPECT_EQ(type.getValueSizeInBytes(COSValue()), 1u);
    EXPECT_EQ(type.getStorageType(), tlox::COSStorageType{7});
    EXPECT_TRUE(type.isPossibleValuesFinite());
}

TEST_F(EnumDatatypeTest, ValueOperationsHandleNullAndCompareWithoutOrder) {
    // Built directly on the stack, because these operations do not need the object stored in the
    // context.
    const EnumValueDataType<specgraph::ArrowAlignmentType> type;
    auto center = std::make_unique<specgraph::ArrowAlignmentType>(specgraph::ArrowAlignmentType::Center);
    auto center2 = std::make_unique<specgraph::ArrowAlignmentType>(specgraph::ArrowAlignmentType::Center);
    auto head = std::make_unique<specgraph::ArrowAlignmentType>(specgraph::ArrowAlignmentType::Head);
    const COSValue null = COSValue::fromPointer(nullptr);

    EXPECT_TRUE(type.isEqual(null, null));
    EXPECT_FALSE(type.isEqual(null, valueOf(center)));
    EXPECT_FALSE(type.isEqual(valueOf(center), null));
    EXPECT_EQ(type.compare(valueOf(center), valueOf(center2)), tlox::COSOrderRelation{0});
    // Unequal values give the same relation in both directions. Center is 1 and Head is 2, so a
    // comparison by number would have given different answers for the two calls.
    EXPECT_EQ(type.compare(valueOf(center), valueOf(head)), tlox::COSOrderRelation{2});
    EXPECT_EQ(type.compare(valueOf(head), valueOf(center)), tlox::COSOrderRelation{2});

    EXPECT_EQ(type.copy(null).pointer(), nullptr);
    // The copy is a new object with the same byte, so it must be destroyed separately from the
    // original, which head still owns.
    const COSValue copied = type.copy(valueOf(head));
    EXPECT_NE(copied.pointer(), head.get());
    EXPECT_TRUE(copied.as<specgraph::ArrowAlignmentType>()->isHead());
    type.destroy(copied);
    // Destroying a null value must be harmless, since copying null yields null.
    type.destroy(null);
}

TEST_F(EnumDatatypeTest, DefaultValueIsOneSharedZero) {
    const auto& tip = *getEnumType<scribe::TipDirectionType>();
    EXPECT_TRUE(tip.getDefaultValue().as<scribe::TipDirectionType>()->isUp());
    // Two calls return the same address, so the default belongs to the datatype and callers must
    // not destroy it.
    EXPECT_EQ(tip.getDefaultValue().pointer(), tip.getDefaultValue().pointer());
    EXPECT_TRUE(getEnumType<specgraph::HeatmapColorScalingType>()
                    ->getDefaultValue()
                    .as<specgraph::HeatmapColorScalingType>()
                    ->isScaled());
}

TEST_F(EnumDatatypeTest, HeatmapScalingTableKeepsItsOrderNumbersAndStatus) {
    const auto& entries = getEnumType<specgraph::HeatmapColorScalingType>()->entries();
    // Ends the test on a wrong size, because the loop uses the table's size to index two local
    // arrays of nine elements.
    ASSERT_EQ(entries.size(), 9u);
    const char* texts[] = {"scaled",       "scaledcolumns",       "scaledrows",
                           "log",          "rankedcolumns",       "rankedrows",
                           "standardized", "standardizedcolumns", "standardizedrows"};
    // Numbers in table order, not ascending: "log" sits at index 3 with number 8, and
    // "rankedcolumns" follows at index 4 with number 3. Sorting the table or numbering it by
    // position would change stored values.
    const int numbers[] = {0, 1, 2, 8, 3, 4, 5, 6, 7};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].text, texts[i]);
        EXPECT_EQ(entries[i].value.as<specgraph::HeatmapColorScalingType>()->getIntValue(), numbers[i]);
        // Only the first four entries, up to "log", are visible. Hidden ones remain in the table
        // and still convert from text.
        EXPECT_EQ(entries[i].status,
                  i < 4 ? tlox::EnumerationStatus::visible : tlox::EnumerationStatus::hidden);
    }
}

TEST_F(EnumDatatypeTest, OneObjectPerContext) {
    auto* first = getEnumType<scribe::TipDirectionType>();
    EXPECT_EQ(getEnumType<scribe::TipDirectionType>(), first);
    host::Context other;
    other.makeCurrent();
    EXPECT_NE(getEnumType<scribe::TipDirectionType>(), first);
    context_.makeCurrent();
    EXPECT_EQ(getEnumType<scribe::TipDirectionType>(), first);
}

TEST_F(EnumDatatypeTest, OneObjectPerProcessWhenClassObjectsAreProcessWide) {
    host::setTloxUsingVRK(false);
    auto* first = getEnumType<scribe::TipDirectionType>();
    host::Context other;
    other.makeCurrent();
    EXPECT_EQ(getEnumType<scribe::TipDirectionType>(), first);
    host::setTloxUsingVRK(true);
}

TEST_F(EnumDatatypeTest, AFailedBuildLeavesNothingAndTheNextCallBuilds) {
    // With no current context there is nowhere to store the object, so the request throws.
    host::Context::clearCurrent();
    EXPECT_THROW(getEnumType<scribe::TipDirectionType>(), std::logic_error);
    context_.makeCurrent();
    // The failed attempt must not leave a half-made cell behind, or the next request could find it
    // instead of building the full table of four entries.
    EXPECT_EQ(context_.cellCount(), 0u);
    auto* built = getEnumType<scribe::TipDirectionType>();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->entries().size(), 4u);
}

TEST_F(EnumDatatypeTest, TwoThreadsOfOneContextGetTheSameObject) {
    for (int round = 0; round < 20; ++round) {
        // A new context for each round means both threads ask before any object exists there,
        // which gives the race twenty chances to occur.
        host::Context fresh;
        graphics::datatype::GQTypedEnumStringType* seen[2] = {};
        auto ask = [&](int i) {
            // Each thread makes the context current for itself before asking, and writes only its
            // own slot, so the array needs no lock; it is read after both joins.
            fresh.makeCurrent();
            seen[i] = getEnumType<scribe::ArrowHeadType>();
        };
        std::thread a(ask, 0), b(ask, 1);
        a.join();
        b.join();
        EXPECT_EQ(seen[0], seen[1]);
        fresh.makeCurrent();
        EXPECT_EQ(getEnumType<scribe::ArrowHeadType>(), seen[0]);
    }
    // The last round's context was destroyed at the end of the loop body, so the fixture's context
    // is put back.
    context_.makeCurrent();
}

}  // namespace
