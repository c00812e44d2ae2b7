// What the data channels of the data classes share behind their stub properties: the channel
// axes, the automatic X data (the element indices of Y, counted from 1, in the shape of Y), the
// host converters, the reading of a set value, the starting data of a channel and the rename
// rule of XData and YData on a data primitive.
#pragma once

#include "chart/data/ChannelDataRoutines.h"

namespace chart::data {

// A data channel; its number is also its conversion dimension unless a class's rule says
// otherwise.
enum class Axis : int { X = 0, Y = 1, Z = 2 };

// Makes automatic X data from the numeric Y data: fills the Y cache, stores 1..M*N in the shape
// of Y into the X cache and the X value, and turns `recomputeNeeded` off. Raises the host array
// error 17 when the X array cannot be made.
void computeDefaultXData(tlox::COSInterface* object, int yDimension,
                         graphics::datatype::on_off& recomputeNeeded, AnyData& xData, VectorData& xCache,
                         AnyData& yData, VectorData& yCache, Converter convert);

// The host converters, gq_nonnum_utils::makeNumeric and makeNonNumeric.
Converter numericConverter();
Converter nonNumericConverter();

// The value a set hands over, or null when the host value refers to none (nothing is stored then).
template <class V>
const V* setValueOf(tlox::COSValue value) {
    return value.isEmpty() ? nullptr : value.as<const V>();
}

// The data a new object holds in a channel: none for X and Y, a 1-by-0 double for Z.
AnyData initialChannelData(Axis axis);

// The rename rule of the public XData and YData: true while the object, as a data primitive,
// shows the property under another name (the get then answers an empty value).
bool renamedOnDataPrimitive(tlox::COSInterface* object, const tlox::COSPropInfo* info);

}  // namespace chart::data
