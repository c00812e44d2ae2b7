// The three shaped-array value types of the chart datatypes, with their datatype and
// conversion classes: scribe::ColorbarTickLength (1-by-1, finite), scribe::ScribePosition
// (1-by-4, finite) and scribe::TipInterpolationFactorType (1-by-1, finite, from 0 to 1).
#pragma once

#include "chart/datatypes/ShapedArrayDataType.h"
#include "chart/datatypes/ShapedArrayValue.h"

namespace scribe {

// Gives each shape its own C++ type over one shared template, so two 1-by-1 values with different
// meanings stay distinct to the compiler. The classes declare no fields; they add special members
// and a named pair of checks to ShapedArrayValue. The aliases further down bind each class to its
// datatype, QC and SC templates, and the list macro at the end drives the extern declarations.
class QVCHART_DATATYPE_EXPORT ColorbarTickLength
    : public ::chart::datatypes::ShapedArrayValue<::chart::datatypes::ColorbarTickLengthShape> {
public:
    using ShapedArrayValue::ShapedArrayValue;
    // The using line above does not supply a default or copy constructor, since inheriting
    // constructors leaves those out; hence the explicit declarations.
    ColorbarTickLength();
    // Declaring the copy operations and the destructor suppresses the implicit moves, so a
    // temporary is copied as well.
    ColorbarTickLength(const ColorbarTickLength& o);
    ColorbarTickLength& operator=(const ColorbarTickLength& o);
    ~ColorbarTickLength() override;

    // Static, so an array can be tested before any value holds it; the overload below tests the
    // value's own array.
    static bool isValidShape(const zqArray* a, qvboost::exception_ptr& error);
    bool isValidShape() const;
};

class QVCHART_DATATYPE_EXPORT ScribePosition
    : public ::chart::datatypes::ShapedArrayValue<::chart::datatypes::ScribePositionShape> {
public:
    using ShapedArrayValue::ShapedArrayValue;
    ScribePosition();
    ScribePosition(const ScribePosition& o);
    ScribePosition& operator=(const ScribePosition& o);
    ~ScribePosition() override;

    static bool isScribePosition(const zqArray* a, qvboost::exception_ptr& error);
    bool isScribePosition() const;
};

class QVCHART_DATATYPE_EXPORT TipInterpolationFactorType
    : public ::chart::datatypes::ShapedArrayValue<::chart::datatypes::TipInterpolationFactorShape> {
public:
    using ShapedArrayValue::ShapedArrayValue;
    TipInterpolationFactorType();
    TipInterpolationFactorType(const TipInterpolationFactorType& o);
    TipInterpolationFactorType& operator=(const TipInterpolationFactorType& o);
    ~TipInterpolationFactorType() override;

    static bool isFactor(const zqArray* a, qvboost::exception_ptr& error);
    bool isFactor() const;
};

using ColorbarTickLengthDataType = ::chart::datatypes::ShapedArrayDataType<ColorbarTickLength>;
using ColorbarTickLengthQC = ::chart::datatypes::ShapedArrayQC<ColorbarTickLength>;
using ColorbarTickLengthSC = ::chart::datatypes::ShapedArraySC<ColorbarTickLength>;
using ScribePositionDataType = ::chart::datatypes::ShapedArrayDataType<ScribePosition>;
using ScribePositionQC = ::chart::datatypes::ShapedArrayQC<ScribePosition>;
using ScribePositionSC = ::chart::datatypes::ShapedArraySC<ScribePosition>;
using TipInterpolationFactorTypeDataType = ::chart::datatypes::ShapedArrayDataType<TipInterpolationFactorType>;
using TipInterpolationFactorTypeQC = ::chart::datatypes::ShapedArrayQC<TipInterpolationFactorType>;
using TipInterpolationFactorTypeSC = ::chart::datatypes::ShapedArraySC<TipInterpolationFactorType>;

}  // namespace scribe

// Passes bare class names, so the macro given as S must add the scribe:: qualifier itself. It
// stays defined because ShapedArrays.cpp expands it again.
#define QVCHART_SHAPED_ARRAYS(S) \
    S(ColorbarTickLength)        \
    S(ScribePosition)            \
    S(TipInterpolationFactorType)

// Naming Name::Shape requires the complete class, so this expansion has to follow the class
// definitions.
#define QVCHART_EXTERN_SHAPED_ARRAY_(Name)                                         \
    extern template class ::chart::datatypes::ShapedArrayValue<scribe::Name::Shape>; \
    extern template class ::chart::datatypes::ShapedArrayDataType<scribe::Name>;     \
    extern template class ::chart::datatypes::ShapedArrayQC<scribe::Name>;           \
    extern template class ::chart::datatypes::ShapedArraySC<scribe::Name>;
// Expanded outside namespace scribe because an explicit instantiation must stand in a namespace
// that encloses its template.
QVCHART_SHAPED_ARRAYS(QVCHART_EXTERN_SHAPED_ARRAY_)
#undef QVCHART_EXTERN_SHAPED_ARRAY_
