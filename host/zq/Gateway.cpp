// The host's call of a built-in through the gateway signature.
#include "host/zq/Gateway.h"

#include <algorithm>

#include "host/util/utUtil.h"

namespace host {
namespace {

constexpr int kSpareSlots = 8;  // slots past nlhs, so that a built-in writing too many is caught

template <class Call>
void translatingErrors(Call&& call) {
    try {
        call();
    } catch (const foundation::core::except::IMsgIDException& e) {
        throw UserError(e.identifier(), e.messageText());
    } catch (const Vantorium::System::SimpleException& e) {
        throw UserError(e.identifier(), e.what());
    }
}

std::vector<matrix::unique_array> keepFirst(std::vector<matrix::unique_array>& slots, int nlhs) {
    std::vector<matrix::unique_array> out;
    const int keep = std::max(nlhs, 1);
    for (int i = 0; i < keep; ++i) out.push_back(std::move(slots[static_cast<std::size_t>(i)]));
    return out;  // the rest of `slots` is freed with the caller's vector
}

}  // namespace

std::vector<matrix::unique_array> callBuiltin(BuiltinFn fn, int nlhs, std::span<const zqArray* const> inputs) {
    std::vector<zqArray*> raw(static_cast<std::size_t>(std::max(nlhs, 1) + kSpareSlots), nullptr);
    std::vector<matrix::unique_array> slots;
    try {
        translatingErrors([&] { fn(nlhs, raw.data(), static_cast<int>(inputs.size()), inputs.data()); });
    } catch (...) {
        for (zqArray* a : raw) zqDestroyArray(a);
        throw;
    }
    for (zqArray* a : raw) slots.emplace_back(a);
    return keepFirst(slots, nlhs);
}

std::vector<matrix::unique_array> callBuiltin(OwningBuiltinFn fn, int nlhs, std::span<const zqArray* const> inputs) {
    std::vector<matrix::unique_array> slots(static_cast<std::size_t>(std::max(nlhs, 1) + kSpareSlots));
    translatingErrors([&] { fn(nlhs, slots.data(), static_cast<int>(inputs.size()), inputs.data()); });
    return keepFirst(slots, nlhs);
}

}  // namespace host
