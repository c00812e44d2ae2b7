// The GUI object library's array errors: an array of the wrong shape, class or data, raised by
// host computations and handed as the cause of a property error
// (gq::canvas_utils::throwPropertyException).
#pragma once

#include <stdexcept>

namespace gui_objects {

class InvalidArrayException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
    // The error's name without "Exception", as property errors name their cause:
    // "InvalidArrayShape", "InvalidArrayClass", "InvalidArrayData".
    virtual const char* causeName() const = 0;
};

class InvalidArrayShapeException final : public InvalidArrayException {
  public:
    InvalidArrayShapeException() : InvalidArrayException("The array has an invalid shape.") {}
    const char* causeName() const override { return "InvalidArrayShape"; }
};

class InvalidArrayClassException final : public InvalidArrayException {
  public:
    InvalidArrayClassException() : InvalidArrayException("The array has an invalid class.") {}
    const char* causeName() const override { return "InvalidArrayClass"; }
};

class InvalidArrayDataException final : public InvalidArrayException {
  public:
    InvalidArrayDataException() : InvalidArrayException("The array holds invalid data.") {}
    const char* causeName() const override { return "InvalidArrayData"; }
};

}  // namespace gui_objects
