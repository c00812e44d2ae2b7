// The replaceable calls of the host-language functions behind the line's data tips, tick formats
// and code generation. LineHelperWrapperBase maps each operation to its function name and leaves
// the call itself (callFunction) to the implementation.
#pragma once

#include "host/zq/zqArray.h"

namespace chart::q_interface {

class LineHelperWrapper {
  public:
    virtual ~LineHelperWrapper() = default;
    // Host calling convention: the callee fills up to `nlhs` of `plhs` with new arrays.
    virtual int incrementIndex(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) = 0;
    virtual int getDataDescriptors(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) = 0;
    virtual int getNearestIndex(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) = 0;
    virtual int getNearestPoint(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) = 0;
    virtual int getDisplayAnchorPoint(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) = 0;
    virtual int getReportedPosition(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) = 0;
    virtual int getInterpolatedPoint(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) = 0;
    virtual int getInterpolatedPointInDataUnits(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) = 0;
    virtual int getEnclosedPoints(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) = 0;
    virtual int setDatetimeDurationTickFormat(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) = 0;
    virtual int qcodeConstructorChartLine(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) = 0;
};

class LineHelperWrapperBase : public LineHelperWrapper {
  public:
    int incrementIndex(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) override;
    int getDataDescriptors(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) override;
    int getNearestIndex(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) override;
    int getNearestPoint(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) override;
    int getDisplayAnchorPoint(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) override;
    int getReportedPosition(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) override;
    int getInterpolatedPoint(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) override;
    int getInterpolatedPointInDataUnits(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) override;
    int getEnclosedPoints(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) override;
    int setDatetimeDurationTickFormat(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) override;
    int qcodeConstructorChartLine(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) override;

    // Calls the host-language function of that qualified name.
    virtual int callFunction(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[],
                             const char* functionName) = 0;
};

// The installed implementation, else the production one (made on first use, never freed).
LineHelperWrapper* getLineHelperWrapper();
// Installs `wrapper` (the caller keeps it alive while installed); null returns to production.
void setLineHelperWrapper(LineHelperWrapper* wrapper);

namespace test {

// Runs no host code: every asked output is null.
class NullLineHelperWrapper : public LineHelperWrapperBase {
  public:
    int callFunction(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[], const char* functionName) override;
};

}  // namespace test

}  // namespace chart::q_interface
