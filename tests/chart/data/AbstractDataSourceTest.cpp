// The data-source class as the host sees it: its definition, construction, setData's naming
// rules, the meaning of subscripts, the readers, and host-language subclasses that redefine
// setData or subscriptToIndex.
#include "chart/data/AbstractDataSource.h"

#include <cmath>
#include <functional>

#include "host/interp/Interpreter.h"
#include "host/zq/Recorders.h"
#include "tests/chart/data/DataSourceFixture.h"
#include "tests/support/ClassInfoAssertions.h"

namespace testing_support {
namespace {

using graphics::data::AbstractDataSource;
using graphics::data::asAbstractDataSource;

using ClassTable = DataSourceTest;

// One expected method of the class table. Each input pairs the parameter's name with its declared
// type, in call order, and the output pair is written the same way.
struct MethodRow {
    const char* name;
    const char* description;
    std::vector<std::pair<const char*, const char*>> inputs;
    std::pair<const char*, const char*> output;  // {nullptr, nullptr}: none
    // How many inputs the signature lets a caller leave out, counted over the whole list: setData
    // has 1 because names may be missing, and subscriptToIndex has 2 because subscript and
    // allowZero may both be missing.
    int optional;
    // getData is the one row where this is true.
    bool sealed;
};

// The comparison goes by position, so swapping two rows of the class's method table fails here
// even if every signature is right.
TEST_F(ClassTable, MethodsInHostOrderWithTheirSignatures) {
    const std::vector<MethodRow> expected = {
        {"AbstractDataSource",
         "AbstractDataSource Constructor",
         {{"data", "any"}, {"names", "any"}},
         {"obj", kSourceClass},
         2,
         false},
        {"setData",
         "Set data items",
         {{"obj", "handle scalar"}, {"data", "cell"}, {"names", "any"}},
         {nullptr, nullptr},
         1,
         false},
        {"getData",
         "Get some data",
         {{"obj", "handle scalar"}, {"subscripts", "any"}},
         {"data", "cell"},
         1,
         true},
        {"getDataSize",
         "Get sizes of data",
         {{"obj", "handle scalar"}, {"subscripts", "any"}},
         {"data", "cell"},
         1,
         false},
        {"getVarNames",
         "Get names of variables",
         {{"obj", "handle scalar"}, {"subscript", "any"}},
         {"names", "string"},
         1,
         false},
        {"subscriptToIndex",
         "Find index for a subscript",
         {{"obj", "handle scalar"}, {"subscript", "any"}, {"allowZero", "any"}},
         {"names", "string"},
         2,
         false},
    };
    tlox::COSClass* cls = sourceClass();
    ASSERT_NE(cls, nullptr);
    const std::vector<tlox::COSMethodInfo*> methods = cls->methods();
    // This has to stop the test, because the loop below indexes methods with the positions of
    // expected and would read past the end of a shorter list.
    ASSERT_EQ(methods.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(expected[k].name);
        const tlox::COSMethodInfo& m = *methods[k];
        EXPECT_EQ(m.getName().str(), expected[k].name);
        EXPECT_STREQ(m.getDescription(), expected[k].description);
        EXPECT_EQ(m.getMemberAccess(), 0);
        EXPECT_EQ(m.isSealed(), expected[k].sealed);
        EXPECT_FALSE(m.isStatic());
        EXPECT_TRUE(m.isVisible());
        const tlox::COSMethodSignature& sig = *m.getSignature();
        // The constructor's row starts with data, while the other rows start with obj, so the
        // receiver counts as an input here and is compared like the rest.
        ASSERT_EQ(sig.inputs().size(), expected[k].inputs.size());
        for (std::size_t i = 0; i < sig.inputs().size(); ++i) {
            EXPECT_EQ(sig.inputs()[i].name.str(), expected[k].inputs[i].first);
            EXPECT_EQ(sig.inputs()[i].type.str(), expected[k].inputs[i].second);
        }
        EXPECT_EQ(sig.optionalInputCount(), expected[k].optional);
        // A null output name means that the signature must have no outputs. Otherwise the size is
        // asserted first, since both reads below take element 0.
        if (expected[k].output.first) {
            ASSERT_EQ(sig.outputs().size(), 1u);
            EXPECT_EQ(sig.outputNames()[0].str(), expected[k].output.first);
            EXPECT_EQ(sig.outputs()[0].str(), expected[k].output.second);
        } else {
            EXPECT_TRUE(sig.outputs().empty());
        }
    }
    EXPECT_TRUE(cls->superclasses().empty());
    EXPECT_TRUE(cls->properties().empty());
    // An empty list goes with the script classes defined further down, which derive from this
    // class without being named anywhere in its definition.
    EXPECT_TRUE(cls->allowedSubclasses().empty());
}

TEST_F(ClassTable, ClassInfoAnswers) {
    expectHostLevelClassInfo(sourceClass()->getClassInfo(), "AbstractDataSource", true, true, false);
}

// --- construction and setData ---

class DataSourceObjects : public DataSourceTest {
  protected:
    // A source made with data (and names, when given).
    static unique_array makeSource(std::vector<const zqArray*> inputs) {
        // The inputs are borrowed pointers. Callers may pass threeValues().get() straight in,
        // since such a temporary lives until the end of the full expression and so outlasts the
        // construction.
        return construct(sourceClass(), inputs);
    }
    static AbstractDataSource& sourceOf(const zqArray* object) {
        // Dereferences the cast without a check, so the array must hold a live source: the cast
        // gives null for a destroyed object and for an object of another class.
        return *asAbstractDataSource(objectOf(object));
    }
    static std::vector<std::u16string> namesOf(const zqArray* object) {
        // The result's array is a temporary that is freed at the end of this statement, after
        // textsOf has copied the names out of it.
        return textsOf(call(object, "getVarNames").first.get());
    }
    // The first value of each variable, in order (every value of these tests is a scalar).
    static std::vector<double> firstValuesOf(const zqArray* object) {
        // Kept in a local because zqGetCell lends out pointers into the cell array, which must
        // stay alive while the loop reads them.
        const unique_array data = call(object, "getData").first;
        std::vector<double> out;
        for (std::size_t k = 0; k < zqGetNumberOfElements(data.get()); ++k)
            out.push_back(zqGetScalar(zqGetCell(data.get(), k)));
        return out;
    }
};

TEST_F(DataSourceObjects, ConstructingWithoutArgumentsGivesAnEmptySource) {
    const unique_array object = makeSource({});
    const AbstractDataSource& source = sourceOf(object.get());
    EXPECT_FALSE(source.hasVariables());
    const unique_array names = call(object.get(), "getVarNames").first;
    // An empty source answers with a row of no elements, 1-by-0 and not 0-by-0, so the result is a
    // row however many variables there are.
    EXPECT_EQ(dimsOf(names.get()), (std::vector<zqIndex>{1, 0}));
    EXPECT_EQ(dimsOf(call(object.get(), "getData").first.get()), (std::vector<zqIndex>{1, 0}));
}

// One data and names input with the variables it must lead to. The arrays come from functions so
// that they are made inside the running test, not while gtest collects its parameters before any
// fixture exists.
struct NamingCase {
    // Becomes part of the gtest test name, so it must be unique within the suite and made of
    // letters, digits or underscores.
    const char* label;
    std::function<unique_array()> data;
    std::function<unique_array()> names;  // empty: no names
    std::vector<std::u16string> expectedNames;
    std::vector<double> expectedValues;
    // gtest finds this by argument-dependent lookup and prints the label in its messages in place
    // of the raw bytes of the struct.
    friend void PrintTo(const NamingCase& c, std::ostream* os) { *os << c.label; }
};

class Naming : public DataSourceObjects, public ::testing::WithParamInterface<NamingCase> {};

// Takes each case down two paths, the constructor and a setData on an existing source, and expects
// the same variables from both.
TEST_P(Naming, ConstructorAndSetDataNameTheVariables) {
    const NamingCase& c = GetParam();
    const unique_array data = c.data();
    // Calling an empty std::function would throw, so a case without names gives a null holder. The
    // names input is then left out of the call altogether, which is different from passing an
    // empty array.
    const unique_array names = c.names ? c.names() : nullptr;
    std::vector<const zqArray*> inputs{data.get()};
    if (names) inputs.push_back(names.get());

    const unique_array built = makeSource(inputs);
    EXPECT_EQ(namesOf(built.get()), c.expectedNames);
    EXPECT_EQ(firstValuesOf(built.get()), c.expectedValues);

    // setData on a source that held other variables replaces them all.
    const unique_array reused = makeSource({cellOf(scalar(1)).get(), strings({u"Var2"}).get()});
    // The old variable is called Var2 on purpose: if it survived, DefaultNames would list it ahead
    // of Var1 and NoValues would still hold one variable. The 0 asks for no outputs, as setData
    // declares none.
    call(reused.get(), "setData", inputs, 0);
    EXPECT_EQ(namesOf(reused.get()), c.expectedNames);
    EXPECT_EQ(firstValuesOf(reused.get()), c.expectedValues);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Naming,
    ::testing::Values(NamingCase{"DefaultNames", &threeValues, {}, {u"Var1", u"Var2", u"Var3"}, {10, 11, 12}},
                      NamingCase{"GivenStrings",
                                 &threeValues,
                                 [] {
                                     return strings({u"x", u"y", u"z"});
                                 },
                                 {u"x", u"y", u"z"},
                                 {10, 11, 12}},
                      NamingCase{"RepeatedNameKeepsItsLaterValue",
                                 &threeValues,
                                 [] {
                                     // With the values 10, 11 and 12, the first a takes position 0
                                     // with 10 and b takes position 1 with 11. The second a then
                                     // overwrites position 0 with 12, so two variables remain, a =
                                     // 12 and b = 11.
                                     return strings({u"a", u"b", u"a"});
                                 },
                                 {u"a", u"b"},
                                 {12, 11}},
                      NamingCase{"CellOfCharVectors",
                                 [] { return cellOf(scalar(1), scalar(2)); },
                                 [] {
                                     // Two char vectors in a cell give one name for each element,
                                     // in the same way as a string array does.
                                     return cellOfTexts({"first", "second"});
                                 },
                                 {u"first", u"second"},
                                 {1, 2}},
                      NamingCase{"CharRowIsOneName",
                                 [] { return cellOf(scalar(5)); },
                                 [] { return text("Time"); },
                                 {u"Time"},
                                 {5}},
                      NamingCase{"NoValues", [] { return cellOf(); }, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.label); });

// An input that setData must refuse, with the error it raises and the state in which it leaves a
// source that held three variables.
struct RefusalCase {
    const char* label;
    std::function<unique_array()> data;
    std::function<unique_array()> names;
    std::string identifier;
    std::string text;  // the fixed English text; empty for catalog messages
    // True when the failed call leaves no variables, false when the old three are still there.
    // Errors found in the names come after the old variables have been dropped, whereas data of
    // the wrong class is refused before that.
    bool emptiesTheSource;
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.label; }
};

class Refusals : public DataSourceObjects, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, SetDataRefusesAndLeavesTheSourceAsStated) {
    const RefusalCase& c = GetParam();
    // Starts from a filled source so that an emptied one can be told apart from an untouched one.
    const unique_array object = makeSource({threeValues().get()});
    const unique_array data = c.data();
    const unique_array names = c.names ? c.names() : nullptr;
    std::vector<const zqArray*> inputs{data.get()};
    if (names) inputs.push_back(names.get());
    const auto [identifier, message] = simpleError([&] { call(object.get(), "setData", inputs, 0); });
    EXPECT_EQ(identifier, c.identifier);
    EXPECT_EQ(message, c.text);
    // The count is checked on the C++ object here and through the host method on the next line, so
    // the two views of the source must agree after a failure.
    EXPECT_EQ(sourceOf(object.get()).variableCount(), c.emptiesTheSource ? 0u : 3u);
    EXPECT_EQ(namesOf(object.get()).size(), c.emptiesTheSource ? 0u : 3u);
    // The constructor raises the same error.
    EXPECT_EQ(simpleError([&] { makeSource(inputs); }).first, c.identifier);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    ::testing::Values(RefusalCase{"MoreNamesThanValues", [] { return cellOf(scalar(1), scalar(2)); },
                                  [] {
                                      // Three names for two values. The opposite, fewer names than
                                      // values, is not among these cases.
                                      return strings({u"a", u"b", u"c"});
                                  },
                                  "VEXTAL:graphics:data:SizeMismatch", "Data and Names do not match.", true},
                      RefusalCase{"MissingName", [] { return cellOf(scalar(1), scalar(2)); },
                                  [] {
                                      // A nullptr makes a missing string, which is a different
                                      // thing from the empty string u"" and has its own message.
                                      // The counts match here, two and two, so the refusal is
                                      // about the name and not about the size.
                                      return strings({u"a", nullptr});
                                  },
                                  "VEXTAL:graphics:data:BadName", "Names cannot contain missing values.",
                                  true},
                      RefusalCase{"EmptyName", [] { return cellOf(scalar(1)); },
                                  [] { return strings({u""}); }, "VEXTAL:graphics:data:BadName",
                                  "Names cannot contain empty strings.", true},
                      RefusalCase{"NamesThatAreNoText", [] { return cellOf(scalar(1)); },
                                  [] { return scalar(3); }, "VEXTAL:string:MustBeString", "", true},
                      // Data must be a cell array, as the method declares: refused before the source changes.
                      RefusalCase{"DataThatIsNoCell",
                                  [] {
                                      // A numeric row could be taken for two values, yet it is
                                      // refused because it is not a cell array.
                                      return numbers({1, 2});
                                  },
                                  {},
                                  "VEXTAL:zq:MustBeClass",
                                  "",
                                  false}),
    [](const auto& info) { return std::string(info.param.label); });

