// The host's array record and its C-style API.
#include "host/zq/zqArray.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

#include "host/util/Utf.h"
#include "host/zq/zqErrors.h"
#include "host/zq/zqSizeLimits.h"

namespace {

// Implements arrays as small records (class, dimensions, flags) that point to a reference-counted
// Storage with the contents. Creators go through newRecord, which normalises and checks the
// dimensions before contents are allocated; accessors then hand out raw pointers into the storage.
// zqCreateSharedDataCopy adds a record on the same storage, so a change made in place shows in
// both, while zqDuplicateArray copies the contents, nested arrays included. An array put into a
// cell or field belongs to that container from then on. Elements run down the columns, and complex
// parts are interleaved.
std::size_t elementBytes(zqClassID id) {
    switch (id) {
        case zqLOGICAL_CLASS:
        case zqINT8_CLASS:
        case zqUINT8_CLASS: return 1;
        case zqCHAR_CLASS:
        case zqINT16_CLASS:
        case zqUINT16_CLASS: return 2;
        case zqSINGLE_CLASS:
        case zqINT32_CLASS:
        case zqUINT32_CLASS: return 4;
        case zqDOUBLE_CLASS:
        case zqINT64_CLASS:
        case zqUINT64_CLASS: return 8;
        case zqCELL_CLASS:
        case zqSTRUCT_CLASS:
        case zqOBJECT_CLASS: return sizeof(void*);
        default: return 0;
    }
}

// True for the classes whose values lie in `data`; cells, structs, objects and opaque values use
// other members of Storage. The range needs the ids of the numeric classes to lie together.
bool holdsPlainData(zqClassID id) {
    return id == zqLOGICAL_CLASS || id == zqCHAR_CLASS || (id >= zqDOUBLE_CLASS && id <= zqUINT64_CLASS);
}

// Dimensions as stored: at least two, trailing singletons past the second dropped.
std::vector<zqIndex> normalisedDims(std::size_t ndim, const zqIndex* dims) {
    // {2, 3, 1, 1} is stored as {2, 3}, {5} as the column {5, 1} and an empty list as {0, 0}.
    // Equal shapes thus have equal vectors, which zqAreMatricesEqualNanOptional relies on when it
    // compares them directly.
    std::vector<zqIndex> d(dims, dims + ndim);
    if (d.empty()) return {0, 0};
    while (d.size() > 2 && d.back() == 1) d.pop_back();
    if (d.size() < 2) d.push_back(1);
    return d;
}

// Does not look for overflow itself, so dimensions must have gone through checkedElementCount
// before. One zero dimension makes the product 0.
zqIndex product(const std::vector<zqIndex>& dims) {
    zqIndex n = 1;
    for (zqIndex d : dims) n *= d;
    return n;
}

void* zeroedBlock(std::size_t bytes) {
    // An empty array therefore has null `data`, and code that copies or compares bytes must skip a
    // length of zero.
    if (bytes == 0) return nullptr;
    void* p = std::calloc(bytes, 1);
    if (!p) throw std::bad_alloc();
    return p;
}

// Every creator starts here: dimensions the host cannot index, or elements (of
// `bytesPerElement` each) past the size preference, make no record.
zqArray* newRecord(zqClassID id, std::size_t ndim, const zqIndex* dims, std::size_t bytesPerElement) {
    std::vector<zqIndex> d = normalisedDims(ndim, dims);
    zq::checkedElementCount(d, bytesPerElement);
    // Held by a unique_ptr so that the record is freed if a later allocation throws; its plain
    // delete is what zqDestroyArray does too.
    std::unique_ptr<zqArray> a(zqNewArrayRecord());
    a->classId = id;
    a->dims = std::move(d);
    a->storage = std::make_shared<zq::Storage>();
    return a.release();
}

zqArray* newDataArray(zqClassID id, std::size_t ndim, const zqIndex* dims, bool complex) {
    std::unique_ptr<zqArray> a(newRecord(id, ndim, dims, elementBytes(id) * (complex ? 2 : 1)));
    a->complex = complex;
    // A 2-by-3 complex double array takes 6 * 8 * 2 = 96 bytes. newRecord has checked the same
    // bytes per element, both parts counted.
    a->storage->dataBytes = product(a->dims) * elementBytes(id) * (complex ? 2 : 1);
    a->storage->data = zeroedBlock(a->storage->dataBytes);
    return a.release();
}

// A sparse array stores a column start per column and, for each stored element, its value and
// its row.
void checkSparseStorage(zqIndex columns, zqIndex nzmax, std::size_t valueBytes) {
    // The two counts are checked as one-dimensional shapes of their own, because m * n says little
    // about what a sparse array stores. For the same reason the sparse creators pass newRecord 0
    // bytes per element.
    const zqIndex starts[1] = {columns};
    const zqIndex stored[1] = {nzmax};
    zq::checkedElementCount(starts, sizeof(zqIndex));
    zq::checkedElementCount(stored, valueBytes + sizeof(zqIndex));
}

void checkIndex(const zqArray* a, zqIndex i) {
    // An index equal to the count is already out of range, so an empty array has no valid index.
    if (i >= zqGetNumberOfElements(a)) throw std::out_of_range("zqArray: element index out of range");
}

}  // namespace

