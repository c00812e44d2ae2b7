// The members of the 23 chart enumeration value classes.
#include "chart/datatypes/ChartEnumerations.h"

QVCHART_CHART_ENUMERATIONS(QVCHART_DEFINE_ENUM_VALUE_CLASS)