// Covers the lifetime of stored values and the reading of a cell element that was never set.
TEST_F(DataSourceObjects, ValuesAreSharedCopiesAndEmptyCellElementsReadAsEmpty) {
    unique_array data(zqCreateCellMatrix(1, 2));
    // release() gives the array up to the cell array, which frees its elements. Keeping it in the
    // holder as well would free it twice.
    zqSetCell(data.get(), 0, numbers({1, 2, 3}).release());  // element 1 holds no array
    const unique_array object = makeSource({data.get()});
    data.reset();  // the source keeps its own holders
    const unique_array values = call(object.get(), "getData").first;
    EXPECT_EQ(valuesOf(zqGetCell(values.get(), 0)), (std::vector<double>{1, 2, 3}));
    // The unset element is a null pointer in the input but comes back as a real 0-by-0 array, so
    // readers need no null check. Its size is accordingly the row 0, 0.
    EXPECT_EQ(dimsOf(zqGetCell(values.get(), 1)), (std::vector<zqIndex>{0, 0}));
    EXPECT_EQ(valuesOf(zqGetCell(call(object.get(), "getDataSize").first.get(), 1)),
              (std::vector<double>{0, 0}));
}

// --- subscripts ---

enum class AllowZero { notGiven, logicalTrue, logicalFalse, doubleOne };

