// What the data-tip queries and the template helper hand to the host language: a query's
// optional interpolation factor, and a result as the host language receives it.
#pragma once

#include "host/zq/matrix.h"

namespace graphics::chart::interaction {

// The factor input at `position`: the caller's own when given, else a zero made for the call.
class OptionalFactor {
  public:
    OptionalFactor(int nrhs, zqArray* prhs[], int position)
        : zero_(nrhs > position ? nullptr : zqCreateDoubleScalar(0)),
          value_(nrhs > position ? prhs[position] : zero_.get()) {}
    zqArray* get() const { return value_; }

  private:
    matrix::unique_array zero_;  // owned only when the caller gave none
    zqArray* value_;
};

// A result handed to the host language: scope 0 unless it is empty.
inline zqArray* handOut(matrix::unique_array& result) {
    if (result && !zqIsEmpty(result.get())) zqSetArrayScope(result.get(), 0);
    return result.release();
}

}  // namespace graphics::chart::interaction