namespace zq {

Storage::~Storage() {
    std::free(data);
    // Runs when the last record on this storage goes, and frees nested arrays through their own
    // records. Slots that were not set are null, which delete accepts.
    for (zqArray* e : elements) zqDestroyArray(e);
}

}  // namespace zq

zqArray_tag::~zqArray_tag() = default;

// The caller must give the record its storage before using it, since the accessors follow that
// pointer without a test.
zqArray* zqNewArrayRecord() { return new zqArray_tag(); }

// --- creation ---

zqArray* zqCreateNumericArray(std::size_t ndim, const zqIndex* dims, zqClassID classId, zqComplexity complexity) {
    // Logical and char arrays are refused here and have creators of their own.
    if (!(classId >= zqDOUBLE_CLASS && classId <= zqUINT64_CLASS))
        throw std::invalid_argument("zqCreateNumericArray: not a numeric class");
    return newDataArray(classId, ndim, dims, complexity == zqCOMPLEX);
}

zqArray* zqCreateNumericMatrix(zqIndex m, zqIndex n, zqClassID classId, zqComplexity complexity) {
    const zqIndex dims[2] = {m, n};
    return zqCreateNumericArray(2, dims, classId, complexity);
}

zqArray* zqCreateDoubleMatrix(zqIndex m, zqIndex n, zqComplexity complexity) {
    return zqCreateNumericMatrix(m, n, zqDOUBLE_CLASS, complexity);
}

zqArray* zqCreateDoubleScalar(double value) {
    zqArray* a = zqCreateDoubleMatrix(1, 1, zqREAL);
    *zqGetPr(a) = value;
    return a;
}

zqArray* zqCreateLogicalMatrix(zqIndex m, zqIndex n) {
    const zqIndex dims[2] = {m, n};
    return newDataArray(zqLOGICAL_CLASS, 2, dims, false);
}

zqArray* zqCreateLogicalScalar(bool value) {
    zqArray* a = zqCreateLogicalMatrix(1, 1);
    *zqGetLogicals(a) = value;
    return a;
}

zqArray* zqCreateCharArray(std::size_t ndim, const zqIndex* dims) {
    return newDataArray(zqCHAR_CLASS, ndim, dims, false);
}

zqArray* zqCreateStringFromUtf16(std::u16string_view text) {
    const zqIndex dims[2] = {1, text.size()};
    zqArray* a = zqCreateCharArray(2, dims);
    // Empty text makes a 1-by-0 array whose data is null, so there is nothing to copy to.
    if (!text.empty()) std::memcpy(zqGetChars(a), text.data(), text.size() * sizeof(zqChar));
    return a;
}

// Null counts as empty text. The length is in UTF-16 units: a character of two UTF-8 bytes takes
// one element, one of four bytes takes two.
zqArray* zqCreateString(const char* utf8) { return zqCreateStringFromUtf16(util::utf8ToUtf16(utf8 ? utf8 : "")); }

