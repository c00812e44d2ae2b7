// The grid of a surface and the vertices its coordinates hide.
#include "chart/brushing/SurfaceGridMask.h"

#include <cstddef>

#include "chart/framework/HostArrayRoutines.h"
#include "host/guiobj/InvalidArrayException.h"

namespace chart {
namespace {

using gq::VertexMask;

[[noreturn]] void shapeError() {
    throw gui_objects::InvalidArrayShapeException();
}

bool isMatrix(const zqArray* a) {
    return arrayDimensionCount(a) == 2;
}

// The grid as X, Y and Z give it, step by step; a shape error leaves m and n as found so far.
class GridReader {
  public:
    void readX(const zqArray* x) {
        if (!x) shapeError();
        if (zqIsVector(x)) {
            n_ = arrayElementCount(x);
            xIsMatrix_ = false;
            xVec_.resize(n_);
            gq::FindNonFinites(xVec_, x);
            return;
        }
        if (!isMatrix(x)) shapeError();
        m_ = zqGetM(x);
        n_ = zqGetN(x);
        xIsMatrix_ = true;
        grid_.resize(arrayElementCount(x));
        gq::FindNonFinites(grid_, x);
    }

    void readY(const zqArray* y) {
        if (!y) shapeError();
        if (zqIsVector(y)) {
            const std::size_t count = arrayElementCount(y);
            if (m_ != 0 && count != m_) shapeError();
            m_ = count;
            yIsMatrix_ = false;
            yVec_.resize(m_);
            gq::FindNonFinites(yVec_, y);
            return;
        }
        if (!isMatrix(y)) shapeError();
        if ((m_ != 0 && zqGetM(y) != m_) || (n_ != 0 && zqGetN(y) != n_)) shapeError();
        m_ = zqGetM(y);
        n_ = zqGetN(y);
        yIsMatrix_ = true;
        if (grid_.empty()) grid_.resize(arrayElementCount(y));
        gq::FindNonFinites(grid_, y);
    }

    // Z must hold one value per vertex: the mask is never made larger than the data it covers
    // (two long vectors would otherwise ask for m*n bits that no array backs).
    void readZ(const zqArray* z) {
        std::size_t vertices = 0;
        if (!z || __builtin_mul_overflow(m_, n_, &vertices) || arrayElementCount(z) != vertices) shapeError();
        if (grid_.empty()) grid_.resize(vertices);
        if (grid_.size() != vertices) shapeError();
        gq::FindNonFinites(grid_, z);
    }

    // A non-finite entry of a vector X hides its column, of a vector Y its row.
    void hideVectorEntries() {
        for (std::size_t j = xVec_.find_first(); j != VertexMask::npos; j = xVec_.find_next(j))
            grid_.set(j * m_, m_, true);
        for (std::size_t i = yVec_.find_first(); i != VertexMask::npos; i = yVec_.find_next(i))
            for (std::size_t k = i; k < grid_.size(); k += m_) grid_.set(k);
    }

    SurfaceGridMask result() && {
        SurfaceGridMask out{m_, n_, xIsMatrix_, yIsMatrix_, {}};
        out.nanHandler.setVertexMask(std::move(grid_), m_, n_);
        return out;
    }
    SurfaceGridMask unusable() const { return SurfaceGridMask{m_, n_, true, true, {}}; }

  private:
    std::size_t m_ = 0;
    std::size_t n_ = 0;
    bool xIsMatrix_ = false;
    bool yIsMatrix_ = false;
    VertexMask xVec_;
    VertexMask yVec_;
    VertexMask grid_;
};

}  // namespace

SurfaceGridMask makeSurfaceGridMask(const zqArray* x, const zqArray* y, const zqArray* z) {
    GridReader reader;
    try {
        reader.readX(x);
        reader.readY(y);
        reader.readZ(z);
    } catch (const gui_objects::InvalidArrayException&) {
        return reader.unusable();
    }
    reader.hideVectorEntries();
    return std::move(reader).result();
}

}  // namespace chart
