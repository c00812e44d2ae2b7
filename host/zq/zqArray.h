// The host's array record (`zqArray`) and its C-style API: creation, inspection, copies, release.
//
// An array has a class, at least two dimensions (trailing singletons past the second are dropped)
// and column-major data. Numeric data of complex arrays is stored interleaved as (real, imag)
// pairs. Char data is UTF-16. Cell and struct arrays own their element arrays; object arrays hold
// counted references to host objects; opaque arrays (the string class) hold a payload.
//
// Ownership: `zqDestroyArray` frees an array and everything it owns. A record may have further
// holders (`sharedCount` > 0); `releaseArray` of the library then drops one holder instead of
// freeing. `zqCreateSharedDataCopy` makes a second record over the same data (read-only by rule).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/tlox/COSInterfacePtr.h"

enum zqClassID : int {
    zqUNKNOWN_CLASS = 0,
    zqCELL_CLASS = 1,
    zqSTRUCT_CLASS = 2,
    zqLOGICAL_CLASS = 3,
    zqCHAR_CLASS = 4,
    zqVOID_CLASS = 5,
    zqDOUBLE_CLASS = 6,
    zqSINGLE_CLASS = 7,
    zqINT8_CLASS = 8,
    zqUINT8_CLASS = 9,
    zqINT16_CLASS = 10,
    zqUINT16_CLASS = 11,
    zqINT32_CLASS = 12,
    zqUINT32_CLASS = 13,
    zqINT64_CLASS = 14,
    zqUINT64_CLASS = 15,
    zqFUNCTION_CLASS = 16,
    zqOPAQUE_CLASS = 17,
    zqOBJECT_CLASS = 18,
};

enum zqComplexity : int { zqREAL = 0, zqCOMPLEX = 1 };

using zqChar = char16_t;
using zqLogical = bool;
using zqIndex = std::size_t;

namespace zq {

// Payload of an opaque array (for example a string array); cloned by deep copies.
class OpaqueValue {
public:
    virtual ~OpaqueValue() = default;
    virtual std::unique_ptr<OpaqueValue> clone() const = 0;
};

struct Storage;  // the data block shared by shared-data copies

}  // namespace zq

struct zqArray_tag {
    zqArray_tag(const zqArray_tag&) = delete;  // copies are explicit: shared-data or deep
    zqArray_tag& operator=(const zqArray_tag&) = delete;
    ~zqArray_tag();

    zqClassID classId = zqUNKNOWN_CLASS;
    std::uint32_t sharedCount = 0;  // further holders of this record; 0 when one is left
    bool complex = false;
    bool sparse = false;
    std::vector<zqIndex> dims;  // at least two
    std::string className;      // object and opaque arrays: the class name
    int scope = 1;              // the host's array scope: 1 temporary, 0 handed to the caller
    std::shared_ptr<zq::Storage> storage;

    // The class identifier when the stored one needs the host's answer (object and opaque
    // arrays keep theirs as stored).
    zqClassID _get_class_id_non_trivial() const { return classId; }
    // Dimensions are always materialised here; kept for the callers that complete them first.
    void _complete_opaque_dimensions() const {}

private:
    friend zqArray_tag* zqNewArrayRecord();
    zqArray_tag() = default;
};
using zqArray = zqArray_tag;

namespace zq {

struct Storage {
    Storage() = default;
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;
    ~Storage();

    void* data = nullptr;             // numeric, logical, char: malloc'ed, zero-filled
    std::size_t dataBytes = 0;
    std::vector<zqIndex> ir;          // sparse: row index of each stored element
    std::vector<zqIndex> jc;          // sparse: column starts, one per column plus one
    std::vector<zqArray*> elements;   // cell and struct (element-major, fields inner): owned
    std::vector<std::string> fieldNames;
    std::vector<tlox::COSInterfacePtr> objects;  // object arrays
    std::unique_ptr<OpaqueValue> opaque;
};

}  // namespace zq

// Internal: a fresh, empty record (used by the creators).
zqArray* zqNewArrayRecord();

// --- creation (each returns a new array the caller owns) ---
zqArray* zqCreateNumericArray(std::size_t ndim, const zqIndex* dims, zqClassID classId, zqComplexity complexity);
zqArray* zqCreateNumericMatrix(zqIndex m, zqIndex n, zqClassID classId, zqComplexity complexity);
zqArray* zqCreateDoubleMatrix(zqIndex m, zqIndex n, zqComplexity complexity);
zqArray* zqCreateDoubleScalar(double value);
zqArray* zqCreateLogicalMatrix(zqIndex m, zqIndex n);
zqArray* zqCreateLogicalScalar(bool value);
zqArray* zqCreateCharArray(std::size_t ndim, const zqIndex* dims);
zqArray* zqCreateString(const char* utf8);  // a 1-by-n char row
zqArray* zqCreateStringFromUtf16(std::u16string_view text);
zqArray* zqCreateCellArray(std::size_t ndim, const zqIndex* dims);
zqArray* zqCreateCellMatrix(zqIndex m, zqIndex n);
zqArray* zqCreateStructArray(std::size_t ndim, const zqIndex* dims, int nfields, const char** fieldNames);
zqArray* zqCreateStructMatrix(zqIndex m, zqIndex n, int nfields, const char** fieldNames);
zqArray* zqCreateSparse(zqIndex m, zqIndex n, zqIndex nzmax, zqComplexity complexity);
zqArray* zqCreateSparseLogicalMatrix(zqIndex m, zqIndex n, zqIndex nzmax);
zqArray* zqCreateObjectMatrix(zqIndex m, zqIndex n, const std::string& className);
// An array of class `className` over `payload`, of the given dimensions (1-by-1 by default).
zqArray* zqCreateOpaque(const std::string& className, std::unique_ptr<zq::OpaqueValue> payload,
                        std::span<const zqIndex> dims = {});

