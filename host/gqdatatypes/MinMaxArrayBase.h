// The base of numeric data values that answer questions about their elements. An answer is
// kept with the data block it was computed for: arrays are read-only by rule, so it is computed
// once per array, and copies of the value (which share the block) keep it. A value given another
// array forgets it, also through its base, where the new data may sit at the old block's address.
#pragma once

#include <cstddef>

#include "host/gqdatatypes/ArrayBase.h"
#include "host/guiobj/DataExtents.h"

namespace graphics::datatype {

class MinMaxArrayBase : public ArrayBase {
  public:
    MinMaxArrayBase() = default;
    explicit MinMaxArrayBase(const zqArray* a) : ArrayBase(a) {}

    // True when the array holds at least one finite element (integer and logical data: any
    // element at all); false for no array, an empty one and a non-numeric one.
    bool hasFinite() const;
    // The extents of the finite elements (dataExtentsOf); empty for no array.
    gui_objects::DataExtents getDataExtents() const;

  private:
    void dataChanged() noexcept override {
        finiteFor_ = nullptr;
        extentsFor_ = nullptr;
    }

    mutable const void* finiteFor_ = nullptr;  // the data block the answer below belongs to
    mutable bool hasFinite_ = false;
    mutable const void* extentsFor_ = nullptr;
    mutable gui_objects::DataExtents extents_;
};

// The extents of the finite elements of a real numeric or logical array (the real parts of a
// complex one), in one pass; empty for no array, an empty one and a non-numeric one.
gui_objects::DataExtents dataExtentsOf(const zqArray* a);
// The same over the first `count` elements only (all of them when the array has fewer).
gui_objects::DataExtents dataExtentsOf(const zqArray* a, std::size_t count);

}  // namespace graphics::datatype
