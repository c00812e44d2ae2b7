// Name-value pairs and the set of a host array as a property value: each value goes through the
// conversion of its property's datatype, is set, and is freed; values no datatype can take are
// refused with the property's name.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "host/foundation/Exception.h"
#include "host/gqutils/GQHandle.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/COSPropInfo.h"
#include "host/tlox/FundamentalTypes.h"
#include "host/zq/matrix.h"
#include "tests/support/HostFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

using tlox::COSValue;
using tlox::internal::makeInterned;

// A property of a given datatype that keeps a description of the value it was set to.
class RecordingProp final : public tlox::COSPropInfo {
  public:
    RecordingProp(const char* name, const char* datatype) : name_(makeInterned(name)), type_(datatype) {}
    tlox::COSInterned getName() const override { return name_; }
    tlox::COSDataTypePtr getDataType() const override { return tlox::COSDataTypePtr(type_); }
    COSValue getValue(tlox::COSInterface*) override { return {}; }
    void setValue(tlox::COSInterface*, COSValue value) override {
        if (fails) throw std::runtime_error("the set failed");
        const std::string type = type_;
        if (type == "asciiString")
            seen = value.as<const char>();
        else if (type == "vextal.graphics.datatype.on_off")
            seen = value.byte() ? "on" : "off";
        else
            seen = value.pointer() == given ? "the array itself" : "another value";
    }

    const void* given = nullptr;
    std::string seen;
    bool fails = false;

  private:
    tlox::COSInterned name_;
    const char* type_;
};

// A datatype the repository knows and no array converts to.
struct OpaqueType final : tlox::COSDataType {
    const char* getName() const override { return "test.Opaque"; }
    COSValue getDefaultValue() const override { return COSValue::fromBits(0); }
};

class SetPropertyFromArray : public HostFixture {
  protected:
    // The identifier the set raises ("<none>" when it succeeds); what the property saw.
    std::string set(const char* datatype, const zqArray* value, bool fails = false) {
        prop = tlox::COSInterfacePtr(new RecordingProp("Prop", datatype));
        auto& p = static_cast<RecordingProp&>(*prop);
        p.given = value;
        p.fails = fails;
        return raisedIdentifier([&] { gqutils::GQHandle::setPropertyFromArray(COSGetPublicClient(), &object, &p, value); });
    }
    std::string seen() const { return static_cast<const RecordingProp&>(*prop).seen; }

    tlox::COSInterface object;
    tlox::COSInterfacePtr prop;
};

TEST_F(SetPropertyFromArray, ArraysGoThroughTheirPropertysConversion) {
    const matrix::unique_array number(zqCreateDoubleScalar(1)), text(zqCreateString("abc"));
    const char* fields[1] = {"a"};
    const matrix::unique_array record(zqCreateStructMatrix(1, 1, 1, fields));
    EXPECT_EQ(set("any", text.get()), "<none>");
    EXPECT_EQ(seen(), "the array itself");
    EXPECT_EQ(set("handle", number.get()), "<none>");
    EXPECT_EQ(seen(), "the array itself");
    EXPECT_EQ(set("struct scalar", record.get()), "<none>");  // a type name, not a datatype
    EXPECT_EQ(seen(), "the array itself");
    EXPECT_EQ(set("vextal.graphics.datatype.on_off", number.get()), "<none>");
    EXPECT_EQ(seen(), "on");
    EXPECT_EQ(set("asciiString", text.get()), "<none>");  // the converted text is freed after the set
    EXPECT_EQ(seen(), "abc");
    EXPECT_EQ(set("vextal.graphics.datatype.AnyData", text.get(), true), "<other>");  // freed all the same
}

TEST_F(SetPropertyFromArray, ValuesNoDatatypeTakesAreRefusedWithThePropertyName) {
    tlox::COSTypeRepository::addType(makeInterned("test.Opaque"), std::make_unique<OpaqueType>());
    const matrix::unique_array number(zqCreateDoubleScalar(2)), sideways(zqCreateString("sideways"));
    EXPECT_EQ(set("vextal.graphics.datatype.on_off", number.get()), "VEXTAL:gq:dt_conv:Matrix_to_on_off:BadValue");
    EXPECT_EQ(set("vextal.graphics.datatype.AutoManual", sideways.get()), "VEXTAL:gq:IncompatibleValue");
    EXPECT_EQ(set("test.Opaque", number.get()), "VEXTAL:gq:IncompatibleValue");
    EXPECT_EQ(set("any", nullptr), "VEXTAL:gq:IncompatibleValue");
    EXPECT_TRUE(seen().empty());
    try {
        gqutils::GQHandle::setPropertyFromArray(COSGetPublicClient(), &object, static_cast<tlox::COSPropInfo*>(prop.get()),
                                            nullptr);
        ADD_FAILURE() << "a null value was set";
    } catch (const foundation::core::except::IMsgIDException& e) {
        EXPECT_EQ(e.messageText(), "The value cannot be given to the property 'Prop' of this object.");
    }
}

}  // namespace
}  // namespace testing_support
