// The graphics datatype library's base of array-valued value types.
#include "host/gqdatatypes/ArrayBase.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "host/guiobj/AsyncDataProvider.h"
#include "host/util/utUtil.h"

namespace graphics::datatype {

// Holds an array, a provider that has yet to deliver one, or nothing, and copies, compares and
// prints it. Operations that need the data go through getPtr, which first swaps a pending provider
// for its array, so comparing or printing may wait while copying shares the provider. Printing
// reads the numbers through elementAsDouble.
double elementAsDouble(const zqArray* a, std::size_t k) {
    const void* d = zqGetData(a);
    // Complex data are read in steps of two, giving the first number of each pair: k = 3 reads
    // position 6.
    const std::size_t stride = zqIsComplex(a) ? 2 : 1;
    switch (zqGetClassID(a)) {
        case zqDOUBLE_CLASS:
            return static_cast<const double*>(d)[k * stride];
        case zqSINGLE_CLASS:
            return static_cast<const float*>(d)[k * stride];
        case zqINT8_CLASS:
            return static_cast<const std::int8_t*>(d)[k * stride];
        case zqUINT8_CLASS:
            return static_cast<const std::uint8_t*>(d)[k * stride];
        case zqINT16_CLASS:
            return static_cast<const std::int16_t*>(d)[k * stride];
        case zqUINT16_CLASS:
            return static_cast<const std::uint16_t*>(d)[k * stride];
        case zqINT32_CLASS:
            return static_cast<const std::int32_t*>(d)[k * stride];
        case zqUINT32_CLASS:
            return static_cast<const std::uint32_t*>(d)[k * stride];
        case zqINT64_CLASS:
            // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
            return static_cast<double>(static_cast<const std::int64_t*>(d)[k * stride]);
        case zqUINT64_CLASS:
            return static_cast<double>(static_cast<const std::uint64_t*>(d)[k * stride]);
        case zqLOGICAL_CLASS:
            return static_cast<const bool*>(d)[k] ? 1.0 : 0.0;
        default:
            return 0.0;
    }
}

namespace {

std::string numberText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Inf" : "-Inf";
    char buf[32];
    // Writes the shortest text that reads back as the same double, at most 24 characters, so the
    // buffer cannot overflow. No terminator is written, hence the string is built from the end
    // pointer.
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

}  // namespace

ArrayBase::ArrayBase(const zqArray* a) : array_(a ? zqCreateSharedDataCopy(a) : nullptr) {}

ArrayBase::ArrayBase(const ArrayBase& o)
    : array_(o.array_ ? zqCreateSharedDataCopy(o.array_.get()) : nullptr), provider_(o.provider_) {}

ArrayBase& ArrayBase::operator=(const ArrayBase& o) {
    // Copying first leaves this value untouched if the copy throws and makes self-assignment
    // harmless; swap then calls dataChanged.
    ArrayBase copy(o);
    swap(copy);
    return *this;
}

ArrayBase::~ArrayBase() = default;

void ArrayBase::setDataProvider(std::shared_ptr<gui_objects::ArrayDataProvider> provider) {
    array_.reset();
    provider_ = std::move(provider);
    dataChanged();
}

void ArrayBase::takeProviderArray() const {
    const zqArray* a = provider_->getArray();
    // The copy is made before the provider is released, because that release may free the array
    // behind it. If getArray throws, the provider stays and the next read tries again.
    array_.reset(a ? zqCreateSharedDataCopy(a) : nullptr);
    provider_.reset();
}

bool ArrayBase::operator==(const ArrayBase& o) const {
    if (provider_ && provider_ == o.provider_) return true;
    if (!getPtr() || !o.getPtr()) return getPtr() == o.getPtr();
    return zqAreMatricesEqualNanOptional(getPtr(), o.getPtr(), 0);
}

gui_objects::AutoPtr<zqArray, gui_objects::ZqArrayDtor> ArrayBase::getSharedDataCopy() const {
    const zqArray* a = getPtr();
    return gui_objects::AutoPtr<zqArray, gui_objects::ZqArrayDtor>(a ? zqCreateSharedDataCopy(a) : nullptr);
}

char* ArrayBase::convert_to_string() const {
    const zqArray* a = getPtr();
    std::string text = "[";
    // Sparse arrays also print as "[]", since the indexing below needs every element stored.
    if (a && !zqIsEmpty(a) && !zqIsSparse(a)) {
        const std::size_t m = zqGetM(a);
        const std::size_t n = zqGetN(a);
        for (std::size_t i = 0; i < m; ++i) {
            if (i > 0) text += "; ";
            for (std::size_t j = 0; j < n; ++j) {
                if (j > 0) text += ' ';
                // Elements lie column by column: in a 2-by-3 array, row 1, column 2 is element 1 +
                // 2 * 2 = 5, so data 1 to 6 print as "[1 3 5; 2 4 6]".
                text += numberText(elementAsDouble(a, i + j * m));
            }
        }
    }
    text += ']';
    return utStrdup(text.c_str());
}

bool ArrayBase::isValid(const zqArray*, qvboost::exception_ptr&) const {
    return true;
}

std::unique_ptr<tlox::JavaTypeConversion> ArrayBase::createJavaConverter(const tlox::COSDataType* datatype,
                                                                         const char* fullName) {
    return std::make_unique<tlox::JavaTypeConversion>(datatype, fullName ? fullName : "");
}

}  // namespace graphics::datatype
