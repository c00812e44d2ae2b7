// What the data mixins share behind their stub properties.
#include "chart/mixins/ChartableDataRoads.h"

#include "chart/framework/HostArrayRoutines.h"
#include "host/gqscene/NonNumericConversion.h"

namespace graphics::mixin {

// Builds the automatic X data of a chart from its Y data and hands out the two host converters by
// address. The X builder refreshes the Y cache first and takes its size from there, never from the
// raw Y value. Results come back through the reference parameters.
void computeDefaultXData(tlox::COSInterface* object, int yDimension, datatype::on_off& recomputeNeeded,
                         datatype::AnyData& xData, datatype::VectorData& xCache, datatype::AnyData& yData,
                         datatype::VectorData& yCache, chart::data::Converter convert) {
    chart::data::fillNumericDataCache(object, yDimension, yData, yCache, convert);
    const zqArray* y = yCache.getPtr();
    const bool emptyY = datatype::ArrayBase::isEmpty(y);
    std::size_t m = 0;
    std::size_t n = 0;
    if (!emptyY) {
        y->_complete_opaque_dimensions();
        m = zqGetM(y);
        n = zqGetN(y);
    }
    matrix::unique_array x(zqCreateDoubleMatrix(m, n, zqREAL));
    if (!x) zqErrMsg(17);
    double* values = zqGetPr(x.get());
    const std::size_t count = m * n;
    // Counts in storage order, so a 2-by-3 Y gives 1 to 6, while an empty Y skips the loop and
    // leaves X 0-by-0.
    for (std::size_t k = 0; k < count; ++k) values[k] = static_cast<double>(k + 1);
    xCache = datatype::VectorData(x.get());
    chart::releaseArray(x.release());
    recomputeNeeded = datatype::kOff;
    xData = datatype::AnyData(xCache.getPtr());
    // An empty X is an error only when Y had elements.
    if (!emptyY && datatype::ArrayBase::isEmpty(xCache.getPtr())) zqErrMsg(17);
}

chart::data::Converter numericConverter() {
    return &gq_nonnum_utils::makeNumeric;
}

chart::data::Converter nonNumericConverter() {
    return &gq_nonnum_utils::makeNonNumeric;
}

}  // namespace graphics::mixin
