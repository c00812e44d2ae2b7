// The one table that declares a class of the host's own libraries: its package and short name,
// its description, its superclasses (each by its class lookup, which registers it on demand),
// its properties in order (each over a member of the class's library object), its events and
// the two traits its class info answers. A table is made once; `registered` finds or registers
// its class in the current context (or the process), with a class info made from the table
// that allocates the library object of a new host object (from the host object) and answers for
// the class parts that object embeds (`partFor`), as every InstanceClassInfo does.
//
// How a stored property's value travels in a value word, by the member's type:
//   bool                  the byte itself (an on/off switch); a set stores whether it is non-zero
//   double                the bits of the double ("double scalar")
//   std::string           a narrow C text ("asciiString"); a null word stores ""
//   matrix::unique_array  a host array ("any", "vextal.graphics.Graphics"); a set keeps its own
//                         copy (a null word keeps none); a get of none answers an empty 0-by-0
//                         double
//   anything else         the address of the value; a set copies the pointed value in (a null
//                         word sets nothing)
// Gets hand out words into the object, never copies, so releaseValue has nothing to free, except
// for accessor properties that say they hand out copies (then released through the datatype).
//
// A modal property "P" is three properties in this order: "P" (public, dependent: its get and set
// forward to "P_I", and after a set its mode becomes manual), "PMode" (the mode byte, 0 auto,
// 1 manual) and "P_I" (the stored value). The factory default of a stored property is its value
// on a new library object.
//
// After a stored set the library object is told, when it has
// `void propertyWasSet(COSInterface* object, COSPropInfo* info)`.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "host/tlox/COSClassInfo.h"
#include "host/tlox/COSPropInfo.h"
#include "host/tlox/SimpleClassInfo.h"
#include "host/zq/matrix.h"

namespace tlox {

// The value word of a stored member's value, as the table's properties pass it.
inline COSValue valueWord(bool on) { return COSValue::fromByte(on ? 1 : 0); }
inline COSValue valueWord(double v) { return COSValue::fromDouble(v); }
inline COSValue valueWord(const char* text) { return COSValue::fromPointer(text); }
inline COSValue valueWord(const zqArray* a) { return COSValue::fromPointer(a); }
template <class V>
    requires(!std::is_arithmetic_v<V> && !std::is_pointer_v<V>)
COSValue valueWord(const V& value) {
    return COSValue::fromPointer(&value);
}

// The attribute word and accesses of one property of a table.
struct PropertyOptions {
    std::uint32_t word = 0;
    MemberAccess getAccess = 0;
    MemberAccess setAccess = 0;
    bool handsOutCopies = false;  // accessors only: gets return new values for the caller to release
};

// The non-template core of a table: its rows and the definition of a class from them.
class ClassTableCore {
  public:
    struct Property {
        std::string name;
        const char* datatype;
        PropertyOptions options;
        COSValue (*read)(const void* self);       // the word of the value
        void (*write)(void* self, COSValue word);  // stores the word's value
        std::uint8_t* (*mode)(void* self);         // modal public property: its mode byte
        int companion;                             // modal public property: the row of "P_I"
    };

    using ClassLookup = COSClass* (*)();

    const char* packageName() const { return package_; }
    const char* shortName() const { return shortName_; }
    const std::string& fullName() const { return fullName_; }

  protected:
    ClassTableCore(const char* package, const char* shortName, const char* description);

    // The class of this table in the current context (or the process), its package and the
    // class registered on first need with the info `makeInfo` makes; null while class objects
    // live per context and no required context is active.
    COSClass* findOrRegister(COSClassInfo* (*makeInfo)(const ClassTableCore&)) const;

    using Notify = void (*)(void* self, COSInterface* object, COSPropInfo* info);
    // Adds the superclasses, the properties and the events to `cls`. `prototype` is a library
    // object made without a host object, whose values are the factory defaults.
    void define(COSClass* cls, const void* prototype, Notify notify) const;

    const char* package_;
    const char* shortName_;
    const char* description_;
    std::string fullName_;
    struct Superclass {
        ClassLookup lookup;  // null: a class of the host's that is only named
        const char* name;
    };
    std::vector<Superclass> superclasses_;
    std::vector<Property> properties_;
    std::vector<const char*> events_;
    bool traitA_ = false;
    bool traitB_ = false;
};

template <class Object>
class ClassTable : public ClassTableCore {
  public:
    ClassTable(const char* package, const char* shortName, const char* description = "")
        : ClassTableCore(package, shortName, description) {}

