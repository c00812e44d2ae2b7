// The DataProperties class: its definition, the input and output counts of its hidden methods,
// a new object, the cast, and objects that do not resolve to a DataProperties part.
#include <gtest/gtest.h>

#include "chart/chartutil/RegisterGeneratedTLOXClasses.h"
#include "chart/mixins/ChartableMixin2D.h"
#include "host/util/GraphicsState.h"
#include "tests/chart/mixins/DataProperties/DataPropertiesFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

using DataPropertiesClass = DataPropertiesFixture;

// Compares the registered class with literal expectations for its properties, methods, access
// values and signatures, then invokes the hidden methods by name with too few, enough and too many
// inputs. Objects come from make(), which links X, Y and Z unless told not to; lib() reaches their
// C++ part, while read() and readMode() show what the host sees. A call that a method declines
// leaves a null slot in Outputs. The last tests flip an object's state flags so that the cast
// answers null, and check what depends on that cast.
tlox::COSClass* dataPropertiesClass() {
    return chart::framework::getClassPtr<DataProperties>();
}

// Properties and methods are compared by position, so changing the order of registration fails
// this test even when the definitions stay the same.
TEST_F(DataPropertiesClass, DefinesTwoAccessorPropertiesAnd22MethodsInTableOrder) {
    tlox::COSClass* cls = dataPropertiesClass();
    // A fatal check, because the next lines go through the pointer.
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->getName().str(), "vextal.graphics.mixin.DataProperties");
    ASSERT_EQ(cls->superclasses().size(), 1u);
    EXPECT_EQ(cls->superclasses()[0].name.str(), "vextal.graphics.mixin.Mixin");

    const std::vector<tlox::COSPropInfo*> props = cls->properties();
    ASSERT_EQ(props.size(), 2u);
    EXPECT_EQ(props[0]->getName().str(), "SourceTable");
    EXPECT_EQ(props[0]->getDataType().name().str(), "any");
    // The whole word is compared, so a change to any single attribute of the property shows up
    // here.
    EXPECT_EQ(props[0]->getAttributeWord(), 0x2E4Eu);
    EXPECT_EQ(props[0]->getMemberGetAccess(), 0);
    EXPECT_EQ(props[0]->getMemberSetAccess(), 0);
    EXPECT_STREQ(props[0]->getDescription(), "Tabular data source");
    EXPECT_TRUE(props[0]->getDefaultValue().isEmpty());  // the host has no class "table"
    EXPECT_EQ(props[1]->getName().str(), "DataPropertiesStorage");
    EXPECT_EQ(props[1]->getDataType().name().str(), "struct scalar");
    EXPECT_EQ(props[1]->getAttributeWord(), 0x4040u);
    EXPECT_EQ(props[1]->getMemberGetAccess(), 1);
    EXPECT_EQ(props[1]->getMemberSetAccess(), 1);
    EXPECT_STREQ(props[1]->getDescription(), "Data storage for save/load");
    const zqArray* storage = props[1]->getDefaultValue().as<const zqArray>();
    ASSERT_NE(storage, nullptr);
    // The default is one struct element with no fields. A 0-by-0 struct would also have no fields,
    // so the element count is checked separately.
    EXPECT_TRUE(zqIsStruct(storage) && zqGetNumberOfElements(storage) == 1 &&
                zqGetNumberOfFields(storage) == 0);
    for (tlox::COSPropInfo* p : props) EXPECT_FALSE(cls->isCustomSetOn(p->getName()));

    struct Row {
        const char* name;
        int access;
        bool comment;
        std::vector<std::string> inputs;  // after the object; static methods list all
        std::vector<std::string> outputs;
        // How many trailing inputs a caller may leave out. getDataPropertyValue lists {T, L} with
        // 1 here, so it takes the object and a name, or those two and a logical.
        int optional;
    };
    const std::string T = "asciiString", L = "logical scalar";
    const Row rows[] = {
        {"resetDataCacheProperties", 0, true, {}, {}, 0},
        {"setSourceTable", 1, true, {"any"}, {}, 0},
        {"getSourceTable", 1, true, {}, {"any"}, 0},
        {"dataPropertyValueChanged", 1, true, {T}, {}, 0},
        {"processLoadedData", 1, true, {"any"}, {}, 0},
        {"prepareDataToSave", 1, true, {}, {"any"}, 0},
        {"validateDataPropertyValue", 1, false, {T, "any"}, {"any"}, 0},
        {"setDataPropertyMode", 1, false, {T, "vextal.graphics.datatype.AutoManual"}, {}, 0},
        {"getDataPropertyMode", 1, false, {T}, {"any"}, 0},
        {"setDataPropertyValue", 1, false, {T, "any", L}, {}, 1},
        {"getDataPropertyValue", 1, false, {T, L}, {"any"}, 1},
        {"getDataPropertyNumericValue", 1, false, {T, L}, {"any"}, 1},
        {"linkDataPropertyToChannel", 1, false, {T, T, "any"}, {}, 1},
        {"getRulerForDimension", 1, false, {T}, {"any"}, 0},
        {"getNonNumericConverterForChannel", 1, false, {T}, {"any", L}, 0},
        {"setSourceData", 1, false, {"any", L}, {}, 1},
        {"getSourceData", 1, false, {}, {"any"}, 0},
        {"setVariablePropertyValue", 1, false, {T, "any", L}, {}, 1},
        {"getVariablePropertyValue", 1, false, {T, L}, {"any"}, 1},
        {"isDataComingFromDataSource", 0, false, {"any"}, {"logical"}, 0},
        {"getChannelDisplayNames", 0, false, {"string"}, {"string"}, 0},
    };
    const std::vector<tlox::COSMethodInfo*> methods = cls->methods();
    // The 21 rows leave out the constructor, hence the extra one, which makes 22. The check is
    // fatal because the loop indexes methods by row.
    ASSERT_EQ(methods.size(), std::size(rows) + 1);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        tlox::COSMethodInfo* m = methods[i];
        // The name is wrapped in a std::string so that the text is compared; two const char
        // pointers would compare addresses.
        const bool isStatic = std::string(r.name) == "validateDataPropertyValue";
        EXPECT_EQ(m->getName().str(), r.name) << i;
        EXPECT_FALSE(m->isVisible()) << r.name;
        EXPECT_EQ(m->isStatic(), isStatic) << r.name;
        EXPECT_EQ(m->isSealed(), std::string(r.name) == "isDataComingFromDataSource") << r.name;
        EXPECT_EQ(m->getMemberAccess(), r.access) << r.name;
        // Rows with comment set expect this literal text as description; for the others the
        // description repeats the method's name.
        EXPECT_STREQ(m->getDescription(),
                     r.comment ? "The contents of the comment field should go here." : r.name);
        // The types are copied so that the leading object can be removed before the comparison:
        // getDataPropertyMode gives {"handle scalar", "asciiString"} and is compared as
        // {"asciiString"}.
        std::vector<std::string> inputs;
        for (const auto& in : m->getSignature()->inputs()) inputs.push_back(in.type.str());
        if (!isStatic) {
            // Guards the reads of the first input below, which are undefined on an empty list.
            ASSERT_FALSE(inputs.empty()) << r.name;
            EXPECT_EQ(m->getSignature()->inputs()[0].name.str(), "object");
            EXPECT_EQ(inputs.front(), "handle scalar");
            inputs.erase(inputs.begin());
        }
        EXPECT_EQ(inputs, r.inputs) << r.name;
        std::vector<std::string> outputs;
        for (const auto& out : m->getSignature()->outputs()) outputs.push_back(out.str());
        EXPECT_EQ(outputs, r.outputs) << r.name;
        EXPECT_EQ(m->getSignature()->optionalInputCount(), r.optional) << r.name;
    }
    // The constructor comes last and carries the class name without its package.
    EXPECT_EQ(methods.back()->getName().str(), "DataProperties");

    // The class info is a second record beside the COSClass: its name has no package prefix, and
    // its description is empty rather than null.
    auto* classInfo = chart::framework::getClassInfo<DataProperties>();
    ASSERT_NE(classInfo, nullptr);
    EXPECT_STREQ(classInfo->getName(), "DataProperties");
    EXPECT_STREQ(classInfo->getDescription(), "");
    EXPECT_TRUE(classInfo->classTraitA());
    EXPECT_FALSE(classInfo->classTraitB());
    EXPECT_FALSE(classInfo->isSealed());
}

