// Generates a chart enumeration's value class from its table: a one-byte class (no base, no
// virtual functions) holding one enumerator of its nested `value`, with one `is` predicate per
// enumerator, the allocation pair of the chart values, and its EnumTraits. Members are defined
// out of line (QVCHART_DEFINE_ENUM_VALUE_CLASS) so that the library exports them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "chart/datatypes/DatatypeExport.h"
#include "chart/datatypes/EnumTable.h"
#include "chart/datatypes/RegisterChartDatatype.h"
#include "chart/datatypes/ValueBlock.h"

// clang-format off
#define QVCHART_ENUMERATOR_(C, Id, number, text, status) Id = number,
// One row macro in a family that all take the same five arguments, because each QVCHART_ENUM_ list
// is expanded several times with a different row macro plus the class name. This expansion sits in
// the class body and yields one predicate declaration per row, so C, number, text and status go
// unused here but must stay in the parameter list. Enumerator, predicate and table entry all come
// from the same row, so adding or renaming a row changes them together. For example, the Id
// EndOutside gives the enumerator EndOutside, the predicate isEndOutside and the predicate name
// "EndOutside".
#define QVCHART_ENUM_PREDICATE_DECL_(C, Id, number, text, status) bool is##Id() const;
// Defines the predicate that the declaration macro above announced, so both must keep the same
// name and signature. The test is against the row's number, which also initialises the enumerator,
// so it gives the same answer as comparing with the enumerator itself. A value whose number is in
// no row answers false to every predicate; that happens to a default-constructed value, which
// holds 0, if its list has no row numbered 0. Two rows sharing a number would both answer true.
// These are ordinary non-inline members, so expanding them in a second source file would define
// them twice.
#define QVCHART_ENUM_PREDICATE_DEF_(C, Id, number, text, status) \
    bool C::is##Id() const { return value_ == number; }
// Builds one element of EnumTraits::entries; the trailing comma lets the rows follow one another
// in the initialiser. Brace initialisation rejects a constant number that does not fit
// std::int8_t, so 200 fails to compile instead of wrapping. The cast accepts a status that does
// not convert to the enumeration implicitly. #Id turns the identifier into the predicate name that
// the static_assert compares with the text: "end-outside" requires EndOutside, while Endoutside
// stops the build at its fourth letter, where 'O' is expected. Row order matters, since
// fillEnumValueTable adds the entries in this order.
#define QVCHART_ENUM_ENTRY_(C, Id, number, text, status) \
    ::chart::datatypes::EnumEntry{number, text, static_cast<::tlox::EnumerationStatus>(status), #Id},

// At global scope: the class Namespace::Name and its EnumTraits.
#define QVCHART_DECLARE_ENUM_VALUE_CLASS(Namespace, Name, Visibility)                                       \
    namespace Namespace {                                                                                   \
    class Visibility Name {                                                                                 \
    public:                                                                                                 \
        enum value : std::int8_t { QVCHART_ENUM_##Name(QVCHART_ENUMERATOR_, Name) };                        \
        Name(value v);                                                                                      \
        Name();                                                                                             \
        Name(const Name& o);                                                                                \
        static void* operator new(std::size_t n);                                                           \
        static void* operator new(std::size_t n, void* p);                                                  \
        static void operator delete(void* p);                                                               \
        static void operator delete(void* p, void* q);                                                      \
        static void* operator new[](std::size_t n);                                                         \
        static void* operator new[](std::size_t n, void* p);                                                \
        static void operator delete[](void* p);                                                             \
        static void operator delete[](void* p, void* q);                                                    \
        Name& operator=(const Name& o);                                                                     \
        Name& operator=(Name&& o);                                                                          \
        bool operator==(const Name& o) const;                                                               \
        value Value() const;                                                                                \
        int getIntValue() const;                                                                            \
        static std::string getClassName();                                                                  \
        QVCHART_ENUM_##Name(QVCHART_ENUM_PREDICATE_DECL_, Name)                                             \
                                                                                                            \
    private:                                                                                                \
        value value_;                                                                                       \
    };                                                                                                      \
    }                                                                                                       \
    template <>                                                                                             \
    struct chart::datatypes::EnumTraits<Namespace::Name> {                                                    \
        static constexpr const char* shortName = #Name;                                                     \
        static constexpr EnumEntry entries[] = {QVCHART_ENUM_##Name(QVCHART_ENUM_ENTRY_, Name)};            \
        static_assert(predicatesFollowTexts(entries), "a predicate name does not follow its text");         \
        static constexpr void (*registerInPackage)(tlox::COSDataType*) = &Namespace::registerChartDatatype; \
    };

// At global scope, in one source file: the members of Namespace::Name.
#define QVCHART_DEFINE_ENUM_VALUE_CLASS(Namespace, Name, Visibility)                                \
    namespace Namespace {                                                                           \
    Name::Name(value v) : value_(v) {}                                                              \
    Name::Name() : value_(value(0)) {}                                                              \
    Name::Name(const Name& o) : value_(o.value_) {}                                                 \
    void* Name::operator new(std::size_t n) { return ::chart::datatypes::allocateValueBlock(n); }   \
    void* Name::operator new(std::size_t, void* p) { return p; }                                    \
    void Name::operator delete(void* p) { ::chart::datatypes::releaseValueBlock(p); }               \
    void Name::operator delete(void*, void*) {}                                                     \
    void* Name::operator new[](std::size_t n) { return ::chart::datatypes::allocateValueBlock(n); } \
    void* Name::operator new[](std::size_t, void* p) { return p; }                                  \
    void Name::operator delete[](void* p) { ::chart::datatypes::releaseValueBlock(p); }             \
    void Name::operator delete[](void*, void*) {}                                                   \
    Name& Name::operator=(const Name& o) { value_ = o.value_; return *this; }                       \
    Name& Name::operator=(Name&& o) { value_ = o.value_; return *this; }                            \
    bool Name::operator==(const Name& o) const { return value_ == o.value_; }                       \
    Name::value Name::Value() const { return value_; }                                              \
    int Name::getIntValue() const { return value_; }                                                \
    std::string Name::getClassName() { return #Name; }                                              \
    QVCHART_ENUM_##Name(QVCHART_ENUM_PREDICATE_DEF_, Name)                                          \
    }
// clang-format on
