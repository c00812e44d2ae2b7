// Channel links to the variables of a data source: the library's own AbstractDataSource and
// host-language subclasses of it (whose subscriptToIndex decides what a subscript selects, while
// the values and names are the source's own), and the table road through the host's "table",
// "tabular" and "vextal.graphics.data.DataSource".
#include <gtest/gtest.h>

#include "chart/data/AbstractDataSource.h"
#include "host/util/StringArray.h"
#include "tests/chart/mixins/DataProperties/DataPropertiesFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

constexpr const char* kDataSource = "vextal.graphics.data.DataSource";

Owned strings(const std::vector<std::u16string>& texts) {
    return stringRow(texts);
}
std::vector<std::u16string> textsOf(const zqArray* a) {
    std::vector<std::u16string> out;
    const Vantorium::String::StringArray* s = Vantorium::String::getString(a);
    for (std::size_t k = 0; s && k < s->getNumberOfElements(); ++k)
        out.push_back(s->element(k) ? s->element(k)->text() : u"<missing>");
    return out;
}
const TableVariables kTimeAndSpeed = {{"Time", {10, 20, 30}}, {"Speed", {4, 5}}};

class DataSourceLinks : public DataPropertiesFixture {
  protected:
    // A chart with DataChanged counted, holding `from` as its source.
    tlox::COSInterfacePtr chartWith(const tlox::COSInterfacePtr& from, int& events) {
        const tlox::COSInterfacePtr object = make(subclass("LinkedChart", {}, {dataAnnotatable()}));
        countDataChanged(object, events);
        const Owned o = self(object), s = self(from);
        call(chartClass, "setSourceData", 0, {o.get(), s.get()});
        return object;
    }
    // What the host method getChannelDisplayNames answers for the channels.
    std::vector<std::u16string> displayNames(const tlox::COSInterfacePtr& object,
                                             std::vector<std::u16string> channels) {
        const Owned o = self(object), names = strings(std::move(channels));
        return textsOf(call(chartClass, "getChannelDisplayNames", 1, {o.get(), names.get()}).values[0].get());
    }
    static tlox::COSClass* sourceSubclass(const char* name, std::vector<host::ScriptMethodDef> methods) {
        return host::defineScriptClass(
            {"demo", name, {"vextal.graphics.data.AbstractDataSource"}, std::move(methods), {}});
    }
};

TEST_F(DataSourceLinks, AVariableOnAnAutoChannelReadsTheSource) {
    int events = 0;
    const tlox::COSInterfacePtr object = chartWith(makeSource(kTimeAndSpeed), events);
    EXPECT_EQ(events, 0);  // no channel had a subscript yet
    set(object, "XVariable", text("Time"));
    EXPECT_EQ(events, 1);
    EXPECT_EQ(read(object, "XData"), "1x3 double:10,20,30");
    EXPECT_TRUE(lib(object).isDataComingFromDataSource("X"));
    EXPECT_EQ(events, 1);
    set(object, "XVariable", text("Time"));  // the same subscript: nothing
    EXPECT_EQ(events, 1);

    const Owned o = self(object), both = strings({u"X", u"Y"});
    Outputs coming = call(chartClass, "isDataComingFromDataSource", 1, {o.get(), both.get()});
    ASSERT_NE(coming.values[0], nullptr);
    EXPECT_EQ(describe(coming.values[0].get()), "1x2 logical");
    EXPECT_TRUE(zqGetLogicals(coming.values[0].get())[0]);
    EXPECT_FALSE(zqGetLogicals(coming.values[0].get())[1]);
    // A char row names one channel; a cell of texts names one channel per element.
    const Owned row = text("XData");
    const Owned cellOfNames(zqCreateCellMatrix(1, 2));
    zqSetCell(cellOfNames.get(), 0, text("X").release());
    zqSetCell(cellOfNames.get(), 1, text("Y").release());
    Outputs one = call(chartClass, "isDataComingFromDataSource", 1, {o.get(), row.get()});
    ASSERT_NE(one.values[0], nullptr);
    EXPECT_EQ(describe(one.values[0].get()), "1x1 logical");
    Outputs fromCell = call(chartClass, "isDataComingFromDataSource", 1, {o.get(), cellOfNames.get()});
    ASSERT_NE(fromCell.values[0], nullptr);
    EXPECT_EQ(describe(fromCell.values[0].get()), "1x2 logical");
    EXPECT_TRUE(zqGetLogicals(fromCell.values[0].get())[0]);
    EXPECT_EQ(displayNames(object, {u"X", u"Y"}), (std::vector<std::u16string>{u"Time", u""}));
}

