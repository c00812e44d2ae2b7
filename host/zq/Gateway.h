// The host's call of a built-in through the gateway signature, as the host language makes it.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/zq/matrix.h"

namespace host {

// Gateway signatures: plain output slots, or owning ones.
using BuiltinFn = void (*)(int nlhs, zqArray* plhs[], int nrhs, const zqArray* const prhs[]);
using OwningBuiltinFn = void (*)(int nlhs, matrix::unique_array plhs[], int nrhs, const zqArray* const prhs[]);

// The error a built-in raised, as the host language reports it to the user.
class UserError : public std::runtime_error {
public:
    UserError(std::string identifier, const std::string& message)
        : std::runtime_error(message), identifier_(std::move(identifier)) {}
    const std::string& identifier() const { return identifier_; }

private:
    std::string identifier_;
};

// The output slots of a call through the gateway signature, as the host owns them: at least one
// (the answer value, which a callee may fill when no output is asked for) and spares past them,
// so that a callee that writes more outputs than it was asked for leaks nothing. Whatever the
// callee left in the slots is freed with them unless taken.
class OutputSlots {
public:
    explicit OutputSlots(int nlhs);
    ~OutputSlots();
    OutputSlots(const OutputSlots&) = delete;
    OutputSlots& operator=(const OutputSlots&) = delete;

    zqArray** data() { return raw_.data(); }
    // The first max(count, 1) slots, now the caller's (the rest stay to be freed).
    std::vector<matrix::unique_array> take(int count);

    // The number of slots the host owns for `nlhs` requested outputs.
    static std::size_t sizeFor(int nlhs);

private:
    std::vector<zqArray*> raw_;
};

// Calls `fn` with `nlhs` requested outputs. The call owns at least one output slot (also when
// nlhs is 0); it returns the first max(nlhs, 1) slots and frees any further output the built-in
// made. Message-ID exceptions and the host's simple exceptions become UserError; an output made
// before an error is freed.
std::vector<matrix::unique_array> callBuiltin(BuiltinFn fn, int nlhs, std::span<const zqArray* const> inputs);
std::vector<matrix::unique_array> callBuiltin(OwningBuiltinFn fn, int nlhs, std::span<const zqArray* const> inputs);

}  // namespace host
