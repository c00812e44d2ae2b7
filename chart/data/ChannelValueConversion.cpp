// The checks and conversions of channel values.
#include "chart/data/ChannelValueConversion.h"

#include <cstring>
#include <stdexcept>

#include "chart/framework/SharedMessages.h"

namespace chart::data {

bool isNonNumericDataClass(const zqArray* value) {
    // Numeric arrays leave here, so only the classes of non-numeric values are compared by name.
    if (!value || zqIsNumeric(value)) return false;
    const char* name = zqGetClassName(value);
    return std::strcmp(name, "datetime") == 0 || std::strcmp(name, "duration") == 0 ||
           std::strcmp(name, "categorical") == 0;
}

void convertToDoubleData(const std::string& displayName, matrix::unique_array& value) {
    if (!value) return;
    if (!zqIsNumeric(value.get())) {
        // A class the host cannot convert stays as it is and is refused below.
        try {
            // A sparse value is made full before its class changes. A null result means there was
            // nothing to expand, and the original goes on to the conversion.
            matrix::unique_array full = matrix::convert_to_full_if_needed(value.get());
            if (matrix::unique_array converted =
                    matrix::convert_if_needed(full ? full.get() : value.get(), zqDOUBLE_CLASS))
                value = std::move(converted);
        } catch (const std::invalid_argument&) {
        }
    }
    // This catches a conversion that raised as well as one that gave no array. A value that was
    // numeric on entry passes with its own class, since only non-numeric ones are turned into
    // double.
    if (!zqIsNumeric(value.get())) throwDirect(VEXTAL::graphics::chart::FailedToConvertToDouble(displayName));
    if (zqIsComplex(value.get())) throwDirect(VEXTAL::graphics::chart::ComplexNotSupported(displayName));
    // Values that were numeric and sparse on entry skipped the block above, so they are made full
    // here.
    if (zqIsSparse(value.get()))
        if (matrix::unique_array full = matrix::convert_to_full_if_needed(value.get()))
            value = std::move(full);
}

void checkVectorData(const std::string& displayName, matrix::unique_array& value) {
    if (!value) return;
    const std::size_t count = zqGetNumberOfDimensions(value.get());
    const zqIndex* dims = zqGetDimensions(value.get());
    if (count == 0) return;
    zqIndex n = 1;
    bool otherThanSecond = false;
    bool aboveOne = false;
    for (std::size_t k = 0; k < count; ++k) {
        // Traced by example: 1-by-1-by-5 gives n = 5 and becomes 1-by-5; 0-by-0 gives n = 0 and
        // becomes 1-by-0; 3-by-1-by-2 raises at the third dimension, the second one above 1.
        n *= dims[k];
        if (k != 1 && dims[k] != 1) otherThanSecond = true;
        if (dims[k] > 1) {
            if (aboveOne) throwDirect(VEXTAL::graphics::chart::MustBeVector(displayName));
            aboveOne = true;
        }
    }
    // Only the second dimension differs from 1, if any does, so the value is already a row and
    // stays the same array.
    if (!otherThanSecond) return;
    // The new dimensions are set on a copy, so other holders of the original array keep its shape.
    // The element count is still n, so the data need no rearranging.
    matrix::unique_array row = matrix::detail::do_shared_copy(value.get());
    const zqIndex rowDims[2] = {1, n};
    zqSetDimensions(row.get(), rowDims, 2);
    value = std::move(row);
}

}  // namespace chart::data