zqArray* zqCreateCellArray(std::size_t ndim, const zqIndex* dims) {
    zqArray* a = newRecord(zqCELL_CLASS, ndim, dims, sizeof(zqArray*));
    // Cells start as null, which is what zqGetCell returns until something is set.
    a->storage->elements.assign(product(a->dims), nullptr);
    return a;
}

zqArray* zqCreateCellMatrix(zqIndex m, zqIndex n) {
    const zqIndex dims[2] = {m, n};
    return zqCreateCellArray(2, dims);
}

zqArray* zqCreateStructArray(std::size_t ndim, const zqIndex* dims, int nfields, const char** fieldNames) {
    // Passes 0 bytes per element because the size depends on the number of fields as well, which
    // is checked below.
    zqArray* a = newRecord(zqSTRUCT_CLASS, ndim, dims, 0);
    std::unique_ptr<zqArray> owned(a);
    // There is a slot for each field of each element: a 2-by-3 struct array with 4 fields has 6 *
    // 4 = 24. A negative field count is taken as none.
    const zqIndex fieldsOfEach[2] = {product(a->dims), static_cast<zqIndex>(nfields < 0 ? 0 : nfields)};
    const zqIndex slots = zq::checkedElementCount(fieldsOfEach, sizeof(zqArray*));
    for (int f = 0; f < nfields; ++f) a->storage->fieldNames.emplace_back(fieldNames[f]);
    a->storage->elements.assign(slots, nullptr);
    return owned.release();
}

zqArray* zqCreateStructMatrix(zqIndex m, zqIndex n, int nfields, const char** fieldNames) {
    const zqIndex dims[2] = {m, n};
    return zqCreateStructArray(2, dims, nfields, fieldNames);
}

zqArray* zqCreateSparse(zqIndex m, zqIndex n, zqIndex nzmax, zqComplexity complexity) {
    const zqIndex dims[2] = {m, n};
    checkSparseStorage(n, nzmax, sizeof(double) * (complexity == zqCOMPLEX ? 2 : 1));
    std::unique_ptr<zqArray> a(newRecord(zqDOUBLE_CLASS, 2, dims, 0));
    a->sparse = true;
    a->complex = complexity == zqCOMPLEX;
    // Keeps room for at least one element, so that the pointers to values and rows are not null.
    // zqGetNzmax then reports 1 for a request of 0.
    if (nzmax == 0) nzmax = 1;
    a->storage->dataBytes = nzmax * sizeof(double) * (a->complex ? 2 : 1);
    a->storage->data = zeroedBlock(a->storage->dataBytes);
    a->storage->ir.assign(nzmax, 0);
    // One start per column and one past the last, which holds the number of stored elements. With
    // zeros throughout, the matrix has none.
    a->storage->jc.assign(n + 1, 0);
    return a.release();
}

zqArray* zqCreateSparseLogicalMatrix(zqIndex m, zqIndex n, zqIndex nzmax) {
    const zqIndex dims[2] = {m, n};
    checkSparseStorage(n, nzmax, 1);
    std::unique_ptr<zqArray> a(newRecord(zqLOGICAL_CLASS, 2, dims, 0));
    a->sparse = true;
    if (nzmax == 0) nzmax = 1;
    // A logical takes one byte, so the element count is also the byte count.
    a->storage->dataBytes = nzmax;
    a->storage->data = zeroedBlock(nzmax);
    a->storage->ir.assign(nzmax, 0);
    a->storage->jc.assign(n + 1, 0);
    return a.release();
}

zqArray* zqCreateObjectMatrix(zqIndex m, zqIndex n, const std::string& className) {
    const zqIndex dims[2] = {m, n};
    zqArray* a = newRecord(zqOBJECT_CLASS, 2, dims, sizeof(tlox::COSInterfacePtr));
    a->className = className;
    a->storage->objects.resize(m * n);
    return a;
}

