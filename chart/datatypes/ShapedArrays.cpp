// The members of the shaped-array value classes and the one instantiation of their templates.
#include "chart/datatypes/ShapedArrays.h"

#include "chart/datatypes/ShapedArrayDataType.tpp"

// Emits the shaped-array templates and defines the members of the three value classes built on
// them. The header declares the same four instantiations extern, so other units that include it
// link against the ones made here. The named checks forward to the inherited check and
// checkOwnArray, so what tells one type's rule from another's is its Shape parameter.
#define QVCHART_INSTANTIATE_SHAPED_ARRAY_(Name)                             \
    template class ::chart::datatypes::ShapedArrayValue<scribe::Name::Shape>; \
    template class ::chart::datatypes::ShapedArrayDataType<scribe::Name>;     \
    template class ::chart::datatypes::ShapedArrayQC<scribe::Name>;           \
    template class ::chart::datatypes::ShapedArraySC<scribe::Name>;
// Three names times four templates give twelve instantiations. A name added to the list gets its
// four here, but its constructors, destructor and checks still need a QVCHART_DEFINE_SHAPED_ARRAY_
// line below.
QVCHART_SHAPED_ARRAYS(QVCHART_INSTANTIATE_SHAPED_ARRAY_)

// The named checks differ only in name; each answers the shared check of its type.
#define QVCHART_DEFINE_SHAPED_ARRAY_(Name, Check)                               \
    scribe::Name::Name() = default;                                             \
    scribe::Name::Name(const Name& o) = default;                                \
    scribe::Name& scribe::Name::operator=(const Name& o) = default;             \
    scribe::Name::~Name() = default;                                            \
    bool scribe::Name::Check(const zqArray* a, qvboost::exception_ptr& error) { \
        return check(a, error);                                                 \
    }                                                                           \
    bool scribe::Name::Check() const {                                          \
        return checkOwnArray();                                                 \
    }

QVCHART_DEFINE_SHAPED_ARRAY_(ColorbarTickLength, isValidShape)
QVCHART_DEFINE_SHAPED_ARRAY_(ScribePosition, isScribePosition)
QVCHART_DEFINE_SHAPED_ARRAY_(TipInterpolationFactorType, isFactor)
