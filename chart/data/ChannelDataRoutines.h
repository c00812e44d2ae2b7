// The routines that keep a data channel's stored value (AnyData) and its numeric cache
// (VectorData) in step, converting through the host per dimension (0 X, 1 Y, 2 Z); and the cast
// to the host's data primitive.
//
// The life of a channel: a store keeps the numeric form in both fields when the converter
// succeeds; a read of the value turns a numeric stored value back into the dimension's
// non-numeric form in place; a read of the cache computes it only while it holds no array,
// from a converted copy of the stored value.
#pragma once

#include <functional>

#include "host/gqdatatypes/GraphicsDatatypes.h"
#include "host/gqscene/DataPrimitive.h"
#include "host/tlox/COSInterface.h"

namespace chart::data {

using graphics::datatype::AnyData;
using graphics::datatype::VectorData;

// Converts the data in place for the object and dimension; its answer means "now numeric" for
// gq_nonnum_utils::makeNumeric and is ignored for makeNonNumeric.
using Converter = std::function<bool(tlox::COSInterfacePtr, int, AnyData&)>;

// The cache, computed first when it holds no array (from a converted copy of `data`, or a 1-by-0
// double when `data` holds none); `data` never changes. Answers a value referring to `cache`.
tlox::COSValue fillNumericDataCache(tlox::COSInterface* object, int dimension, AnyData& data,
                                    VectorData& cache, Converter convert);
// The stored value, a 1-by-0 double when it held none; a numeric one is converted in place.
// Answers a value referring to `data`.
tlox::COSValue fillNonNumericData(tlox::COSInterface* object, int dimension, AnyData& data,
                                  Converter convert);
// Stores `value` and its numeric form. A converter that raises leaves both fields as they were.
void storeDataAndNumericCache(tlox::COSInterface* object, const AnyData& value, int dimension, AnyData& data,
                              VectorData& cache, Converter convert);

// A new 1-by-0 real double: the empty channel value.
matrix::unique_array createEmptyDoubleRow();
// A value (AnyData or VectorData) that holds a new 1-by-0 real double.
template <class V>
V emptyRowValue();
extern template AnyData emptyRowValue<AnyData>();
extern template VectorData emptyRowValue<VectorData>();

// The data primitive behind a live host object of the class "vextal.graphics.primitive.Data"
// (or of a class derived from it), or null.
graphics::primitive::Data* asDataObject(tlox::COSInterfacePtr object);

}  // namespace chart::data
