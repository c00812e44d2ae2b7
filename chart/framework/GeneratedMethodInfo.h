// The method info of a generated class: made afresh for each class definition from an
// immutable method record; its invoke thunk applies the invoke rules below.
#pragma once

#include "chart/framework/ClassDescription.h"
#include "host/zq/matrix.h"

namespace chart::framework {

class GeneratedMethodInfo final : public tlox::COSMethodBase {
  public:
    // `definitionClient` is the client that the host gave the class info with the definition
    // (kept by host-level classes; null for generated ones, which have a client of their own).
    GeneratedMethodInfo(const MethodRecord& record, tlox::COSInterned className,
                        tlox::COSClient* definitionClient = nullptr);

    void invoke(tlox::COSClient* client, int& nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) override {
        record_.invoke(*this, client, nlhs, plhs, nrhs, prhs);
    }
    bool isStatic() const override { return record_.isStatic || COSMethodBase::isStatic(); }
    bool isSealed() const override { return record_.sealed || COSMethodBase::isSealed(); }
    bool isVisible() const override { return !record_.hidden && COSMethodBase::isVisible(); }
    bool isAbstract() const override { return record_.abstract || COSMethodBase::isAbstract(); }
    // The classes a method of the listed-callers level is open to, in the order declared.
    tlox::ExtendedMemberAccess getExtendedAccess() const override;

    const MethodRecord& record() const { return record_; }
    tlox::COSClient* definitionClient() const { return definitionClient_; }

    // The declared count, or that count less the optional trailing inputs.
    bool acceptsInputCount(int nrhs) const;
    // The library object that input 1 holds. Raises "VEXTAL:gq:InvalidObjectHandle" when there is
    // none, and also when there is no input at all (nothing can be fetched then).
    void* objectOrRaise(int nrhs, zqArray* prhs[]) const;

  private:
    const MethodRecord& record_;
    tlox::COSClient* definitionClient_;
};

// Hands a method's result back: as output 1 when the caller asked for no output (the count
// becomes 1) or for one; with more outputs asked for, the result is freed, not returned.
void returnResult(int& nlhs, zqArray* plhs[], matrix::unique_array result);

}  // namespace chart::framework
