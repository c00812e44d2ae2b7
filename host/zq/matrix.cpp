// The host array API's C++ side.
#include "host/zq/matrix.h"

#include <cmath>
#include <cstring>
#include <vector>
#include <stdexcept>

namespace matrix {

// Wraps the C-style array functions in owning pointers and converts arrays to another class or
// from sparse to full. convert_if_needed reads the source into a vector of doubles and writes that
// to a new array of the target class; convert_to_full_if_needed scatters stored elements into a
// zeroed dense array. Both return null when there is nothing to do, and the caller then goes on
// with its own input. Text is widened through unsigned char, so that a byte of 0x80 or more
// becomes 128 to 255 and not a sign-extended value.
unique_array create(const char* text, std::size_t length) {
    const zqIndex dims[2] = {1, length};
    unique_array a(zqCreateCharArray(2, dims));
    zqChar* out = zqGetChars(a.get());
    for (std::size_t i = 0; i < length; ++i) out[i] = static_cast<unsigned char>(text[i]);
    return a;
}

namespace detail {

unique_array do_create_numeric(std::span<const zqIndex> dims, zqClassID classId, zqComplexity complexity) {
    return unique_array(zqCreateNumericArray(dims.size(), dims.data(), classId, complexity));
}

unique_array do_create_struct(std::span<const zqIndex> dims, std::span<const char* const> names) {
    // The cast serves the parameter type alone: zqCreateStructArray reads the names and copies
    // them into strings of its own.
    return unique_array(zqCreateStructArray(dims.size(), dims.data(), static_cast<int>(names.size()),
                                            const_cast<const char**>(names.data())));
}

unique_array do_create_cell(std::span<const zqIndex> dims) {
    return unique_array(zqCreateCellArray(dims.size(), dims.data()));
}

// This copy is a new record on the same storage, so data written in place through one shows in the
// other; do_deep_copy gives the copy storage of its own.
unique_array do_shared_copy(const zqArray* a) { return unique_array(zqCreateSharedDataCopy(a)); }
unique_array do_deep_copy(const zqArray* a) { return unique_array(zqDuplicateArray(a)); }

}  // namespace detail

namespace {

// `k` counts elements of T, not bytes. For an integer T the caller must bring `v` into range
// first, since casting a double that does not fit is undefined.
template <class T>
void storeAs(void* out, std::size_t k, double v) {
    static_cast<T*>(out)[k] = static_cast<T>(v);
}

}  // namespace

unique_array convert_if_needed(const zqArray* a, zqClassID classId) {
    if (zqGetClassID(a) == classId) return nullptr;
    // This test needs the ids of the numeric classes to lie together between these two.
    const bool numericTarget = classId >= zqDOUBLE_CLASS && classId <= zqUINT64_CLASS;
    // Char is accepted as a source but not as a target; cells, structs, objects and opaque values
    // are refused as either.
    if (!(numericTarget || classId == zqLOGICAL_CLASS) || zqIsSparse(a) ||
        !(zqIsNumeric(a) || zqIsLogical(a) || zqIsChar(a)))
        throw std::invalid_argument("convert_if_needed: unsupported conversion");
    unique_array full = convert_to_full_if_needed(a);
    const zqArray* src = full ? full.get() : a;
    unique_array out(classId == zqLOGICAL_CLASS
                         ? zqCreateLogicalMatrix(0, 0)
                         : zqCreateNumericArray(zqGetNumberOfDimensions(src), zqGetDimensions(src), classId,
                                                zqIsComplex(src) ? zqCOMPLEX : zqREAL));
    // zqCreateLogicalMatrix takes just two sizes, so the result starts as 0-by-0 and gets its
    // shape here; zqSetDimensions allocates zeroed data when an empty array grows.
    if (classId == zqLOGICAL_CLASS) zqSetDimensions(out.get(), zqGetDimensions(src), zqGetNumberOfDimensions(src));
    const std::size_t n = zqGetNumberOfElements(src) * (zqIsComplex(src) ? 2 : 1);
    // Read every element through a double view of the source.
    std::vector<double> values(n);
    for (std::size_t k = 0; k < n; ++k) {
        const void* d = zqGetData(src);
        switch (zqGetClassID(src)) {
            case zqDOUBLE_CLASS: values[k] = static_cast<const double*>(d)[k]; break;
            case zqSINGLE_CLASS: values[k] = static_cast<const float*>(d)[k]; break;
            case zqINT8_CLASS: values[k] = static_cast<const std::int8_t*>(d)[k]; break;
            case zqUINT8_CLASS: values[k] = static_cast<const std::uint8_t*>(d)[k]; break;
            case zqINT16_CLASS: values[k] = static_cast<const std::int16_t*>(d)[k]; break;
            case zqUINT16_CLASS: values[k] = static_cast<const std::uint16_t*>(d)[k]; break;
            case zqINT32_CLASS: values[k] = static_cast<const std::int32_t*>(d)[k]; break;
            case zqUINT32_CLASS: values[k] = static_cast<const std::uint32_t*>(d)[k]; break;
            case zqINT64_CLASS: values[k] = static_cast<double>(static_cast<const std::int64_t*>(d)[k]); break;
            case zqUINT64_CLASS: values[k] = static_cast<double>(static_cast<const std::uint64_t*>(d)[k]); break;
            case zqLOGICAL_CLASS: values[k] = static_cast<const zqLogical*>(d)[k] ? 1 : 0; break;
            case zqCHAR_CLASS: values[k] = static_cast<const zqChar*>(d)[k]; break;
            default: break;
        }
    }
    void* o = zqGetData(out.get());
    for (std::size_t k = 0; k < n; ++k) {
        switch (classId) {
            case zqDOUBLE_CLASS: storeAs<double>(o, k, values[k]); break;
            case zqSINGLE_CLASS: storeAs<float>(o, k, values[k]); break;
            case zqLOGICAL_CLASS: static_cast<zqLogical*>(o)[k] = values[k] != 0; break;
            default: {
                // Integer targets round to nearest and saturate, as the host's integer classes do.
                double v = values[k] != values[k] ? 0.0 : values[k];
                // Bounds are tested before rounding, so that the cast gets a value the target can
                // hold: for uint8, 300 gives 255, -0.4 gives 0 and 254.6 gives 255. NaN was
                // replaced by 0 above because it would pass both tests and reach the cast.
                auto sat = [&](double lo, double hi) { return v < lo ? lo : (v > hi ? hi : std::nearbyint(v)); };
                switch (classId) {
                    case zqINT8_CLASS: storeAs<std::int8_t>(o, k, sat(-128, 127)); break;
                    case zqUINT8_CLASS: storeAs<std::uint8_t>(o, k, sat(0, 255)); break;
                    case zqINT16_CLASS: storeAs<std::int16_t>(o, k, sat(-32768, 32767)); break;
                    case zqUINT16_CLASS: storeAs<std::uint16_t>(o, k, sat(0, 65535)); break;
                    case zqINT32_CLASS: storeAs<std::int32_t>(o, k, sat(-2147483648.0, 2147483647.0)); break;
                    case zqUINT32_CLASS: storeAs<std::uint32_t>(o, k, sat(0, 4294967295.0)); break;
                    case zqINT64_CLASS:
                        // The upper bound is 2^63 - 1024, the largest double below 2^63; the
                        // maximum of the type itself is not a double and would round up to 2^63,
                        // which does not fit.
                        storeAs<std::int64_t>(o, k, sat(-9223372036854775808.0, 9223372036854774784.0));
                        break;
                    // Likewise 2^64 - 2048 is the largest double below 2^64.
                    case zqUINT64_CLASS: storeAs<std::uint64_t>(o, k, sat(0, 18446744073709549568.0)); break;
                    default: break;
                }
            }
        }
    }
    return out;
}

unique_array convert_to_full_if_needed(const zqArray* a) {
    if (!zqIsSparse(a)) return nullptr;
    const zqIndex m = zqGetM(a), n = zqGetN(a);
    const bool logical = zqIsLogical(a);
    const bool cx = zqIsComplex(a);
    unique_array out(logical ? zqCreateLogicalMatrix(m, n) : zqCreateDoubleMatrix(m, n, cx ? zqCOMPLEX : zqREAL));
    const zqIndex* ir = zqGetIr(a);
    const zqIndex* jc = zqGetJc(a);
    for (zqIndex j = 0; j < n; ++j) {
        // The stored elements of column j are those from jc[j] up to, not including, jc[j + 1],
        // and ir[k] is the row of element k. A column without stored elements has two equal starts
        // and is skipped.
        for (zqIndex k = jc[j]; k < jc[j + 1]; ++k) {
            // Dense data runs down the columns: with m = 3, row 1 of column 2 goes to 2 * 3 + 1 =
            // 7. Positions not written here keep the zero they were created with.
            const zqIndex dst = j * m + ir[k];
            if (logical) {
                zqGetLogicals(out.get())[dst] = zqGetLogicals(a)[k];
            } else if (cx) {
                // Real and imaginary parts lie side by side, so element 7 takes the doubles 14 and
                // 15.
                zqGetPr(out.get())[2 * dst] = zqGetPr(a)[2 * k];
                zqGetPr(out.get())[2 * dst + 1] = zqGetPr(a)[2 * k + 1];
            } else {
                zqGetPr(out.get())[dst] = zqGetPr(a)[k];
            }
        }
    }
    return out;
}

}  // namespace matrix