zqArray* zqCreateOpaque(const std::string& className, std::unique_ptr<zq::OpaqueValue> payload,
                        std::span<const zqIndex> dims) {
    const zqIndex scalar[2] = {1, 1};
    // `scalar` stands outside this statement because `dims` goes on pointing to it until newRecord
    // has copied the values.
    if (dims.empty()) dims = scalar;
    zqArray* a = newRecord(zqOPAQUE_CLASS, dims.size(), dims.data(), 0);
    a->className = className;
    a->storage->opaque = std::move(payload);
    return a;
}

// --- copies and release ---

zqArray* zqDuplicateArray(const zqArray* a) {
    if (!a) return nullptr;
    std::unique_ptr<zqArray> copy(zqNewArrayRecord());
    // The scope set by zqSetArrayScope is not carried over, neither here nor in
    // zqCreateSharedDataCopy.
    copy->classId = a->classId;
    copy->complex = a->complex;
    copy->sparse = a->sparse;
    copy->dims = a->dims;
    copy->className = a->className;
    copy->storage = std::make_shared<zq::Storage>();
    const zq::Storage& from = *a->storage;
    zq::Storage& to = *copy->storage;
    to.dataBytes = from.dataBytes;
    to.data = zeroedBlock(from.dataBytes);
    if (from.dataBytes) std::memcpy(to.data, from.data, from.dataBytes);
    to.ir = from.ir;
    to.jc = from.jc;
    to.fieldNames = from.fieldNames;
    to.objects = from.objects;
    // With the room reserved, push_back cannot throw and lose a duplicate that was just made. If a
    // later duplicate fails, the ones already stored are freed with the new storage.
    to.elements.reserve(from.elements.size());
    // Recurses into nested arrays; an unset slot stays null, as duplicating null gives null.
    for (const zqArray* e : from.elements) to.elements.push_back(zqDuplicateArray(e));
    if (from.opaque) to.opaque = from.opaque->clone();
    return copy.release();
}

zqArray* zqCreateSharedDataCopy(const zqArray* a) {
    if (!a) return nullptr;
    zqArray* copy = zqNewArrayRecord();
    copy->classId = a->classId;
    copy->complex = a->complex;
    copy->sparse = a->sparse;
    copy->dims = a->dims;
    copy->className = a->className;
    // The contents are shared from here on, but dimensions and flags were copied, so replacing the
    // dimensions of one record leaves those of the other.
    copy->storage = a->storage;
    return copy;
}

// Frees this record at once, but its storage only when no other record shares it. Null is
// accepted.
void zqDestroyArray(zqArray* a) { delete a; }

// --- inspection ---

zqClassID zqGetClassID(const zqArray* a) { return a->classId; }

const char* zqGetClassName(const zqArray* a) {
    switch (a->classId) {
        case zqCELL_CLASS: return "cell";
        case zqSTRUCT_CLASS: return "struct";
        case zqLOGICAL_CLASS: return "logical";
        case zqCHAR_CLASS: return "char";
        case zqDOUBLE_CLASS: return "double";
        case zqSINGLE_CLASS: return "single";
        case zqINT8_CLASS: return "int8";
        case zqUINT8_CLASS: return "uint8";
        case zqINT16_CLASS: return "int16";
        case zqUINT16_CLASS: return "uint16";
        case zqINT32_CLASS: return "int32";
        case zqUINT32_CLASS: return "uint32";
        case zqINT64_CLASS: return "int64";
        case zqUINT64_CLASS: return "uint64";
        case zqFUNCTION_CLASS: return "function_handle";
        case zqOPAQUE_CLASS:
        // Points into the record's own string, so the name must not be used after the array is
        // destroyed.
        case zqOBJECT_CLASS: return a->className.c_str();
        default: return "unknown";
    }
}

std::size_t zqGetNumberOfDimensions(const zqArray* a) { return a->dims.size(); }
const zqIndex* zqGetDimensions(const zqArray* a) { return a->dims.data(); }
zqIndex zqGetM(const zqArray* a) { return a->dims[0]; }

// Folds the dimensions past the first into one column count: 2-by-3-by-4 gives 12, so that M * N
// is still the element count.
zqIndex zqGetN(const zqArray* a) {
    zqIndex n = 1;
    for (std::size_t i = 1; i < a->dims.size(); ++i) n *= a->dims[i];
    return n;
}

