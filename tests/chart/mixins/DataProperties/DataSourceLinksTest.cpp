// Channel links to the variables of a data source. The source is a host-language subclass of
// AbstractDataSource whose methods (getVarNames, subscriptToIndex, getData) a table of named
// variables answers.
#include <gtest/gtest.h>

#include <map>

#include "host/util/StringArray.h"
#include "host/zq/zqErrors.h"
#include "tests/chart/mixins/DataProperties/DataPropertiesFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

using Variables = std::vector<std::pair<std::string, std::vector<double>>>;

// Runs charts against scripted data sources and checks when a channel reads its variable, when
// DataChanged fires, and when a subscript or a source is refused. sourceClass turns a list of
// named vectors into a class whose three methods share one lookup, positions(). source() makes an
// object of such a class, and chartWith() hands it to a chart that counts its events. The tests
// then set the XVariable or YVariable properties, or swap the source, and look at both the values
// read and the members left behind.
Owned strings(std::vector<std::u16string> texts) {
    const std::array<std::size_t, 2> dims{1, texts.size()};
    Owned a(Vantorium::String::createStringArray(dims));
    for (std::size_t k = 0; k < texts.size(); ++k)
        Vantorium::String::getString(a.get())->setElement(
            k, new Vantorium::String::detail::StringArrayVariant(texts[k]));
    return a;
}

class DataSourceLinks : public DataPropertiesFixture {
  protected:
    // The base fixture has to run first, as it sets up the host; the abstract class must then
    // exist before sourceClass can name it as a superclass.
    void SetUp() override {
        DataPropertiesFixture::SetUp();
        host::defineScriptClass({"vextal.graphics.data", "AbstractDataSource", {}, {}, {}});
    }