    // A superclass by its class lookup (the first one added is the first superclass).
    ClassTable& superclass(ClassLookup lookup) {
        superclasses_.push_back({lookup, nullptr});
        return *this;
    }
    // A superclass that the host only names ("handle").
    ClassTable& superclass(const char* fullName) {
        superclasses_.push_back({nullptr, fullName});
        return *this;
    }
    // A property stored in `Member` (a data member of Object, or of a base of Object).
    template <auto Member>
    ClassTable& property(const char* name, const char* datatype, PropertyOptions options = {}) {
        properties_.push_back({name, datatype, options, &read<Member>, &write<Member>, nullptr, -1});
        return *this;
    }
    // "P", "PMode" and "P_I" over `Member` and its mode byte `ModeMember`.
    template <auto Member, auto ModeMember>
    ClassTable& modal(const char* name, const char* datatype, PropertyOptions options = {}) {
        const std::string base(name);
        const int companion = static_cast<int>(properties_.size()) + 2;
        properties_.push_back({base, datatype, {options.word | attribute::kDependent, options.getAccess,
                                                options.setAccess, false},
                               nullptr, nullptr, &modeByte<ModeMember>, companion});
        properties_.push_back({base + "Mode", "vextal.graphics.datatype.AutoManual", {}, &read<ModeMember>,
                               &write<ModeMember>, nullptr, -1});
        properties_.push_back({base + "_I", datatype, {options.word | attribute::kHidden, 0, 0, false},
                               &read<Member>, &write<Member>, nullptr, -1});
        return *this;
    }
    // A property whose value Object's own `Get` (COSValue () const) and `Set` (void (COSValue))
    // compute.
    template <auto Get, auto Set>
    ClassTable& accessor(const char* name, const char* datatype, PropertyOptions options = {}) {
        properties_.push_back({name, datatype, options, &call<Get>, &call<Set>, nullptr, -1});
        return *this;
    }
    ClassTable& event(const char* name) {
        events_.push_back(name);
        return *this;
    }
    ClassTable& traits(bool a, bool b) {
        traitA_ = a;
        traitB_ = b;
        return *this;
    }

    // The class object, registered on demand; null while no package can be had.
    COSClass* registered() const {
        return findOrRegister([](const ClassTableCore& t) -> COSClassInfo* {
            return new Info(static_cast<const ClassTable&>(t));
        });
    }

  private:
    class Info final : public InstanceClassInfo<Object> {
      public:
        explicit Info(const ClassTable& table) : table_(table) {}
        const char* getName() const override { return table_.shortName_; }
        const char* getDescription() const override { return table_.description_; }
        void defineClass(COSClass* cls, COSValue) override { table_.define(cls, prototype(), &notify); }
        bool classTraitA() const override { return table_.traitA_; }
        bool classTraitB() const override { return table_.traitB_; }

      private:
        const ClassTable& table_;
    };

    // A library object made without a host object: its values are the factory defaults.
    static const void* prototype() {
        if constexpr (std::is_void_v<Object>) {
            return nullptr;
        } else {
            static const Object made;
            return &made;
        }
    }
    static void notify(void* self, COSInterface* object, COSPropInfo* info) {
        if constexpr (requires(Object* o) { o->propertyWasSet(object, info); })
            static_cast<Object*>(self)->propertyWasSet(object, info);
    }

    template <auto Member>
    static const auto& field(const void* self) {
        return static_cast<const Object*>(self)->*Member;
    }
    template <auto Member>
    static COSValue read(const void* self) {
        using V = std::remove_cvref_t<decltype(field<Member>(self))>;
        const V& v = field<Member>(self);
        if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, double>) {
            return valueWord(v);
        } else if constexpr (std::is_same_v<V, std::string>) {
            return valueWord(v.c_str());
        } else if constexpr (std::is_same_v<V, matrix::unique_array>) {
            return valueWord(v ? v.get() : noArray());
        } else {
            return COSValue::fromPointer(&v);  // mode bytes, enumerations and value classes
        }
    }
    template <auto Member>
    static void write(void* self, COSValue word) {
        auto& v = static_cast<Object*>(self)->*Member;
        using V = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_same_v<V, bool>) {
            v = word.bits() != 0;
        } else if constexpr (std::is_same_v<V, double>) {
            v = word.asDouble();
        } else if constexpr (std::is_same_v<V, std::string>) {
            const char* text = word.as<const char>();
            v = text ? text : "";
        } else if constexpr (std::is_same_v<V, matrix::unique_array>) {
            const zqArray* a = word.as<const zqArray>();
            v.reset(a ? zqDuplicateArray(a) : nullptr);
        } else if (const V* given = word.as<const V>()) {
            v = *given;
        }
    }
    template <auto ModeMember>
    static std::uint8_t* modeByte(void* self) {
        return &(static_cast<Object*>(self)->*ModeMember);
    }
    template <auto Fn>
    static COSValue call(const void* self)
        requires std::is_invocable_r_v<COSValue, decltype(Fn), std::add_lvalue_reference_t<const Object>>
    {
        return (static_cast<const Object*>(self)->*Fn)();
    }
    template <auto Fn>
    static void call(void* self, COSValue word)
        requires std::is_invocable_v<decltype(Fn), std::add_lvalue_reference_t<Object>, COSValue>
    {
        (static_cast<Object*>(self)->*Fn)(word);
    }

    static const zqArray* noArray();
};

template <class Object>
const zqArray* ClassTable<Object>::noArray() {
    static const matrix::unique_array none(zqCreateDoubleMatrix(0, 0, zqREAL));  // kept to process exit
    return none.get();
}

}  // namespace tlox
