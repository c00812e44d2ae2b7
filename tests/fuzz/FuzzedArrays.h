// Turns fuzzer bytes into host arrays of every class, shape and special value, so that each
// fuzz target can hand a built-in or a conversion the inputs a user could give it, and those a
// careless caller could: null arrays and records whose dimensions overflow.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "host/util/StringArray.h"
#include "host/zq/matrix.h"
#include "tests/support/ForgedArrays.h"

namespace fuzzing {

class ByteStream {
public:
    ByteStream(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::uint64_t bits() {
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v = (v << 8) | byte();
        return v;
    }
    // A double that is often special: NaN, infinities, zeros, extremes, small integers.
    double number() {
        switch (byte() % 12) {
            case 0: return std::numeric_limits<double>::quiet_NaN();
            case 1: return std::numeric_limits<double>::infinity();
            case 2: return -std::numeric_limits<double>::infinity();
            case 3: return 0.0;
            case 4: return -0.0;
            case 5: return std::numeric_limits<double>::max();
            case 6: return std::numeric_limits<double>::denorm_min();
            case 7: {
                std::uint64_t b = bits();
                double d;
                std::memcpy(&d, &b, sizeof d);
                return d;
            }
            default: return static_cast<double>(static_cast<std::int8_t>(byte())) / 4.0;
        }
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// How an array's dimensions are made: small (up to `maxDim` each); huge around a zero one (no
// elements, so no data to hold); or forged once the data is made, multiplying past 2^64 to the
// element count the record holds, as a host trusted only that far could hand an array over.
enum class Shape { small, hugeEmpty, forged };

// Huge dimensions (below 2^47) with a zero among the first two, which every creator reads.
inline void makeHugeEmpty(ByteStream& in, std::vector<zqIndex>& dims) {
    for (auto& d : dims) d = (in.bits() & ((zqIndex{1} << 47) - 1)) | 1;
    dims[in.byte() % 2] = 0;
}

// Dimensions that wrap around to the array's element count; the last one is never 1.
inline void forgeWrappingDimensions(ByteStream& in, zqArray* a) {
    const std::uint8_t choice = in.byte();
    const auto [huge, factor] = testing_support::wrappingPair(zqGetNumberOfElements(a), 3 + 2 * (choice % 4));
    std::vector<zqIndex> dims(zqGetNumberOfDimensions(a), 1);
    const bool hugeLast = choice & 0x10;
    dims.back() = hugeLast ? huge : factor;
    dims[(choice >> 5) % (dims.size() - 1)] = hugeLast ? factor : huge;
    testing_support::forgeDimensions(a, std::move(dims));
}

// One array from the stream: a class, a shape of two or three dimensions, real or complex,
// sometimes sparse, then its values; sometimes null when `mayBeNull` (the host never passes a
// null input to a built-in, but library callers may).
inline matrix::unique_array nextArray(ByteStream& in, std::size_t maxDim = 12, bool mayBeNull = true) {
    const std::uint8_t kind = in.byte();
    if (mayBeNull && kind % 29 == 28) return nullptr;
    const std::uint8_t dimByte = in.byte();
    const std::size_t ndim = 2 + (dimByte % 3 == 2 ? 1 : 0);
    const Shape shape = dimByte < 0xF0 ? Shape::small : (dimByte & 1) ? Shape::forged : Shape::hugeEmpty;
    std::vector<zqIndex> dims(ndim);
    for (auto& d : dims) d = in.byte() % (maxDim + 1);
    if (shape == Shape::hugeEmpty) makeHugeEmpty(in, dims);
    const bool complex = in.byte() % 7 == 0;
    const int selector = kind % 16;
    matrix::unique_array a;
    if (selector <= 9) {
        const zqClassID id = static_cast<zqClassID>(zqDOUBLE_CLASS + selector);
        a.reset(zqCreateNumericArray(ndim, dims.data(), id, complex ? zqCOMPLEX : zqREAL));
        const std::size_t n = zqGetNumberOfElements(a.get()) * (complex ? 2 : 1);
        for (std::size_t k = 0; k < n && !in.empty(); ++k) {
            const double v = in.number();
            void* d = zqGetData(a.get());
            switch (id) {
                case zqDOUBLE_CLASS: static_cast<double*>(d)[k] = v; break;
                case zqSINGLE_CLASS: static_cast<float*>(d)[k] = static_cast<float>(v); break;
                default: {
                    const std::uint64_t b = in.bits();
                    std::memcpy(static_cast<char*>(d) + k * zqGetElementSize(a.get()), &b, zqGetElementSize(a.get()));
                }
            }
        }
    } else if (selector == 10) {
        a.reset(zqCreateLogicalMatrix(dims[0], dims[1]));
        for (std::size_t k = 0; k < zqGetNumberOfElements(a.get()); ++k) zqGetLogicals(a.get())[k] = in.byte() & 1;
    } else if (selector == 11) {
        a.reset(zqCreateCharArray(ndim, dims.data()));
        for (std::size_t k = 0; k < zqGetNumberOfElements(a.get()); ++k) zqGetChars(a.get())[k] = in.byte();
    } else if (selector == 12) {
        a.reset(zqCreateCellArray(ndim, dims.data()));
        if (zqGetNumberOfElements(a.get()) > 0) zqSetCell(a.get(), 0, nextArray(in, 4, false).release());
    } else if (selector == 13) {
        const std::size_t m = dims[0], n = shape == Shape::hugeEmpty ? 0 : dims[1];  // n + 1 column starts
        a.reset(zqCreateSparse(m, n, m * n, complex ? zqCOMPLEX : zqREAL));
        zqIndex stored = 0;
        for (zqIndex j = 0; j < n; ++j) {
            for (zqIndex i = 0; i < m; ++i)
                if (in.byte() & 1) {
                    zqGetIr(a.get())[stored] = i;
                    zqGetPr(a.get())[stored * (complex ? 2 : 1)] = in.number();
                    ++stored;
                }
            zqGetJc(a.get())[j + 1] = stored;
        }
    } else if (selector == 14) {
        a.reset(Vantorium::String::createStringScalar(u"fuzz"));
    } else {
        a.reset(zqCreateDoubleMatrix(0, 0, zqREAL));
    }
    // Sparse and string arrays keep structure by their dimensions; only dense records are forged.
    if (shape == Shape::forged && selector <= 12) forgeWrappingDimensions(in, a.get());
    return a;
}

// `count` arrays from the stream, as nextArray makes them, with the plain pointers a built-in
// call takes.
struct Arrays {
    std::vector<matrix::unique_array> owned;
    std::vector<const zqArray*> raw;
};
inline Arrays nextArrays(ByteStream& in, int count, std::size_t maxDim, bool mayBeNull = true) {
    Arrays arrays;
    for (int i = 0; i < count; ++i) {
        arrays.owned.push_back(nextArray(in, maxDim, mayBeNull));
        arrays.raw.push_back(arrays.owned.back().get());
    }
    return arrays;
}

}  // namespace fuzzing
