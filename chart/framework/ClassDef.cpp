// The declaration of a generated class: the checks that are written once.
#include "chart/framework/ClassDef.h"

#include "chart/framework/Assert.h"

namespace chart::framework {

// Completes the type lists of a method record while its class is declared. Declared inputs are
// appended after an object row already present, and completeInputs runs once the tags are applied.
void inputs::apply(MethodRecord& r) const {
    for (const char* t : types) r.inputs.push_back({nullptr, t});
}

void namedOutputs::apply(MethodRecord& r) const {
    for (const MethodInput& output : list) {
        r.outputNames.push_back(output.name);
        r.outputs.push_back(output.type);
    }
}

namespace detail {

void completeInputs(MethodRecord& r, std::size_t fixedInputs) {
    // Fills only when no types were declared: a two-argument instance method has one row and
    // declaredInputs 3, so two "any" rows follow. A partial list fails the check below.
    if (r.inputs.size() == fixedInputs)
        while (static_cast<int>(r.inputs.size()) < r.declaredInputs) r.inputs.push_back({nullptr, "any"});
    QVCHART_ASSERT(static_cast<int>(r.inputs.size()) == r.declaredInputs,
                   "a method declares one input type per input of its function");
    QVCHART_ASSERT(r.optionalInputs >= 0 && r.optionalInputs < r.declaredInputs,
                   "optional inputs are trailing inputs after the object");
}

}  // namespace detail
}  // namespace chart::framework
