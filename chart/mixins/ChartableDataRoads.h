// What the data mixins Chartable and Chartable2D share behind their stub properties: the
// automatic X data (the element indices of Y, counted from 1, in the shape of Y), the host
// converters and the reading of a set value.
#pragma once

#include "chart/data/ChannelDataRoutines.h"

namespace graphics::mixin {

// Makes automatic X data from the numeric Y data: fills the Y cache, stores 1..M*N in the shape
// of Y into the X cache and the X value, and turns `recomputeNeeded` off. Raises the host array
// error 17 when the X array cannot be made.
void computeDefaultXData(tlox::COSInterface* object, int yDimension, datatype::on_off& recomputeNeeded,
                         datatype::AnyData& xData, datatype::VectorData& xCache, datatype::AnyData& yData,
                         datatype::VectorData& yCache, ::chart::data::Converter convert);

// The host converters, gq_nonnum_utils::makeNumeric and makeNonNumeric.
::chart::data::Converter numericConverter();
::chart::data::Converter nonNumericConverter();

// The value a set hands over, or null when the host value refers to none (nothing is stored then).
template <class V>
const V* setValueOf(tlox::COSValue value) {
    return value.isEmpty() ? nullptr : value.as<const V>();
}

}  // namespace graphics::mixin