// A subscript and flag for a source holding a, b and c, with either the positions or the error
// they must give. A case that fills in error leaves positions empty, and the test then ignores
// them.
struct SubscriptCase {
    const char* label;
    std::function<unique_array()> subscript;  // empty: none
    // Kept as an enum because leaving the flag out, passing a logical and passing the double 1 are
    // different calls with different outcomes.
    AllowZero allowZero;
    // Positions count from 0, so with a, b and c the valid ones are 0, 1 and 2, and 3 is already
    // out of bounds.
    std::vector<double> positions;  // when `error` is empty
    std::string error;
    friend void PrintTo(const SubscriptCase& c, std::ostream* os) { *os << c.label; }
};

class Subscripts : public DataSourceObjects, public ::testing::WithParamInterface<SubscriptCase> {};

// The source of every case holds a, b and c.
TEST_P(Subscripts, SubscriptToIndexOfASourceOfThreeVariables) {
    const SubscriptCase& c = GetParam();
    const unique_array object = makeSource({threeValues().get(), strings({u"a", u"b", u"c"}).get()});
    const unique_array subscript = c.subscript ? c.subscript() : nullptr;
    std::vector<const zqArray*> inputs;
    // The subscript must go in ahead of the flag because inputs are matched by position.
    if (subscript) inputs.push_back(subscript.get());
    unique_array flag;
    switch (c.allowZero) {
        // With no flag passed, zero is accepted, as ZeroAllowedWithTwoInputs shows, so a missing
        // allowZero acts like true.
        case AllowZero::notGiven:
            break;
        case AllowZero::logicalTrue:
            flag.reset(zqCreateLogicalScalar(true));
            break;
        case AllowZero::logicalFalse:
            flag.reset(zqCreateLogicalScalar(false));
            break;
        case AllowZero::doubleOne:
            // A double 1 does not count as true: DoubleOneIsNotTrue passes it with the subscript 0
            // and expects a refusal.
            flag = scalar(1);
            break;
    }
    // Were the subscript absent and a flag given, the flag would slide into the subscript's place.
    // The one case without a subscript therefore uses notGiven.
    if (flag) inputs.push_back(flag.get());

    // A refused call has no result to look at, so an error case ends here.
    if (!c.error.empty()) {
        EXPECT_MSGID(call(object.get(), "subscriptToIndex", inputs), c.error);
        return;
    }
    const Result result = call(object.get(), "subscriptToIndex", inputs);
    // The class is asserted before valuesOf reads the elements as doubles.
    ASSERT_EQ(zqGetClassID(result.first.get()), zqDOUBLE_CLASS);
    // The answer is a row whatever the shape of the subscript, and an empty selection gives
    // 1-by-0.
    EXPECT_EQ(dimsOf(result.first.get()), (std::vector<zqIndex>{1, c.positions.size()}));
    EXPECT_EQ(valuesOf(result.first.get()), c.positions);
}

