// Object-valued properties: the get value of a stored object, the object a set value designates
// (numeric handles through the host's handle conversion, object arrays, empty values), every
// refusal with its identifier on the legacy path, and the get -> set round trip.
#include "chart/framework/ObjectPropConversion.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/gqdatatypes/ObjectHandleConversion.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "host/tlox/ScriptClass.h"
#include "host/zq/Recorders.h"
#include "tests/support/HostFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace {

using chart::objectPropToValue;
using chart::valueToObjectProp;
using matrix::unique_array;
using tlox::internal::makeInterned;

// "MxN class" of a value, or "none".
std::string shape(const zqArray* a) {
    // Converts object-valued properties both ways and checks the result by shape, by object
    // identity or by error identifier. The fixture supplies one live and one deleted object of a
    // script class, each also reachable through a numeric handle, and the tables of cases build
    // their values from these. Refusals are expected both as an exception and as one entry in the
    // legacy error recorder, which the fixture empties before each test. This helper condenses an
    // array into text so that one comparison covers size and class, and it accepts null.
    if (!a) return "none";
    return std::to_string(zqGetM(a)) + "x" + std::to_string(zqGetN(a)) + " " + zqGetClassName(a);
}

// Fixture whose two objects cover the states that matter to the conversion: usable, and deleted
// but still referenced. A third state, no object, is written in the tests as an empty reference.
class ObjectPropConversion : public testing_support::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        cls_ = host::defineScriptClass({"test.pkg", "Thing", {}, {}, {}});
        live = makeObject();
        gone = makeObject();
        // Marks the object deleted while the reference stays non-null, so a null check alone
        // cannot tell it from a live one.
        static_cast<tlox::COSObject*>(gone.get())->setStateFlags(true, false);
        // Handle 7 leads to the live object and 8 to the deleted one; 99, used further down, is
        // left unassigned.
        graphics::datatype::setObjectHandle(7, live);
        graphics::datatype::setObjectHandle(8, gone);
        // Clears last, so that whatever the setup recorded does not count against a test.
        host::legacyErrors().clear();
    }

    // The constructing array is released on return; the reference handed back is what keeps the
    // object alive.
    tlox::COSInterfacePtr makeObject() {
        const unique_array made(omConstructObjectWithClient(cls_, 0, nullptr, COSGetPublicClient()));
        return omGetArrayElement(made.get(), 0);
    }
    // A 1-by-n object array of the class holding `objects` (empty references stay holes).
    unique_array objects(std::initializer_list<tlox::COSInterfacePtr> objects) {
        // An empty list gives a 1-by-0 object array, which serves as the empty object value.
        unique_array a(omCreateTLOXMatrix(1, objects.size(), cls_->getName()));
        zqIndex k = 0;
        for (const auto& o : objects) omSetArrayElement(a.get(), k++, o);
        return a;
    }

    tlox::COSClass* cls_ = nullptr;
    tlox::COSInterfacePtr live;
    tlox::COSInterfacePtr gone;
};

TEST_F(ObjectPropConversion, GetGivesTheObjectInAnArrayOfItsClassOrAnEmptyPlaceholder) {
    const unique_array value(objectPropToValue(live));
    EXPECT_EQ(shape(value.get()), "1x1 test.pkg.Thing");
    EXPECT_EQ(omGetArrayElement(value.get(), 0), live);
    const unique_array fromRaw(objectPropToValue(live.get()));
    EXPECT_EQ(omGetArrayElement(fromRaw.get(), 0), live);

    // A missing object and a deleted one must be indistinguishable to the reader: both give the
    // same 0-by-0 placeholder.
    for (const auto& noObject : {tlox::COSInterfacePtr(), gone}) {
        const unique_array placeholder(objectPropToValue(noObject));
        ASSERT_TRUE(omIsTLOX(placeholder.get()));
        EXPECT_EQ(shape(placeholder.get()), "0x0 vextal.graphics.GraphicsPlaceholder");
    }
    // Reading a deleted object is an ordinary result, so nothing may have gone through the legacy
    // error path.
    EXPECT_EQ(host::legacyErrors().size(), 0u);
}

TEST_F(ObjectPropConversion, GetOfAnInterfaceThatNoArrayCanHoldRaisesFailedZqArrayCreate) {
    // Not an object of a class (as classes and property infos are): no object array can hold it.
    const tlox::COSInterfacePtr classless(new tlox::COSInterface());
    EXPECT_MSGID(unique_array(objectPropToValue(classless)), "VEXTAL:gq:FailedZqArrayCreate");
    // Compares the whole list, so a second entry would fail the test as well as a wrong
    // identifier.
    EXPECT_EQ(host::legacyErrors().items(), std::vector<std::string>{"VEXTAL:gq:FailedZqArrayCreate"});
}

