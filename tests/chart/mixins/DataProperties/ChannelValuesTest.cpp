// Channel values, modes and numeric caches: the road of a public set from validation to the
// DataChanged event, index data, mode switches, the change notice, the rename rule, converters
// supplied by a subclass, and operations that fail leaving the object unchanged.
#include <gtest/gtest.h>

#include "chart/mixins/ChartableMixin.h"
#include "host/gqscene/DataPrimitive.h"
#include "host/gqscene/WorldClasses.h"
#include "tests/chart/mixins/DataProperties/DataPropertiesFixture.h"
#include "tests/support/MessageIdAssertions.h"
#include "tests/support/SceneNotices.h"

namespace testing_support {
namespace {

using ChannelValues = DataPropertiesFixture;

std::string channelOf(const zqArray* a) {
    return zqGetUtf8String(a);
}

// A driver sets YData of an object whose class replaces validateDataPropertyValue and
// dataPropertyValueChanged in the host language: the replacement validates, the value is
// stored for Y with its mode and cache, the change hook runs, DataChanged is sent once, and X
// in auto mode reads 1..n.
TEST_F(ChannelValues, APublicSetRunsTheWholeRoad) {
    std::vector<std::string> log;
    host::ScriptMethodDef validate{"validateDataPropertyValue",
                                   [&log](int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
                                       log.push_back("validate " + channelOf(prhs[0]));
                                       ASSERT_EQ(nrhs, 2);
                                       if (nlhs >= 1) plhs[0] = zqCreateSharedDataCopy(prhs[1]);
                                   },
                                   true};
    host::ScriptMethodDef changed{"dataPropertyValueChanged",
                                  [&log](int, zqArray*[], int nrhs, zqArray* prhs[]) {
                                      ASSERT_EQ(nrhs, 2);
                                      log.push_back("changed " + channelOf(prhs[1]));
                                  }};
    const tlox::COSInterfacePtr object =
        make(subclass("RoadChart", {validate, changed}, {dataAnnotatable()}));
    int events = 0;
    countDataChanged(object, events);

    set(object, "YData", row({5, 6, 7}));
    EXPECT_EQ(log, (std::vector<std::string>{"validate Y", "changed Y"}));
    EXPECT_EQ(events, 1);
    EXPECT_EQ(readMode(object, "YDataMode"), 1);
    EXPECT_EQ(read(object, "YData"), "1x3 double:5,6,7");
    EXPECT_EQ(read(object, "YDataCache"), "1x3 double:5,6,7");
    EXPECT_EQ(readMode(object, "XDataMode"), 0);
    log.clear();
    EXPECT_EQ(read(object, "XData"), "1x3 double:1,2,3");
    EXPECT_EQ(log, (std::vector<std::string>{"validate X", "changed X"}));  // index data stored internally
    EXPECT_EQ(read(object, "XDataCache"), "1x3 double:1,2,3");
    EXPECT_EQ(events, 1);  // internal stores send no DataChanged

    set(object, "YData", row({1, 2}));
    EXPECT_EQ(read(object, "XData"), "1x2 double:1,2");
    EXPECT_EQ(events, 2);
}

TEST_F(ChannelValues, ANeverSetChannelReadsEmptyAndAuto) {
    const tlox::COSInterfacePtr object = make(chartClass, false);
    DataProperties& d = lib(object);
    EXPECT_EQ(describe(d.getDataPropertyValue("W", true, true).get()), "1x0 double:");
    EXPECT_TRUE(d.isDataPropertyModeAuto("W"));
    d.setDataPropertyMode("W", 1);  // neither managed nor linked: nothing happens
    EXPECT_TRUE(d.isDataPropertyModeAuto("W"));
    EXPECT_TRUE(d.dataPropertyAutoModes.empty());
    d.setDataPropertyValue("W", nullptr, true, false, false);
    EXPECT_EQ(describe(d.dataPropertyValues.at("W").get()), "1x0 double:");
    EXPECT_TRUE(d.isDataPropertyEmpty("W"));
}

TEST_F(ChannelValues, ValidationErrorsLeaveTheChannelUnchanged) {
    const tlox::COSInterfacePtr object = make();
    set(object, "YData", row({1, 2}));
    Owned matrix(zqCreateDoubleMatrix(2, 2, zqREAL));
    EXPECT_MSGID(set(object, "YData", matrix), "VEXTAL:graphics:chart:MustBeVector");
    Owned complex(zqCreateDoubleMatrix(1, 2, zqCOMPLEX));
    EXPECT_MSGID(set(object, "YData_I", complex), "VEXTAL:graphics:chart:ComplexNotSupported");
    EXPECT_EQ(read(object, "YData"), "1x2 double:1,2");
    EXPECT_EQ(read(object, "YDataCache"), "1x2 double:1,2");
}

TEST_F(ChannelValues, APublicSetOfAChannelWithAVariableIsRefusedButTheInternalOneIsNot) {
    const tlox::COSInterfacePtr object = make();
    set(object, "XVariable_I", text("Time"));
    try {
        set(object, "XData", row({1}));
        ADD_FAILURE() << "no error";
    } catch (const foundation::core::except::IMsgIDException& e) {
        EXPECT_EQ(e.identifier(), "VEXTAL:graphics:chart:TableToMatrixNotSupported");
        EXPECT_EQ(std::get<std::string>(e.message().args().at(0)), "XData");
        EXPECT_EQ(std::get<std::string>(e.message().args().at(1)), "XVariable");
    }
    EXPECT_EQ(lib(object).dataPropertyValues.count("X"), 0u);
    set(object, "XData_I", row({4}));
    EXPECT_EQ(read(object, "XData"), "1x1 double:4");
}

TEST_F(ChannelValues, ModeSwitchesOfAManagedChannel) {
    gq::registerSceneClasses();
    const tlox::COSInterfacePtr object =
        make(subclass("NodeChart", {}, {dataAnnotatable(), gq::kSceneNodeClass}));
    int events = 0;
    countDataChanged(object, events);
    ASSERT_NE(gq::asSceneNode(object), nullptr);
    DataProperties& d = lib(object);
    set(object, "YData", row({1, 2, 3}));
    ASSERT_EQ(dirtyFlagWords(object), std::vector<std::uint32_t>{0x0100});  // bytes 0, 1, 0, 0
    EXPECT_EQ(events, 1);

    set(object, "XData", row({7, 8, 9}));
    EXPECT_FALSE(d.dataPropertyAutoModes.at("X"));
    setMode(object, "XDataMode", 1);  // manual again: nothing
    EXPECT_EQ(dirtyFlagWords(object).size(), 2u);
    setMode(object, "XDataMode", 0);  // manual to auto: the index data are dropped, the node marked
    EXPECT_EQ(dirtyFlagWords(object).size(), 3u);
    EXPECT_EQ(d.dataPropertyValues.count("X"), 0u);
    setMode(object, "XDataMode", 0);  // already auto: nothing
    EXPECT_EQ(dirtyFlagWords(object).size(), 3u);
    EXPECT_EQ(events, 2);
    EXPECT_EQ(read(object, "XData"), "1x3 double:1,2,3");

    set(object, "ZVariable_I", text("Time"));  // a variable change carries the third flag
    EXPECT_EQ(dirtyFlagWords(object).back(), 0x010100u);
}

// A replacement validation that answers nothing stores no array; the channel reads empty.
TEST_F(ChannelValues, AValidationThatAnswersNothingLeavesTheChannelEmpty) {
    host::ScriptMethodDef silent{"validateDataPropertyValue", [](int, zqArray*[], int, zqArray*[]) {}, true};
    const tlox::COSInterfacePtr object = make(subclass("SilentChart", {silent}));
    set(object, "YData", row({1, 2}));
    EXPECT_EQ(read(object, "YData"), "1x0 double:");
    EXPECT_EQ(read(object, "YDataCache"), "1x0 double:");
    EXPECT_EQ(read(object, "XData"), "1x0 double:");
}

TEST_F(ChannelValues, IndexDataFollowTheLengthChannelUnlessTheIndexChannelIsManual) {
    const tlox::COSInterfacePtr object = make();
    set(object, "YData", row({1, 2, 3, 4}));
    EXPECT_EQ(read(object, "XData"), "1x4 double:1,2,3,4");
    set(object, "XData", row({9, 9}));
    set(object, "YData", row({1}));
    EXPECT_EQ(read(object, "XData"), "1x2 double:9,9");
}

// The mode of a channel that is linked but not managed is the object's own "<Property>Mode".
TEST_F(ChannelValues, ALinkedChannelUsesTheModePropertyOfItsDataProperty) {
    graphics::mixin::registerChartableClass();
    const tlox::COSInterfacePtr object =
        make(subclass("LinkedChart", {},
                      {chart::framework::getClassPtr<graphics::mixin::Chartable>()->getName().str()}),
             false);
    DataProperties& d = lib(object);
    d.linkDataPropertyToChannel("XDataSource", "Q", "");
    EXPECT_TRUE(d.isDataPropertyModeAuto("Q"));
    d.setDataPropertyValue("Q", row({1}).get(), false, true,
                           true);  // a public set: the linked mode is manual
    EXPECT_FALSE(d.isDataPropertyModeAuto("Q"));
    EXPECT_EQ(graphics::mixin::asChartable(object)->XDataSourceMode, 1);
    d.setDataPropertyMode("Q", 0);
    EXPECT_EQ(graphics::mixin::asChartable(object)->XDataSourceMode, 0);
    EXPECT_EQ(d.dataPropertyAutoModes.count("Q"), 0u);
}

// A channel linked, unmanaged, to its own data property: its mode property asks the channel
// back. The mode reads auto and a set returns, where the two would call each other without end.
TEST_F(ChannelValues, AChannelLinkedToItsOwnModePropertyDoesNotRecurse) {
    const tlox::COSInterfacePtr object = make(chartClass, false);
    DataProperties& d = lib(object);
    d.linkDataPropertyToChannel("XData", "X", "");
    EXPECT_EQ(readMode(object, "XDataMode"), 0);
    setMode(object, "XDataMode", 1);
    set(object, "XData", row({1, 2}));
    EXPECT_EQ(read(object, "XData"), "1x2 double:1,2");
}

TEST_F(ChannelValues, ResetDropsTheCachesOnlyAndSendsNoDataChanged) {
    const tlox::COSInterfacePtr object = make(subclass("ResetChart", {}, {dataAnnotatable()}));
    int events = 0;
    countDataChanged(object, events);
    set(object, "YData", row({1, 2}));
    ASSERT_EQ(events, 1);
    const Owned o = self(object);
    call(chartClass, "resetDataCacheProperties", 0, {o.get()});
    EXPECT_TRUE(lib(object).numericValueCache.empty());
    EXPECT_EQ(events, 1);
    EXPECT_EQ(readMode(object, "YDataMode"), 1);
    EXPECT_EQ(read(object, "YDataCache"), "1x2 double:1,2");
}

TEST_F(ChannelValues, ARenamedChannelReadsEmptyThroughThePublicPropertyOnly) {
    graphics::primitive::Data::getClassInstance();
    const tlox::COSInterfacePtr object = make(subclass("DataChart", {}, {graphics::primitive::kDataClass}));
    set(object, "YData", row({1, 2}));
    auto* data = static_cast<graphics::primitive::Data*>(
        object->getLibraryObject(tlox::internal::makeInterned(graphics::primitive::kDataClass)));
    ASSERT_NE(data, nullptr);
    data->renameProperty("Y");
    EXPECT_EQ(read(object, "YData"), "1x0 double:");
    EXPECT_EQ(read(object, "YData_I"), "1x2 double:1,2");

    // Messages name the axis of the data space.
    data->setDimensionNames({"Theta", "R", "Z"});
    Owned matrix(zqCreateDoubleMatrix(2, 2, zqREAL));
    try {
        set(object, "YData", matrix);
        ADD_FAILURE() << "no error";
    } catch (const foundation::core::except::IMsgIDException& e) {
        EXPECT_EQ(std::get<std::string>(e.message().args().at(0)), "R");
    }
}

// A subclass that supplies a converter for a channel: a datetime value keeps the converter's
// numeric form from the set on; without a converter the numeric form waits for the first read.
TEST_F(ChannelValues, ASubclassConverterMakesTheNumericFormOfNonNumericValues) {
    host::defineScriptClass({"vextal.graphics.data", "AbstractNonNumericConverter", {}, {}, {}});
    int conversions = 0;
    host::ScriptMethodDef makeNumeric{
        "makeNumeric", [&conversions](int, zqArray* plhs[], int, zqArray* prhs[]) {
            ++conversions;
            Owned out(zqCreateDoubleMatrix(1, zqGetNumberOfElements(prhs[1]), zqREAL));
            for (std::size_t k = 0; k < zqGetNumberOfElements(out.get()); ++k)
                zqGetPr(out.get())[k] = 100.0 + static_cast<double>(k);
            plhs[0] = out.release();
        }};
    tlox::COSClass* converterClass = host::defineScriptClass(
        {"demo", "DateRuler", {"vextal.graphics.data.AbstractNonNumericConverter"}, {makeNumeric}, {}});
    const tlox::COSInterfacePtr converter = make(converterClass, false);
    host::ScriptMethodDef offer{"getNonNumericConverterForChannel",
                                [converter](int nlhs, zqArray* plhs[], int, zqArray*[]) {
                                    plhs[0] = omCreateTLOXScalar(converter);
                                    if (nlhs >= 2) plhs[1] = zqCreateLogicalScalar(true);
                                }};
    const tlox::COSInterfacePtr object = make(subclass("DateChart", {offer}));
    Owned dates(zqCreateObjectMatrix(1, 3, "datetime"));
    set(object, "YData", dates);
    EXPECT_EQ(conversions, 1);
    EXPECT_EQ(describe(lib(object).numericValueCache.at("Y").get()), "1x3 double:100,101,102");
    EXPECT_EQ(read(object, "YDataCache"), "1x3 double:100,101,102");
    EXPECT_EQ(read(object, "YData"), "1x3 datetime");
    EXPECT_EQ(conversions, 1);

    // The base answer offers no converter: no numeric form at set time, and the first read
    // cannot convert a datetime without one.
    const tlox::COSInterfacePtr plain = make();
    set(plain, "YData", dates);
    EXPECT_EQ(lib(plain).numericValueCache.count("Y"), 0u);
    EXPECT_MSGID(read(plain, "YDataCache"), "VEXTAL:graphics:chart:FailedToConvertToDouble");
    EXPECT_EQ(lib(plain).numericValueCache.count("Y"), 0u);
}

TEST_F(ChannelValues, AFailingChangeHookPassesOnAfterTheStoreWithoutNotice) {
    host::ScriptMethodDef failing{"dataPropertyValueChanged", [](int, zqArray*[], int, zqArray*[]) {
                                      zq::raise("VEXTAL:demo", "HookFailed");
                                  }};
    const tlox::COSInterfacePtr object = make(subclass("FailingChart", {failing}, {dataAnnotatable()}));
    int events = 0;
    countDataChanged(object, events);
    EXPECT_MSGID(set(object, "YData", row({1})), "VEXTAL:demo:HookFailed");
    EXPECT_EQ(events, 0);
    EXPECT_EQ(describe(lib(object).dataPropertyValues.at("Y").get()), "1x1 double:1");
}

}  // namespace
}  // namespace testing_support

namespace testing_support {
namespace {

// A public set of YData on a chart that is also data-annotatable reaches its listeners as one
// DataChanged whose event data is AnnotationData naming the chart.
TEST_F(ChannelValues, SettingYDataDeliversOneDataChangedCarryingAnnotationData) {
    const tlox::COSInterfacePtr object = make(subclass("TipChart", {}, {dataAnnotatable()}));
    int count = 0;
    std::string name;
    tlox::COSInterfacePtr source;
    static_cast<tlox::COSObject*>(object.get())
        ->addListener(tlox::internal::makeInterned("DataChanged"),
                      [&](tlox::COSInterface*, tlox::COSInterned, tlox::COSEventData* data) {
                          ++count;
                          ASSERT_NE(dynamic_cast<graphics::chart::eventdata::AnnotationData*>(data), nullptr);
                          name = data->getEventName().str();
                          source = data->getSource();
                      });
    set(object, "YData", row({5, 6, 7}));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(name, "DataChanged");
    EXPECT_EQ(source, object);
}

}  // namespace
}  // namespace testing_support