    // A source class over the variables; a variable named "Wide" holds a 2-by-2 matrix.
    tlox::COSClass* sourceClass(const char* name, Variables vars) {
        // Turns a subscript into zero-based positions in vars: none given means all variables,
        // numbers count from one, and texts are looked up by name. With Time and Speed, both the
        // number 2 and the text "Speed" give {1}. The list is captured by copy because the methods
        // run long after sourceClass has returned.
        auto positions = [vars](const zqArray* subscript) {
            std::vector<std::size_t> out;
            if (!subscript) {
                for (std::size_t k = 0; k < vars.size(); ++k) out.push_back(k);
            } else if (zqIsDouble(subscript)) {
                for (std::size_t k = 0; k < zqGetNumberOfElements(subscript); ++k) {
                    const double x = zqGetPr(subscript)[k];
                    // Checked before the cast below, where a value under 1 would wrap around to a
                    // huge position.
                    if (x < 1 || x > static_cast<double>(vars.size()))
                        zq::raise("VEXTAL:graphics:chart", "SubscriptOutOfBounds");
                    out.push_back(static_cast<std::size_t>(x) - 1);
                }
            } else {
                std::vector<std::string> names;
                // A char row is one name as a whole, while a string array gives one name per
                // element. Another type gives no names and so an empty result.
                if (zqIsChar(subscript)) names.push_back(zqGetUtf8String(subscript));
                if (const auto* s = Vantorium::String::getString(subscript))
                    for (std::size_t k = 0; k < s->getNumberOfElements(); ++k)
                        names.push_back(
                            std::string(s->element(k)->text().begin(), s->element(k)->text().end()));
                for (const std::string& n : names) {
                    std::size_t k = 0;
                    while (k < vars.size() && vars[k].first != n) ++k;
                    // The search stops at the end of the list when nothing matches. The error
                    // travels out through the property set that caused the lookup.
                    if (k == vars.size()) zq::raise("VEXTAL:table", "VariableNotFound");
                    out.push_back(k);
                }
            }
            return out;
        };
        host::ScriptMethodDef names{"getVarNames",
                                    [vars, positions](int, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
                                        std::vector<std::u16string> texts;
                                        // Input 0 is the object, so a subscript is there only from
                                        // two inputs on; without it every name is answered.
                                        for (std::size_t k : positions(nrhs >= 2 ? prhs[1] : nullptr))
                                            texts.emplace_back(vars[k].first.begin(), vars[k].first.end());
                                        // release() hands the array to the caller; without it the
                                        // array would be freed on return.
                                        plhs[0] = strings(texts).release();
                                    }};
        host::ScriptMethodDef index{"subscriptToIndex",
                                    [positions](int, zqArray* plhs[], int, zqArray* prhs[]) {
                                        const auto found = positions(prhs[1]);
                                        Owned out(zqCreateDoubleMatrix(1, found.size(), zqREAL));
                                        // Goes back to counting from one, so "Speed", found at
                                        // position 1, is answered as 2.
                                        for (std::size_t k = 0; k < found.size(); ++k)
                                            zqGetPr(out.get())[k] = static_cast<double>(found[k] + 1);
                                        plhs[0] = out.release();
                                    }};
        host::ScriptMethodDef data{"getData", [vars, positions](int, zqArray* plhs[], int, zqArray* prhs[]) {
                                       const auto found = positions(prhs[1]);
                                       // One cell per variable, even when a single one was asked
                                       // for.
                                       Owned cell(zqCreateCellMatrix(1, found.size()));
                                       for (std::size_t k = 0; k < found.size(); ++k) {
                                           const auto& v = vars[found[k]];
                                           // The listed values of "Wide" are not used; the 2-by-2
                                           // matrix is there to fail the check that channel data
                                           // is a vector.
                                           Owned value = v.first == "Wide"
                                                             ? Owned(zqCreateDoubleMatrix(2, 2, zqREAL))
                                                             : row(v.second);
                                           zqSetCell(cell.get(), k, value.release());
                                       }
                                       plhs[0] = cell.release();
                                   }};
        return host::defineScriptClass(
            {"demo", name, {"vextal.graphics.data.AbstractDataSource"}, {names, index, data}, {}});
    }
    tlox::COSInterfacePtr source(Variables vars = {{"Time", {10, 20, 30}}, {"Speed", {4, 5}}}) {
        // The running number gives each source its own class, so a test can use two sources with
        // different variables. The links are skipped because a source has no DataProperties part
        // to link.
        return make(sourceClass(("Source" + std::to_string(sources++)).c_str(), std::move(vars)), false);
    }
    // A chart with DataChanged counted, holding `from` as its source.
    tlox::COSInterfacePtr chartWith(const tlox::COSInterfacePtr& from, int& events) {
        const tlox::COSInterfacePtr object = make(subclass("LinkedChart", {}, {dataAnnotatable()}));
        // Counting starts before the source is set, so an event sent by setSourceData would be
        // seen. The listener keeps a reference to the caller's int, which must live as long as
        // events can arrive.
        countDataChanged(object, events);
        const Owned o = self(object), s = self(from);
        // With two inputs the optional logical is left out, so the source is not taken in skipData
        // mode.
        call(chartClass, "setSourceData", 0, {o.get(), s.get()});
        return object;
    }
    int sources = 0;
};

