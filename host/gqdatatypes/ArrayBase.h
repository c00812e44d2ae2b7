// The graphics datatype library's base of array-valued value types: it holds one host array
// (a shared-data copy of the array it was made from; arrays are read-only by rule) or none.
// Subclasses decide which arrays are acceptable through the validation hook `isValid`.
// A value may instead hold a data provider (a running task's result): copies share the provider
// without waiting, and the first read of the array waits for the task and takes its array.
#pragma once

#include <memory>

#include "host/foundation/ExceptionPtr.h"
#include "host/guiobj/AutoPtr.h"
#include "host/tlox/COSDataType.h"
#include "host/tlox/JavaTypeConversion.h"
#include "host/zq/matrix.h"

namespace gui_objects {
class ArrayDataProvider;
}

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

    void swap(ArrayBase& o) noexcept {
        array_.swap(o.array_);
        provider_.swap(o.provider_);
        dataChanged();
        o.dataChanged();
    }
    // The held array, or null; with a data provider, waits for it and takes its array.
    const zqArray* getPtr() const {
        if (provider_) takeProviderArray();
        return array_.get();
    }
    // From now on the value's array is the provider's (null: holds no array).
    void setDataProvider(std::shared_ptr<gui_objects::ArrayDataProvider> provider);
    // The provider whose array the value has not taken yet, or null.
    const std::shared_ptr<gui_objects::ArrayDataProvider>& getDataProvider() const { return provider_; }
    // True for a null array and for one with no elements.
    static bool isEmpty(const zqArray* a) { return !a || zqIsEmpty(a); }
    // Equal arrays (class, dimensions and values), or both holding none; two values waiting for
    // the same provider are equal without waiting.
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

protected:
    // Told whenever the value is given another array or provider (taking a provider's array
    // changes nothing: the data were the provider's all along), so that a subclass drops what it
    // computed from the old data, whose address a new array may take once they are freed.
    virtual void dataChanged() noexcept {}

private:
    virtual bool isValid(const zqArray* a, qvboost::exception_ptr& error) const;
    void takeProviderArray() const;

    // Reading the array may take it from the provider, which a const reader may do (a value is
    // read by one thread at a time; the provider itself may be shared between threads).
    mutable matrix::unique_array array_;
    mutable std::shared_ptr<gui_objects::ArrayDataProvider> provider_;
};

}  // namespace graphics::datatype
