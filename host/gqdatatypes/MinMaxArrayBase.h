// The base of numeric data values that answer questions about their elements. An answer is
// kept with the data block it was computed for: arrays are read-only by rule, so it is computed
// once per array, and copies of the value (which share the block) keep it.
#pragma once

#include "host/gqdatatypes/ArrayBase.h"

namespace graphics::datatype {

class MinMaxArrayBase : public ArrayBase {
  public:
    MinMaxArrayBase() = default;
    explicit MinMaxArrayBase(const zqArray* a) : ArrayBase(a) {}

    // True when the array holds at least one finite element (integer and logical data: any
    // element at all); false for no array, an empty one and a non-numeric one.
    bool hasFinite() const;

  private:
    mutable const void* finiteFor_ = nullptr;  // the data block the answer below belongs to
    mutable bool hasFinite_ = false;
};

}  // namespace graphics::datatype