// For a sparse array this is the full m * n, not the number of stored elements.
zqIndex zqGetNumberOfElements(const zqArray* a) { return product(a->dims); }
// Gives the size of one part; a complex element takes twice as much.
std::size_t zqGetElementSize(const zqArray* a) { return elementBytes(a->classId); }
// The pointer is writable even from a const array, and what is written through it reaches the
// other records that share the storage.
void* zqGetData(const zqArray* a) { return a->storage->data; }
// Neither this nor the next two accessors test the class, so the caller must know it before using
// the pointer.
double* zqGetPr(const zqArray* a) { return static_cast<double*>(a->storage->data); }
zqChar* zqGetChars(const zqArray* a) { return static_cast<zqChar*>(a->storage->data); }
zqLogical* zqGetLogicals(const zqArray* a) { return static_cast<zqLogical*>(a->storage->data); }
zqIndex* zqGetIr(const zqArray* a) { return a->sparse ? a->storage->ir.data() : nullptr; }
zqIndex* zqGetJc(const zqArray* a) { return a->sparse ? a->storage->jc.data() : nullptr; }
// For a sparse array this is the room for stored elements; how many are in use is the last entry
// of the column starts.
zqIndex zqGetNzmax(const zqArray* a) { return a->sparse ? a->storage->ir.size() : zqGetNumberOfElements(a); }

bool zqIsNumeric(const zqArray* a) { return a->classId >= zqDOUBLE_CLASS && a->classId <= zqUINT64_CLASS; }
bool zqIsComplex(const zqArray* a) { return a->complex; }
bool zqIsSparse(const zqArray* a) { return a->sparse; }
bool zqIsDouble(const zqArray* a) { return a->classId == zqDOUBLE_CLASS; }
bool zqIsChar(const zqArray* a) { return a->classId == zqCHAR_CLASS; }
bool zqIsLogical(const zqArray* a) { return a->classId == zqLOGICAL_CLASS; }
bool zqIsCell(const zqArray* a) { return a->classId == zqCELL_CLASS; }
bool zqIsStruct(const zqArray* a) { return a->classId == zqSTRUCT_CLASS; }
bool zqIsEmpty(const zqArray* a) { return zqGetNumberOfElements(a) == 0; }
bool zqIsScalar(const zqArray* a) { return zqGetNumberOfElements(a) == 1; }
bool zqIsVector(const zqArray* a) {
    const zqIndex* d = zqGetDimensions(a);
    // A scalar and a 1-by-0 array count as vectors; 1-by-1-by-3 does not, as it keeps three
    // dimensions.
    return zqGetNumberOfDimensions(a) == 2 && (d[0] == 1 || d[1] == 1);
}
void zqSetArrayScope(zqArray* a, int scope) { a->scope = scope; }
int zqGetArrayScope(const zqArray* a) { return a->scope; }
bool zqIsLogicalScalar(const zqArray* a) { return zqIsLogical(a) && zqIsScalar(a); }

bool zqIsLogicalScalarTrue(const zqArray* a) {
    if (!zqIsLogicalScalar(a)) return false;
    // In a sparse scalar jc[1] is the number of stored elements. With 0 the value is false,
    // whatever the spare slot holds.
    if (a->sparse) return a->storage->jc[1] > 0 && zqGetLogicals(a)[0];
    return zqGetLogicals(a)[0];
}

bool zqIsFinite(double v) { return std::isfinite(v); }
bool zqIsNaN(double v) { return std::isnan(v); }
bool zqIsInf(double v) { return std::isinf(v); }

