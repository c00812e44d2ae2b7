// The method info of a generated class.
#include "chart/framework/GeneratedMethodInfo.h"

#include "chart/framework/SharedMessages.h"

namespace chart::framework {
namespace {

// Turns an immutable method record into a host method object: the constructor fills the host
// base's names, access and signature, while later questions are answered from the record itself.
// The record is held by reference, so it must outlive the object. The remaining functions are
// steps for invoke code: checking the input count, fetching the library object and handing back
// the result.
tlox::COSInterned interned(const char* text) {
    return tlox::internal::makeInterned(text);
}

}  // namespace

GeneratedMethodInfo::GeneratedMethodInfo(const MethodRecord& record, tlox::COSInterned className,
                                         tlox::COSClient* definitionClient)
    : COSMethodBase(className, interned(record.name), record.access,
                    record.description ? record.description : record.name),
      record_(record),
      definitionClient_(definitionClient) {
    for (const MethodInput& input : record.inputs) {
        if (input.name)
            signature().addInput(interned(input.name), interned(input.type));
        else
            signature().addInput(interned(input.type));
    }
    // Names pair with outputs by index. The name list may be shorter or hold nulls; those outputs
    // are declared by type alone.
    for (std::size_t k = 0; k < record.outputs.size(); ++k) {
        const char* name = k < record.outputNames.size() ? record.outputNames[k] : nullptr;
        if (name)
            signature().addOutput(interned(name), interned(record.outputs[k]));
        else
            signature().addOutput(interned(record.outputs[k]));
    }
    if (record.optionalInputs > 0) signature().setOptionalInputCount(record.optionalInputs);
}

bool GeneratedMethodInfo::acceptsInputCount(int nrhs) const {
    if (record_.anyInputCount || nrhs == record_.declaredInputs) return true;
    // Optional inputs are dropped all together: with 4 declared and 2 optional, 4 or 2 inputs pass
    // but 3 do not.
    return record_.optionalInputs > 0 && nrhs == record_.declaredInputs - record_.optionalInputs;
}

void* GeneratedMethodInfo::objectOrRaise(int nrhs, zqArray* prhs[]) const {
    // The count is tested before prhs[0] is read, so a call without inputs raises the same error
    // as a bad handle.
    void* object = (nrhs >= 1 && prhs) ? getObject(prhs[0]) : nullptr;
    if (!object) throwInvalidObjectHandle(component_VEXTAL::catalog_gq::key_InvalidObjectHandle());
    return object;
}

void returnResult(int& nlhs, zqArray* plhs[], matrix::unique_array result) {
    if (nlhs > 1) return;  // not returned: `result` frees it
    // Slot 0 is written even when nlhs is 0, so plhs needs room for one entry.
    plhs[0] = result.release();
    nlhs = 1;
}

tlox::ExtendedMemberAccess GeneratedMethodInfo::getExtendedAccess() const {
    tlox::ExtendedMemberAccess access = COSMethodBase::getExtendedAccess();
    for (const char* cls : record_.accessibleTo) access.classes.push_back(tlox::internal::makeInterned(cls));
    return access;
}

}  // namespace chart::framework