// Built on HostFixture directly, without the test chart class; the test registers DataProperties
// itself once the switch has its value.
class DataPropertiesSealing : public HostFixture, public ::testing::WithParamInterface<bool> {};
TEST_P(DataPropertiesSealing, DeclaresNoAllowedSubclassEitherWay) {
    // The switch has to be set before the registration, so that the class is defined under the
    // value being tested.
    host::setSealGraphicsClasses(GetParam());
    graphics::mixin::registerDataPropertiesClass();
    EXPECT_TRUE(dataPropertiesClass()->allowedSubclasses().empty());
    // The switch outlives the test object, so it is put back. The expectation above is not fatal,
    // so this line is reached even when it fails.
    host::setSealGraphicsClasses(false);
}
INSTANTIATE_TEST_SUITE_P(Switch, DataPropertiesSealing, ::testing::Bool());

// Needs no fixture, as it only compares function pointers in the registrar's list and registers
// nothing.
TEST(DataPropertiesRegistration, RegistrarRegistersItRightAfterDataAnnotatable) {
    const auto rows = chart::RegisterGeneratedTLOXClasses::registrations();
    // Index 31 is read below, so 32 entries are the least that will do; more may follow without
    // failing the test.
    ASSERT_GE(rows.size(), 32u);
    EXPECT_EQ(rows[30], &graphics::chart::interaction::registerDataAnnotatableClass);
    EXPECT_EQ(rows[31], &graphics::mixin::registerDataPropertiesClass);
}

