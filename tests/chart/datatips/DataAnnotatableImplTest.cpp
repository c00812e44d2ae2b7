// The data-tip query road: argument checks, the offer to the behaviour helper, the do-methods
// by name, deleted objects, the translated position, the default factor and the output slots.
#include <gtest/gtest.h>

#include "chart/datatips/DataAnnotatableImpl.h"
#include "host/zq/zqErrors.h"
#include "tests/chart/mixins/DataAnnotatable/DataAnnotatableFixture.h"

namespace testing_support {
namespace {

using Calls = std::vector<std::string>;

// Each call as "method(input, input, ...)".
Calls callTexts(const std::vector<Call>& calls) {
    Calls out;
    for (const Call& c : calls) {
        std::string t = c.method + "(";
        // The separator goes before the second and later inputs, so inputs a and b of method m
        // give "m(a, b)" and a call without inputs gives "m()".
        for (std::size_t k = 0; k < c.inputs.size(); ++k) t += (k ? ", " : "") + c.inputs[k];
        out.push_back(t + ")");
    }
    return out;
}

// Holds one chart whose class answers the do-methods, together with one good argument of each
// kind. The arguments are owned here and lent to the queries as raw pointers, so they must live as
// long as the rows that name them.
class QueryRoad : public DataAnnotatableFixture {
  protected:
    // The base set-up has to come first, because the class and the object made here are built on
    // what the fixture prepares. TearDown runs the other way round.
    void SetUp() override {
        DataAnnotatableFixture::SetUp();
        chart = make(answeringChartClass());
        obj = self(chart);
    }
    void TearDown() override {
        // The array that refers to the chart goes before the chart itself, and both go before the
        // base fixture is taken down.
        obj.reset();
        chart.reset();
        DataAnnotatableFixture::TearDown();
    }
    // One query through its method info, with the inputs after the object.
    Outputs query(const char* method, int nlhs, std::vector<zqArray*> args) {
        // The object has to be the first input of the method info. The vector is taken by value,
        // so the caller's row keeps its own argument list and can be used again.
        args.insert(args.begin(), obj.get());
        return invoke(annotatableClass, method, nlhs, args);
    }
    // A query with the arguments after the object and the number of outputs to ask for. The
    // pointers are borrowed from the fixture's members and must not be freed through a row.
    struct Row {
        const char* method;
        std::vector<zqArray*> args;
        int outputs;
    };
    // The order is part of the contract: the first test pairs row k with expected call k and first
    // result k, so a new row needs an entry at the same place in both lists there.
    std::vector<Row> rows() {
        return {{"getDataDescriptors", {index.get()}, 1},
                {"getDisplayAnchorPoint", {index.get(), factor.get()}, 1},
                {"getReportedPosition", {index.get()}, 1},
                {"getNearestIndex", {index.get()}, 1},
                {"getNearestPoint", {position.get()}, 1},
                {"getInterpolatedPoint", {position.get()}, 2},
                {"getInterpolatedPointInDataUnits", {position.get()}, 2},
                {"getEnclosedPoints", {polygon.get()}, 1},
                {"incrementIndex", {index.get(), up.get()}, 2}};
    }

