// Attribute words of class tables: small tag types, each folded into the one record kind it
// belongs to (a tag on the wrong kind of record does not compile).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "chart/framework/ClassDescription.h"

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
// The default builder of a stub or internal property (the datatype's own default otherwise).
struct defaultFrom {
    DefaultBuilder builder;
    void apply(PropertyRecord& r) const { r.buildDefault = builder; }
};
// The name a failed default reports, where it is not the property's own.
struct reportsAs {
    const char* name;
    void apply(PropertyRecord& r) const { r.reportedName = name; }
};
// A stub whose post-set notice carries true as its first flag (a value, not a cache).
inline constexpr struct valueNotice_t {
    void apply(PropertyRecord& r) const { r.valueNotice = true; }
} valueNotice{};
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
struct traits {
    bool classTraitA;
    bool classTraitB;
    void apply(ClassDescription& d) const {
        d.answers.classTraitA = classTraitA;
        d.answers.classTraitB = classTraitB;
    }
};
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
