// A context with the library initialised, so that the data package holds both data-source
// classes, and small builders of host values and method calls for the data-source tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "chart/chartutil/ChartApp.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "host/tlox/ScriptClass.h"
#include "host/util/StringArray.h"
#include "host/util/utUtil.h"
#include "host/zq/matrix.h"
#include "tests/support/HostFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {

using matrix::unique_array;
using tlox::internal::makeInterned;

inline constexpr const char* kSourceClass = "vextal.graphics.data.AbstractDataSource";
inline constexpr const char* kConverterClass = "vextal.graphics.data.AbstractNonNumericConverter";

// --- values ---
inline unique_array numbers(std::vector<double> values, zqIndex m = 1) {
    unique_array a(zqCreateDoubleMatrix(m, m == 0 ? 0 : values.size() / m, zqREAL));
    std::copy(values.begin(), values.end(), zqGetPr(a.get()));
    return a;
}
inline unique_array scalar(double v) {
    return unique_array(zqCreateDoubleScalar(v));
}
inline unique_array text(const char* t) {
    return unique_array(zqCreateString(t));
}
inline unique_array strings(std::vector<const char16_t*> texts) {  // null: a missing string
    const std::size_t dims[2] = {1, texts.size()};
    unique_array a(Vantorium::String::createStringArray(dims));
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (texts[k])
            Vantorium::String::getString(a.get())->setElement(
                k, new Vantorium::String::detail::StringArrayVariant(texts[k]));
    return a;
}
// A 1-by-n cell that takes over the arrays.
inline unique_array cellFrom(std::vector<unique_array> items) {
    unique_array c(zqCreateCellMatrix(1, items.size()));
    for (std::size_t k = 0; k < items.size(); ++k) zqSetCell(c.get(), k, items[k].release());
    return c;
}
template <class... Arrays>
unique_array cellOf(Arrays... items) {
    std::vector<unique_array> v;
    (v.push_back(std::move(items)), ...);
    return cellFrom(std::move(v));
}
inline unique_array cellOfTexts(std::vector<const char*> texts) {
    std::vector<unique_array> items;
    for (const char* t : texts) items.push_back(text(t));
    return cellFrom(std::move(items));
}
// The values of every test source: 10, 11 and 12.
inline unique_array threeValues() {
    return cellOf(scalar(10), scalar(11), scalar(12));
}

// --- reading results ---
inline std::vector<double> valuesOf(const zqArray* a) {
    return std::vector<double>(zqGetPr(a), zqGetPr(a) + zqGetNumberOfElements(a));
}
inline std::vector<zqIndex> dimsOf(const zqArray* a) {
    return std::vector<zqIndex>(zqGetDimensions(a), zqGetDimensions(a) + zqGetNumberOfDimensions(a));
}
// Each string of a string array; "<missing>" for a missing one.
inline std::vector<std::u16string> textsOf(const zqArray* a) {
    std::vector<std::u16string> out;
    const Vantorium::String::StringArray* s = Vantorium::String::getString(a);
    for (std::size_t k = 0; k < s->getNumberOfElements(); ++k)
        out.push_back(s->element(k) ? s->element(k)->text() : u"<missing>");
    return out;
}

// The identifier and text of the fixed-text error that `fn` raises; {"<none>", ""} when it
// returns, and any other exception as its message-ID identifier.
template <class Fn>
std::pair<std::string, std::string> simpleError(Fn&& fn) {
    try {
        fn();
    } catch (const Vantorium::System::SimpleException& e) {
        return {e.identifier(), e.what()};
    } catch (...) {
        return {raisedIdentifier([&] { throw; }), ""};
    }
    return {"<none>", ""};
}

// --- classes, objects and calls ---
class DataSourceTest : public HostFixture {
  protected:
    void SetUp() override {
        HostFixture::SetUp();
        QZInitialize_libqvchart();
    }

    static tlox::COSClass* classNamed(const char* fullName) {
        return tlox::findClassByName(makeInterned(fullName));
    }
    static tlox::COSClass* sourceClass() { return classNamed(kSourceClass); }

    // A 1-by-1 object array of a new object of `cls`, constructed with the inputs.
    static unique_array construct(tlox::COSClass* cls, std::vector<const zqArray*> inputs = {}) {
        std::vector<zqArray*> in;
        for (const zqArray* a : inputs) in.push_back(const_cast<zqArray*>(a));
        return unique_array(
            omConstructObjectWithClient(cls, static_cast<int>(in.size()), in.data(), COSGetPublicClient()));
    }
    static tlox::COSInterfacePtr objectOf(const zqArray* objectArray) {
        return omGetArrayElement(objectArray, 0);
    }

    struct Result {
        unique_array first;  // the first output, or null
        int nlhs;            // the output count the method reported
    };
    // Calls `method` of the object's own class with the object array first, then the inputs.
    static Result call(const zqArray* object, const char* method, std::vector<const zqArray*> inputs = {},
                       int nlhs = 1) {
        std::vector<zqArray*> in{const_cast<zqArray*>(object)};
        for (const zqArray* a : inputs) in.push_back(const_cast<zqArray*>(a));
        zqArray* out[1] = {nullptr};
        omCallMethod(objectOf(object)->getClass(), makeInterned(method), COSGetPublicClient(), nlhs, out,
                     static_cast<int>(in.size()), in.data(), false);
        return {unique_array(out[0]), nlhs};
    }
    // Runs the method of that name as `className` (a base of the called object's class) defines it.
    static void callAs(const char* className, const char* method, int& nlhs, zqArray* plhs[], int nrhs,
                       zqArray* prhs[]) {
        classNamed(className)
            ->findMethod(makeInterned(method))
            ->invoke(COSGetPublicClient(), nlhs, plhs, nrhs, prhs);
    }
};

}  // namespace testing_support
