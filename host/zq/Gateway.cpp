// The host's call of a built-in through the gateway signature.
#include "host/zq/Gateway.h"

#include <algorithm>
#include <utility>

#include "host/util/utUtil.h"

namespace host {
namespace {

// Calls a built-in with output slots the host owns and reports two known kinds of exception as
// UserError. callBuiltin makes more slots than were asked for, runs the function inside
// translatingErrors and returns the first max(nlhs, 1). What stays in the slots is destroyed with
// them, also when the call throws.
constexpr int kSpareSlots = 8;  // slots past nlhs, so that a built-in writing too many is caught

// An exception of another type passes through unchanged.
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

}  // namespace

OutputSlots::OutputSlots(int nlhs) : raw_(sizeFor(nlhs), nullptr) {}

OutputSlots::~OutputSlots() {
    for (zqArray* a : raw_) zqDestroyArray(a);
}

std::vector<matrix::unique_array> OutputSlots::take(int count) {
    std::vector<matrix::unique_array> out;
    const std::size_t keep = std::min(raw_.size(), static_cast<std::size_t>(std::max(count, 1)));
    // Leaves null behind in the slot, so that the destructor does not free what the caller now
    // owns.
    for (std::size_t i = 0; i < keep; ++i) out.emplace_back(std::exchange(raw_[i], nullptr));
    return out;
}

std::size_t OutputSlots::sizeFor(int nlhs) {
    // Both 0 and 1 requested outputs give 9 slots, 3 give 11.
    return static_cast<std::size_t>(std::max(nlhs, 1) + kSpareSlots);
}

std::vector<matrix::unique_array> callBuiltin(BuiltinFn fn, int nlhs, std::span<const zqArray* const> inputs) {
    OutputSlots slots(nlhs);
    translatingErrors([&] { fn(nlhs, slots.data(), static_cast<int>(inputs.size()), inputs.data()); });
    return slots.take(nlhs);
}

std::vector<matrix::unique_array> callBuiltin(OwningBuiltinFn fn, int nlhs, std::span<const zqArray* const> inputs) {
    std::vector<matrix::unique_array> slots(OutputSlots::sizeFor(nlhs));
    translatingErrors([&] { fn(nlhs, slots.data(), static_cast<int>(inputs.size()), inputs.data()); });
    slots.resize(static_cast<std::size_t>(std::max(nlhs, 1)));  // the rest are freed here
    return slots;
}

}  // namespace host
