// The datatype and conversion classes of the 23 chart enumerations, instantiated once in the
// library (and exported with their value classes).
#pragma once

#include "chart/datatypes/ChartEnumerations.h"
#include "chart/datatypes/EnumValueConversions.h"
#include "chart/datatypes/EnumValueDataType.h"

#define QVCHART_EXTERN_ENUM_DATATYPE_(Namespace, Name, Visibility)                \
    extern template class graphics::datatype::EnumValueDataType<Namespace::Name>; \
    extern template class graphics::datatype::EnumValueQC<Namespace::Name>;       \
    extern template class graphics::datatype::EnumValueSC<Namespace::Name>;
QVCHART_CHART_ENUMERATIONS(QVCHART_EXTERN_ENUM_DATATYPE_)
#undef QVCHART_EXTERN_ENUM_DATATYPE_