// These identifiers are shared: the cases of SubclassAnswers expect the first two for positions
// that come from a subclass, so both origins must report a bad position in the same way.
constexpr const char* kInvalidValue = "VEXTAL:graphics:chart:InvalidSubscriptValue";
constexpr const char* kOutOfBounds = "VEXTAL:graphics:chart:SubscriptOutOfBounds";
constexpr const char* kInvalidType = "VEXTAL:graphics:chart:InvalidSubscriptType";

// The field has the name of a variable, a, to show that a structure is refused for its type and
// its field names are not looked up.
unique_array structSubscript() {
    const char* fields[1] = {"a"};
    return unique_array(zqCreateStructMatrix(1, 1, 1, fields));
}
unique_array complexNumber(double re, double im) {
    unique_array a(zqCreateDoubleMatrix(1, 1, zqCOMPLEX));
    // Complex data is interleaved, with the real part at index 0 and the imaginary part right
    // after it, both reached through one pointer.
    zqGetPr(a.get())[0] = re;
    zqGetPr(a.get())[1] = im;
    return a;
}
// A sparse 1-by-3 row with 2 stored at column 1 only.
unique_array sparseRow() {
    unique_array a(zqCreateSparse(1, 3, 1, zqREAL));
    zqGetPr(a.get())[0] = 2;
    zqGetIr(a.get())[0] = 0;
    zqIndex* jc = zqGetJc(a.get());
    // jc holds where each column starts among the stored values, plus the total at the end. Column
    // 1 has jc[2] - jc[1] = 1 value and the others have none, so the row reads 0, 2, 0 and gives
    // those three positions.
    jc[0] = 0, jc[1] = 0, jc[2] = 1, jc[3] = 1;
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Subscripts,
    ::testing::Values(
        SubscriptCase{"NoneIsEveryVariable", {}, AllowZero::notGiven, {0, 1, 2}, ""},
        SubscriptCase{"EmptyNumbersAreNone", [] { return numbers({}, 0); }, AllowZero::logicalTrue, {}, ""},
        SubscriptCase{"OrderAndRepetitionsKept",
                      [] {
                          // A repeated position selects its variable twice, and nothing is sorted
                          // or merged.
                          return numbers({2, 0, 2});
                      },
                      AllowZero::logicalTrue,
                      {2, 0, 2},
                      ""},
        SubscriptCase{"ColumnComesBackAsARow",
                      [] {
                          // The second argument gives two rows, so the input is a column, while
                          // the expected answer has the shape 1-by-2.
                          return numbers({1, 0}, 2);
                      },
                      AllowZero::logicalTrue,
                      {1, 0},
                      ""},
        SubscriptCase{"ZeroAllowedWithTwoInputs", [] { return scalar(0); }, AllowZero::notGiven, {0}, ""},
        SubscriptCase{"ZeroRefusedWithoutAllowZero",
                      [] { return scalar(0); },
                      AllowZero::logicalFalse,
                      {},
                      kInvalidValue},
        SubscriptCase{"OneWithoutAllowZero", [] { return scalar(1); }, AllowZero::logicalFalse, {1}, ""},
        SubscriptCase{
            "DoubleOneIsNotTrue", [] { return scalar(0); }, AllowZero::doubleOne, {}, kInvalidValue},
        SubscriptCase{
            "CountIsOutOfBounds", [] { return scalar(3); }, AllowZero::logicalTrue, {}, kOutOfBounds},
        SubscriptCase{"Fraction", [] { return scalar(1.5); }, AllowZero::logicalTrue, {}, kInvalidValue},
        SubscriptCase{"NaN", [] { return scalar(std::nan("")); }, AllowZero::logicalTrue, {}, kInvalidValue},
        SubscriptCase{"Negative", [] { return scalar(-1); }, AllowZero::logicalTrue, {}, kInvalidValue},
        SubscriptCase{"Infinity", [] { return scalar(INFINITY); }, AllowZero::logicalTrue, {}, kOutOfBounds},
        SubscriptCase{"FirstFailingValueDecides",
                      [] {
                          // Both values are bad, but for different reasons: 5 is past the end and
                          // 0.5 is not whole. The expected error is the one for 5, so values are
                          // checked one at a time from the front and not rule by rule.
                          return numbers({5, 0.5});
                      },
                      AllowZero::logicalTrue,
                      {},
                      kOutOfBounds},
        SubscriptCase{"IntegerClassMustBeDouble",
                      [] { return unique_array(zqCreateNumericMatrix(1, 1, zqINT32_CLASS, zqREAL)); },
                      AllowZero::logicalTrue,
                      {},
                      "VEXTAL:zq:MustBeClass"},
        SubscriptCase{"ComplexWithoutImaginaryPart",
                      [] { return complexNumber(1, 0); },
                      AllowZero::logicalTrue,
                      {1},
                      ""},
        SubscriptCase{"ComplexIsNoWholeNumber",
                      [] { return complexNumber(1, 2); },
                      AllowZero::logicalTrue,
                      {},
                      kInvalidValue},
        SubscriptCase{"SparseReadsEveryValue", &sparseRow, AllowZero::logicalTrue, {0, 2, 0}, ""},
        SubscriptCase{"CharName", [] { return text("b"); }, AllowZero::logicalFalse, {1}, ""},
        SubscriptCase{"StringNames",
                      [] {
                          // The flag applies to numeric subscripts only. The name a resolves to
                          // position 0 and is accepted even though allowZero is false.
                          return strings({u"c", u"a"});
                      },
                      AllowZero::logicalFalse,
                      {2, 0},
                      ""},
        SubscriptCase{"CellOfCharNames",
                      [] {
                          return cellOfTexts({"a", "c"});
                      },
                      AllowZero::logicalTrue,
                      {0, 2},
                      ""},
        SubscriptCase{"EmptyCellSelectsNone", [] { return cellOf(); }, AllowZero::logicalTrue, {}, ""},
        SubscriptCase{"NamesAreCaseSensitive",
                      [] { return text("B"); },
                      AllowZero::logicalTrue,
                      {},
                      "VEXTAL:graphics:chart:VariableNotFound"},
        SubscriptCase{"MissingString",
                      [] {
                          // The first name is valid, but one missing string fails the whole
                          // subscript and no partial answer comes back.
                          return strings({u"a", nullptr});
                      },
                      AllowZero::logicalTrue,
                      {},
                      "VEXTAL:string:MissingNotSupported"},
        SubscriptCase{"Structure", &structSubscript, AllowZero::logicalTrue, {}, kInvalidType},
        SubscriptCase{
            "CellHoldingANumber", [] { return cellOf(scalar(1)); }, AllowZero::logicalTrue, {}, kInvalidType},
        SubscriptCase{"Logical",
                      [] { return unique_array(zqCreateLogicalScalar(true)); },
                      AllowZero::logicalTrue,
                      {},
                      kInvalidType}),
    [](const auto& info) { return std::string(info.param.label); });

