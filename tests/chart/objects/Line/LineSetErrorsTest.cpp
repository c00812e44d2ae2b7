// The errors a user meets setting a Line's properties by name, in the constructor's name-value
// pairs and in a set after construction: each keeps its identifier and says what it is about, the
// property and the class.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/foundation/Exception.h"
#include "host/gqutils/GQHandle.h"
#include "tests/chart/objects/Line/LineFixture.h"

namespace testing_support {
namespace {

struct Raised {
    std::string identifier, text;
    std::vector<resource_core::MsgArg> args;
};

Raised raised(const std::function<void()>& step) {
    try {
        step();
    } catch (const foundation::core::except::IMsgIDException& e) {
        return {e.identifier(), e.what(), e.message().args()};
    }
    return {"<none>", "", {}};
}

// A char row for a text, else a double scalar.
matrix::unique_array arrayOf(const char* text, double number) {
    return matrix::unique_array(text ? zqCreateString(text) : zqCreateDoubleScalar(number));
}

class LineSetErrors : public LineFixture {
  protected:
    // What the property's datatype conversion raises for `value` on its own.
    static Raised refusalOf(tlox::COSPropInfo* info, const zqArray* value) {
        tlox::COSTypeConversion* conversion = tlox::COSTypeRepository::getConversion(
            tlox::internal::makeInterned("any"), info->getDataType().name());
        return raised([&] { conversion->from(tlox::COSValue::fromPointer(value)); });
    }
};

TEST_F(LineSetErrors, AMisspeltNameOrARefusedValueSaysWhichPropertyOfWhichClass) {
    const std::string lineClass = "vextal.graphics.chart.primitive.Line";
    const std::string noSuch = "The class '" + lineClass + "' has no property ";
    const std::string refused = "Error setting property 'LineWidth' of class '" + lineClass +
                                "': Value must be a finite positive scalar.";
    const struct {
        const char* name;  // null: a name that is no text
        const char* text;  // the value: a text, else `number`
        double number;
        const char* identifier;
        std::string message;
    } cases[] = {
        {"LineWidht", nullptr, 2, "VEXTAL:class:InvalidProperty", noSuch + "'LineWidht'."},
        {"linewidth", nullptr, 2, "VEXTAL:class:InvalidProperty", noSuch + "'linewidth'."},
        {nullptr, nullptr, 2, "VEXTAL:class:InvalidProperty", noSuch + "'(a double value)'."},
        // A name that is not valid text keeps its bytes: it names no other property, and shows escaped.
        {"Line\xffWidth", nullptr, 2, "VEXTAL:class:InvalidProperty", noSuch + "'Line\\xffWidth'."},
        {"\xff", nullptr, 2, "VEXTAL:class:InvalidProperty", noSuch + "'\\xff'."},
        {"\xc3", nullptr, 2, "VEXTAL:class:InvalidProperty", noSuch + "'\\xc3'."},
        {"Line\tWidth", nullptr, 2, "VEXTAL:class:InvalidProperty", noSuch + "'Line\\x09Width'."},
        {"LineWidth", "thick", 0, "VEXTAL:gq:dt_conv:Matrix_to_Positive:BadValue", refused},
        {"LineWidth", nullptr, -1, "VEXTAL:gq:dt_conv:Matrix_to_Positive:BadValue", refused},
        {"LineStyle", "zigzag", 0, "VEXTAL:gq:InvalidEnumValue",
         "Error setting property 'LineStyle' of class '" + lineClass +
             "': 'zigzag' is not a valid value. Use one of these values: '-' | '--' | ':' | '-.' | 'none'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const matrix::unique_array name = arrayOf(c.name, 7), value = arrayOf(c.text, c.number);
        zqArray* pair[2] = {name.get(), value.get()};
        const Raised constructing = raised([&] { construct(2, pair); });
        const Raised setting =
            raised([&] { gqutils::GQHandle::setPVPairs(COSGetPublicClient(), line.get(), 2, pair); });
        for (const Raised& r : {constructing, setting}) {
            EXPECT_EQ(r.identifier, c.identifier);
            EXPECT_EQ(r.text, c.message);
        }
        // A refused value's error is the conversion's own, message arguments and all.
        if (const PropInfoPtr known =
                c.name ? cls->findPropInfo(tlox::internal::makeInterned(c.name)) : PropInfoPtr();
            !!known) {
            const Raised own = refusalOf(known.get(), value.get());
            EXPECT_EQ(own.identifier, c.identifier);
            EXPECT_EQ(setting.args, own.args);
        }
    }
}

}  // namespace
}  // namespace testing_support