TEST_F(DataSourceLinks, APublicSubscriptOnAManualChannelIsRefused) {
    int events = 0;
    const tlox::COSInterfacePtr object = chartWith(makeSource(kTimeAndSpeed), events);
    set(object, "YData", row({1, 2}));
    try {
        set(object, "YVariable", text("Time"));
        ADD_FAILURE() << "no error";
    } catch (const foundation::core::except::IMsgIDException& e) {
        EXPECT_EQ(e.identifier(), "VEXTAL:graphics:chart:MatrixToTableNotSupported");
        EXPECT_EQ(std::get<std::string>(e.message().args().at(0)), "YVariable");
        EXPECT_EQ(std::get<std::string>(e.message().args().at(1)), "YDataMode");
    }
    EXPECT_EQ(lib(object).variablePropertyValues.count("Y"), 0u);
}

// Numbers count from 0 and position 0 is refused (the first variable is reached by name); the
// source's refusals of a subscript become the channel's, carrying the source's message.
TEST_F(DataSourceLinks, RefusedSubscriptsLeaveTheChannelAsItWas) {
    int events = 0;
    const tlox::COSInterfacePtr source = makeSource(kTimeAndSpeed);
    const tlox::COSInterfacePtr object = chartWith(source, events);
    set(object, "YData", row({1, 2}));
    const std::array<std::size_t, 2> one{1, 1};
    struct Case {
        const char* what;
        Owned subscript;
        const char* error;
    };
    Case cases[] = {
        {"two variables", strings({u"Time", u"Speed"}), "VEXTAL:graphics:chart:NonScalarTableSubscript"},
        {"a name the source lacks", text("Nothing"), "VEXTAL:graphics:chart:VariableNotFound"},
        {"position 0", row({0}), "VEXTAL:graphics:chart:InvalidSubscriptForChannel"},
        {"past the variables", row({2}), "VEXTAL:graphics:chart:InvalidSubscriptForChannel"},
        {"a fraction", row({0.5}), "VEXTAL:graphics:chart:InvalidSubscriptForChannel"},
        {"a struct", Owned(zqCreateStructMatrix(1, 1, 0, nullptr)),
         "VEXTAL:graphics:chart:InvalidSubscriptForChannel"},
        {"a missing string", Owned(Vantorium::String::createStringArray(one)),
         "VEXTAL:string:MissingNotSupported"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            set(object, "XVariable", c.subscript);
            ADD_FAILURE() << "no error";
        } catch (const foundation::core::except::IMsgIDException& e) {
            EXPECT_EQ(e.identifier(), c.error);
            if (e.identifier() != "VEXTAL:graphics:chart:InvalidSubscriptForChannel") continue;
            std::string sourceText;
            try {
                graphics::data::asAbstractDataSource(source)->callSubscriptToIndex(c.subscript.get(), false);
            } catch (const foundation::core::except::IMsgIDException& refusal) {
                sourceText = refusal.messageText();
            }
            EXPECT_EQ(std::get<std::string>(e.message().args().at(0)), "XVariable");
            EXPECT_EQ(std::get<std::string>(e.message().args().at(1)), sourceText);
            EXPECT_FALSE(sourceText.empty());
        }
    }
    EXPECT_EQ(lib(object).variablePropertyValues.count("X"), 0u);
    EXPECT_EQ(read(object, "XData"), "1x2 double:1,2");  // still the index data of Y
    set(object, "XVariable", row({1}));
    EXPECT_EQ(read(object, "XData"), "1x2 double:4,5");
}

