// The one instantiation of each chart enumeration's datatype and conversion classes.
#include "chart/datatypes/EnumDatatypes.h"

#include "chart/datatypes/EnumValueConversions.tpp"

#define QVCHART_INSTANTIATE_ENUM_DATATYPE_(Namespace, Name, Visibility)    \
    template class graphics::datatype::EnumValueDataType<Namespace::Name>; \
    template class graphics::datatype::EnumValueQC<Namespace::Name>;       \
    template class graphics::datatype::EnumValueSC<Namespace::Name>;
QVCHART_CHART_ENUMERATIONS(QVCHART_INSTANTIATE_ENUM_DATATYPE_)