// Looks inside the exceptions, where the table of cases above compares identifiers alone.
TEST_F(DataSourceObjects, SubscriptErrorsCarryTheirArgumentsAndCatalogTexts) {
    const unique_array object = makeSource({threeValues().get(), strings({u"a", u"b", u"c"}).get()});
    try {
        call(object.get(), "getData", {text("Bee").get()});
        // Reached only when the call did not throw. FAIL returns from the test, so a missing error
        // cannot pass unnoticed.
        FAIL() << "no error";
    } catch (const foundation::core::except::IMsgIDException& e) {
        // Asserted before element 0 is read. The argument is the name as UTF-16 text, although the
        // subscript was a char row.
        ASSERT_EQ(e.message().args().size(), 1u);
        EXPECT_EQ(std::get<std::u16string>(e.message().args()[0]), u"Bee");
        EXPECT_STREQ(e.what(), "Unrecognized variable name 'Bee'.");
    }
    try {
        call(object.get(), "getData", {structSubscript().get()});
        FAIL() << "no error";
    } catch (const foundation::core::except::IMsgIDException& e) {
        // The exception carries two identifiers here: its own, which callers match on, and the one
        // of the catalog message that supplies the text. They differ for a bad subscript type, so
        // both are pinned.
        EXPECT_EQ(e.identifier(), kInvalidType);
        EXPECT_EQ(e.message().identifier(), "VEXTAL:table:InvalidVarSubscript");
        EXPECT_NE(std::string(e.what()).find("Subscripting into a table"), std::string::npos);
    }
    EXPECT_TRUE(host::legacyErrors().items().empty());  // raised at once
}

// --- readers ---

TEST_F(DataSourceObjects, ReadersFollowTheSubscriptAndAlwaysReportOneOutput) {
    const unique_array object = makeSource({threeValues().get(), strings({u"a", u"b", u"c"}).get()});
    // Asks for 0 outputs, yet the method fills one and reports 1 through nlhs. The subscript 2, 0
    // also reverses the order, giving 12 before 10.
    const Result data = call(object.get(), "getData", {numbers({2, 0}).get()}, 0);
    EXPECT_EQ(data.nlhs, 1);
    ASSERT_EQ(dimsOf(data.first.get()), (std::vector<zqIndex>{1, 2}));
    EXPECT_EQ(zqGetScalar(zqGetCell(data.first.get(), 0)), 12);
    EXPECT_EQ(zqGetScalar(zqGetCell(data.first.get(), 1)), 10);
    EXPECT_EQ(textsOf(call(object.get(), "getVarNames", {text("c").get()}, 0).first.get()),
              (std::vector<std::u16string>{u"c"}));
    EXPECT_EQ(call(object.get(), "getDataSize", {}, 0).nlhs, 1);
    EXPECT_EQ(call(object.get(), "subscriptToIndex", {}, 0).nlhs, 1);
}

