// What the data channels share behind their stub properties.
#include "chart/data/ChannelRoads.h"

#include "chart/framework/HostArrayRoutines.h"
#include "host/gqscene/NonNumericConversion.h"

namespace chart::data {

void computeDefaultXData(tlox::COSInterface* object, int yDimension,
                         graphics::datatype::on_off& recomputeNeeded, AnyData& xData, VectorData& xCache,
                         AnyData& yData, VectorData& yCache, Converter convert) {
    // Y's cache has to be filled before its shape is read; this does nothing when it already holds
    // an array.
    fillNumericDataCache(object, yDimension, yData, yCache, convert);
    const zqArray* y = yCache.getPtr();
    const bool emptyY = graphics::datatype::ArrayBase::isEmpty(y);
    std::size_t m = 0;
    std::size_t n = 0;
    if (!emptyY) {
        // The dimensions are completed before they are read. An empty Y skips this and leaves m
        // and n at 0, which gives a 0-by-0 X.
        y->_complete_opaque_dimensions();
        m = zqGetM(y);
        n = zqGetN(y);
    }
    matrix::unique_array x(zqCreateDoubleMatrix(m, n, zqREAL));
    if (!x) zqErrMsg(17);
    double* values = zqGetPr(x.get());
    const std::size_t count = m * n;
    // A 1-by-4 Y gives 1, 2, 3, 4, and a 2-by-3 Y gives 1 to 6 in storage order.
    for (std::size_t k = 0; k < count; ++k) values[k] = static_cast<double>(k + 1);
    xCache = VectorData(x.get());
    releaseArray(x.release());
    // The flag goes off only after the X cache is set, so an error raised before this leaves X
    // stale and the next read computes it again.
    recomputeNeeded = graphics::datatype::kOff;
    xData = AnyData(xCache.getPtr());
    // A Y with elements must give an X with elements, so an X cache found empty here is raised as
    // an error.
    if (!emptyY && graphics::datatype::ArrayBase::isEmpty(xCache.getPtr())) zqErrMsg(17);
}

Converter numericConverter() {
    return &gq_nonnum_utils::makeNumeric;
}

Converter nonNumericConverter() {
    return &gq_nonnum_utils::makeNonNumeric;
}

AnyData initialChannelData(Axis axis) {
    // X and Y start without an array; fillNonNumericData supplies the empty row when they are
    // first read.
    return axis == Axis::Z ? emptyRowValue<AnyData>() : AnyData();
}

bool renamedOnDataPrimitive(tlox::COSInterface* object, const tlox::COSPropInfo* info) {
    const graphics::primitive::Data* data = asDataObject(tlox::COSInterfacePtr(object));
    return data && data->propertyRenamed(info);
}

}  // namespace chart::data
