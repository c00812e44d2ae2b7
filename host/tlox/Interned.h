// Interned names: one stored copy per distinct text, compared by pointer.
#pragma once

#include <string>
#include <string_view>

namespace tlox {

namespace internal {
struct IdEmptyPolicy {};  // the null name is the empty name
}  // namespace internal

template <class Policy>
class COSInternedBase {
public:
    COSInternedBase() = default;
    explicit COSInternedBase(const std::string* text) : text_(text) {}

    bool isEmpty() const { return text_ == nullptr; }
    const std::string* get() const { return text_; }
    // The text; "" for the empty name.
    const std::string& str() const;
    const char* c_str() const { return str().c_str(); }

    friend bool operator==(COSInternedBase a, COSInternedBase b) { return a.text_ == b.text_; }
    friend bool operator<(COSInternedBase a, COSInternedBase b) { return a.text_ < b.text_; }

private:
    const std::string* text_ = nullptr;
};

using COSInterned = COSInternedBase<internal::IdEmptyPolicy>;

namespace internal {
// The one stored copy of `text` (thread-safe; copies live until process exit).
COSInterned makeInterned(std::string_view text);
}  // namespace internal

template <class Policy>
const std::string& COSInternedBase<Policy>::str() const {
    static const std::string empty;
    return text_ ? *text_ : empty;
}

}  // namespace tlox
