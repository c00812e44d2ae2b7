// The channel-data routines.
#include "chart/data/ChannelDataRoutines.h"

#include "chart/framework/ClassLookup.h"
#include "chart/framework/HostArrayRoutines.h"

namespace chart::data {
namespace {

bool holdsNumericArray(const AnyData& data) {
    return data.getPtr() && zqIsNumeric(data.getPtr());
}

}  // namespace

tlox::COSValue fillNumericDataCache(tlox::COSInterface* object, int dimension, AnyData& data,
                                    VectorData& cache, Converter convert) {
    // The array pointer doubles as the "filled" flag: even a 1-by-0 array counts as filled. To
    // force a new conversion, a caller has to assign a VectorData without an array, as resetCaches
    // does.
    if (!cache.getPtr()) {
        if (data.getPtr()) {
            // The conversion works in place, so it gets a copy and the stored value keeps its
            // form. If the converter answers false, the cache stays without an array and the next
            // read tries again.
            AnyData converted(data);
            if (convert(tlox::COSInterfacePtr(object), dimension, converted))
                cache = VectorData(converted.getPtr());
        } else {
            cache = emptyRowValue<VectorData>();
        }
    }
    return tlox::COSValue::fromPointer(&cache);
}

tlox::COSValue fillNonNumericData(tlox::COSInterface* object, int dimension, AnyData& data,
                                  Converter convert) {
    if (!data.getPtr()) data = emptyRowValue<AnyData>();
    // The 1-by-0 double stored just above is numeric as well, so an empty channel also goes
    // through the converter.
    if (holdsNumericArray(data)) convert(tlox::COSInterfacePtr(object), dimension, data);
    return tlox::COSValue::fromPointer(&data);
}

void storeDataAndNumericCache(tlox::COSInterface* object, const AnyData& value, int dimension, AnyData& data,
                              VectorData& cache, Converter convert) {
    AnyData copy(value);
    if (copy.getPtr()) {
        if (convert(tlox::COSInterfacePtr(object), dimension, copy)) {
            cache = VectorData(copy.getPtr());
            // The stored value is taken from the cache's array, so both fields start with the same
            // numeric form; fillNonNumericData turns the stored one back on a later read.
            copy = AnyData(cache.getPtr());
        }
    } else {
        cache = emptyRowValue<VectorData>();
        copy = AnyData(cache.getPtr());
    }
    // The stored value is written last, once no conversion can raise any more.
    data = copy;
}

matrix::unique_array createEmptyDoubleRow() {
    return createNumericMatrix(1, 0, zqDOUBLE_CLASS, zqREAL);
}

template <class V>
V emptyRowValue() {
    matrix::unique_array row = createEmptyDoubleRow();
    V value(row.get());
    // Release comes after the value is built: until then the unique_array would free the row if
    // the constructor raised, and afterwards only this function's own hold on it is dropped.
    releaseArray(row.release());  // the value holds the row now
    return value;
}
template AnyData emptyRowValue<AnyData>();
template VectorData emptyRowValue<VectorData>();

graphics::primitive::Data* asDataObject(tlox::COSInterfacePtr object) {
    return static_cast<graphics::primitive::Data*>(
        framework::libraryObjectOf(object.get(), graphics::primitive::Data::getClassInstance()));
}

}  // namespace chart::data