namespace {

// Element k (real part) of a dense array of a data class, as double.
double realElement(const zqArray* a, zqIndex k) {
    // Skips the imaginary parts: element 3 of a complex array is at position 6. Logical and char
    // arrays are created real, so their cases index by k alone.
    const std::size_t stride = a->complex ? 2 : 1;
    const void* d = a->storage->data;
    switch (a->classId) {
        case zqDOUBLE_CLASS: return static_cast<const double*>(d)[k * stride];
        case zqSINGLE_CLASS: return static_cast<const float*>(d)[k * stride];
        case zqINT8_CLASS: return static_cast<const std::int8_t*>(d)[k * stride];
        case zqUINT8_CLASS: return static_cast<const std::uint8_t*>(d)[k * stride];
        case zqINT16_CLASS: return static_cast<const std::int16_t*>(d)[k * stride];
        case zqUINT16_CLASS: return static_cast<const std::uint16_t*>(d)[k * stride];
        case zqINT32_CLASS: return static_cast<const std::int32_t*>(d)[k * stride];
        case zqUINT32_CLASS: return static_cast<const std::uint32_t*>(d)[k * stride];
        case zqINT64_CLASS: return static_cast<double>(static_cast<const std::int64_t*>(d)[k * stride]);
        case zqUINT64_CLASS: return static_cast<double>(static_cast<const std::uint64_t*>(d)[k * stride]);
        case zqLOGICAL_CLASS: return static_cast<const zqLogical*>(d)[k] ? 1.0 : 0.0;
        case zqCHAR_CLASS: return static_cast<const zqChar*>(d)[k];
        default: return 0.0;
    }
}

}  // namespace

double zqGetScalar(const zqArray* a) {
    // Classes without plain data and empty arrays give 0 and not an error.
    if (!holdsPlainData(a->classId) || zqIsEmpty(a)) return 0.0;
    // The first element of a sparse array is stored only if column 0 has entries and the first of
    // them is in row 0. With ir[0] = 2 the column starts with a zero, so the answer is 0.
    if (a->sparse) return (a->storage->jc.size() > 1 && a->storage->jc[1] > 0 && a->storage->ir[0] == 0)
                              ? realElement(a, 0)
                              : 0.0;
    return realElement(a, 0);
}

bool zqAreMatricesEqualNanOptional(const zqArray* a, const zqArray* b, int nanEqual) {
    // Two nulls are equal here; a null and an array are not.
    if (a == b) return true;
    if (!a || !b) return false;
    // Arrays of different class differ even when their values agree, as do a sparse and a full
    // array or a real and a complex one.
    if (a->classId != b->classId || a->dims != b->dims || a->complex != b->complex || a->sparse != b->sparse ||
        a->className != b->className)
        return false;
    const zq::Storage& x = *a->storage;
    const zq::Storage& y = *b->storage;
    if (holdsPlainData(a->classId)) {
        if (a->sparse && (x.jc != y.jc || x.ir != y.ir)) return false;
        // Past the last column start a sparse array has only spare room, so its values are
        // compared up to there.
        const zqIndex count = a->sparse ? x.jc.back() : zqGetNumberOfElements(a);
        if (a->classId == zqDOUBLE_CLASS || a->classId == zqSINGLE_CLASS) {
            const std::size_t stride = a->complex ? 2 : 1;
            // Floating-point values are compared one by one, since their bytes would mislead: 0.0
            // equals -0.0 though the bits differ, and NaN equals NaN only when `nanEqual` asks for
            // it.
            for (zqIndex k = 0; k < count * stride; ++k) {
                double u = a->classId == zqDOUBLE_CLASS ? static_cast<const double*>(x.data)[k]
                                                        : static_cast<const float*>(x.data)[k];
                double v = b->classId == zqDOUBLE_CLASS ? static_cast<const double*>(y.data)[k]
                                                        : static_cast<const float*>(y.data)[k];
                if (u == v) continue;
                if (nanEqual && std::isnan(u) && std::isnan(v)) continue;
                return false;
            }
            return true;
        }
        const std::size_t bytes = count * elementBytes(a->classId) * (a->complex ? 2 : 1);
        // No bytes means null data, which must not reach memcmp.
        return bytes == 0 || std::memcmp(x.data, y.data, bytes) == 0;
    }
    // Field names are compared by position, so structs with the same fields in another order
    // differ.
    if (x.fieldNames != y.fieldNames || x.elements.size() != y.elements.size() || x.objects != y.objects)
        return false;
    for (std::size_t k = 0; k < x.elements.size(); ++k) {
        const zqArray* u = x.elements[k];
        const zqArray* v = y.elements[k];
        // An unset slot matches another unset slot but not an empty array.
        if ((u == nullptr) != (v == nullptr)) return false;
        if (u && !zqAreMatricesEqualNanOptional(u, v, nanEqual)) return false;
    }
    // Opaque payloads are compared by address, so one matches itself alone, as it does between
    // records that share storage.
    return x.opaque == nullptr && y.opaque == nullptr ? true : x.opaque.get() == y.opaque.get();
}

