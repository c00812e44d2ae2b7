// Reads the corner points (x, y) of contour cells from the X and Y matrices. The element types
// are chosen once per matrix; the matrices are opened at the first read, Y before X, as the
// cell step reads them, so that a matrix that cannot be read fails only when it is first needed.
#pragma once

#include "chart/builtins/ContourUtils.h"
#include "chart/builtins/TwoDInputArray.h"

namespace chart::contour_utils {

class CornerPointReader {
  public:
    CornerPointReader(const TwoDInputArray& x, const TwoDInputArray& y) : x_(x), y_(y) {}

    // The corner points of the cell whose left column starts at linear index `left` (corner 0;
    // corner 3 follows it) and whose right column starts at `right` (corner 1; then corner 2).
    [[gnu::always_inline]] void read(index_t left, index_t right, Point (&points)[4]) {
        if (!open_) [[unlikely]]
            open();
        if (xDouble_ && yDouble_) {
            points[0] = {xDouble_[left], yDouble_[left]};
            points[1] = {xDouble_[right], yDouble_[right]};
            points[2] = {xDouble_[right + 1], yDouble_[right + 1]};
            points[3] = {xDouble_[left + 1], yDouble_[left + 1]};
            return;
        }
        double xs[4], ys[4];
        readX_(xData_, left, right, xs);
        readY_(yData_, left, right, ys);
        for (int k = 0; k < 4; ++k) points[k] = {xs[k], ys[k]};
    }

    // Corners 1 and 2 only, for a cell that follows the previous one in its row.
    [[gnu::always_inline]] void readRight(index_t right, Point& p1, Point& p2) {
        if (xDouble_ && yDouble_) {
            p1 = {xDouble_[right], yDouble_[right]};
            p2 = {xDouble_[right + 1], yDouble_[right + 1]};
            return;
        }
        double xs[4], ys[4];
        readX_(xData_, right, right, xs);
        readY_(yData_, right, right, ys);
        p1 = {xs[1], ys[1]};
        p2 = {xs[2], ys[2]};
    }

    // Asks for the corners of a cell ahead of its read (once the matrices are open, and double).
    void prefetch(index_t left, index_t right) const {
        if (!xDouble_ || !yDouble_) return;
        __builtin_prefetch(xDouble_ + left);
        __builtin_prefetch(yDouble_ + left);
        if (right == left) return;
        __builtin_prefetch(xDouble_ + right);
        __builtin_prefetch(yDouble_ + right);
    }

  private:
    // Reads corners 0, 1, 2, 3 of one matrix as doubles.
    using ReadCorners = void (*)(const void* data, index_t left, index_t right, double (&out)[4]);

    [[gnu::cold]] void open();

    const TwoDInputArray& x_;
    const TwoDInputArray& y_;
    bool open_ = false;
    const double* xDouble_ = nullptr;  // set when X is double: read without a call
    const double* yDouble_ = nullptr;
    const void* xData_ = nullptr;
    const void* yData_ = nullptr;
    ReadCorners readX_ = nullptr;
    ReadCorners readY_ = nullptr;
};

}  // namespace chart::contour_utils
