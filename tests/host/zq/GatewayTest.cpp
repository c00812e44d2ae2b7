// The host's call of a built-in through the gateway signature, in both forms (plain and owning
// output slots): it answers as many outputs as were asked for, at least the answer slot, each
// empty where the built-in gave none; outputs a built-in made past those, and all of a built-in
// that raises, are freed (the leak checker of the sanitizer build sees any that is not).
#include "host/zq/Gateway.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/zq/zqErrors.h"
#include "tests/support/DataValues.h"

namespace {

using testing_support::describeOutputs;

// A built-in that makes `Made` outputs First + 0, 1, ... whatever was asked for, then raises a
// message-ID error when `Raise`.
template <int First, int Made, bool Raise = false>
void plainBuiltin(int, zqArray* plhs[], int, const zqArray* const[]) {
    for (int k = 0; k < Made; ++k) plhs[k] = zqCreateDoubleScalar(First + k);
    if (Raise) zq::raise("VEXTAL:test", "Failed");
}
template <int First, int Made, bool Raise = false>
void owningBuiltin(int, matrix::unique_array plhs[], int, const zqArray* const[]) {
    for (int k = 0; k < Made; ++k) plhs[k].reset(zqCreateDoubleScalar(First + k));
    if (Raise) zq::raise("VEXTAL:test", "Failed");
}

TEST(Gateway, TheCallAnswersTheOutputsAskedForAndFreesTheRest) {
    const struct {
        const char* what;
        host::BuiltinFn plain;
        host::OwningBuiltinFn owning;
        int asked;
        std::string answer;
    } cases[] = {
        {"one made, none asked: the answer value", plainBuiltin<1, 1>, owningBuiltin<1, 1>, 0, "1"},
        {"one made, one asked", plainBuiltin<1, 1>, owningBuiltin<1, 1>, 1, "1"},
        {"one made, three asked: the two not given are empty", plainBuiltin<1, 1>, owningBuiltin<1, 1>, 3,
         "1 _ _"},
        {"three made, one asked: the rest are freed", plainBuiltin<5, 3>, owningBuiltin<5, 3>, 1, "5"},
        {"three made, none asked: the answer value alone", plainBuiltin<5, 3>, owningBuiltin<5, 3>, 0, "5"},
        {"three made, three asked", plainBuiltin<5, 3>, owningBuiltin<5, 3>, 3, "5 6 7"},
        {"none made, none asked: the empty answer slot", plainBuiltin<0, 0>, owningBuiltin<0, 0>, 0, "_"},
    };
    const std::vector<const zqArray*> noInputs;
    for (const auto& c : cases) {
        EXPECT_EQ(describeOutputs(host::callBuiltin(c.plain, c.asked, noInputs)), c.answer)
            << "plain: " << c.what;
        EXPECT_EQ(describeOutputs(host::callBuiltin(c.owning, c.asked, noInputs)), c.answer)
            << "owning: " << c.what;
    }
}

TEST(Gateway, ABuiltinThatRaisesIsAUserErrorAndWhatItMadeIsFreed) {
    const std::vector<const zqArray*> noInputs;
    for (const int asked : {0, 1, 3}) {
        EXPECT_THROW(host::callBuiltin(plainBuiltin<9, 2, true>, asked, noInputs), host::UserError) << asked;
        EXPECT_THROW(host::callBuiltin(owningBuiltin<9, 2, true>, asked, noInputs), host::UserError) << asked;
    }
}

}  // namespace