    tlox::COSInterfacePtr chart;
    Owned obj;
    // The values are chosen to be recognised in the recorded text: this one prints as "1x1
    // double:3" and the position as "1x2 double:40,50".
    Owned index = scalar(3);
    Owned factor = scalar(0.5);
    Owned position = pair(40, 50);
    // A new double matrix is filled with zeros, which is why the recorded polygon reads "2x3
    // double:0,0,0,0,0,0". Three finite columns are enough to pass the polygon check.
    Owned polygon = Owned(zqCreateDoubleMatrix(2, 3, zqREAL));
    Owned up = Owned(zqCreateString("up"));
};

TEST_F(QueryRoad, WithoutBehaviourEveryQueryReachesItsDoMethodAndNoHelperIsMade) {
    // No helper class exists: making one would raise InvalidBehaviorHelper.
    behavior.behavior = Owned(zqCreateDoubleMatrix(0, 0, zqREAL));
    // In the order of rows(). The rows for data descriptors, reported position and increment give
    // no factor, so the closing "1x1 double:0" in their calls is the default that the query adds.
    const Calls expected = {"doGetDataDescriptors(obj:Chart, 1x1 double:3, 1x1 double:0)",
                            "doGetDisplayAnchorPoint(obj:Chart, 1x1 double:3, 1x1 double:0)",
                            "doGetReportedPosition(obj:Chart, 1x1 double:3, 1x1 double:0)",
                            "doGetNearestIndex(obj:Chart, 1x1 double:3)",
                            "doGetNearestPoint(obj:Chart, 1x2 double:40,50)",
                            "doGetInterpolatedPoint(obj:Chart, 1x2 double:40,50)",
                            "doGetInterpolatedPointInDataUnits(obj:Chart, 1x2 double:40,50)",
                            "doGetEnclosedPoints(obj:Chart, 2x3 double:0,0,0,0,0,0)",
                            "doIncrementIndex(obj:Chart, 1x1 double:3, 1x2 char, 1x1 double:0)"};
    // Each do-method answers with its own number, so a query that went to the wrong one would show
    // here even if the call text were not compared.
    const std::vector<std::string> firstResults = {"11", "12", "13", "14", "15", "16", "17", "18", "19"};
    const auto all = rows();
    for (std::size_t k = 0; k < all.size(); ++k) {
        SCOPED_TRACE(all[k].method);
        // Emptied before each query, so that the comparison with a list of one proves that the
        // do-method ran once and that nothing else was called beside it.
        calls.clear();
        const Outputs out = query(all[k].method, all[k].outputs, all[k].args);
        EXPECT_EQ(callTexts(calls), Calls{expected[k]});
        EXPECT_EQ(out.at(0), "1x1 double:" + firstResults[k]);
        // The printed text says nothing about the scope, so this looks at the array itself.
        EXPECT_EQ(zqGetArrayScope(out.values[0].get()), 0);
    }
    // Shows that the empty behaviour came from a real lookup. Without this the test would also
    // pass if the queries went straight to the do-methods.
    EXPECT_GT(behavior.calls, 0);
}

// The helper answers 91 and 92 and the do-method 16 and 26, so the numbers alone tell which of the
// two the results came from.
TEST_F(QueryRoad, AHandledAnswerIsTheResultAnyOtherFlagLeavesTheQueryToTheDoMethod) {
    struct Case {
        const char* flag;
        std::function<zqArray*()> make;
        bool handled;
    };
    // Just a logical true counts as handled. The double 1 is nonzero but of the wrong class, the
    // empty logical has no element to read, and the last case leaves the flag without an array.
    const std::vector<Case> cases = {
        {"true", [] { return zqCreateLogicalScalar(true); }, true},
        {"false", [] { return zqCreateLogicalScalar(false); }, false},
        {"empty logical", [] { return zqCreateLogicalMatrix(0, 0); }, false},
        {"double 1", [] { return zqCreateDoubleScalar(1); }, false},
        {"none", nullptr, false},
    };
    behavior.behavior = scalar(7);
    // The helper class is made once and its lambda reads this variable at every call, so assigning
    // to it switches the helper's answer between cases. It must be declared outside the loop and
    // outlive the queries. An empty function stands for a helper that returns no flag.
    std::function<zqArray*()> flag;
    helperClass([&flag] { return flag ? flag() : nullptr; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        flag = c.make;
        calls.clear();
        const Outputs out = query("getInterpolatedPoint", 2, {position.get()});
        EXPECT_EQ(out.at(0), c.handled ? "1x1 double:91" : "1x1 double:16");
        EXPECT_EQ(out.at(1), c.handled ? "1x1 double:92" : "1x1 double:26");
        // The helper is called in either case. A handled answer ends the query there, giving one
        // call, while any other flag adds the do-method as the second.
        EXPECT_EQ(calls.size(), c.handled ? 1u : 2u);
    }
}

TEST_F(QueryRoad, HelperMethodsReceiveTheHelperTheBehaviourAndTheirOwnArguments) {
    helperClass([] { return zqCreateLogicalScalar(true); });
    behavior.behavior = scalar(7);
    // In the order of the method names in the loop below. The first two string literals join into
    // one entry, so there are six entries for six queries. The closing "1x1 double:0" of the first
    // is the default factor, which the helper method receives just as the do-method does.
    const Calls expected = {
        "getDataDescriptorsHelper(obj:DataCursorBehaviorHelper, 1x1 double:7, obj:Chart, 1x1 double:3, 1x1 "
        "double:0)",
        "anchorHelper(obj:DataCursorBehaviorHelper, 1x1 double:7)",
        "reportedPositionHelper(obj:DataCursorBehaviorHelper, 1x1 double:7)",
        "nearestPointHelper(obj:DataCursorBehaviorHelper, 1x1 double:7, obj:Chart, 1x2 double:40,50)",
        "interpolatedPointHelper(obj:DataCursorBehaviorHelper, 1x1 double:7, obj:Chart, 1x2 double:40,50)",
        "incrementHelper(obj:DataCursorBehaviorHelper, 1x1 double:7, obj:Chart, 1x1 double:3, 1x2 char)",
    };
    // The outer loop sets the order of the calls and the inner one finds the row for each name.
    // The names are compared as std::string, because comparing two const char pointers would
    // compare addresses.
    calls.clear();
    for (const char* method : {"getDataDescriptors", "getDisplayAnchorPoint", "getReportedPosition",
                               "getNearestPoint", "getInterpolatedPoint", "incrementIndex"})
        for (const Row& r : rows())
            if (std::string(r.method) == method) query(r.method, r.outputs, r.args);
    // The whole list is compared, so this also proves that no do-method ran after a helper that
    // answered true.
    EXPECT_EQ(callTexts(calls), expected);
    // The behaviour lookup asked the object's own annotation target, with its two constants.
    EXPECT_EQ(behavior.lastTarget, chart);
    // The target and the two constants make three inputs.
    EXPECT_EQ(behavior.lastInputs, 3);
}

TEST_F(QueryRoad, AnOverriddenAnnotationTargetRedirectsTheBehaviourLookup) {
    const tlox::COSInterfacePtr other = make(chartClass({}, "Other"));
    // The class keeps its methods longer than the test keeps its objects: no counted reference.
    tlox::COSInterface* target = other.get();
    // The override hands out the other object, and the do-method answers 11. The raw pointer is
    // wrapped in a counted reference for each call, so the other object has to stay alive until
    // the last query, which the local above ensures.
    tlox::COSClass* redirected = chartClass(
        {{"getAnnotationTarget",
          [target](int&, zqArray* plhs[], int, zqArray*[]) {
              plhs[0] = omCreateTLOXScalar(tlox::COSInterfacePtr(target));
          }},
         answering("doGetDataDescriptors", {11})},
        "Redirected");
    const tlox::COSInterfacePtr chart2 = make(redirected);
    const Owned obj2 = self(chart2);
    behavior.behavior = Owned(zqCreateDoubleMatrix(0, 0, zqREAL));
    // The redirection concerns the lookup alone. The 11 comes from the do-method of the queried
    // object's own class, while the object named Other was given no methods at all.
    EXPECT_EQ(invoke(annotatableClass, "getDataDescriptors", 1, {obj2.get(), index.get()}).at(0),
              "1x1 double:11");
    EXPECT_EQ(behavior.lastTarget, other);
}

TEST_F(QueryRoad, DefaultAnnotationTargetIsTheObjectItselfInScopeZero) {
    const Outputs out = query("getAnnotationTarget", 1, {});
    // An assertion and not an expectation, because the next lines read the array and must not run
    // without one.
    ASSERT_TRUE(out.values[0]);
    EXPECT_EQ(omGetArrayElement(out.values[0].get(), 0), chart);
    EXPECT_EQ(zqGetArrayScope(out.values[0].get()), 0);
}

TEST_F(QueryRoad, ABehaviourWithoutAProperHelperClassRaisesAndTheNextQueryTriesAgain) {
    // A behaviour that is not empty makes the query need a helper, and no helper class has been
    // set up at this point.
    behavior.behavior = scalar(7);
    EXPECT_MSGID(query("getNearestPoint", 1, {position.get()}),
                 "VEXTAL:specgraph:chartMixin:DataAnnotatable:InvalidBehaviorHelper");
    // The same query now succeeds and 91 is the helper's answer, so the earlier failure was not
    // kept as a lasting state of the implementation.
    helperClass([] { return zqCreateLogicalScalar(true); });
    EXPECT_EQ(query("getNearestPoint", 1, {position.get()}).at(0), "1x1 double:91");
}

TEST_F(QueryRoad, FailingChecksRaiseBeforeAnythingIsCalled) {
    // One value that fails three checks: it is not a positive index, it has one element and not
    // the two of a pixel position, and it is not a matrix of two rows.
    const Owned bad = scalar(-1);
    const Owned sideways(zqCreateString("sideways"));
    struct Case {
        const char* method;
        std::vector<zqArray*> args;
        const char* key;
    };
    // The fifth row has a bad index and a bad direction and expects InvalidIndex, which fixes the
    // order of the two checks. The sixth repairs the index so that the direction check is reached.
    for (const Case& c :
         std::vector<Case>{{"getDataDescriptors", {bad.get()}, "InvalidIndex"},
                           {"getNearestIndex", {bad.get()}, "InvalidIndex"},
                           {"getNearestPoint", {bad.get()}, "InvalidPixelPosition"},
                           {"getEnclosedPoints", {bad.get()}, "InvalidPositionPolygon"},
                           {"incrementIndex", {bad.get(), sideways.get()}, "InvalidIndex"},
                           {"incrementIndex", {index.get(), sideways.get()}, "InvalidDirection"}}) {
        SCOPED_TRACE(c.method);
        EXPECT_MSGID(query(c.method, 1, c.args),
                     std::string("VEXTAL:specgraph:chartMixin:DataAnnotatable:") + c.key);
    }
    // Neither a helper method nor a do-method was called, and not even the behaviour was looked
    // up. Moving a check behind the lookup would break the second expectation.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(behavior.calls, 0);
}

TEST_F(QueryRoad, ATranslatedPositionReplacesThePixelPositionForTheDoMethodOnly) {
    // The helper answers false, so one query calls both the helper and the do-method and the
    // positions they receive can be compared: 40,50 for the helper and 1,2 for the do-method.
    helperClass([] { return zqCreateLogicalScalar(false); });
    behavior.behavior = scalar(7);
    brushing.translated = pair(1, 2);
    calls.clear();
    query("getNearestPoint", 1, {position.get()});
    EXPECT_EQ(
        callTexts(calls),
        (Calls{"nearestPointHelper(obj:DataCursorBehaviorHelper, 1x1 double:7, obj:Chart, 1x2 double:40,50)",
               "doGetNearestPoint(obj:Chart, 1x2 double:1,2)"}));
    EXPECT_EQ(brushing.lastInputs, 2);

    // An empty translation means that there is nothing to replace, so the do-method gets the
    // original 40,50. The helper is asked first, which is why the do-method's call is the last in
    // the list.
    brushing.translated = Owned(zqCreateDoubleMatrix(0, 0, zqREAL));
    calls.clear();
    query("getInterpolatedPoint", 2, {position.get()});
    EXPECT_EQ(callTexts(calls).back(), "doGetInterpolatedPoint(obj:Chart, 1x2 double:40,50)");
}

TEST_F(QueryRoad, ADeletedObjectAnswersNothingExceptForNearestIndexAndEnclosedPoints) {
    // The target lookup of a deleted object is the subclass's: the host's default one would
    // refuse the deleted object.
    tlox::COSClass* cls = chartClass(
        {{"getAnnotationTarget",
          [](int&, zqArray* plhs[], int, zqArray*[]) { plhs[0] = zqCreateDoubleMatrix(0, 0, zqREAL); }},
         answering("doGetNearestIndex", {14}),
         answering("doGetEnclosedPoints", {18}),
         answering("doGetNearestPoint", {15})},
        "Gone");
    const tlox::COSInterfacePtr gone = make(cls);
    DataAnnotatable& d = lib(gone);
    // Puts the object into the deleted state while the reference above still holds it, so that its
    // library part can be called without touching freed memory.
    static_cast<tlox::COSObject*>(gone.get())->setStateFlags(true, false);
    calls.clear();
    // The rows are a temporary that lives until the loop ends. The reference is not const because
    // the calls below take a pointer to non-const array pointers.
    for (Row& r : rows()) {
        SCOPED_TRACE(r.method);
        // Both slots start out null and are handed directly to the library object, so a slot that
        // is still null afterwards was never written.
        zqArray* out[2] = {nullptr, nullptr};
        const std::string m = r.method;
        if (m == "getNearestIndex")
            out[0] = d.getNearestIndex(r.args[0]);
        else if (m == "getEnclosedPoints")
            out[0] = d.getEnclosedPoints(r.args[0]);
        else if (m == "getNearestPoint")
            out[0] = d.getNearestPoint(r.args[0]);
        else if (m == "getDataDescriptors")
            d.getDataDescriptors(1, out, 1, r.args.data());
        else if (m == "getDisplayAnchorPoint")
            d.getDisplayAnchorPoint(1, out, 2, r.args.data());
        else if (m == "getReportedPosition")
            d.getReportedPosition(1, out, 1, r.args.data());
        else if (m == "getInterpolatedPoint")
            d.getInterpolatedPoint(2, out, 1, r.args.data());
        else if (m == "getInterpolatedPointInDataUnits")
            d.getInterpolatedPointInDataUnits(2, out, 1, r.args.data());
        else if (m == "incrementIndex")
            d.incrementIndex(2, out, 2, r.args.data());
        // Ownership is taken before the expectations, so the arrays are freed whatever the checks
        // report.
        const Owned first(out[0]), second(out[1]);
        const bool answers = m == "getNearestIndex" || m == "getEnclosedPoints";
        EXPECT_EQ(first != nullptr, answers);
        // Holds for the queries asked for two outputs as well.
        EXPECT_EQ(second, nullptr);
    }
    // The class does implement doGetNearestPoint, yet no such call appears. The query therefore
    // ended because of the deleted state and not for want of a method.
    EXPECT_EQ(callTexts(calls), (Calls{"doGetNearestIndex(obj:Gone, 1x1 double:3)",
                                       "doGetEnclosedPoints(obj:Gone, 2x3 double:0,0,0,0,0,0)"}));
    // Clears the state again so that the references are released on an ordinary object.
    static_cast<tlox::COSObject*>(gone.get())->setStateFlags(false, false);
}

TEST_F(QueryRoad, IncrementIndexWritesItsSecondSlotOnlyWhenAskedInterpolatedPointsAlways) {
    // With one output asked for, the second slot stays null although the do-method has a second
    // answer, 29, to give.
    const Outputs one = query("incrementIndex", 1, {index.get(), up.get()});
    EXPECT_EQ(one.at(0), "1x1 double:19");
    EXPECT_EQ(one.values[1], nullptr);
    // Zero requested outputs still fill the first slot, as a call without an assignment needs for
    // its displayed result. The given factor changes nothing in this rule.
    const Outputs none = query("incrementIndex", 0, {index.get(), up.get(), factor.get()});
    EXPECT_EQ(none.at(0), "1x1 double:19");
    EXPECT_EQ(none.values[1], nullptr);
    const Outputs two = query("incrementIndex", 2, {index.get(), up.get()});
    EXPECT_EQ(two.at(1), "1x1 double:29");
    // The contrast to incrementIndex: one output is asked for and the second slot is filled with
    // 26 all the same.
    const Outputs interpolated = query("getInterpolatedPoint", 1, {position.get()});
    EXPECT_EQ(interpolated.at(1), "1x1 double:26");
}

TEST_F(QueryRoad, ErrorsOfTheDoMethodPassUnchanged) {
    // The do-method exists and raises an error of its own. It must arrive with its own identifier
    // and not be turned into MethodNotImplemented.
    const tlox::COSInterfacePtr failing =
        make(chartClass({{"doGetNearestIndex",
                          [](int&, zqArray*[], int, zqArray*[]) { zq::raise("VEXTAL:demo", "Broken"); }}},
                        "Failing"));
    const Owned failingObj = self(failing);
    EXPECT_MSGID(invoke(annotatableClass, "getNearestIndex", 1, {failingObj.get(), index.get()}),
                 "VEXTAL:demo:Broken");
    // This class has no do-methods at all, so here the query itself has to raise.
    const tlox::COSInterfacePtr plain = make(chartClass({}, "Plain"));
    const Owned plainObj = self(plain);
    EXPECT_MSGID(invoke(annotatableClass, "getNearestIndex", 1, {plainObj.get(), index.get()}),
                 "VEXTAL:specgraph:chartMixin:DataAnnotatable:MethodNotImplemented");
}

}  // namespace
}  // namespace testing_support
