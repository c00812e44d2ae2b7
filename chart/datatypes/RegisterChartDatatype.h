// Registration of a chart datatype object in the package "vextal.graphics.chart.datatype": one
// function per namespace of the value classes, all alike, and the package's two callbacks.
#pragma once

#include <string>

#include "host/tlox/COSDataType.h"

namespace chart::datatypes {

inline constexpr const char* kDatatypePackage = "vextal.graphics.chart.datatype";

// "vextal.graphics.chart.datatype." followed by the short name.
std::string fullDatatypeName(const char* shortName);

// The package's callbacks: the empty text and "no details", whatever the name.
const char* describeChartDatatype(const char* name);
const char* describeChartDatatypeDetails(const char* name);

}  // namespace chart::datatypes

// Each registers the datatype object under the name its getName reports.
namespace specgraph {
void registerChartDatatype(tlox::COSDataType* type);
}
namespace scribe {
void registerChartDatatype(tlox::COSDataType* type);
}
namespace chart {
void registerChartDatatype(tlox::COSDataType* type);
}
