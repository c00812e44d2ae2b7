// Datatypes of the host class-object system: how a value of a type is named, stored, copied,
// compared and freed; conversions between types; and the repository that holds both.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/tlox/COSValue.h"
#include "host/tlox/Interned.h"

namespace tlox {

class COSInterface;

enum class COSStorageType : int {};
enum class COSOrderRelation : int { equal = 0, less = 1, unordered = 2, greater = 3 };
struct OverloadsKeyOperations {};

template <class T>
using Enumeration = std::vector<T>;

class COSDataType {
public:
    explicit COSDataType(int overloadsKeyOperations = 0) : overloadsKeyOperations_(overloadsKeyOperations) {}
    COSDataType(const COSDataType&) = delete;
    COSDataType& operator=(const COSDataType&) = delete;
    virtual ~COSDataType() = default;

    virtual const char* getDeclarationName() const { return getName(); }
    virtual const char* getName() const = 0;
    virtual const char* getDescription() const { return ""; }
    virtual const char* getDetailedDescription() const { return ""; }
    virtual const char* getPossibleValuesDescription() const { return ""; }
    virtual bool isPossibleValuesFinite() const { return false; }
    virtual Enumeration<COSValue> getPossibleValues() const { return {}; }
    virtual COSValue getDefaultValue() const = 0;
    virtual COSStorageType getStorageType() const { return COSStorageType{0}; }
    virtual const char* getCategoryName() const { return ""; }
    virtual std::uint64_t getSizeInBits() const { return 64; }
    virtual bool checkValue(COSValue, bool) const { return true; }
    virtual bool isEqual(COSValue a, COSValue b) const { return a == b; }
    virtual bool isEqualWithEqualNans(COSValue a, COSValue b) const { return isEqual(a, b); }
    virtual bool isIdentical(COSValue a, COSValue b) const { return isEqual(a, b); }
    virtual COSOrderRelation compare(COSValue a, COSValue b) const {
        return isEqual(a, b) ? COSOrderRelation::equal : COSOrderRelation::unordered;
    }
    virtual std::uint64_t getValueSizeInBytes(COSValue) const { return 8; }
    // A copy the caller owns and frees with `destroy`.
    virtual COSValue copy(COSValue v) const { return v; }
    // A copy for the holder's internal storage, freed with `destroyInternal`.
    virtual COSValue copyInternal(COSValue v) const { return copy(v); }
    virtual void destroy(COSValue) const {}
    virtual void destroyInternal(COSValue v) const { destroy(v); }
    virtual std::uint32_t getHashCode(const COSValue& v) const { return static_cast<std::uint32_t>(v.bits()); }
    virtual bool canContainInterfaces() const { return false; }
    virtual void getReference() {}
    virtual void releaseReference() {}
    virtual Enumeration<COSInterface*> getInterfaces(COSValue) const { return {}; }

    int overloadsKeyOperations() const { return overloadsKeyOperations_; }

private:
    int overloadsKeyOperations_;
};

// Converts values of a datatype to and from a foreign type ("any": host arrays; "asciiString":
// C text).
class COSTypeConversion {
public:
    COSTypeConversion() = default;
    COSTypeConversion(const COSTypeConversion&) = default;
    COSTypeConversion(COSTypeConversion&&) = default;
    COSTypeConversion& operator=(const COSTypeConversion&) = default;
    COSTypeConversion& operator=(COSTypeConversion&&) = default;
    virtual ~COSTypeConversion() = default;

    virtual COSValue to(COSValue value) const = 0;    // datatype value -> foreign value
    virtual COSValue from(COSValue value) const = 0;  // foreign value -> datatype value
};

// The host's type repository: datatypes by interned full name, and conversions filed under the
// pair (foreign type name, datatype full name). Per context when class objects live per context.
class COSTypeRepository {
public:
    // The datatype of that name, or null.
    static COSDataType* getType(COSInterned name);
    // Files a datatype under `name` (the repository owns it); a second one replaces the first.
    static void addType(COSInterned name, std::unique_ptr<COSDataType> type);
    // Files a datatype the caller keeps alive (for example a per-context or process-wide one).
    static void addTypeReference(COSInterned name, COSDataType* type);
    // The conversion between `foreign` and `datatype`, or null.
    static COSTypeConversion* getConversion(COSInterned foreign, COSInterned datatype);
    // Files a conversion (the repository owns it); a second one for a pair replaces the first.
    static void addConversion(COSInterned foreign, COSInterned datatype, std::unique_ptr<COSTypeConversion> conversion);
    // Takes the conversion for a pair out of this repository, also one the graphics library
    // brings; a later addConversion files one again.
    static void removeConversion(COSInterned foreign, COSInterned datatype);
};

// A datatype named by its full name, resolved through the repository when asked.
class COSDataTypePtr {
public:
    COSDataTypePtr() = default;
    explicit COSDataTypePtr(const char* name) : name_(internal::makeInterned(name)) {}
    explicit COSDataTypePtr(COSInterned name) : name_(name) {}
    explicit COSDataTypePtr(COSDataType* type) : type_(type) {}

    COSInterned name() const { return name_; }
    COSDataType* resolve() const { return type_ ? type_ : COSTypeRepository::getType(name_); }

private:
    COSInterned name_;
    COSDataType* type_ = nullptr;
};

struct COSDataTypePtrHelper {
    static COSDataType* getObject(const COSDataTypePtr& p) { return p.resolve(); }
};

}  // namespace tlox