// --- copies and release ---
zqArray* zqDuplicateArray(const zqArray* a);        // deep copy
zqArray* zqCreateSharedDataCopy(const zqArray* a);  // new record over the same data
void zqDestroyArray(zqArray* a);                    // frees the record and what it owns; null is fine

// --- inspection ---
zqClassID zqGetClassID(const zqArray* a);
const char* zqGetClassName(const zqArray* a);
std::size_t zqGetNumberOfDimensions(const zqArray* a);
const zqIndex* zqGetDimensions(const zqArray* a);
zqIndex zqGetM(const zqArray* a);
zqIndex zqGetN(const zqArray* a);  // product of all dimensions past the first
zqIndex zqGetNumberOfElements(const zqArray* a);
std::size_t zqGetElementSize(const zqArray* a);  // bytes of one real element
void* zqGetData(const zqArray* a);
double* zqGetPr(const zqArray* a);
zqChar* zqGetChars(const zqArray* a);
zqLogical* zqGetLogicals(const zqArray* a);
zqIndex* zqGetIr(const zqArray* a);
zqIndex* zqGetJc(const zqArray* a);
zqIndex zqGetNzmax(const zqArray* a);

bool zqIsNumeric(const zqArray* a);
bool zqIsComplex(const zqArray* a);
bool zqIsSparse(const zqArray* a);
bool zqIsDouble(const zqArray* a);
bool zqIsChar(const zqArray* a);
bool zqIsLogical(const zqArray* a);
bool zqIsCell(const zqArray* a);
bool zqIsStruct(const zqArray* a);
bool zqIsEmpty(const zqArray* a);
bool zqIsScalar(const zqArray* a);
// Two dimensions, one of them 1 (1-by-n or n-by-1, n may be 0).
bool zqIsVector(const zqArray* a);
// The host's scope of an array (1 while temporary; 0 once handed to the host language).
void zqSetArrayScope(zqArray* a, int scope);
int zqGetArrayScope(const zqArray* a);
bool zqIsLogicalScalar(const zqArray* a);
bool zqIsLogicalScalarTrue(const zqArray* a);
bool zqIsFinite(double v);
bool zqIsNaN(double v);
bool zqIsInf(double v);

// The first element as double (real part; logical and char as their codes); 0 for an empty array.
double zqGetScalar(const zqArray* a);

// Equality of class, dimensions and values; NaN equal to NaN when `nanEqual` is nonzero.
bool zqAreMatricesEqualNanOptional(const zqArray* a, const zqArray* b, int nanEqual);

// --- shape change ---
// Sets the dimensions (trailing singletons past the second dropped); the element count must
// stay the same for arrays that hold data.
void zqSetDimensions(zqArray* a, const zqIndex* dims, std::size_t ndim);

// --- cells and structs ---
zqArray* zqGetCell(const zqArray* a, zqIndex i);
void zqSetCell(zqArray* a, zqIndex i, zqArray* value);  // takes over `value`, frees the old one
void zqSetCopyInCell(zqArray* a, zqIndex i, const zqArray* value);
int zqGetNumberOfFields(const zqArray* a);
const char* zqGetFieldNameByNumber(const zqArray* a, int field);
int zqGetFieldNumber(const zqArray* a, const char* name);  // -1 when absent
zqArray* zqGetField(const zqArray* a, zqIndex i, const char* name);
zqArray* zqGetFieldByNumber(const zqArray* a, zqIndex i, int field);
void zqSetField(zqArray* a, zqIndex i, const char* name, zqArray* value);  // takes over `value`
void zqSetFieldByNumber(zqArray* a, zqIndex i, int field, zqArray* value);
int zqAddField(zqArray* a, const char* name);

// --- text ---
std::u16string zqGetUtf16String(const zqArray* a);  // the chars in storage order
std::string zqGetUtf8String(const zqArray* a);

// --- objects and opaque values ---
const tlox::COSInterfacePtr& zqGetObjectElement(const zqArray* a, zqIndex i);
void zqSetObjectElement(zqArray* a, zqIndex i, tlox::COSInterfacePtr obj);
zq::OpaqueValue* zqGetOpaque(const zqArray* a);