TEST_F(DataSourceLinks, AnEmptySubscriptOnTheIndexChannelBringsBackTheIndexData) {
    int events = 0;
    const tlox::COSInterfacePtr object = chartWith(makeSource(kTimeAndSpeed), events);
    set(object, "YData", row({7, 8}));
    set(object, "XVariable", text("Time"));
    EXPECT_EQ(read(object, "XData"), "1x3 double:10,20,30");
    set(object, "XVariable", text(""));
    EXPECT_EQ(read(object, "XData"), "1x2 double:1,2");
    EXPECT_FALSE(lib(object).isDataComingFromDataSource("X"));
}

TEST_F(DataSourceLinks, SourceTablesAndSourcesThatAreRefusedOrIgnored) {
    int events = 0;
    const tlox::COSInterfacePtr first = makeSource(kTimeAndSpeed);
    const tlox::COSInterfacePtr object = chartWith(first, events);
    EXPECT_EQ(lib(object).sourceTable, first);
    const Owned o = self(object);
    Owned pair(omCreateTLOXMatrix(1, 2, first->getClass()->getName()));
    omSetArrayElement(pair.get(), 0, first);
    omSetArrayElement(pair.get(), 1, first);
    const tlox::COSInterfacePtr gone = makeSource(kTimeAndSpeed);
    static_cast<tlox::COSObject*>(gone.get())->setStateFlags(true, false);
    // An object of another class that merely carries the name of a source's method is no source.
    const tlox::COSInterfacePtr lookalike =
        make(host::defineScriptClass({"demo", "Lookalike", {}, {{"subscriptToIndex", {}}}, {}}), false);
    const Owned goneArray = self(gone), number = row({1}), other = self(lookalike);
    for (zqArray* bad : {number.get(), pair.get(), goneArray.get(), other.get()}) {
        EXPECT_MSGID(call(chartClass, "setSourceTable", 0, {o.get(), bad}),
                     "VEXTAL:graphics:chart:InvalidSourceTable");
        call(chartClass, "setSourceData", 0, {o.get(), bad});  // ignored
        EXPECT_EQ(lib(object).sourceTable, first);
    }

    // With skipData the source is kept without reading it.
    lib(object).setVariablePropertyValue("X", text("Time").get(), true);
    const tlox::COSInterfacePtr second = makeSource({{"Time", {1}}});
    const Owned s = self(second), yes = logical(true);
    events = 0;
    call(chartClass, "setSourceData", 0, {o.get(), s.get(), yes.get()});
    EXPECT_EQ(lib(object).sourceTable, second);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(lib(object).dataPropertyValues.count("X"), 0u);
}

// Every channel is resolved and validated before the new source is taken: a manual channel
// whose variable cannot be a vector makes the change fail, and the old source stays.
TEST_F(DataSourceLinks, ASourceWhoseVariableFailsValidationIsNotTaken) {
    int events = 0;
    const tlox::COSInterfacePtr first = makeSource(kTimeAndSpeed);
    const tlox::COSInterfacePtr object = chartWith(first, events);
    set(object, "YData", row({1}));
    lib(object).setVariablePropertyValue("Y", text("Wide").get(), true);
    Owned values(zqCreateCellMatrix(1, 1));
    zqSetCell(values.get(), 0, zqCreateDoubleMatrix(2, 2, zqREAL));
    const Owned names = strings({u"Wide"});
    zqArray* inputs[2] = {values.get(), names.get()};
    const Owned wide(omConstructObjectWithClient(abstractDataSourceClass(), 2, inputs, COSGetPublicClient()));
    EXPECT_MSGID(lib(object).setSourceData(omGetArrayElement(wide.get(), 0), false),
                 "VEXTAL:graphics:chart:MustBeVector");
    EXPECT_EQ(lib(object).sourceTable, first);
    EXPECT_EQ(read(object, "YData"), "1x1 double:1");
}

TEST_F(DataSourceLinks, GetSourceDataAnswersTheSourceAndTheDefaultTableIsAbsentWithoutATableClass) {
    int events = 0;
    const tlox::COSInterfacePtr first = makeSource(kTimeAndSpeed);
    const tlox::COSInterfacePtr object = chartWith(first, events);
    const Owned o = self(object);
    Outputs out = call(chartClass, "getSourceData", 1, {o.get()});
    ASSERT_NE(out.values[0], nullptr);
    EXPECT_EQ(omGetArrayElement(out.values[0].get(), 0), first);
    EXPECT_EQ(read(object, "SourceTable"), "none");
}

