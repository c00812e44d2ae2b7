// The data-tip template of a chart object: made and initialised on first read, shared by both
// properties, shown through DataTipTemplate_IS only when it serializes; and the three methods
// that ask the host-language template helper.
#include <gtest/gtest.h>

#include "host/zq/zqErrors.h"
#include "tests/chart/mixins/DataAnnotatable/DataAnnotatableFixture.h"

namespace testing_support {
namespace {

// Drives the lazily made data-tip template of a chart, and the three helper calls, against
// scripted host classes that the tests define for themselves. The scripted bodies write to the
// call record of the base fixture, so a test can tell from it whether an initialisation or a
// helper ran and with which inputs. The serializes flag is looked up whenever Serializable is
// read, so a test can flip it between two reads of the same template. A test that needs a template
// or helper class must define it before the first read or call, and some leave it out on purpose.
class TemplateAccess : public DataAnnotatableFixture {
  protected:
    void SetUp() override {
        DataAnnotatableFixture::SetUp();
        chart = make(chartClass({}));
        obj = self(chart);
    }
    void TearDown() override {
        // The self array and the chart are dropped before the base teardown runs, so this fixture
        // holds no object while the base takes its own state down.
        obj.reset();
        chart.reset();
        DataAnnotatableFixture::TearDown();
    }
    // The template class, with its initialisation (when `initializes`) and "Serializable".
    void templateClass(bool initializes, bool failing = false) {
        std::vector<host::ScriptMethodDef> methods;
        if (initializes)
            methods.push_back({"doObjectSpecificInitialization",
                               [this, failing](int&, zqArray*[], int nrhs, zqArray* prhs[]) {
                                   // The call is recorded before the raise, so a failing
                                   // initialisation still leaves an entry in the record.
                                   record("doObjectSpecificInitialization", nrhs, prhs);
                                   if (failing) zq::raise("VEXTAL:demo", "InitFailed");
                               }});
        host::defineScriptClass({"vextal.graphics.datatip", "DataTipTemplate", {}, methods, {}},
                                {{"Serializable", [this](tlox::COSInterface*) {
                                      // The negative answer is an empty value, not a zero byte, so
                                      // the reader of Serializable has to treat "no value" as
                                      // "does not serialize".
                                      return serializes ? tlox::COSValue::fromByte(1) : tlox::COSValue();
                                  }}});
    }
    // The helper's three static methods, each answering 5.
    void templateHelperClass() {
        std::vector<host::ScriptMethodDef> methods;
        for (const char* name :
             {"createCoordinateData", "createDefaultDataTipRows", "getAllValidValueSources"}) {
            host::ScriptMethodDef m = answering(name, {5});
            m.isStatic = true;
            methods.push_back(m);
        }
        host::defineScriptClass(
            {"vextal.graphics.datatip.internal", "DataTipTemplateHelper", {}, methods, {}});
    }
    // A property read through the host, as the object it designates (empty for none).
    tlox::COSInterfacePtr read(const char* name) {
        tlox::COSPropInfo* p = annotatableClass->findPropInfo(makeInterned(name)).get();
        const tlox::COSValue v = chart->getProperty(COSGetPublicClient(), p);
        const zqArray* a = v.as<const zqArray>();
        EXPECT_TRUE(a && omIsTLOX(a)) << name;
        // The object gets its own handle before the property value is released below. An empty
        // array becomes a null handle, which lets the tests compare results as plain pointers.
        tlox::COSInterfacePtr out = a && !zqIsEmpty(a) ? omGetArrayElement(a, 0) : tlox::COSInterfacePtr();
        if (a && zqIsEmpty(a)) {
            // "No template" still arrives as an array of the placeholder class, not as a null
            // value.
            EXPECT_EQ(a->className, "vextal.graphics.GraphicsPlaceholder");
        }
        // The value goes back to the property that produced it, which is why there is no early
        // return between the get and this line.
        p->releaseValue(chart.get(), v);
        return out;
    }