TEST_F(DataSourceObjects, SizesAreDimensionRowsOrTheHostFunctionsAnswer) {
    // Three dimensions, so that a size row cut down to rows and columns would show up as 2, 3 in
    // place of 2, 3, 4.
    const zqIndex volume[3] = {2, 3, 4};
    std::vector<unique_array> values;
    values.push_back(unique_array(zqCreateDoubleMatrix(3, 4, zqREAL)));
    values.push_back(unique_array(zqCreateNumericArray(3, volume, zqDOUBLE_CLASS, zqREAL)));
    values.push_back(strings({u"p", u"q"}));  // an opaque value: its size is the host's
    const unique_array object = makeSource({cellFrom(std::move(values)).get()});
    int sizeCalls = 0;
    // Replaces the host's size function. ASSERT_EQ inside the lambda returns from the lambda only,
    // which leaves plhs[0] unset, and the test itself goes on.
    host::defineHostFunction("size", [&](int nlhs, zqArray* plhs[], int nrhs, zqArray* const prhs[]) {
        ++sizeCalls;
        EXPECT_EQ(nlhs, 1);
        ASSERT_EQ(nrhs, 1);
        EXPECT_TRUE(Vantorium::String::isString(prhs[0]));
        // The values 7, 7 match no real dimension here, so finding them in the result proves that
        // the answer came from this function. release() passes the array on to the caller.
        plhs[0] = numbers({7, 7}).release();
    });
    const unique_array sizes = call(object.get(), "getDataSize").first;
    EXPECT_EQ(valuesOf(zqGetCell(sizes.get(), 0)), (std::vector<double>{3, 4}));
    EXPECT_EQ(valuesOf(zqGetCell(sizes.get(), 1)), (std::vector<double>{2, 3, 4}));
    EXPECT_EQ(valuesOf(zqGetCell(sizes.get(), 2)), (std::vector<double>{7, 7}));
    // One call for three variables: the two numeric arrays are measured without going through the
    // host function.
    EXPECT_EQ(sizeCalls, 1);

    host::defineHostFunction("size", [](int, zqArray*[], int, zqArray* const[]) {});  // gives nothing
    // Position 2 is the opaque value and so depends on size. With plhs left unset the method must
    // raise an error, and the message names the position counted from 0.
    const auto [identifier, message] =
        simpleError([&] { call(object.get(), "getDataSize", {scalar(2).get()}); });
    EXPECT_EQ(identifier, "VEXTAL:graphics:data:SizeCallFailed");
    EXPECT_EQ(message, "Unable to compute size of variable at index 2");
    // An empty function takes the stub away again.
    host::defineHostFunction("size", {});
}

// The size function can run arbitrary code, including a setData on the very source being measured.
// getDataSize therefore has to hold the values itself before its first call out, or the second one
// would be read after it was freed.
TEST_F(DataSourceObjects, SizesSurviveASizeFunctionThatReplacesTheData) {
    const unique_array object = makeSource({cellOf(strings({u"p"}), strings({u"q", u"r"})).get()});
    std::vector<std::u16string> seen;
    host::defineHostFunction("size", [&](int, zqArray* plhs[], int, zqArray* const prhs[]) {
        // back() tells the two values apart: p for the first, which has one string, and r for the
        // second, which ends in it.
        seen.push_back(textsOf(prhs[0]).back());
        call(object.get(), "setData", {cellOf().get()}, 0);  // frees the source's own values
        plhs[0] = numbers({1, 1}).release();
    });
    const unique_array sizes = call(object.get(), "getDataSize").first;
    // Seeing r proves that the second value was still readable after the first call had emptied
    // the source.
    EXPECT_EQ(seen, (std::vector<std::u16string>{u"p", u"r"}));
    EXPECT_EQ(zqGetNumberOfElements(sizes.get()), 2u);
    EXPECT_FALSE(sourceOf(object.get()).hasVariables());
    // The lambda refers to object and seen, which end with this test, so it is taken out before
    // they go.
    host::defineHostFunction("size", {});
}

TEST_F(DataSourceObjects, SetDataWithoutDataIsRefusedByTheHost) {
    const unique_array object = makeSource({threeValues().get()});
    // The host turns the call down for having too few inputs, so the three variables are still
    // there afterwards, unlike after a naming error.
    EXPECT_MSGID(call(object.get(), "setData", {}, 0), "VEXTAL:minrhs");
    EXPECT_EQ(sourceOf(object.get()).variableCount(), 3u);
}