// --- shape change ---

void zqSetDimensions(zqArray* a, const zqIndex* dims, std::size_t ndim) {
    std::vector<zqIndex> d = normalisedDims(ndim, dims);
    // Comes before anything is changed, so that a refused shape leaves the array as it was.
    zq::checkedElementCount(d, a->sparse ? 0 : elementBytes(a->classId) * (a->complex ? 2 : 1));
    if (a->sparse) {
        if (d.size() != 2) throw std::invalid_argument("zqSetDimensions: sparse arrays are two-dimensional");
        // New columns repeat the last start and are therefore empty: {0, 2, 3} widened to four
        // columns becomes {0, 2, 3, 3, 3}.
        a->storage->jc.resize(d[1] + 1, a->storage->jc.empty() ? 0 : a->storage->jc.back());
    } else if (product(d) != zqGetNumberOfElements(a)) {
        // The element count may change only while the array holds nothing, as with a 0-by-0 array
        // that is then given its real shape. Reshaping 2-by-3 to 3-by-2 does not come here.
        const bool empty = zqGetNumberOfElements(a) == 0 && a->storage->elements.empty() &&
                           a->storage->objects.empty() && a->storage->dataBytes == 0;
        if (!empty) throw std::invalid_argument("zqSetDimensions: the element count must not change");
        const std::size_t bytes = product(d) * elementBytes(a->classId) * (a->complex ? 2 : 1);
        if (holdsPlainData(a->classId) && bytes) {
            // There is no old block to free: dataBytes was 0, so `data` was null.
            a->storage->data = zeroedBlock(bytes);
            a->storage->dataBytes = bytes;
        } else if (a->classId == zqCELL_CLASS) {
            a->storage->elements.assign(product(d), nullptr);
        } else if (a->classId == zqSTRUCT_CLASS) {
            a->storage->elements.assign(product(d) * a->storage->fieldNames.size(), nullptr);
        } else if (a->classId == zqOBJECT_CLASS) {
            a->storage->objects.resize(product(d));
        }
    }
    a->dims = std::move(d);
}

// --- cells and structs ---

zqArray* zqGetCell(const zqArray* a, zqIndex i) {
    checkIndex(a, i);
    // The cell still owns the result, which the caller must not destroy; null means that nothing
    // was set.
    return a->storage->elements[i];
}

void zqSetCell(zqArray* a, zqIndex i, zqArray* value) {
    checkIndex(a, i);
    zqArray*& slot = a->storage->elements[i];
    // The cell owned the old value, so it is destroyed, unless the same pointer is being set
    // again: that would leave the slot pointing to freed memory.
    if (slot != value) zqDestroyArray(slot);
    slot = value;
}

// The caller keeps `value`, as the cell gets a duplicate; null clears the slot.
void zqSetCopyInCell(zqArray* a, zqIndex i, const zqArray* value) { zqSetCell(a, i, zqDuplicateArray(value)); }

int zqGetNumberOfFields(const zqArray* a) { return static_cast<int>(a->storage->fieldNames.size()); }

const char* zqGetFieldNameByNumber(const zqArray* a, int field) {
    if (field < 0 || field >= zqGetNumberOfFields(a)) return nullptr;
    // The pointer is good only while the list of names stays as it is; zqAddField may move the
    // strings.
    return a->storage->fieldNames[static_cast<std::size_t>(field)].c_str();
}