    tlox::COSInterfacePtr chart;
    Owned obj;
    bool serializes = true;
};

TEST_F(TemplateAccess, FirstReadMakesTheTemplateAndInitialisesItOnceForItsChart) {
    templateClass(true);
    const tlox::COSInterfacePtr first = read("DataTipTemplate");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getClass()->getName().str(), "vextal.graphics.datatip.DataTipTemplate");
    EXPECT_EQ(read("DataTipTemplate"), first);
    // Two reads but one record: the second read took the stored template and did not initialise it
    // again.
    ASSERT_EQ(calls.size(), 1u);
    // The template is the first input, as the object the method is called on, and its chart is the
    // second.
    EXPECT_EQ(calls[0].inputs, (std::vector<std::string>{"obj:DataTipTemplate", "obj:Chart"}));
}

TEST_F(TemplateAccess, SerializedViewMakesNoTemplateAndShowsOneOnlyWhileItSerializes) {
    templateClass(true);
    EXPECT_TRUE(read("DataTipTemplate_IS").isEmpty());
    EXPECT_TRUE(calls.empty());  // nothing was made
    const tlox::COSInterfacePtr made = read("DataTipTemplate");
    EXPECT_EQ(read("DataTipTemplate_IS"), made);
    // The stored template stays as it is; only its answer to Serializable changes, and the view
    // follows at the next read.
    serializes = false;
    EXPECT_TRUE(read("DataTipTemplate_IS").isEmpty());
}

TEST_F(TemplateAccess, SettingEitherPropertyStoresTheOneTemplate) {
    templateClass(false);
    const tlox::COSInterfacePtr mine =
        tlox::createObject(tlox::findClassByName(makeInterned("vextal.graphics.datatip.DataTipTemplate")));
    // Each set is checked through the other property, which could not work if the two had separate
    // storage.
    lib(chart).setDataTipTemplate_ISProperty(mine, graphics::datatype::PublicClient);
    EXPECT_EQ(read("DataTipTemplate"), mine);
    lib(chart).setDataTipTemplateProperty(tlox::COSInterfacePtr(), graphics::datatype::PublicClient);
    // The clearing is checked through the serialized view because a read of DataTipTemplate would
    // make a new template and hide the result.
    EXPECT_TRUE(read("DataTipTemplate_IS").isEmpty());
}

TEST_F(TemplateAccess, ADeletedTemplateIsReplacedAtTheNextRead) {
    templateClass(false);  // no initialisation method: stored as made, without an error
    const tlox::COSInterfacePtr first = read("DataTipTemplate");
    ASSERT_TRUE(first);
    static_cast<tlox::COSObject*>(first.get())->setStateFlags(true, false);
    // This read has to come before the next one: the view makes nothing, while DataTipTemplate
    // stores a replacement.
    EXPECT_TRUE(read("DataTipTemplate_IS").isEmpty());
    const tlox::COSInterfacePtr second = read("DataTipTemplate");
    EXPECT_TRUE(second);
    // The first handle is still held here, so the new template cannot have reused its address and
    // the comparison is meaningful.
    EXPECT_NE(second, first);
}

TEST_F(TemplateAccess, AFailingInitialisationPassesOnAndLeavesTheTemplateStored) {
    templateClass(true, true);
    tlox::COSPropInfo* p = annotatableClass->findPropInfo(makeInterned("DataTipTemplate")).get();
    // The get is called directly because it throws before there is a value for read() to unpack
    // and release.
    EXPECT_MSGID(chart->getProperty(COSGetPublicClient(), p), "VEXTAL:demo:InitFailed");
    // The failed call was recorded, so the record is emptied to let the last check show that no
    // second initialisation took place.
    calls.clear();
    serializes = true;
    // The view never makes a template, so an object here can only be the one stored before the
    // initialisation raised.
    EXPECT_TRUE(read("DataTipTemplate_IS"));
    EXPECT_TRUE(calls.empty());
}

TEST_F(TemplateAccess, WithoutATemplateClassTheReadRaisesRequireClass) {
    tlox::COSPropInfo* p = annotatableClass->findPropInfo(makeInterned("DataTipTemplate")).get();
    EXPECT_MSGID(chart->getProperty(COSGetPublicClient(), p), "VEXTAL:class:RequireClass");
}

TEST_F(TemplateAccess, HelperMethodsPassTheChartAndAnswerInScopeZero) {
    templateHelperClass();
    const Owned first = scalar(8);
    const Owned index = scalar(2);
    const Outputs coordinate =
        invoke(annotatableClass, "createCoordinateData", 1, {obj.get(), first.get(), index.get()});
    EXPECT_EQ(coordinate.at(0), "1x1 double:5");
    EXPECT_EQ(zqGetArrayScope(coordinate.values[0].get()), 0);
    EXPECT_EQ(invoke(annotatableClass, "createDefaultDataTipRows", 1, {obj.get()}).at(0), "1x1 double:5");
    EXPECT_EQ(invoke(annotatableClass, "getAllValidValueSources", 1, {obj.get()}).at(0), "1x1 double:5");
    ASSERT_EQ(calls.size(), 3u);
    // Three inputs were given but the helper receives four: the fourth, left out by the caller, is
    // filled in as a double 0.
    EXPECT_EQ(calls[0].inputs,
              (std::vector<std::string>{"obj:Chart", "1x1 double:8", "1x1 double:2", "1x1 double:0"}));
    EXPECT_EQ(calls[1].inputs, std::vector<std::string>{"obj:Chart"});
    EXPECT_EQ(calls[2].inputs, std::vector<std::string>{"obj:Chart"});
}

TEST_F(TemplateAccess, CoordinateDataChecksTheIndexFirstAndAnswersNothingWithoutTheHelperClass) {
    const Owned first = scalar(8);
    const Owned bad = scalar(0.5);
    const Owned index = scalar(2);
    // The helper class is not defined in this test, yet the error is about the index 0.5, so the
    // index is checked before the class is looked up.
    EXPECT_MSGID(invoke(annotatableClass, "createCoordinateData", 1, {obj.get(), first.get(), bad.get()}),
                 "VEXTAL:specgraph:chartMixin:DataAnnotatable:InvalidIndex");
    const Outputs out = invoke(annotatableClass, "createCoordinateData", 1,
                               {obj.get(), first.get(), index.get(), index.get()});
    // A missing helper class gives a null output without an error, unlike a missing template
    // class, which raises RequireClass.
    EXPECT_EQ(out.values[0], nullptr);
    EXPECT_EQ(invoke(annotatableClass, "createDefaultDataTipRows", 1, {obj.get()}).values[0], nullptr);
}

}  // namespace
}  // namespace testing_support
