// The replaceable calls of the host-language brushing coordinate functions
// "brushing.select.transformCameraToFigCoord" and "brushing.select.translateToContainer".
#pragma once

#include "host/zq/zqArray.h"

namespace chart::q_interface {

class BrushingWrapper {
  public:
    virtual ~BrushingWrapper() = default;
    // Host calling convention: the callee fills up to `nlhs` of `plhs` with new arrays.
    virtual int transformCameraToFigCoord(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) = 0;
    virtual int translateToContainer(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) = 0;
};

// The installed implementation, else the production one (made on first use, never freed).
BrushingWrapper* getBrushingWrapper();
// Installs `wrapper` (the caller keeps it alive while installed); null returns to production.
void setBrushingWrapper(BrushingWrapper* wrapper);

namespace test {

// Runs no host code: every asked output is null.
class NullBrushingWrapper : public BrushingWrapper {
  public:
    int transformCameraToFigCoord(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) override;
    int translateToContainer(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) override;
};

}  // namespace test

}  // namespace chart::q_interface
