// The replaceable call of the host-language behaviour lookup "gqgetbehavior": the library asks
// through getBehaviorWrapper(), which answers an installed implementation or the production one.
#pragma once

#include "host/zq/zqArray.h"

namespace chart::q_interface {

class BehaviorWrapper {
  public:
    virtual ~BehaviorWrapper() = default;
    // Host calling convention: the callee fills up to `nlhs` of `plhs` with new arrays.
    virtual int call(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) = 0;
};

// The installed implementation, else the production one (made on first use, never freed).
BehaviorWrapper* getBehaviorWrapper();
// Installs `wrapper` (the caller keeps it alive while installed); null returns to production.
void setBehaviorWrapper(BehaviorWrapper* wrapper);

namespace test {

// Runs no host code: every asked output is null.
class NullBehaviorWrapper : public BehaviorWrapper {
  public:
    int call(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) override;
};

}  // namespace test

}  // namespace chart::q_interface
