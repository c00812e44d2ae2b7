// The value classes of the 23 chart enumerations (specgraph::ArrowAlignmentType ...
// scribe::TipOrientationType), generated from their tables.
#pragma once

#include "chart/datatypes/ChartEnumerationTables.h"
#include "chart/datatypes/EnumValueClass.h"

QVCHART_CHART_ENUMERATIONS(QVCHART_DECLARE_ENUM_VALUE_CLASS)
