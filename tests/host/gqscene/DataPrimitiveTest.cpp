// The host's data primitive and its numeric / non-numeric conversion of channel data.
#include <gtest/gtest.h>

#include "host/gqscene/DataPrimitive.h"
#include "host/gqscene/NonNumericConversion.h"
#include "host/gqscene/WorldClasses.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "tests/support/ContextFixture.h"
#include "tests/support/SceneNotices.h"

namespace testing_support {
namespace {

using graphics::datatype::AnyData;

class DataPrimitive : public ContextTest {};

TEST_F(DataPrimitive, ObjectsAreGroupsWithRenamesAndDirtyMarks) {
    // The class is looked up through the current context, which the fixture has to provide before
    // this call; without one the answer is null.
    tlox::COSClass* cls = graphics::primitive::Data::getClassInstance();
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->getName().str(), graphics::primitive::kDataClass);
    matrix::unique_array made(omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()));
    const tlox::COSInterfacePtr object = omGetArrayElement(made.get(), 0);
    EXPECT_TRUE(cls->isA(tlox::internal::makeInterned(gq::kSceneNodeClass)));

    // The library object is fetched under the class's own name, which is what makes the cast to
    // Data valid.
    auto* data = static_cast<graphics::primitive::Data*>(object->getLibraryObject(cls->getName()));
    ASSERT_NE(data, nullptr);
    data->renameProperty("XData");
    EXPECT_TRUE(data->propertyRenamed("XData"));
    EXPECT_FALSE(data->propertyRenamed("YData"));
    // The cast fixes the argument's type as a character pointer; a null name counts as not
    // renamed.
    EXPECT_FALSE(data->propertyRenamed(static_cast<const char*>(nullptr)));
    // The call is recorded with its flag, so exactly one entry, false, is expected for this
    // object.
    data->setDirty(false);
    EXPECT_EQ(setDirtyFlags(object), std::vector<bool>{false});

    // This comes last because the steps above need the context to be current.
    host::Context::clearCurrent();
    EXPECT_EQ(graphics::primitive::Data::getClassInstance(), nullptr);  // no context current
}

TEST_F(DataPrimitive, ConversionsAnswerForNumbersUnlessADriverDecides) {
    const matrix::unique_array number(zqCreateDoubleScalar(1));
    const matrix::unique_array text(zqCreateString("a"));
    AnyData numeric(number.get());
    AnyData chars(text.get());
    AnyData none;
    // With no driver installed the answer depends on the data alone: true for a number, false for
    // text and for an empty value.
    EXPECT_TRUE(gq_nonnum_utils::makeNumeric({}, 0, numeric));
    EXPECT_FALSE(gq_nonnum_utils::makeNumeric({}, 1, chars));
    EXPECT_FALSE(gq_nonnum_utils::makeNumeric({}, 2, none));
    EXPECT_FALSE(gq_nonnum_utils::makeNonNumeric({}, 0, numeric));
    ASSERT_NE(numeric.getPtr(), nullptr);
    EXPECT_EQ(zqGetScalar(numeric.getPtr()), 1);  // without a ruler the numbers stay

    // This driver looks only at the dimension, so text in dimension 1 now counts as numeric, until
    // the reset restores the default answer.
    host::setMakeNumeric([](tlox::COSInterfacePtr, int dimension, AnyData&) { return dimension == 1; });
    EXPECT_TRUE(gq_nonnum_utils::makeNumeric({}, 1, chars));
    host::resetNonNumericConversions();
    EXPECT_FALSE(gq_nonnum_utils::makeNumeric({}, 1, chars));
    // Four calls before the driver, one with it and one after the reset make six; resetting the
    // conversions leaves the record alone, so it is cleared separately.
    EXPECT_EQ(host::nonNumericCalls().size(), 6u);
    host::nonNumericCalls().clear();
}

}  // namespace
}  // namespace testing_support
