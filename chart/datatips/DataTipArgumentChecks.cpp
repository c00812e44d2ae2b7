// The argument checks of the data-tip queries.
#include "chart/datatips/DataTipArgumentChecks.h"

#include <cmath>

#include "chart/datatypes/EnumDatatypes.h"
#include "chart/framework/HostArrayRoutines.h"
#include "host/gqdatatypes/Point2dDataType.h"
#include "host/tlox/COSDataType.h"

namespace graphics::chart::interaction {
namespace {

using ::chart::arrayClassId;
using ::chart::arrayElementCount;
using ::chart::arrayStoredElementCount;

bool isDoubleOrSingle(const zqArray* a) {
    const zqClassID id = arrayClassId(a);
    return id == zqDOUBLE_CLASS || id == zqSINGLE_CLASS;
}

// Stored value `k` of a double or single array (complex arrays interleave real and imaginary
// parts), widened to double.
double storedValue(const zqArray* a, std::size_t k) {
    if (arrayClassId(a) == zqSINGLE_CLASS) return static_cast<const float*>(zqGetData(a))[k];
    return static_cast<const double*>(zqGetData(a))[k];
}

// A sparse array may store nothing at all: its value is then an implicit zero, never whatever
// its data block happens to hold.
double firstValue(const zqArray* a) {
    return arrayStoredElementCount(a) ? storedValue(a, 0) : 0.0;
}

// A sparse array's data block holds only its stored values (the implicit zeros are finite);
// a complex value is finite when both of its parts are.
bool allStoredValuesFinite(const zqArray* a) {
    const std::size_t n = arrayStoredElementCount(a) * (zqIsComplex(a) ? 2 : 1);
    for (std::size_t k = 0; k < n; ++k)
        if (!zqIsFinite(storedValue(a, k))) return false;
    return true;
}

tlox::COSTypeConversion* conversionFromAny(const char* datatype) {
    static const tlox::COSInterned any = tlox::internal::makeInterned("any");
    return tlox::COSTypeRepository::getConversion(any, tlox::internal::makeInterned(datatype));
}

}  // namespace

bool isValidIndex(const zqArray* index) {
    if (!index || !zqIsNumeric(index)) return false;
    if (::chart::arrayFirstDimension(index) != 1 || zqGetN(index) != 1) return false;
    if (!isDoubleOrSingle(index)) return false;
    const double v = firstValue(index);
    return v > 0 && std::floor(v) == v;
}

void checkIndex(const zqArray* index) {
    if (!isValidIndex(index)) throwInvalidIndex(makeInvalidIndexMessage());
}

bool isValidPixelPosition(const zqArray* position) {
    if (!position || zqIsEmpty(position) || arrayElementCount(position) != 2) return false;
    tlox::COSTypeConversion* conversion = conversionFromAny("vextal.graphics.datatype.Point2d");
    if (!conversion) return false;
    try {
        const tlox::COSValue point = conversion->from(tlox::COSValue::fromPointer(position));
        if (!point.pointer()) return false;
        graphics::datatype::Point2dDataType::getType()->destroy(point);
        return true;
    } catch (const foundation::core::except::IUserException&) {
        return false;
    }
}

void checkPixelPosition(const zqArray* position) {
    if (!isValidPixelPosition(position)) throwInvalidPixelPosition(makeInvalidPixelPositionMessage());
}

bool isValidPositionPolygon(const zqArray* polygon) {
    if (!polygon || !zqIsNumeric(polygon)) return false;
    if (::chart::arrayDimensionCount(polygon) != 2) return false;
    if (!zqIsEmpty(polygon) && isDoubleOrSingle(polygon) && !allStoredValuesFinite(polygon)) return false;
    return ::chart::arrayFirstDimension(polygon) == 2 && zqGetN(polygon) >= 3;
}

void checkPositionPolygon(const zqArray* polygon) {
    if (!isValidPositionPolygon(polygon)) throwInvalidPositionPolygon(makeInvalidPositionPolygonMessage());
}

bool isValidDirection(const zqArray* direction) {
    if (!direction || zqIsEmpty(direction)) return false;
    try {
        tlox::COSTypeConversion* conversion =
            conversionFromAny("vextal.graphics.chart.datatype.TipDirectionType");
        if (!conversion) return false;
        // The datatype object is had before converting, so that a failure to get it cannot
        // strand a converted value.
        tlox::COSDataType* type = ::chart::datatypes::getEnumType<scribe::TipDirectionType>();
        const tlox::COSValue value = conversion->from(tlox::COSValue::fromPointer(direction));
        if (!value.pointer()) return false;
        type->destroy(value);
        return true;
    } catch (...) {
        return false;
    }
}

void checkDirection(const zqArray* direction) {
    if (!isValidDirection(direction)) throwInvalidDirection(makeInvalidDirectionMessage());
}

}  // namespace graphics::chart::interaction