TEST_F(ObjectPropConversion, SetDesignatesAnObjectOrNone) {
    struct Case {
        const char* what;
        // A function instead of a finished array, because unique_array cannot be copied into the
        // table; the loop builds each value and owns it.
        std::function<unique_array()> make;
        // Null stands for a set that clears the property, which is a valid outcome and not a
        // refusal.
        tlox::COSInterface* expected;
    };
    const Case cases[] = {
        {"no value", [] { return unique_array(); }, nullptr},
        {"empty double", [] { return unique_array(zqCreateDoubleMatrix(0, 0, zqREAL)); }, nullptr},
        {"empty object array", [&] { return objects({}); }, nullptr},
        {"empty logical", [] { return unique_array(zqCreateLogicalMatrix(1, 0)); }, nullptr},
        {"object array holding no object", [&] { return objects({tlox::COSInterfacePtr()}); }, nullptr},
        {"object array", [&] { return objects({live}); }, live.get()},
        {"numeric handle", [] { return unique_array(zqCreateDoubleScalar(7)); }, live.get()},
    };
    for (const Case& c : cases) {
        const unique_array value = c.make();
        EXPECT_EQ(valueToObjectProp(value.get()), c.expected) << c.what;
    }
    EXPECT_EQ(host::legacyErrors().size(), 0u);
}

TEST_F(ObjectPropConversion, SetRefusesWhatNamesNoUsableObject) {
    struct Case {
        const char* what;
        std::function<unique_array()> make;
        const char* id;
    };
    // Covers values of an accepted kind that fail to name one object: a count other than one, or a
    // handle that leads nowhere.
    const char* const kBadHandle = "VEXTAL:gq:dt_conv:Matrix_to_HObject:BadHandle";
    // Covers classes that cannot designate an object. An empty char is still refused with it,
    // whereas an empty double or logical clears the property.
    const char* const kInvalid = "VEXTAL:gq:InvalidObjectHandle";
    const Case cases[] = {
        {"1-by-2 double", [] { return unique_array(zqCreateDoubleMatrix(1, 2, zqREAL)); }, kBadHandle},
        // The count is refused before the deleted first element is looked at.
        {"1-by-2 object array", [&] { return objects({gone, live}); }, kBadHandle},
        {"unknown handle", [] { return unique_array(zqCreateDoubleScalar(99)); }, kBadHandle},
        {"handle of a deleted object", [] { return unique_array(zqCreateDoubleScalar(8)); },
         "VEXTAL:gq:DeletedObjectDoubleHandle"},
        {"deleted object", [&] { return objects({gone}); }, "VEXTAL:gq:DeletedObject"},
        {"char", [] { return unique_array(zqCreateString("a")); }, kInvalid},
        {"logical", [] { return unique_array(zqCreateLogicalScalar(true)); }, kInvalid},
        {"int32", [] { return unique_array(zqCreateNumericMatrix(1, 1, zqINT32_CLASS, zqREAL)); }, kInvalid},
        {"struct", [] { return unique_array(zqCreateStructMatrix(1, 1, 0, nullptr)); }, kInvalid},
        {"cell", [] { return unique_array(zqCreateCellMatrix(1, 1)); }, kInvalid},
        {"empty char", [] { return unique_array(zqCreateString("")); }, kInvalid},
    };
    for (const Case& c : cases) {
        // Needed per case, since the recorder accumulates and the check below expects exactly one
        // identifier.
        host::legacyErrors().clear();
        const unique_array value = c.make();
        EXPECT_MSGID(valueToObjectProp(value.get()), c.id) << c.what;
        EXPECT_EQ(host::legacyErrors().items(), std::vector<std::string>{c.id}) << c.what;
    }
}

TEST_F(ObjectPropConversion, WithoutAHandleConversionANumberDesignatesNoObject) {
    // Takes away the route from number to object. Handle 7 then gives null, and 99 does too, where
    // with the conversion in place it raises the bad-handle error.
    tlox::COSTypeRepository::removeConversion(makeInterned("double"),
                                              makeInterned("vextal.graphics.datatype.COSInterface"));
    const unique_array handle(zqCreateDoubleScalar(7));
    EXPECT_EQ(valueToObjectProp(handle.get()), nullptr);
    const unique_array unknown(zqCreateDoubleScalar(99));
    EXPECT_EQ(valueToObjectProp(unknown.get()), nullptr);
}

TEST_F(ObjectPropConversion, ValueOfAGetSetsTheSameObject) {
    const unique_array value(objectPropToValue(live));
    EXPECT_EQ(valueToObjectProp(value.get()), live.get());
    // The placeholder from a get without an object is itself an empty object array, so setting it
    // back clears the property and raises nothing.
    const unique_array cleared(objectPropToValue(tlox::COSInterfacePtr()));
    EXPECT_EQ(valueToObjectProp(cleared.get()), nullptr);
}

}  // namespace