// A host-language subclass of AbstractDataSource may redefine what a subscript selects; the
// value and the display name of a channel are always the source's own variable and name,
// whatever the subclass's getData or getVarNames answer.
TEST_F(DataSourceLinks, OnlyASubclasssSubscriptToIndexChangesWhatAChannelReads) {
    const host::ScriptMethodDef countsFromOne{"subscriptToIndex",
                                              [](int& nlhs, zqArray* plhs[], int, zqArray* prhs[]) {
                                                  plhs[0] = row({zqGetScalar(prhs[1]) - 1}).release();
                                                  nlhs = 1;
                                              }};
    const host::ScriptMethodDef otherValues{"getData", [](int& nlhs, zqArray* plhs[], int, zqArray*[]) {
                                                Owned cell(zqCreateCellMatrix(1, 1));
                                                zqSetCell(cell.get(), 0, row({99}).release());
                                                plhs[0] = cell.release();
                                                nlhs = 1;
                                            }};
    const host::ScriptMethodDef otherNames{"getVarNames", [](int& nlhs, zqArray* plhs[], int, zqArray*[]) {
                                               plhs[0] = strings({u"Other"}).release();
                                               nlhs = 1;
                                           }};
    struct Case {
        const char* what;
        std::vector<host::ScriptMethodDef> overrides;
        Owned subscript;
        const char* xData;
        std::u16string name;
    };
    Case cases[] = {
        {"Inherited", {}, row({1}), "1x2 double:4,5", u"Speed"},
        {"CountsFromOne", {countsFromOne}, row({1}), "1x3 double:10,20,30", u"Time"},
        {"OtherValues", {otherValues}, text("Speed"), "1x2 double:4,5", u"Speed"},
        {"OtherNames", {otherNames}, text("Speed"), "1x2 double:4,5", u"Speed"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        int events = 0;
        const tlox::COSInterfacePtr object =
            chartWith(makeSource(kTimeAndSpeed, sourceSubclass(c.what, std::move(c.overrides))), events);
        set(object, "XVariable", c.subscript);
        EXPECT_EQ(read(object, "XData"), c.xData);
        EXPECT_EQ(displayNames(object, {u"X"}), (std::vector<std::u16string>{c.name}));
    }
}

// A chart's own validateDataPropertyValue that deletes the new source while its channels are
// resolved one by one: the next channel finds the source gone, and nothing changes.
TEST_F(DataSourceLinks, ASourceDeletedWhileItsChannelsAreResolvedIsRefused) {
    tlox::COSInterfacePtr doomed;
    host::ScriptMethodDef deleting{"validateDataPropertyValue",
                                   [&doomed](int& nlhs, zqArray* plhs[], int, zqArray* prhs[]) {
                                       if (doomed) static_cast<tlox::COSObject*>(doomed.get())->destroy();
                                       plhs[0] = zqCreateSharedDataCopy(prhs[1]);
                                       nlhs = 1;
                                   },
                                   true};
    const tlox::COSInterfacePtr first = makeSource(kTimeAndSpeed);
    const tlox::COSInterfacePtr object = make(subclass("DeletingChart", {deleting}));
    const Owned o = self(object), s = self(first);
    call(chartClass, "setSourceData", 0, {o.get(), s.get()});
    lib(object).setVariablePropertyValue("X", text("Time").get(), true);
    lib(object).setVariablePropertyValue("Y", text("Speed").get(), true);
    doomed = makeSource(kTimeAndSpeed);
    EXPECT_MSGID(lib(object).setSourceData(doomed, false), "VEXTAL:gq:InvalidObjectHandle");
    EXPECT_EQ(lib(object).sourceTable, first);
    doomed = tlox::COSInterfacePtr();
}

// The name of a channel is what the source's subscriptToIndex selects when the name is asked
// for; a subclass that then selects nothing leaves the name empty.
TEST_F(DataSourceLinks, ADisplayNameIsEmptyWhenTheSubscriptNowSelectsNothing) {
    int calls = 0;
    const host::ScriptMethodDef onlyOnce{"subscriptToIndex",
                                         [&calls](int& nlhs, zqArray* plhs[], int, zqArray*[]) {
                                             plhs[0] = (calls++ == 0 ? row({0}) : row({})).release();
                                             nlhs = 1;
                                         }};
    int events = 0;
    const tlox::COSInterfacePtr object =
        chartWith(makeSource(kTimeAndSpeed, sourceSubclass("OnlyOnce", {onlyOnce})), events);
    set(object, "XVariable", text("Time"));
    EXPECT_EQ(read(object, "XData"), "1x3 double:10,20,30");
    EXPECT_EQ(displayNames(object, {u"X"}), (std::vector<std::u16string>{u""}));
    EXPECT_EQ(calls, 2);
}

// The host's tables: "tabular", "table" and the DataSource that wraps a table.
class SourceTables : public DataSourceLinks {
  protected:
    void SetUp() override {
        DataSourceLinks::SetUp();
        defineTableClasses();
    }
    // The object that the property holds (a 1-by-1 object array), or none.
    static tlox::COSInterfacePtr readObject(const tlox::COSInterfacePtr& object, const char* name) {
        tlox::COSPropInfo* p = info(object, name);
        const tlox::COSValue v = object->getProperty(COSGetPublicClient(), p);
        const zqArray* a = v.isEmpty() ? nullptr : v.as<const zqArray>();
        tlox::COSInterfacePtr held =
            a && omIsTLOX(a) && zqGetNumberOfElements(a) == 1 ? objectIn(a) : tlox::COSInterfacePtr();
        p->releaseValue(object.get(), v);
        return held;
    }
    static std::string className(const tlox::COSInterfacePtr& object) {
        return object ? object->getClass()->getName().str() : "none";
    }
};

TEST_F(SourceTables, SettingATableWrapsItInANewDataSource) {
    const tlox::COSInterfacePtr object = make(subclass("TableChart", {}));
    const Owned table = makeTable(kTimeAndSpeed);
    set(object, "SourceTable", table);
    const tlox::COSInterfacePtr source = lib(object).sourceTable;
    EXPECT_EQ(className(source), kDataSource);
    EXPECT_EQ(textsOf(graphics::data::asAbstractDataSource(source)->getVarNames({0, 1}).get()),
              (std::vector<std::u16string>{u"Time", u"Speed"}));
    EXPECT_EQ(readObject(object, "SourceTable"), objectIn(table.get()));  // the DataSource's "Table"
    set(object, "XVariable", text("Speed"));
    EXPECT_EQ(read(object, "XData"), "1x2 double:4,5");
    EXPECT_EQ(displayNames(object, {u"X"}), (std::vector<std::u16string>{u"Speed"}));

    // A DataSource given as the source table is taken as it is.
    const Owned wrapped = self(source);
    set(object, "SourceTable", wrapped);
    EXPECT_EQ(lib(object).sourceTable, source);
}

TEST_F(SourceTables, GetSourceDataMakesAnEmptyDataSourceWhenThereIsNone) {
    int events = 0;
    const tlox::COSInterfacePtr object = make(subclass("EmptyChart", {}, {dataAnnotatable()}));
    countDataChanged(object, events);
    const Owned o = self(object);
    Outputs first = call(chartClass, "getSourceData", 1, {o.get()});
    ASSERT_NE(first.values[0], nullptr);
    const tlox::COSInterfacePtr made = objectIn(first.values[0].get());
    EXPECT_EQ(className(made), kDataSource);
    EXPECT_EQ(lib(object).sourceTable, made);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(graphics::data::asAbstractDataSource(made)->hasVariables());
    EXPECT_EQ(objectIn(call(chartClass, "getSourceData", 1, {o.get()}).values[0].get()), made);
    const tlox::COSInterfacePtr table = readObject(object, "SourceTable");
    EXPECT_EQ(className(table), "table");
    // A source without variables feeds no channel.
    set(object, "YData", row({7, 8}));
    set(object, "XVariable", text("Time"));
    EXPECT_EQ(read(object, "XData"), "1x2 double:1,2");
    EXPECT_FALSE(lib(object).isDataComingFromDataSource("X"));
}

// Without a DataSource to read the table from, SourceTable answers a new empty table each time.
TEST_F(SourceTables, WithoutADataSourceEachReadOfSourceTableIsANewEmptyTable) {
    for (const bool custom : {false, true}) {
        SCOPED_TRACE(custom ? "a source that is no DataSource" : "no source");
        int events = 0;
        const tlox::COSInterfacePtr object =
            custom ? chartWith(makeSource(kTimeAndSpeed), events) : make(subclass("NoSourceChart", {}));
        const tlox::COSInterfacePtr first = readObject(object, "SourceTable");
        const tlox::COSInterfacePtr second = readObject(object, "SourceTable");
        EXPECT_EQ(className(first), "table");
        EXPECT_EQ(className(second), "table");
        EXPECT_NE(first, second);
        const Owned firstArray = self(first);
        EXPECT_TRUE(tableVariableNames(firstArray.get()).empty());
    }
}

// A DataSource is saved as its table and comes back as a new DataSource around it; a source of
// another class is not saved, but the subscripts are, so a channel that read it falls back to
// its index data once loaded.
TEST_F(SourceTables, SavingKeepsTheTableOfADataSourceAndTheSubscriptsOfAnySource) {
    struct Case {
        const char* what;
        bool dataSource;
        std::vector<std::string> fields;
        const char* xDataAfterLoad;
    };
    const Case cases[] = {
        {"DataSource",
         true,
         {"SourceTable", "VariablePropertyValues", "DataPropertyValues", "DataPropertyModes"},
         "1x3 double:10,20,30"},
        {"custom source",
         false,
         {"VariablePropertyValues", "DataPropertyValues", "DataPropertyModes"},
         "1x2 double:1,2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Owned table = makeTable(kTimeAndSpeed);
        const tlox::COSInterfacePtr original = make(subclass("SavedChart", {}));
        if (c.dataSource) {
            set(original, "SourceTable", table);
        } else {
            const Owned o = self(original), s = self(makeSource(kTimeAndSpeed));
            call(chartClass, "setSourceData", 0, {o.get(), s.get()});
        }
        set(original, "YData", row({7, 8}));
        set(original, "XVariable", text("Time"));
        EXPECT_EQ(read(original, "XData"), "1x3 double:10,20,30");

        const Owned saved = save(original);
        std::vector<std::string> fields;
        for (int f = 0; f < zqGetNumberOfFields(saved.get()); ++f)
            fields.push_back(zqGetFieldNameByNumber(saved.get(), f));
        EXPECT_EQ(fields, c.fields);
        if (c.dataSource) {
            EXPECT_EQ(objectIn(zqGetField(saved.get(), 0, "SourceTable")), objectIn(table.get()));
        }
        EXPECT_EQ(describe(zqGetField(zqGetField(saved.get(), 0, "VariablePropertyValues"), 0, "X")),
                  "1x4 char");
        EXPECT_EQ(zqGetField(zqGetField(saved.get(), 0, "DataPropertyValues"), 0, "X"),
                  nullptr);  // read again

        const tlox::COSInterfacePtr restored = make(subclass("LoadedChart", {}));
        load(restored, saved);
        EXPECT_EQ(read(restored, "XVariable"), "1x4 char");
        EXPECT_EQ(read(restored, "XData"), c.xDataAfterLoad);
        EXPECT_EQ(lib(restored).isDataComingFromDataSource("X"), c.dataSource);
        if (c.dataSource) {
            EXPECT_EQ(className(lib(restored).sourceTable), kDataSource);
            EXPECT_NE(lib(restored).sourceTable, lib(original).sourceTable);
            EXPECT_EQ(readObject(restored, "SourceTable"), objectIn(table.get()));
        } else {
            EXPECT_FALSE(lib(restored).sourceTable);
        }
    }
}

}  // namespace
}  // namespace testing_support
