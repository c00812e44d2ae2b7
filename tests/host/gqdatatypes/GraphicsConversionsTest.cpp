// The conversions the graphics datatype library brings to every type repository: host arrays to
// points, numeric handles to objects per context, and a driver's removal of a conversion.
#include <gtest/gtest.h>

#include "host/gqdatatypes/ObjectHandleConversion.h"
#include "host/gqdatatypes/Point2dDataType.h"
#include "host/tlox/COSInterface.h"
#include "host/zq/matrix.h"
#include "tests/support/HostFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

using graphics::datatype::Point2d;
using graphics::datatype::Point2dDataType;
using tlox::COSValue;
using tlox::internal::makeInterned;

tlox::COSTypeConversion* conversion(const char* foreign, const char* datatype) {
    return tlox::COSTypeRepository::getConversion(makeInterned(foreign), makeInterned(datatype));
}

class GraphicsConversions : public HostFixture {};

TEST_F(GraphicsConversions, TwoRealNumbersMakeAPoint) {
    tlox::COSTypeConversion* toPoint = conversion("any", "vextal.graphics.datatype.Point2d");
    ASSERT_NE(toPoint, nullptr);
    const matrix::unique_array column(zqCreateNumericMatrix(2, 1, zqINT8_CLASS, zqREAL));
    static_cast<std::int8_t*>(zqGetData(column.get()))[1] = -3;
    const COSValue point = toPoint->from(COSValue::fromPointer(column.get()));
    ASSERT_NE(point.as<Point2d>(), nullptr);
    EXPECT_EQ(point.as<Point2d>()->y, -3);
    Point2dDataType::getType()->destroy(point);

    const matrix::unique_array three(zqCreateDoubleMatrix(1, 3, zqREAL));
    const matrix::unique_array complexPair(zqCreateDoubleMatrix(1, 2, zqCOMPLEX));
    const matrix::unique_array text(zqCreateString("ab"));
    for (const zqArray* refused : {three.get(), complexPair.get(), text.get()})
        EXPECT_MSGID(toPoint->from(COSValue::fromPointer(refused)), "VEXTAL:gq:dt_conv:Matrix_to_Point2d:BadValue");
}

TEST_F(GraphicsConversions, HandleNumbersNameObjectsOfTheirOwnContext) {
    tlox::COSTypeConversion* toObject = conversion("double", "vextal.graphics.datatype.COSInterface");
    ASSERT_NE(toObject, nullptr);
    const tlox::COSInterfacePtr object(new tlox::COSInterface());
    graphics::datatype::setObjectHandle(3.5, object);
    EXPECT_EQ(toObject->from(COSValue::fromDouble(3.5)).pointer(), object.get());
    EXPECT_EQ(toObject->to(COSValue::fromPointer(object.get())), COSValue::fromDouble(3.5));
    EXPECT_EQ(toObject->from(COSValue::fromDouble(4)).pointer(), nullptr);
    {
        host::Context other;
        other.makeCurrent();
        EXPECT_EQ(toObject->from(COSValue::fromDouble(3.5)).pointer(), nullptr);
    }
    context().makeCurrent();
    graphics::datatype::setObjectHandle(3.5, tlox::COSInterfacePtr());
    EXPECT_EQ(toObject->from(COSValue::fromDouble(3.5)).pointer(), nullptr);
}

TEST_F(GraphicsConversions, ARemovedConversionIsGoneUntilOneIsFiledAgain) {
    tlox::COSTypeRepository::removeConversion(makeInterned("any"), makeInterned("vextal.graphics.datatype.Point2d"));
    EXPECT_EQ(conversion("any", "vextal.graphics.datatype.Point2d"), nullptr);
    EXPECT_NE(conversion("any", "vextal.graphics.datatype.AutoManual"), nullptr);
    {
        host::Context other;  // another repository still has it
        other.makeCurrent();
        EXPECT_NE(conversion("any", "vextal.graphics.datatype.Point2d"), nullptr);
    }
    context().makeCurrent();
    struct Filed final : tlox::COSTypeConversion {
        COSValue to(COSValue) const override { return {}; }
        COSValue from(COSValue) const override { return {}; }
    };
    auto filed = std::make_unique<Filed>();
    const tlox::COSTypeConversion* expected = filed.get();
    tlox::COSTypeRepository::addConversion(makeInterned("any"), makeInterned("vextal.graphics.datatype.Point2d"),
                                           std::move(filed));
    EXPECT_EQ(conversion("any", "vextal.graphics.datatype.Point2d"), expected);
}

}  // namespace
}  // namespace testing_support
