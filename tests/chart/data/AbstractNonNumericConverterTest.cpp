// The converter class as the host sees it, and callMakeNumeric: the converter's own makeNumeric
// runs, and a converter that gives nothing converts nothing.
#include "chart/data/AbstractNonNumericConverter.h"

#include "tests/chart/data/DataSourceFixture.h"
#include "tests/support/ClassInfoAssertions.h"

namespace testing_support {
namespace {

using graphics::data::AbstractNonNumericConverter;
using graphics::data::asAbstractNonNumericConverter;
using graphics::data::callMakeNumeric;

// DataSourceTest::SetUp initialises the library before each test body, which is what makes the
// lookup of the converter class by name work. The subclass helper lets a test run its own lambda
// as makeNumeric behind the real call path.
class Converters : public DataSourceTest {
  protected:
    static tlox::COSClass* converterClass() { return classNamed(kConverterClass); }
    // A subclass whose makeNumeric is `body`.
    static tlox::COSClass* subclass(host::ScriptMethod body) {
        // The class name is fixed as test.data.Doubler whatever the body does, and one test looks
        // the class up by that name. Each test that needs a subclass defines it once. Only
        // makeNumeric is overridden; makeNonNumeric stays that of the base.
        return host::defineScriptClass(
            {"test.data", "Doubler", {kConverterClass}, {{"makeNumeric", body}}, {}});
    }
    // Dereferences the cast without a check, so the array must hold a live converter; for other
    // objects the cast gives null. The reference outlives the temporary pointer from objectOf, so
    // the caller has to keep the object array.
    static const AbstractNonNumericConverter& converterOf(const zqArray* object) {
        return *asAbstractNonNumericConverter(objectOf(object));
    }
};

TEST_F(Converters, ClassOfTwoAbstractMethods) {
    tlox::COSClass* cls = converterClass();
    ASSERT_NE(cls, nullptr);
    expectHostLevelClassInfo(cls->getClassInfo(), "AbstractNonNumericConverter", false, true, true);
    EXPECT_TRUE(cls->superclasses().empty());
    EXPECT_TRUE(cls->properties().empty());

    // The loop compares by index, so the order of the two methods is checked as well as their
    // names.
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"makeNumeric", "Convert data from non-numeric to numeric."},
        {"makeNonNumeric", "Convert data from numeric to non-numeric."},
    };
    const std::vector<tlox::COSMethodInfo*> methods = cls->methods();
    // ASSERT rather than EXPECT: with fewer methods than expected, the loop would index past the
    // end of the vector.
    ASSERT_EQ(methods.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(expected[k].first);
        const tlox::COSMethodInfo& m = *methods[k];
        EXPECT_EQ(m.getName().str(), expected[k].first);
        EXPECT_STREQ(m.getDescription(), expected[k].second);
        EXPECT_TRUE(m.isAbstract());
        EXPECT_EQ(m.getMemberAccess(), 0);
        const tlox::COSMethodSignature& sig = *m.getSignature();
        ASSERT_EQ(sig.inputs().size(), 2u);
        EXPECT_EQ(sig.inputs()[0].name.str(), "obj");
        EXPECT_EQ(sig.inputs()[0].type.str(), "handle scalar");
        EXPECT_EQ(sig.inputs()[1].name.str(), "data");
        EXPECT_EQ(sig.inputs()[1].type.str(), "any");
        // With two inputs and none optional, both the object and the data are required.
        EXPECT_EQ(sig.optionalInputCount(), 0);
        ASSERT_EQ(sig.outputs().size(), 1u);
        EXPECT_EQ(sig.outputNames()[0].str(), "data");
        EXPECT_EQ(sig.outputs()[0].str(), "any");
    }
}

// The base class can be constructed although both its methods are reported as abstract. Calling
// either leaves the output null and the data at {1, 2}, and callMakeNumeric passes that null on.
TEST_F(Converters, TheBaseClassMethodsGiveNothing) {
    const unique_array converter = construct(converterClass());
    const unique_array data = numbers({1, 2});
    for (const char* method : {"makeNumeric", "makeNonNumeric"}) {
        SCOPED_TRACE(method);
        const Result result = call(converter.get(), method, {data.get()});
        EXPECT_EQ(result.first, nullptr);
        EXPECT_EQ(valuesOf(data.get()), (std::vector<double>{1, 2}));
    }
    EXPECT_EQ(callMakeNumeric(converterOf(converter.get()), data.get()), nullptr);
}

TEST_F(Converters, CallMakeNumericRunsTheSubclasssMethod) {
    // The lambda captures this by reference, so it is declared ahead of the converter and outlives
    // it. One entry of 2 at the end shows two things: makeNumeric ran once, and it received the
    // object plus the data.
    std::vector<int> inputCounts;
    const unique_array converter =
        construct(subclass([&](int& nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
            inputCounts.push_back(nrhs);
            EXPECT_EQ(nlhs, 1);
            EXPECT_EQ(objectOf(prhs[0])->getClass(), classNamed("test.data.Doubler"));
            // valuesOf copies the elements into a vector, so the doubling of {1, 2} to {2, 4}
            // never touches the input array.
            std::vector<double> doubled = valuesOf(prhs[1]);
            for (double& v : doubled) v *= 2;
            // release hands the new array over to the caller through plhs; keeping ownership here
            // would free it before the result is read.
            plhs[0] = numbers(doubled).release();
            nlhs = 1;
        }));
    const unique_array data = numbers({1, 2});
    const unique_array result = callMakeNumeric(converterOf(converter.get()), data.get());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(valuesOf(result.get()), (std::vector<double>{2, 4}));
    EXPECT_EQ(valuesOf(data.get()), (std::vector<double>{1, 2}));  // the caller's data stay as they were
    EXPECT_EQ(inputCounts, (std::vector<int>{2}));
}

// The method fills plhs[0] but sets the count to 0. The count decides: callMakeNumeric returns
// null even though an array was put in the slot.
TEST_F(Converters, AnOutputTheConverterDoesNotReportIsNoResult) {
    const unique_array converter = construct(subclass([](int& nlhs, zqArray* plhs[], int, zqArray*[]) {
        plhs[0] = scalar(1).release();
        nlhs = 0;
    }));
    EXPECT_EQ(callMakeNumeric(converterOf(converter.get()), scalar(5).get()), nullptr);
}

TEST_F(Converters, CastFindsLiveConvertersOfTheClassOrASubclass) {
    const unique_array base = construct(converterClass());
    // The body is empty because this test only casts the object and never calls makeNumeric.
    const unique_array sub = construct(subclass([](int&, zqArray*[], int, zqArray*[]) {}));
    const unique_array source = construct(classNamed(kSourceClass));
    EXPECT_NE(asAbstractNonNumericConverter(objectOf(base.get())), nullptr);
    EXPECT_NE(asAbstractNonNumericConverter(objectOf(sub.get())), nullptr);
    EXPECT_EQ(asAbstractNonNumericConverter(objectOf(source.get())), nullptr);
    EXPECT_EQ(asAbstractNonNumericConverter(tlox::COSInterfacePtr()), nullptr);
    // The array still holds the object after destroy, so the next cast gets a non-null pointer of
    // the right class and must give null because the object is no longer live.
    static_cast<tlox::COSObject*>(objectOf(base.get()).get())->destroy();
    EXPECT_EQ(asAbstractNonNumericConverter(objectOf(base.get())), nullptr);
}

}  // namespace
}  // namespace testing_support