TEST_F(DataSourceObjects, MethodsRefuseAnInputThatHoldsNoSource) {
    const unique_array object = makeSource({threeValues().get()});
    const unique_array number = scalar(1);
    // The class is handed to omCallMethod directly below, so each method runs with a plain number
    // in the place of the object and must check that input itself.
    zqArray* in[1] = {number.get()};
    zqArray* out[1] = {nullptr};
    for (const char* method : {"setData", "getData", "getDataSize", "getVarNames", "subscriptToIndex"}) {
        SCOPED_TRACE(method);
        // Set again on each pass, because methods write the number of outputs they gave back
        // through this variable.
        int nlhs = 1;
        EXPECT_MSGID(
            omCallMethod(sourceClass(), makeInterned(method), COSGetPublicClient(), nlhs, out, 1, in, false),
            "VEXTAL:gq:InvalidObjectHandle");
    }
    // Destroys the object but not the array that refers to it. This is the second way of holding
    // no source: the handle is of the right class but no longer live.
    static_cast<tlox::COSObject*>(objectOf(object.get()).get())->destroy();
    EXPECT_MSGID(call(object.get(), "getData"), "VEXTAL:gq:InvalidObjectHandle");
    EXPECT_TRUE(host::legacyErrors().items().empty());  // raised at once
}

// --- host-language subclasses ---

class Subclasses : public DataSourceObjects {
  protected:
    // A subclass of AbstractDataSource whose subscriptToIndex answers what `answer` gives.
    tlox::COSClass* subclassAnswering(std::function<void(int& nlhs, zqArray* plhs[])> answer) {
        // The definition names the package, the class, its superclass and then the methods it
        // redefines. The lambda captures this to record the input count, so the class may be
        // called only while the fixture exists.
        return host::defineScriptClass({"test.data",
                                        "Mapped",
                                        {kSourceClass},
                                        {{"subscriptToIndex",
                                          [this, answer](int& nlhs, zqArray* plhs[], int nrhs, zqArray*[]) {
                                              lastInputCount = nrhs;
                                              // The answer has to set nlhs as well as plhs[0]. An
                                              // array without a reported count is treated as no
                                              // output, as the OutputNotReported case shows.
                                              answer(nlhs, plhs);
                                          }}},
                                        {}});
    }
    // Starts at -1, which no real call can produce, so a test can tell that the method did not
    // run.
    int lastInputCount = -1;
};

// Construction must dispatch setData on the object's own class, so that a subclass which redefines
// it sees the initial data too.
TEST_F(Subclasses, TheConstructorRunsTheSubclasssSetData) {
    std::vector<int> inputCounts;
    tlox::COSClass* sub =
        host::defineScriptClass({"test.data",
                                 "Logged",
                                 {kSourceClass},
                                 {{"setData",
                                   [&](int& nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
                                       inputCounts.push_back(nrhs);
                                       EXPECT_EQ(nlhs, 0);
                                       // Forwards to the superclass's version, which does the
                                       // storing. Without this the name checks below would find an
                                       // empty source.
                                       callAs(kSourceClass, "setData", nlhs, plhs, nrhs, prhs);
                                   }}},
                                 {}});
    const unique_array withNames = construct(sub, {threeValues().get(), strings({u"a", u"b", u"c"}).get()});
    const unique_array dataOnly = construct(sub, {threeValues().get()});
    const unique_array none = construct(sub);
    // The receiver counts as an input: 3 is object, data and names, and 2 is object and data. The
    // third construction adds no entry.
    EXPECT_EQ(inputCounts, (std::vector<int>{3, 2}));  // nothing to set without arguments
    EXPECT_EQ(namesOf(withNames.get()), (std::vector<std::u16string>{u"a", u"b", u"c"}));
    EXPECT_EQ(namesOf(dataOnly.get()), (std::vector<std::u16string>{u"Var1", u"Var2", u"Var3"}));
    EXPECT_FALSE(sourceOf(none.get()).hasVariables());
}

TEST_F(Subclasses, ReadersUseTheSubclasssPositionsTruncated) {
    tlox::COSClass* sub = subclassAnswering([](int& nlhs, zqArray* plhs[]) {
        // 2.9 is cut to 2, not rounded to 3, which would be out of bounds. The positions used are
        // 2 and 0, so the values are 12 and 10.
        plhs[0] = numbers({2.9, 0}).release();
        nlhs = 1;
    });
    const unique_array object = construct(sub, {threeValues().get()});
    // No variable is called anything. The call works because the subclass's answer replaces the
    // name lookup completely.
    const unique_array data = call(object.get(), "getData", {text("anything").get()}).first;
    EXPECT_EQ(lastInputCount, 3);  // object, subscript, allowZero
    ASSERT_EQ(zqGetNumberOfElements(data.get()), 2u);
    EXPECT_EQ(zqGetScalar(zqGetCell(data.get(), 0)), 12);
    EXPECT_EQ(zqGetScalar(zqGetCell(data.get(), 1)), 10);
    call(object.get(), "getVarNames");
    EXPECT_EQ(lastInputCount, 1);  // without a subscript the method's own defaults apply
}

// A faulty reply from a redefined subscriptToIndex and the error each reader must raise for it.
struct AnswerCase {
    const char* label;
    std::function<void(int& nlhs, zqArray* plhs[])> answer;
    std::string error;
    friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.label; }
};

// Inherits subclassAnswering, so every case turns its reply into a subclass of its own.
class SubclassAnswers : public Subclasses, public ::testing::WithParamInterface<AnswerCase> {};

// Whatever a subclass answers, no position outside the three variables is read.
TEST_P(SubclassAnswers, AreCheckedBeforeAnyRead) {
    const unique_array object = construct(subclassAnswering(GetParam().answer), {threeValues().get()});
    // The subscript 0 is valid by itself, so any error comes from the subclass's reply. All three
    // readers are tried because each one uses the positions for a read of its own.
    for (const char* reader : {"getData", "getDataSize", "getVarNames"}) {
        SCOPED_TRACE(reader);
        EXPECT_MSGID(call(object.get(), reader, {scalar(0).get()}), GetParam().error);
    }
}