TEST_F(DataSourceLinks, AVariableOnAnAutoChannelReadsTheSource) {
    int events = 0;
    const tlox::COSInterfacePtr object = chartWith(source(), events);
    EXPECT_EQ(events, 0);  // no channel had a subscript yet
    set(object, "XVariable", text("Time"));
    // Setting the subscript sends the one event; reading XData afterwards adds none.
    EXPECT_EQ(events, 1);
    EXPECT_EQ(read(object, "XData"), "1x3 double:10,20,30");
    EXPECT_TRUE(lib(object).isDataComingFromDataSource("X"));
    EXPECT_EQ(events, 1);
    set(object, "XVariable", text("Time"));  // the same subscript: nothing
    EXPECT_EQ(events, 1);

    const Owned o = self(object), both = strings({u"X", u"Y"});
    // One logical comes back per name: X has a variable and is true, Y has none and is false.
    Outputs coming = call(chartClass, "isDataComingFromDataSource", 1, {o.get(), both.get()});
    ASSERT_NE(coming.values[0], nullptr);
    EXPECT_EQ(describe(coming.values[0].get()), "1x2 logical");
    EXPECT_TRUE(zqGetLogicals(coming.values[0].get())[0]);
    EXPECT_FALSE(zqGetLogicals(coming.values[0].get())[1]);
    // A char row names one channel; a cell of texts names one channel per element.
    const Owned row = text("XData");
    const Owned cellOfNames(zqCreateCellMatrix(1, 2));
    // The cell takes over the released text, so the test must not free it as well.
    zqSetCell(cellOfNames.get(), 0, text("X").release());
    zqSetCell(cellOfNames.get(), 1, text("Y").release());
    // The text "XData" gives a single logical, not one for each of its five letters, and a
    // property name is accepted where "X" would do.
    Outputs one = call(chartClass, "isDataComingFromDataSource", 1, {o.get(), row.get()});
    ASSERT_NE(one.values[0], nullptr);
    EXPECT_EQ(describe(one.values[0].get()), "1x1 logical");
    Outputs fromCell = call(chartClass, "isDataComingFromDataSource", 1, {o.get(), cellOfNames.get()});
    ASSERT_NE(fromCell.values[0], nullptr);
    EXPECT_EQ(describe(fromCell.values[0].get()), "1x2 logical");
    EXPECT_TRUE(zqGetLogicals(fromCell.values[0].get())[0]);
    Outputs names = call(chartClass, "getChannelDisplayNames", 1, {o.get(), both.get()});
    const auto* s = Vantorium::String::getString(names.values[0].get());
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->getNumberOfElements(), 2u);
    // A linked channel is shown under its variable's name; one without a variable gets an empty
    // text, not a missing element.
    EXPECT_EQ(s->element(0)->text(), u"Time");
    EXPECT_EQ(s->element(1)->text(), u"");
}

TEST_F(DataSourceLinks, RefusedSubscriptsLeaveTheChannelAsItWas) {
    int events = 0;
    const tlox::COSInterfacePtr object = chartWith(source(), events);
    set(object, "YData", row({1, 2}));
    // Y has to be manual for the refusal below: a channel with data of its own cannot be switched
    // to a variable.
    setMode(object, "YDataMode", 1);
    try {
        set(object, "YVariable", text("Time"));
        ADD_FAILURE() << "no error";
    } catch (const foundation::core::except::IMsgIDException& e) {
        EXPECT_EQ(e.identifier(), "VEXTAL:graphics:chart:MatrixToTableNotSupported");
        // The error names the property that was refused and then the mode property that stands in
        // the way, so both are checked.
        EXPECT_EQ(std::get<std::string>(e.message().args().at(0)), "YVariable");
        EXPECT_EQ(std::get<std::string>(e.message().args().at(1)), "YDataMode");
    }
    // X is still auto, so this and the following failures come from the subscripts themselves.
    // Here two names are given for one channel.
    EXPECT_MSGID(set(object, "XVariable", strings({u"Time", u"Speed"})),
                 "VEXTAL:graphics:chart:NonScalarTableSubscript");
    // This error is raised by the source's own lookup and reaches the caller unchanged.
    EXPECT_MSGID(set(object, "XVariable", text("Nothing")), "VEXTAL:table:VariableNotFound");
    // Five is beyond the source's two variables, yet the error is the chart's own and not the
    // SubscriptOutOfBounds that positions() raises.
    EXPECT_MSGID(set(object, "XVariable", row({5})), "VEXTAL:graphics:chart:InvalidSubscriptForChannel");
    const std::array<std::size_t, 2> one{1, 1};
    // No element is ever set in this string array, so its single element counts as missing.
    Owned missing(Vantorium::String::createStringArray(one));
    EXPECT_MSGID(set(object, "XVariable", missing), "VEXTAL:string:MissingNotSupported");
    // A refused subscript must not be stored; otherwise a later change of source would try to
    // resolve it.
    EXPECT_EQ(lib(object).variablePropertyValues.count("X"), 0u);
    EXPECT_EQ(lib(object).variablePropertyValues.count("Y"), 0u);
    EXPECT_EQ(read(object, "XData"), "1x2 double:1,2");  // still the index data of Y
}

TEST_F(DataSourceLinks, AnEmptySubscriptOnTheIndexChannelBringsBackTheIndexData) {
    int events = 0;
    const tlox::COSInterfacePtr object = chartWith(source(), events);
    set(object, "YData", row({7, 8}));
    set(object, "XVariable", text("Time"));
    EXPECT_EQ(read(object, "XData"), "1x3 double:10,20,30");
    set(object, "XVariable", text(""));
    // Y holds two elements, so X counts 1 and 2 again instead of keeping the three values of Time.
    EXPECT_EQ(read(object, "XData"), "1x2 double:1,2");
    EXPECT_FALSE(lib(object).isDataComingFromDataSource("X"));
}

