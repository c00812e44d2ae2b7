// Shared pieces of the chart datatype tests: a fixture with a current context and clean
// recorders, host-array builders, and one helper that checks a message-ID failure.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "host/foundation/Exception.h"
#include "host/foundation/vrk/Detail.h"
#include "host/util/StringArray.h"
#include "host/util/Utf.h"
#include "host/zq/Recorders.h"
#include "host/zq/matrix.h"

namespace datatype_tests {

class ContextTest : public ::testing::Test {
protected:
    ContextTest() {
        context_.makeCurrent();
        host::warnings().clear();
        host::legacyErrors().clear();
    }
    ~ContextTest() override { host::Context::clearCurrent(); }

    host::Context context_;
};

// Runs `action` and answers the identifier and text arguments of the message-ID exception it
// raised; fails the test when it raises none or another kind.
inline std::vector<std::string> raisedMessage(const std::function<void()>& action, const std::string& id) {
    try {
        action();
    } catch (const foundation::core::except::IMsgIDException& e) {
        EXPECT_EQ(e.identifier(), id);
        std::vector<std::string> args;
        for (const auto& a : e.message().args())
            if (const auto* s = std::get_if<std::string>(&a)) args.push_back(*s);
        return args;
    } catch (const std::exception& e) {
        ADD_FAILURE() << "expected " << id << ", got another exception: " << e.what();
        return {};
    }
    ADD_FAILURE() << "expected " << id << ", nothing was raised";
    return {};
}
#define EXPECT_RAISES(action, id) (void)::datatype_tests::raisedMessage([&] { (void)(action); }, id)

// An m-by-n array of class T holding `values` in column-major order (the rest zero).
template <class T>
matrix::unique_array numeric(std::size_t m, std::size_t n, std::initializer_list<T> values = {}) {
    matrix::unique_array a(zqCreateNumericMatrix(m, n, matrix::class_id_of<T>::value, zqREAL));
    T* data = static_cast<T*>(zqGetData(a.get()));
    std::size_t k = 0;
    for (T v : values) data[k++] = v;
    return a;
}
inline matrix::unique_array doubles(std::size_t m, std::size_t n, std::initializer_list<double> v = {}) {
    return numeric<double>(m, n, v);
}
inline matrix::unique_array text(const char* t) {
    return matrix::unique_array(zqCreateString(t));
}
inline matrix::unique_array stringScalar(const char* t) {
    return matrix::unique_array(Vantorium::String::createStringScalar(util::utf8ToUtf16(t)));
}
// A 1-by-n cell taking over its elements.
template <class... Elements>
matrix::unique_array cell(Elements... elements) {
    matrix::unique_array c(zqCreateCellMatrix(1, sizeof...(Elements)));
    zqIndex i = 0;
    (zqSetCell(c.get(), i++, elements.release()), ...);
    return c;
}

inline std::vector<double> valuesOf(const zqArray* a) {
    const double* d = static_cast<const double*>(zqGetData(a));
    return std::vector<double>(d, d + zqGetNumberOfElements(a));
}

}  // namespace datatype_tests
