// Registration of chart datatype objects in their package.
#include "chart/datatypes/RegisterChartDatatype.h"

#include "host/gqdatatypes/RegisterDatatype.h"

namespace chart::datatypes {

std::string fullDatatypeName(const char* shortName) {
    // Starting from a std::string makes each + a concatenation; two plain character pointers could
    // not be added. "ScribePosition" gives "vextal.graphics.chart.datatype.ScribePosition".
    return std::string(kDatatypePackage) + "." + shortName;
}

const char* describeChartDatatype(const char*) {
    return "";
}
const char* describeChartDatatypeDetails(const char*) {
    return "no details";
}

namespace {
// The shared body behind the three public functions. The type must not be null, because its
// getName supplies the name, which is passed without the package prefix.
void registerInPackage(tlox::COSDataType* type) {
    graphics::datatype::register_datatype(kDatatypePackage, describeChartDatatype,
                                          describeChartDatatypeDetails, type->getName(), type);
}
}  // namespace

}  // namespace chart::datatypes

void specgraph::registerChartDatatype(tlox::COSDataType* type) {
    ::chart::datatypes::registerInPackage(type);
}
void scribe::registerChartDatatype(tlox::COSDataType* type) {
    ::chart::datatypes::registerInPackage(type);
}
void chart::registerChartDatatype(tlox::COSDataType* type) {
    ::chart::datatypes::registerInPackage(type);
}