TEST_F(DataSourceLinks, SourceTablesAndSourcesThatAreRefusedOrIgnored) {
    int events = 0;
    const tlox::COSInterfacePtr first = source();
    const tlox::COSInterfacePtr object = chartWith(first, events);
    EXPECT_EQ(lib(object).sourceTable, first);
    const Owned o = self(object);
    // Both elements are a usable source, so it is the size of the array that gets it refused.
    Owned pair(omCreateTLOXMatrix(1, 2, first->getClass()->getName()));
    omSetArrayElement(pair.get(), 0, first);
    omSetArrayElement(pair.get(), 1, first);
    const tlox::COSInterfacePtr gone = source();
    static_cast<tlox::COSObject*>(gone.get())->setStateFlags(true, false);
    const Owned goneArray = self(gone), number = row({1});
    // A number, an array of two objects and an object that no longer resolves. setSourceTable
    // raises an error for each, setSourceData passes over each, and the first source stays after
    // both.
    for (zqArray* bad : {number.get(), pair.get(), goneArray.get()}) {
        EXPECT_MSGID(call(chartClass, "setSourceTable", 0, {o.get(), bad}),
                     "VEXTAL:graphics:chart:InvalidSourceTable");
        call(chartClass, "setSourceData", 0, {o.get(), bad});  // ignored
        EXPECT_EQ(lib(object).sourceTable, first);
    }

    // With skipData the source is kept without reading it.
    lib(object).setVariablePropertyValue("X", text("Time").get(), true);
    const tlox::COSInterfacePtr second = source({{"Time", {1}}});
    const Owned s = self(second), yes = logical(true);
    // Events from the setup are dropped, so that only the change of source is counted.
    events = 0;
    call(chartClass, "setSourceData", 0, {o.get(), s.get(), yes.get()});
    EXPECT_EQ(lib(object).sourceTable, second);
    EXPECT_EQ(events, 0);
    // The new source does have a variable "Time", so the missing value shows that it was not read.
    EXPECT_EQ(lib(object).dataPropertyValues.count("X"), 0u);
}

// Every channel is resolved and validated before the new source is taken: a manual channel
// whose variable cannot be a vector makes the change fail, and the old source stays.
TEST_F(DataSourceLinks, ASourceWhoseVariableFailsValidationIsNotTaken) {
    int events = 0;
    const tlox::COSInterfacePtr first = source();
    const tlox::COSInterfacePtr object = chartWith(first, events);
    set(object, "YData", row({1}));
    // The first source has no "Wide", and Y is manual, which the YVariable property would refuse.
    // Calling the method directly with true stores the subscript anyway.
    lib(object).setVariablePropertyValue("Y", text("Wide").get(), true);
    const tlox::COSInterfacePtr wide = source({{"Wide", {}}});
    EXPECT_MSGID(lib(object).setSourceData(wide, false), "VEXTAL:graphics:chart:MustBeVector");
    // The error comes before anything is stored: the source is still the first one and Y keeps its
    // single value.
    EXPECT_EQ(lib(object).sourceTable, first);
    EXPECT_EQ(read(object, "YData"), "1x1 double:1");
}

TEST_F(DataSourceLinks, GetSourceDataAnswersTheSourceAndTheDefaultTableIsAbsentWithoutATableClass) {
    int events = 0;
    const tlox::COSInterfacePtr first = source();
    const tlox::COSInterfacePtr object = chartWith(first, events);
    const Owned o = self(object);
    Outputs out = call(chartClass, "getSourceData", 1, {o.get()});
    ASSERT_NE(out.values[0], nullptr);
    // The array handed out refers to the very object that was set, not to a copy of it.
    EXPECT_EQ(omGetArrayElement(out.values[0].get(), 0), first);
    // The property does not show the source the chart holds, so getSourceData is the way to reach
    // it here.
    EXPECT_EQ(read(object, "SourceTable"), "none");
}

}  // namespace
}  // namespace testing_support
