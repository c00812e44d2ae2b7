// Reads the corner points of contour cells.
#include "chart/builtins/CornerPointReader.h"

namespace chart::contour_utils {
namespace {

template <class T>
void readCorners(const void* data, index_t left, index_t right, double (&out)[4]) {
    const T* d = static_cast<const T*>(data);
    out[0] = toDouble(d[left]);
    out[1] = toDouble(d[right]);
    out[2] = toDouble(d[right + 1]);
    out[3] = toDouble(d[left + 1]);
}

}  // namespace

void CornerPointReader::open() {
    // Y first: the cell step reads each corner's y before its x.
    y_.visitData([this]<class T>(const T* data) {
        yData_ = data;
        readY_ = &readCorners<T>;
        if constexpr (std::is_same_v<T, double>) yDouble_ = data;
    });
    x_.visitData([this]<class T>(const T* data) {
        xData_ = data;
        readX_ = &readCorners<T>;
        if constexpr (std::is_same_v<T, double>) xDouble_ = data;
    });
    open_ = true;
}

}  // namespace chart::contour_utils
