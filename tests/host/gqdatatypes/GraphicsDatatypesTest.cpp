// The host graphics datatypes: data values that hold an array or none, their datatype objects
// (defaults, copies, equality) and their presence in every type repository.
#include <gtest/gtest.h>

#include "host/gqdatatypes/GraphicsDatatypes.h"
#include "tests/support/ContextFixture.h"

namespace testing_support {
namespace {

using graphics::datatype::AnyData;
using graphics::datatype::VectorData;
using tlox::COSValue;

TEST(GraphicsDataValues, HoldingNoArrayDiffersFromHoldingAnEmptyOne) {
    const matrix::unique_array empty(zqCreateDoubleMatrix(1, 0, zqREAL));
    const AnyData none;
    const AnyData emptyRow(empty.get());
    EXPECT_EQ(none.getPtr(), nullptr);
    ASSERT_NE(emptyRow.getPtr(), nullptr);
    EXPECT_FALSE(none == emptyRow);
    EXPECT_TRUE(AnyData::isEmpty(none.getPtr()) && AnyData::isEmpty(emptyRow.getPtr()));

    // A copy holds its own record over the same data; the original may go first.
    auto original = std::make_unique<AnyData>(empty.get());
    const AnyData copy(*original);
    EXPECT_NE(copy.getPtr(), original->getPtr());
    original.reset();
    EXPECT_EQ(zqGetN(copy.getPtr()), 0u);
}

class GraphicsDatatypes : public ContextTest {};

TEST_F(GraphicsDatatypes, AreFoundInEveryRepositoryByName) {
    for (const char* name : {"vextal.graphics.datatype.AnyData", "vextal.graphics.datatype.VectorData",
                             "vextal.graphics.datatype.AutoManual", "vextal.graphics.datatype.on_off"}) {
        tlox::COSDataType* type = tlox::COSTypeRepository::getType(tlox::internal::makeInterned(name));
        ASSERT_NE(type, nullptr) << name;
        EXPECT_STREQ(type->getName(), name);
    }
    host::Context::clearCurrent();
    EXPECT_NE(
        tlox::COSTypeRepository::getType(tlox::internal::makeInterned("vextal.graphics.datatype.on_off")),
        nullptr);
}

TEST_F(GraphicsDatatypes, DataValuesAreCopiedAndFreedWhole) {
    tlox::COSDataType* type = graphics::datatype::anyDataType();
    const AnyData& fallback = *type->getDefaultValue().as<const AnyData>();
    ASSERT_NE(fallback.getPtr(), nullptr);
    EXPECT_EQ(zqGetM(fallback.getPtr()), 1u);  // an empty data value is a 1-by-0 double
    EXPECT_EQ(zqGetN(fallback.getPtr()), 0u);

    const matrix::unique_array a(zqCreateDoubleScalar(4));
    const AnyData value(a.get());
    const COSValue copy = type->copyInternal(COSValue::fromPointer(&value));
    EXPECT_NE(copy.pointer(), &value);
    EXPECT_TRUE(type->isEqual(copy, COSValue::fromPointer(&value)));
    EXPECT_FALSE(type->isEqual(copy, type->getDefaultValue()));
    type->destroyInternal(copy);  // the leak check sees a copy that was not freed

    tlox::COSDataType* cacheType = graphics::datatype::vectorDataType();
    EXPECT_EQ(zqGetN(cacheType->getDefaultValue().as<const VectorData>()->getPtr()), 0u);
}

TEST_F(GraphicsDatatypes, BytesCompareByMeaning) {
    tlox::COSDataType* onOff = graphics::datatype::onOffType();
    EXPECT_EQ(onOff->getDefaultValue(), COSValue::fromByte(0));
    EXPECT_TRUE(onOff->isEqual(COSValue::fromByte(1), COSValue::fromBits(0x100)));
    EXPECT_FALSE(onOff->isEqual(COSValue::fromByte(1), COSValue::fromByte(0)));

    tlox::COSDataType* mode = graphics::datatype::autoManualType();
    const std::uint8_t manual = 1;
    EXPECT_EQ(*mode->getDefaultValue().as<const std::uint8_t>(), 0);
    EXPECT_FALSE(mode->isEqual(mode->getDefaultValue(), COSValue::fromPointer(&manual)));
}

}  // namespace
}  // namespace testing_support