TEST_F(DataPropertiesClass, NewObjectHoldsNoChannelState) {
    // Passing false skips the channel links that make() sets up by default, so the members are
    // seen as construction leaves them.
    const DataProperties& d = lib(make(chartClass, false));
    EXPECT_TRUE(d.dataPropertyValues.empty() && d.dataPropertyAutoModes.empty() &&
                d.numericValueCache.empty());
    EXPECT_TRUE(d.channelDataProperties.empty() && d.variablePropertyValues.empty() &&
                d.valueFromDataSource.empty());
    EXPECT_TRUE(d.indexDataChannel.empty() && d.indexLengthChannel.empty());
    EXPECT_FALSE(d.sourceTable);
}

TEST_F(DataPropertiesClass, HiddenMethodsActOnlyOnTheirInputCounts) {
    const tlox::COSInterfacePtr object = make();
    // The first flag is true, so the value is stored without turning the channel manual. The
    // "auto" expected of getDataPropertyMode for Y further down relies on this.
    lib(object).setDataPropertyValue("Y", row({4, 5}).get(), true, false, false);
    const Owned o = self(object), y = text("Y"), yes = logical(true), extra = logical(false);
    // One call and whether it should answer: outputs is 1 when the first slot must be filled and 0
    // when it must stay null.
    struct Case {
        const char* method;
        std::vector<zqArray*> inputs;
        int outputs;
    };
    // The counts include the object. getDataPropertyValue answers with two or three inputs but not
    // with one or four, and getDataPropertyMode answers with two but not with three.
    const Case cases[] = {
        {"getDataPropertyValue", {o.get(), y.get()}, 1},
        {"getDataPropertyValue", {o.get(), y.get(), yes.get()}, 1},
        {"getDataPropertyValue", {o.get()}, 0},
        {"getDataPropertyValue", {o.get(), y.get(), yes.get(), extra.get()}, 0},
        {"getDataPropertyNumericValue", {o.get(), y.get()}, 1},
        {"getDataPropertyMode", {o.get(), y.get()}, 1},
        {"getDataPropertyMode", {o.get(), y.get(), yes.get()}, 0},
    };
    // A wrong count raises no error; the null slot is the only sign that the method did nothing.
    for (const Case& c : cases) {
        Outputs out = call(chartClass, c.method, 1, c.inputs);
        EXPECT_EQ(out.values[0] != nullptr, c.outputs == 1) << c.method << " with " << c.inputs.size();
    }
    EXPECT_EQ(describe(call(chartClass, "getDataPropertyValue", 1, {o.get(), y.get()}).values[0].get()),
              "1x2 double:4,5");
    EXPECT_EQ(zqGetUtf8String(call(chartClass, "getDataPropertyMode", 1, {o.get(), y.get()}).values[0].get()),
              "auto");

    // setDataPropertyValue with 3 or 4 inputs; setDataPropertyMode does nothing with 2.
    const Owned z = text("Z"), values = row({7});
    // Without the optional logical the set counts as the user's own, so Z turns manual, which
    // reads as 1.
    call(chartClass, "setDataPropertyValue", 0, {o.get(), z.get(), values.get()});
    EXPECT_EQ(read(object, "ZData"), "1x1 double:7");
    EXPECT_EQ(readMode(object, "ZDataMode"), 1);
    const Owned again = row({8});
    call(chartClass, "setDataPropertyValue", 0, {o.get(), y.get(), again.get(), yes.get()});
    EXPECT_EQ(readMode(object, "YDataMode"), 0);  // an internal set keeps the mode
    // With the mode text left out, Z stays manual. The call after it passes "auto" and brings the
    // mode to 0, so the method does work once its count is right.
    call(chartClass, "setDataPropertyMode", 0, {o.get(), z.get()});
    EXPECT_EQ(readMode(object, "ZDataMode"), 1);
    const Owned autoText = text("auto");
    call(chartClass, "setDataPropertyMode", 0, {o.get(), z.get(), autoText.get()});
    EXPECT_EQ(readMode(object, "ZDataMode"), 0);

    // getSourceTable hands out its value when no output or one is asked for, not with two.
    Outputs none = call(chartClass, "getSourceTable", 0, {o.get()});
    // No output was asked for, yet the count reads 1 afterwards: invoke changes the count it is
    // given, and Outputs keeps the changed value.
    EXPECT_EQ(none.count, 1);
    Outputs two = call(chartClass, "getSourceTable", 2, {o.get()});
    EXPECT_EQ(two.values[0], nullptr);

    // The static validation runs with exactly its two inputs.
    const Owned name = text("X"), column = Owned(zqCreateDoubleMatrix(3, 1, zqREAL));
    EXPECT_EQ(
        describe(
            call(chartClass, "validateDataPropertyValue", 1, {name.get(), column.get()}).values[0].get()),
        "1x3 double:0,0,0");
    EXPECT_EQ(call(chartClass, "validateDataPropertyValue", 1, {name.get()}).values[0], nullptr);
}

