// The conversions the graphics datatype library brings to every type repository: host arrays to
// points, numeric handles to objects per context, and a driver's removal of a conversion.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/gqdatatypes/ObjectHandleConversion.h"
#include "host/gqdatatypes/Point2dDataType.h"
#include "host/tlox/COSInterface.h"
#include "host/util/StringArray.h"
#include "host/zq/matrix.h"
#include "tests/support/HostFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

using graphics::datatype::Point2d;
using graphics::datatype::Point2dDataType;
using tlox::COSValue;
using tlox::internal::makeInterned;

// The lookup runs in the repository of whichever context is current, so one pair of names can give
// a conversion in one context and null in another. Null means that none is filed there, and
// callers have to check for it.
tlox::COSTypeConversion* conversion(const char* foreign, const char* datatype) {
    return tlox::COSTypeRepository::getConversion(makeInterned(foreign), makeInterned(datatype));
}

class GraphicsConversions : public HostFixture {};

TEST_F(GraphicsConversions, TwoRealNumbersMakeAPoint) {
    tlox::COSTypeConversion* toPoint = conversion("any", "vextal.graphics.datatype.Point2d");
    ASSERT_NE(toPoint, nullptr);
    // An int8 column shows that neither double class nor row shape is needed. Element 1 becomes y,
    // so the -3 written below must come back as the double -3.
    const matrix::unique_array column(zqCreateNumericMatrix(2, 1, zqINT8_CLASS, zqREAL));
    static_cast<std::int8_t*>(zqGetData(column.get()))[1] = -3;
    const COSValue point = toPoint->from(COSValue::fromPointer(column.get()));
    ASSERT_NE(point.as<Point2d>(), nullptr);
    EXPECT_EQ(point.as<Point2d>()->y, -3);
    // The value made by from belongs to the caller and is freed through its datatype; the source
    // array stays with its unique_array.
    Point2dDataType::getType()->destroy(point);

    const matrix::unique_array three(zqCreateDoubleMatrix(1, 3, zqREAL));
    const matrix::unique_array complexPair(zqCreateDoubleMatrix(1, 2, zqCOMPLEX));
    const matrix::unique_array text(zqCreateString("ab"));
    // Each array breaks one condition: the first has three elements instead of two, the second has
    // two but is complex, and the third is two characters of text rather than numbers. All of them
    // share one identifier.
    for (const zqArray* refused : {three.get(), complexPair.get(), text.get()})
        EXPECT_MSGID(toPoint->from(COSValue::fromPointer(refused)), "VEXTAL:gq:dt_conv:Matrix_to_Point2d:BadValue");
}

// The plain values of chart properties come from the arrays that are such a value; the rest is
// refused with the type's own identifier. Each value made goes back to an array, and is freed
// through its datatype.
TEST_F(GraphicsConversions, PlainValuesComeFromTheArraysThatAreSuchAValue) {
    using Make = std::function<zqArray*()>;
    // Inputs are factories rather than arrays because a row may call the same one twice, once for
    // the input and once for the expected result, and each call must yield an array of its own.
    // This one holds 1 to 4 in storage order.
    const Make matrix2x2 = [] {
        zqArray* a = zqCreateDoubleMatrix(2, 2, zqREAL);
        for (int k = 0; k < 4; ++k) zqGetPr(a)[k] = k + 1;
        return a;
    };
    const Make int8Row = [] { return zqCreateNumericMatrix(1, 3, zqINT8_CLASS, zqREAL); };
    const auto text = [](const char* t) -> Make { return [t] { return zqCreateString(t); }; };
    const auto string = [](const char16_t* t) -> Make { return [t] { return Vantorium::String::createStringScalar(t); }; };
    const auto number = [](double v) -> Make { return [v] { return zqCreateDoubleScalar(v); }; };
    const auto logical = [](bool v) -> Make { return [v] { return zqCreateLogicalScalar(v); }; };
    const Make cell = [] { return zqCreateCellMatrix(1, 1); };
    // Text in two rows is still a char array, but it is not one line of text, so asciiString
    // refuses it.
    const Make block = [] { const zqIndex d[2] = {2, 2}; return zqCreateCharArray(2, d); };
    const Make missing = [] { const std::size_t d[2] = {1, 1}; return Vantorium::String::createStringArray(d); };
    // The real part is set to 1 so that on_off cannot take the array for the number 0. VectorData
    // accepts the same array and must give it back still complex.
    const Make complexOne = [] { zqArray* a = zqCreateDoubleMatrix(1, 1, zqCOMPLEX); zqGetPr(a)[0] = 1; return a; };
    const std::string any = "vextal.graphics.datatype.AnyData", vector = "vextal.graphics.datatype.VectorData",
                      onOff = "vextal.graphics.datatype.on_off", ascii = "asciiString";
    // An empty error marks an accepted row. Only such rows call back, so a refused row can leave
    // it null.
    struct Row {
        std::string datatype;
        Make input;
        Make back;         // what `to` gives for the value made; null when refused
        std::string error;  // the refusal's identifier
    };
    const std::string badVector = "VEXTAL:gq:dt_conv:Matrix_to_VectorData:BadValue",
                      badSwitch = "VEXTAL:gq:dt_conv:Matrix_to_on_off:BadValue",
                      badText = "VEXTAL:gq:dt_conv:Matrix_to_asciiString:BadValue";
    // Accepted input is not always returned in its own form: on_off gives char text whatever it
    // was made from, so logical true comes back as on and the number 0 as off. A cell separates
    // the two array types, since AnyData keeps it and VectorData refuses it.
    const Row rows[] = {
        {any, matrix2x2, matrix2x2, ""},        {any, text("abc"), text("abc"), ""},
        {any, cell, cell, ""},                  {vector, int8Row, int8Row, ""},
        {vector, complexOne, complexOne, ""},   {vector, text("abc"), nullptr, badVector},
        {vector, logical(true), nullptr, badVector},
        {vector, cell, nullptr, badVector},     {onOff, text("on"), text("on"), ""},
        {onOff, string(u"off"), text("off"), ""},
        {onOff, logical(true), text("on"), ""}, {onOff, number(0), text("off"), ""},
        {onOff, number(2), nullptr, badSwitch}, {onOff, text("yes"), nullptr, badSwitch},
        {onOff, complexOne, nullptr, badSwitch},
        {onOff, int8Row, nullptr, badSwitch},   {onOff, cell, nullptr, badSwitch},
        {ascii, text("abc"), text("abc"), ""},  {ascii, string(u"abc"), text("abc"), ""},
        {ascii, block, nullptr, badText},       {ascii, number(1), nullptr, badText},
        {ascii, missing, nullptr, badText},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.datatype + " " + (r.error.empty() ? "accepted" : r.error));
        tlox::COSTypeConversion* c = conversion("any", r.datatype.c_str());
        tlox::COSDataType* type = tlox::COSTypeRepository::getType(makeInterned(r.datatype));
        ASSERT_NE(c, nullptr);
        ASSERT_NE(type, nullptr);
        const matrix::unique_array input(r.input());
        if (!r.error.empty()) {
            // A refused conversion throws before it yields a value, so there is nothing to convert
            // back or destroy and the loop moves on.
            EXPECT_MSGID(c->from(COSValue::fromPointer(input.get())), r.error);
            continue;
        }
        const COSValue value = c->from(COSValue::fromPointer(input.get()));
        // The array returned by to is a new one owned here. The conversion does not consume the
        // value, which is why it still has to be destroyed at the end of the pass.
        const matrix::unique_array back(c->to(value).as<zqArray>());
        const matrix::unique_array expected(r.back());
        EXPECT_TRUE(zqAreMatricesEqualNanOptional(back.get(), expected.get(), 1));
        type->destroy(value);
    }
    // A null array passes through as a null value for the types whose values are pointers.
    for (const char* datatype : {"vextal.graphics.datatype.AnyData", "vextal.graphics.datatype.VectorData", "asciiString"})
        EXPECT_EQ(conversion("any", datatype)->from(COSValue::fromPointer(nullptr)).pointer(), nullptr) << datatype;
    // The values of on_off are bytes held directly, which leaves no null to hand back, so a null
    // array is refused like any other bad input.
    EXPECT_MSGID(conversion("any", "vextal.graphics.datatype.on_off")->from(COSValue::fromPointer(nullptr)), badSwitch);
}

