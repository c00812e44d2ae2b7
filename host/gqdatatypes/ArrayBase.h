// The graphics datatype library's base of array-valued value types: it holds one host array
// (a shared-data copy of the array it was made from; arrays are read-only by rule) or none.
// Subclasses decide which arrays are acceptable through the validation hook `isValid`.
#pragma once

#include <memory>

#include "host/foundation/ExceptionPtr.h"
#include "host/guiobj/AutoPtr.h"
#include "host/tlox/COSDataType.h"
#include "host/tlox/JavaTypeConversion.h"
#include "host/zq/matrix.h"

namespace graphics::datatype {

// Element k of a real numeric or logical array as a double; 0 for other classes.
double elementAsDouble(const zqArray* a, std::size_t k);

class ArrayBase {
public:
    ArrayBase() = default;
    explicit ArrayBase(const zqArray* a);  // null: holds no array
    ArrayBase(const ArrayBase& o);
    ArrayBase& operator=(const ArrayBase& o);
    virtual ~ArrayBase();

    void swap(ArrayBase& o) noexcept { array_.swap(o.array_); }
    // The held array, or null.
    const zqArray* getPtr() const { return array_.get(); }
    // True for a null array and for one with no elements.
    static bool isEmpty(const zqArray* a) { return !a || zqIsEmpty(a); }
    // Equal arrays (class, dimensions and values), or both holding none.
    bool operator==(const ArrayBase& o) const;
    // A new array over the held data, or null when none is held.
    gui_objects::AutoPtr<zqArray, gui_objects::ZqArrayDtor> getSharedDataCopy() const;
    // The held array as text ("[0.3 0.3 0.1 0.1]", rows separated by "; "; "[]" when empty or
    // none), a new text from the host allocator that the caller frees with utFree.
    char* convert_to_string() const;

    // Asks the subclass whether `a` is acceptable; a refusal leaves its reason in `error`.
    bool validate(const zqArray* a, qvboost::exception_ptr& error) const { return isValid(a, error); }

    // A converter of the Java bridge for `datatype`, filed later under `fullName`.
    static std::unique_ptr<tlox::JavaTypeConversion> createJavaConverter(const tlox::COSDataType* datatype,
                                                                         const char* fullName);

private:
    virtual bool isValid(const zqArray* a, qvboost::exception_ptr& error) const;

    matrix::unique_array array_;
};

}  // namespace graphics::datatype