TEST_F(DataPropertiesClass, DataPropertyValueChangedDoesNothingButNeedsItsObject) {
    const tlox::COSInterfacePtr object = make();
    const Owned o = self(object), x = text("X"), number = row({1});
    // Tries one, two and three inputs, each with an output requested, and none of them fills it.
    for (std::vector<zqArray*> inputs :
         {std::vector<zqArray*>{o.get()}, {o.get(), x.get()}, {o.get(), x.get(), x.get()}}) {
        Outputs out = call(chartClass, "dataPropertyValueChanged", 1, inputs);
        EXPECT_EQ(out.values[0], nullptr);
    }
    EXPECT_TRUE(lib(object).dataPropertyValues.empty());
    // A double array stands in the object's place. The error shows that the object is resolved
    // first, even though the method then has nothing to do.
    EXPECT_MSGID(call(chartClass, "dataPropertyValueChanged", 0, {number.get(), x.get()}),
                 "VEXTAL:gq:InvalidObjectHandle");
}

TEST_F(DataPropertiesClass, CastAnswersNullForNoObjectAGoneObjectAndAnUnrelatedClass) {
    EXPECT_EQ(graphics::mixin::asDataProperties(tlox::COSInterfacePtr()), nullptr);
    // The class has no superclasses, so the links must be skipped: make() would dereference the
    // null that the cast answers for it.
    const tlox::COSInterfacePtr unrelated =
        make(host::defineScriptClass({"demo", "Unrelated", {}, {}, {}}), false);
    EXPECT_EQ(graphics::mixin::asDataProperties(unrelated), nullptr);
    const tlox::COSInterfacePtr gone = make();
    // The cast works before the flags change, so the null two lines down comes from the flags and
    // not from the way the object was built.
    EXPECT_NE(graphics::mixin::asDataProperties(gone), nullptr);
    static_cast<tlox::COSObject*>(gone.get())->setStateFlags(true, false);
    EXPECT_EQ(graphics::mixin::asDataProperties(gone), nullptr);
}

// A channel property of an object that no longer resolves to its DataProperties part reads as
// the property's default and ignores sets, instead of reaching through a null part.
TEST_F(DataPropertiesClass, ChannelPropertiesOfAGoneObjectReadTheirDefaultsAndIgnoreSets) {
    const tlox::COSInterfacePtr object = make();
    set(object, "YData", row({1, 2}));
    // The set above ran while the object still resolved, so there is a stored value and a manual
    // mode for the defaults below to differ from.
    static_cast<tlox::COSObject*>(object.get())->setStateFlags(true, false);
    // The defaults differ by property: a 1-by-0 double for the data, a 0-by-0 double for the
    // cache, a 1-by-0 char for the variable and 0 for the mode.
    EXPECT_EQ(read(object, "YData"), "1x0 double:");
    EXPECT_EQ(read(object, "YData_I"), "1x0 double:");
    EXPECT_EQ(read(object, "YDataCache"), "0x0 double:");
    EXPECT_EQ(read(object, "YVariable"), "1x0 char");
    EXPECT_EQ(readMode(object, "YDataMode"), 0);
    set(object, "YData", row({9}));
    // Mode 0 would turn Y back to auto if it got through; the mode of 1 read at the end shows that
    // it did not.
    setMode(object, "YDataMode", 0);
    set(object, "YVariable", text("Time"));
    // Clearing the flag makes the object resolve again, so the reads below show the kept state,
    // with all three sets dropped.
    static_cast<tlox::COSObject*>(object.get())->setStateFlags(false, false);
    EXPECT_EQ(read(object, "YData"), "1x2 double:1,2");
    EXPECT_EQ(readMode(object, "YDataMode"), 1);
    // A 0-by-0 char, not the 1-by-0 default seen above, so this answer comes from the part itself.
    EXPECT_EQ(read(object, "YVariable"), "0x0 char");
}

}  // namespace
}  // namespace testing_support