TEST_F(GraphicsConversions, HandleNumbersNameObjectsOfTheirOwnContext) {
    tlox::COSTypeConversion* toObject = conversion("double", "vextal.graphics.datatype.COSInterface");
    ASSERT_NE(toObject, nullptr);
    const tlox::COSInterfacePtr object(new tlox::COSInterface());
    // The number is filed in the current context. Both directions are checked, and a number that
    // was never filed, such as 4, gives null instead of an error.
    graphics::datatype::setObjectHandle(3.5, object);
    EXPECT_EQ(toObject->from(COSValue::fromDouble(3.5)).pointer(), object.get());
    EXPECT_EQ(toObject->to(COSValue::fromPointer(object.get())), COSValue::fromDouble(3.5));
    EXPECT_EQ(toObject->from(COSValue::fromDouble(4)).pointer(), nullptr);
    {
        host::Context other;
        other.makeCurrent();
        // The conversion was fetched under the first context, yet it finds nothing here: it looks
        // the number up in the context that is current at the time of the call.
        EXPECT_EQ(toObject->from(COSValue::fromDouble(3.5)).pointer(), nullptr);
    }
    // The fixture's context must be current again before the handle is cleared, or the call would
    // act on the wrong table. Filing an empty pointer under 3.5 removes the entry.
    context().makeCurrent();
    graphics::datatype::setObjectHandle(3.5, tlox::COSInterfacePtr());
    EXPECT_EQ(toObject->from(COSValue::fromDouble(3.5)).pointer(), nullptr);
}

TEST_F(GraphicsConversions, ARemovedConversionIsGoneUntilOneIsFiledAgain) {
    tlox::COSTypeRepository::removeConversion(makeInterned("any"), makeInterned("vextal.graphics.datatype.Point2d"));
    EXPECT_EQ(conversion("any", "vextal.graphics.datatype.Point2d"), nullptr);
    // Removal takes out one pair of names only; another conversion from the same source type
    // stays.
    EXPECT_NE(conversion("any", "vextal.graphics.datatype.AutoManual"), nullptr);
    {
        host::Context other;  // another repository still has it
        other.makeCurrent();
        EXPECT_NE(conversion("any", "vextal.graphics.datatype.Point2d"), nullptr);
    }
    context().makeCurrent();
    // Both directions return empty values because the test compares only the address of this
    // object and never converts with it.
    struct Filed final : tlox::COSTypeConversion {
        COSValue to(COSValue) const override { return {}; }
        COSValue from(COSValue) const override { return {}; }
    };
    auto filed = std::make_unique<Filed>();
    // The address is taken before the move, since filed is null once the repository owns the
    // object.
    const tlox::COSTypeConversion* expected = filed.get();
    tlox::COSTypeRepository::addConversion(makeInterned("any"), makeInterned("vextal.graphics.datatype.Point2d"),
                                           std::move(filed));
    EXPECT_EQ(conversion("any", "vextal.graphics.datatype.Point2d"), expected);
}

}  // namespace
}  // namespace testing_support
