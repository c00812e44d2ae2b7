// Attribute words of class tables: small tag types, each folded into the one record kind it
// belongs to (a tag on the wrong kind of record does not compile).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "chart/framework/ClassDescription.h"
#include "chart/framework/children/FanoutFilter.h"
#include "chart/framework/props/ValueWord.h"

namespace chart::framework {

// --- property attributes ---
struct type {
    const char* name;
    void apply(PropertyRecord& r) const { r.datatype = name; }
};
struct word {
    std::uint32_t bits;
    void apply(PropertyRecord& r) const { r.attributes = bits; }
};
struct getAccess {
    tlox::MemberAccess value;
    void apply(PropertyRecord& r) const { r.getAccess = value; }
};
struct setAccess {
    tlox::MemberAccess value;
    void apply(PropertyRecord& r) const { r.setAccess = value; }
};
// The default builder of a stub or internal property (the datatype's own default otherwise); of
// a definition row, the function its default provider calls.
struct defaultFrom {
    tlox::COSValue (*builder)(tlox::COSDataType* type);
    void apply(PropertyRecord& r) const { r.buildDefault = builder; }
};
// The factory default of a stored property as a value of its field's type (`initially{0.5}`,
// `initially{graphics::datatype::LineStyle::solid}`), copied through the datatype; a definition
// row whose value travels by value holds it as its fixed default.
template <class V>
struct initially {
    V value;
    void apply(PropertyRecord& r) const {
        r.buildDefault = [v = value](tlox::COSDataType* type) { return type->copyInternal(wordOf(v)); };
        if constexpr (ValueWord<V>::byValue) r.fixedWord = wordOf(value);
    }
};
template <class V>
initially(V) -> initially<V>;
// A definition row whose public and "_I" infos answer this byte as their user default.
struct fixedDefault {
    std::uint8_t value;
    void apply(PropertyRecord& r) const { r.fixedDefault = value; }
};
// The name a failed default reports, where it is not the property's own.
struct reportsAs {
    const char* name;
    void apply(PropertyRecord& r) const { r.reportedName = name; }
};
// The notice of a stored property: doPostSet with these two flags ((false, true) otherwise).
struct notifies {
    bool first;
    bool second;
    void apply(PropertyRecord& r) const { r.notice = {PostSetNotice::Form::twoFlags, first, second, 0}; }
};
// The notice of a stored property: the scene node's doPostSet with this dirty-flags word.
struct notifiesFlags {
    std::uint32_t flags;
    void apply(PropertyRecord& r) const { r.notice = {PostSetNotice::Form::dirtyFlags, false, false, flags}; }
};
// A stub whose post-set notice carries true as its first flag (a value, not a cache).
inline constexpr notifies valueNotice{true, true};

// A dependent property whose value lives in the companion of that name (not "<P>_I").
struct companion {
    const char* name;
    void apply(PropertyRecord& r) const { r.companion = name; }
};
// A dependent property without a "<P>Mode": a public set leaves every mode alone.
inline constexpr struct noModeCompanion_t {
    void apply(PropertyRecord& r) const { r.hasModeCompanion = false; }
} noModeCompanion{};
// A dependent property whose every get and set warns "VEXTAL:gq:willberemoved" with its name.
inline constexpr struct deprecated_t {
    void apply(PropertyRecord& r) const { r.deprecated = true; }
} deprecated{};

// A dependent property whose get on a live object in auto mode forces the object's update first.
inline constexpr struct forcesUpdate_t {
    void apply(PropertyRecord& r) const { r.forcesUpdate = true; }
} forcesUpdateWhileAuto{};

// An internal property whose new values go to the named children, in order, before it stores
// them: their property `property` is set (gqutils::setFanoutProperty, honouring the children's
// modes as the object says), and a new child takes the stored value unless its own
// "<property>Mode" is manual.
struct fanout {
    const char* property;
    std::vector<const char*> children;
    fanout(const char* property, std::initializer_list<const char*> children)
        : property(property), children(children) {}
    void apply(PropertyRecord& r) const { r.fanout = {children, property, nullptr}; }
};
// An internal property whose new values reach the named live children, in order, through the
// host's value filter `Filter` (child, value[, property]), whatever the children's modes; a new
// child is passed through it too.
template <auto Filter>
struct filterTo {
    std::vector<const char*> children;
    const char* property = nullptr;
    filterTo(std::initializer_list<const char*> children, const char* property = nullptr)
        : children(children), property(property) {}
    void apply(PropertyRecord& r) const { r.fanout = {children, property, &FilterCall<Filter>::call}; }
};

// A pass-through property: the named child slot's property of the same name holds the value.
struct through {
    const char* child;
    void apply(PropertyRecord& r) const { r.throughChild = child; }
};
// A child slot whose children are created as objects of this class (the row's datatype
// otherwise).
struct createdAs {
    tlox::COSClass* (*classInstance)();
    void apply(PropertyRecord& r) const { r.createdAs = classInstance; }
};
// A dependent property whose get answers an empty value while the object reports the property
// renamed (a data primitive that shows the value under another name).
struct renameRule {
    bool (*renamed)(tlox::COSInterface* object, const tlox::COSPropInfo* info);
    void apply(PropertyRecord& r) const { r.renamed = renamed; }
};
// The description of an accessor property.
struct described {
    const char* text;
    void apply(PropertyRecord& r) const { r.description = text; }
};
// The default of an accessor property: a new array made when the class is defined (null: none).
struct arrayDefaultFrom {
    zqArray_tag* (*make)();
    void apply(PropertyRecord& r) const { r.arrayDefault = make; }
};
inline constexpr struct noCustomSet_t {
    void apply(PropertyRecord& r) const { r.customSet = false; }
} noCustomSet{};

// --- method attributes ---
inline constexpr struct hidden_t {
    void apply(MethodRecord& r) const { r.hidden = true; }
} hidden{};
inline constexpr struct sealed_t {
    void apply(MethodRecord& r) const { r.sealed = true; }
} sealed{};
struct access {
    tlox::MemberAccess value;
    void apply(MethodRecord& r) const { r.access = value; }
};
// The classes that a method of the listed-callers access level (4) is open to.
struct accessibleTo {
    std::vector<const char*> classes;
    accessibleTo(std::initializer_list<const char*> list) : classes(list) {}
    void apply(MethodRecord& r) const { r.accessibleTo = classes; }
};
struct describedAs {
    const char* text;
    void apply(MethodRecord& r) const { r.description = text; }
};
// The description of the methods that the tables describe only with the generator's placeholder.
inline constexpr describedAs placeholderDescription{"The contents of the comment field should go here."};
// The input types after the object (all "any" when not given).
struct inputs {
    std::vector<const char*> types;
    inputs(std::initializer_list<const char*> list) : types(list) {}
    void apply(MethodRecord& r) const;
};
struct outputs {
    std::vector<const char*> types;
    outputs(std::initializer_list<const char*> list) : types(list) {}
    void apply(MethodRecord& r) const { r.outputs = types; }
};
// A method that acts whatever the input count.
inline constexpr struct anyInputCount_t {
    void apply(MethodRecord& r) const { r.anyInputCount = true; }
} anyInputCount{};
struct optionalInputs {
    int count;
    void apply(MethodRecord& r) const { r.optionalInputs = count; }
};
// The inputs of a host-level method with their names, the object's included.
struct namedInputs {
    std::vector<MethodInput> list;
    namedInputs(std::initializer_list<MethodInput> l) : list(l) {}
    void apply(MethodRecord& r) const { r.inputs = list; }
};
// The outputs of a host-level method with their names: {name, type} pairs.
struct namedOutputs {
    std::vector<MethodInput> list;
    namedOutputs(std::initializer_list<MethodInput> l) : list(l) {}
    void apply(MethodRecord& r) const;
};
// A method declared for subclasses to implement.
inline constexpr struct abstractMethod_t {
    void apply(MethodRecord& r) const { r.abstract = true; }
} abstractMethod{};

// --- class attributes ---
// The questions after canThisClassContainOtherClass and areChildrenSaved.
struct traits {
    bool classTraitA;
    bool classTraitB;
    void apply(ClassDescription& d) const {
        d.answers.classTraitA = classTraitA;
        d.answers.classTraitB = classTraitB;
    }
};
// A class that is sealed exactly while graphics classes are (the switch read at each question).
inline constexpr struct sealedWhileGraphicsSealed_t {
    void apply(ClassDescription& d) const { d.answers.sealedWhileGraphicsSealed = true; }
} sealedWhileGraphicsSealed{};
// The further answers of a host-level class.
inline constexpr struct okToDestroy_t {
    void apply(ClassDescription& d) const { d.answers.isOkToDestroy = true; }
} okToDestroy{};
inline constexpr struct hiddenClass_t {
    void apply(ClassDescription& d) const { d.answers.isHidden = true; }
} hiddenClass{};
inline constexpr struct handleCompatible_t {
    void apply(ClassDescription& d) const { d.answers.isHandleCompatible = true; }
} handleCompatible{};

template <class Tag, class Record>
concept AttributeOf = requires(const Tag& tag, Record& r) {
    tag.apply(r);
};

}  // namespace chart::framework
