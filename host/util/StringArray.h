// The host's string arrays (qvtext): the string-array container and the calls on host arrays of
// class "string". The container templates are header-only so that libraries instantiate them.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <boost/container/small_vector.hpp>
#include <boost/container/vector.hpp>
#include <boost/smart_ptr/intrusive_ptr.hpp>

#include "host/zq/zqArray.h"
#include "host/zq/zqSizeLimits.h"

namespace Vantorium::jnx {

// Root of the host's counted objects; the count is changed without atomics.
class JnxObject {
public:
    virtual ~JnxObject() = default;
    virtual int jnxKind() const { return 0; }
    virtual bool jnxIsShared() const { return false; }
    std::uint64_t refCount() const { return refs_; }
    void addRef() { ++refs_; }
    bool releaseRef() { return --refs_ == 0; }

private:
    std::uint64_t refs_ = 0;
};

}  // namespace Vantorium::jnx

namespace Vantorium::String::detail {

// One string of a string array, shared by counted references; a null reference is missing.
class StringArrayVariant {
public:
    explicit StringArrayVariant(std::u16string text) : text_(std::move(text)) {}
    const std::u16string& text() const { return text_; }

    friend void intrusive_ptr_add_ref(StringArrayVariant* s) noexcept {
        s->refs_.fetch_add(1, std::memory_order_relaxed);
    }
    friend void intrusive_ptr_release(StringArrayVariant* s) noexcept {
        if (s->refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete s;
    }

private:
    std::u16string text_;
    std::atomic<std::int64_t> refs_{0};
};

struct StringArrayPolicy {};

}  // namespace Vantorium::String::detail

namespace coretypes::array {

template <class... T>
struct ArrayTypeList {};

template <class TypeList>
class ArrayBase : public Vantorium::jnx::JnxObject {
public:
    ArrayBase() = default;
    ~ArrayBase() override = default;

    std::span<const std::size_t> getDimensionsSpan() const { return {dims_.data(), dims_.size()}; }
    virtual std::size_t getNumberOfElements() const = 0;

protected:
    // Stores dimensions without their trailing 1s, padded with 1s to at least two.
    void storeDimensions(std::span<const std::size_t> dims) {
        std::size_t n = dims.size();
        while (n > 0 && dims[n - 1] == 1) --n;
        dims_.assign(dims.begin(), dims.begin() + static_cast<std::ptrdiff_t>(n));
        while (dims_.size() < 2) dims_.push_back(1);
    }
    boost::container::small_vector<std::size_t, 2> dims_;
};

template <class Element, class Policy, class TypeList>
class Array : public ArrayBase<TypeList> {
public:
    using ElementRef = boost::intrusive_ptr<Element>;

    std::size_t getNumberOfElements() const override { return elements_.size(); }
    const ElementRef& element(std::size_t i) const { return elements_.at(i); }
    void setElement(std::size_t i, ElementRef e) { elements_.at(i) = std::move(e); }

    void push_back(ElementRef e) {
        elements_.push_back(std::move(e));
        if (this->dims_.empty()) this->dims_.assign({0, 1});
        ++this->dims_[0];
    }

    // Dimensions past the host's array size limits raise its size errors, as every creator does.
    void resize(std::span<const std::size_t> dims) {
        elements_.resize(zq::checkedElementCount(dims, sizeof(ElementRef)));
        this->storeDimensions(dims);
    }

    // A counted reference to the container itself.
    std::variant<boost::intrusive_ptr<Array>> getVariant() { return boost::intrusive_ptr<Array>(this); }
    std::variant<boost::intrusive_ptr<const Array>> getVariant() const {
        return boost::intrusive_ptr<const Array>(this);
    }

    friend void intrusive_ptr_add_ref(const Array* a) noexcept { const_cast<Array*>(a)->addRef(); }
    friend void intrusive_ptr_release(const Array* a) noexcept {
        if (const_cast<Array*>(a)->releaseRef()) delete a;
    }

private:
    boost::container::vector<ElementRef> elements_;
};

}  // namespace coretypes::array

namespace Vantorium::String {

using StringArray =
    coretypes::array::Array<detail::StringArrayVariant, detail::StringArrayPolicy,
                            coretypes::array::ArrayTypeList<detail::StringArrayVariant>>;

// True when `a` is a host array of class "string".
bool isString(const zqArray* a);
// The container of a string array (owned by the array); null when `a` is not one.
StringArray* getString(const zqArray* a);
// A new string array of the given dimensions, all elements missing.
zqArray* createStringArray(std::span<const std::size_t> dims);
// A new 1-by-1 string array holding `text`.
zqArray* createStringScalar(std::u16string text);
// `a` as a new string array the caller owns: a string array is copied; a char array gives one
// string per row (a 1-by-n or 0-by-0 char array one string); a cell array of char vectors gives
// a string array of the cell's dimensions. Anything else raises "VEXTAL:string:MustBeString".
zqArray* mustBeString(const zqArray* a);
// True for a char row (or 0-by-0 char) and for a string scalar that is not missing.
bool isNonMissingScalarText(const zqArray* a);

}  // namespace Vantorium::String