// Wraps a maker of arrays as a well-behaved reply that reports one output. The maker runs again on
// each call, since release() gives the array away and the test calls three readers.
auto answering(std::function<unique_array()> make) {
    return [make](int& nlhs, zqArray* plhs[]) {
        plhs[0] = make().release();
        nlhs = 1;
    };
}

// The checks must work on the doubles before they are cut to integers: -0.5 would become the valid
// position 0, and 1e300 and NaN have no integer value to convert to.
INSTANTIATE_TEST_SUITE_P(
    Cases, SubclassAnswers,
    ::testing::Values(AnswerCase{"PastTheEnd", answering([] {
                                     // 1 is fine and 3 is one past the last position, 2, so a
                                     // check of the first element alone would miss it.
                                     return numbers({1, 3});
                                 }),
                                 kOutOfBounds},
                      AnswerCase{"Huge", answering([] { return scalar(1e300); }), kOutOfBounds},
                      AnswerCase{"Negative", answering([] { return scalar(-0.5); }), kInvalidValue},
                      AnswerCase{"NaN", answering([] { return scalar(std::nan("")); }), kInvalidValue},
                      AnswerCase{"NotDouble", answering([] { return text("a"); }),
                                 "VEXTAL:gq:shaped_arrays:IndexVectorType"},
                      AnswerCase{"NoOutput", [](int&, zqArray*[]) {},
                                 "VEXTAL:gq:shaped_arrays:IndexVectorType"},
                      AnswerCase{"OutputNotReported",
                                 [](int& nlhs, zqArray* plhs[]) {
                                     // The array is there but the count says 0, and the count
                                     // decides: the error is the same as for no output at all.
                                     plhs[0] = scalar(0).release();
                                     nlhs = 0;
                                 },
                                 "VEXTAL:gq:shaped_arrays:IndexVectorType"}),
    [](const auto& info) { return std::string(info.param.label); });

// The source may disappear while its own reader waits for subscriptToIndex, so the reader has to
// look for it again after the call and before it touches the variables.
TEST_F(Subclasses, ASubclassThatDeletesTheSourceIsRefused) {
    // Declared before the class because the lambda refers to it. It is filled after the class
    // exists and is read when getData calls the lambda.
    unique_array object;
    tlox::COSClass* sub = subclassAnswering([&](int& nlhs, zqArray* plhs[]) {
        static_cast<tlox::COSObject*>(objectOf(object.get()).get())->destroy();
        // The reply itself is valid, position 0 with one output reported, so the error can only
        // come from the deleted source.
        plhs[0] = scalar(0).release();
        nlhs = 1;
    });
    object = construct(sub, {threeValues().get()});
    EXPECT_MSGID(call(object.get(), "getData"), "VEXTAL:gq:InvalidObjectHandle");
}

TEST_F(Subclasses, CallSubscriptToIndexPassesAllowZero) {
    const unique_array object = makeSource({threeValues().get(), strings({u"a", u"b", u"c"}).get()});
    const AbstractDataSource& source = sourceOf(object.get());
    // Through the C++ entry the number 0 is refused when allowZero is false, while the name a on
    // the next line still gives position 0.
    EXPECT_MSGID(source.callSubscriptToIndex(scalar(0).get(), false), kInvalidValue);
    EXPECT_EQ(source.callSubscriptToIndex(text("a").get(), false), (graphics::data::Positions{0}));
    // A null pointer means that no subscript was given and selects every variable.
    EXPECT_EQ(source.callSubscriptToIndex(nullptr, false), (graphics::data::Positions{0, 1, 2}));
    EXPECT_MSGID(source.getData({3}), kOutOfBounds);  // positions handed in directly are checked too
}

// --- cast ---

TEST_F(Subclasses, CastFindsTheSourceOfLiveObjectsOfTheClassOrASubclass) {
    const unique_array base = makeSource({});
    // The empty reply does no harm, because neither construction nor the cast calls
    // subscriptToIndex.
    const unique_array sub = construct(subclassAnswering([](int&, zqArray*[]) {}));
    const unique_array other = construct(host::defineScriptClass({"test.data", "Other", {}, {}, {}}));
    EXPECT_NE(asAbstractDataSource(objectOf(base.get())), nullptr);
    EXPECT_NE(asAbstractDataSource(objectOf(sub.get())), nullptr);
    // This class has no superclass, so its objects are live but hold no source. The cast reports
    // that with null and does not throw.
    EXPECT_EQ(asAbstractDataSource(objectOf(other.get())), nullptr);
    EXPECT_EQ(asAbstractDataSource(tlox::COSInterfacePtr()), nullptr);
    static_cast<tlox::COSObject*>(objectOf(sub.get()).get())->destroy();
    // The same array gave a source above. After destroy() the cast gives null, so a pointer
    // obtained earlier must not be kept across code that could delete the object.
    EXPECT_EQ(asAbstractDataSource(objectOf(sub.get())), nullptr);
}

TEST(DefaultVarName, IsVarAndTheNumber) {
    // The number is the one shown in the name and counts from 1, so the variable at position 0 is
    // Var1.
    EXPECT_EQ(graphics::data::makeDefaultVarName(1), u"Var1");
    EXPECT_EQ(graphics::data::makeDefaultVarName(120), u"Var120");
}

}  // namespace
}  // namespace testing_support