int zqGetFieldNumber(const zqArray* a, const char* name) {
    for (int f = 0; f < zqGetNumberOfFields(a); ++f)
        if (a->storage->fieldNames[static_cast<std::size_t>(f)] == name) return f;
    return -1;
}

zqArray* zqGetFieldByNumber(const zqArray* a, zqIndex i, int field) {
    checkIndex(a, i);
    if (field < 0 || field >= zqGetNumberOfFields(a)) return nullptr;
    // The fields of one element lie together: with 4 fields, field 2 of element 3 is slot 3 * 4 +
    // 2 = 14.
    return a->storage->elements[i * a->storage->fieldNames.size() + static_cast<std::size_t>(field)];
}

zqArray* zqGetField(const zqArray* a, zqIndex i, const char* name) {
    // An unknown name becomes field -1, for which the result is null, the same as for a field that
    // was not set.
    return zqGetFieldByNumber(a, i, zqGetFieldNumber(a, name));
}

void zqSetFieldByNumber(zqArray* a, zqIndex i, int field, zqArray* value) {
    checkIndex(a, i);
    // Unlike the getter, this throws for an unknown field; the slot is then untouched and `value`
    // still belongs to the caller.
    if (field < 0 || field >= zqGetNumberOfFields(a)) throw std::out_of_range("zqSetFieldByNumber: no such field");
    zqArray*& slot = a->storage->elements[i * a->storage->fieldNames.size() + static_cast<std::size_t>(field)];
    if (slot != value) zqDestroyArray(slot);
    slot = value;
}

void zqSetField(zqArray* a, zqIndex i, const char* name, zqArray* value) {
    // A name that does not exist is not added but throws through field -1, so zqAddField must come
    // first.
    zqSetFieldByNumber(a, i, zqGetFieldNumber(a, name), value);
}

int zqAddField(zqArray* a, const char* name) {
    int existing = zqGetFieldNumber(a, name);
    // Adding a field that exists changes nothing and returns its number, so values already set are
    // kept.
    if (existing >= 0) return existing;
    zq::Storage& s = *a->storage;
    const std::size_t oldFields = s.fieldNames.size();
    const zqIndex count = zqGetNumberOfElements(a);
    std::vector<zqArray*> grown(count * (oldFields + 1), nullptr);
    // Spreads the slots to make room at the end of each element: with fields a and b, a0 b0 a1 b1
    // becomes a0 b0 null a1 b1 null. The pointers move to the new vector and the arrays themselves
    // are not copied.
    for (zqIndex i = 0; i < count; ++i)
        for (std::size_t f = 0; f < oldFields; ++f) grown[i * (oldFields + 1) + f] = s.elements[i * oldFields + f];
    // The old vector is dropped without destroying what it points to, since the grown one now owns
    // those arrays.
    s.elements.swap(grown);
    s.fieldNames.emplace_back(name);
    return static_cast<int>(oldFields);
}

// --- text ---

std::u16string zqGetUtf16String(const zqArray* a) {
    if (!zqIsChar(a)) return {};
    // Takes the length from the dimensions, so embedded nulls are kept. A char matrix of several
    // rows is read down its columns.
    return std::u16string(zqGetChars(a), zqGetNumberOfElements(a));
}

// A byte that was not valid UTF-8 when zqCreateString took it comes back as the same byte.
std::string zqGetUtf8String(const zqArray* a) { return util::utf16ToUtf8(zqGetUtf16String(a)); }

// --- objects and opaque values ---

const tlox::COSInterfacePtr& zqGetObjectElement(const zqArray* a, zqIndex i) {
    checkIndex(a, i);
    // `at` also refuses an array that holds no objects, whose element count alone would let the
    // index through. The reference is good until the element is replaced or the storage goes.
    return a->storage->objects.at(i);
}

void zqSetObjectElement(zqArray* a, zqIndex i, tlox::COSInterfacePtr obj) {
    checkIndex(a, i);
    a->storage->objects.at(i) = std::move(obj);
}

// The storage keeps ownership of the payload; the result is null for an array that has none.
zq::OpaqueValue* zqGetOpaque(const zqArray* a) { return a->storage->opaque.get(); }
