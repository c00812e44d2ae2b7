// A surface with its brushing overlay, drawn the way the update pass draws them: the surface's
// renderer fills its children, then the overlay draws the brushed vertices over them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chart/objects/SurfaceBrushing/SurfaceBrushing.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/Marker.h"
#include "host/gqscene/Quadrilateral.h"
#include "host/gqscene/SceneClient.h"
#include "host/gqscene/UpdateState.h"
#include "tests/chart/mixins/SurfaceBrushable/SurfaceBrushableFixture.h"
#include "tests/support/HostRecords.h"

namespace testing_support {

// The values of an array as doubles (empty for none).
inline std::vector<double> arrayValues(const zqArray* a) {
    std::vector<double> out;
    for (std::size_t k = 0, count = a ? zqGetNumberOfElements(a) : 0; k < count; ++k)
        out.push_back(graphics::datatype::elementAsDouble(a, k));
    return out;
}
inline std::vector<double> arrayValues(const graphics::datatype::ArrayBase& v) {
    return arrayValues(v.getPtr());
}

// The library object of a live host object of the class of Primitive, or null.
template <class Primitive>
Primitive* nativeOf(const tlox::COSInterfacePtr& object) {
    return static_cast<Primitive*>(
        chart::framework::libraryObjectOf(object.get(), Primitive::getClassInstance()));
}

inline matrix::unique_array doubleMatrix(std::size_t m, std::size_t n, const std::vector<double>& values) {
    matrix::unique_array a(zqCreateDoubleMatrix(m, n, zqREAL));
    std::copy(values.begin(), values.end(), zqGetPr(a.get()));
    return a;
}

class SurfaceBrushingUpdateFixture : public SurfaceBrushableFixture {
  protected:
    using Overlay = graphics::chart::interaction::SurfaceBrushing;
    using Quadrilateral = graphics::primitive::world::Quadrilateral;
    using LineStrip = graphics::primitive::world::LineStrip;
    using Marker = graphics::primitive::world::Marker;

    void SetUp() override {
        SurfaceBrushableFixture::SetUp();
        graphics::chart::interaction::registerSurfaceBrushingClass();
        surface = construct();
        ASSERT_TRUE(overlayObject());
        forgetHostRecords();
    }

    // The surface is deleted (its overlay with it) and a new one takes its place.
    void freshSurface() {
        if (surface && !surface->isDeleted()) surface->deleteObject(nullptr);
        surface = construct();
    }

    // An m-by-n surface over X = 1..n and Y = 1..m with Z(i, j) = i + j.
    void giveGrid(std::size_t m, std::size_t n) {
        std::vector<double> x(n), y(m), z(m * n);
        for (std::size_t j = 0; j < n; ++j) x[j] = static_cast<double>(j + 1);
        for (std::size_t i = 0; i < m; ++i) y[i] = static_cast<double>(i + 1);
        for (std::size_t k = 0; k < m * n; ++k) z[k] = static_cast<double>(k % m + k / m);
        Surface& s = lib();
        s.XDataCache = graphics::datatype::SurfaceXYData(doubleMatrix(1, n, x).get());
        s.YDataCache = graphics::datatype::SurfaceXYData(doubleMatrix(1, m, y).get());
        s.ZDataCache = graphics::datatype::NumericMatrix(doubleMatrix(m, n, z).get());
    }
    void brush(std::size_t m, std::size_t n, const std::vector<double>& values) {
        lib().setBrushData(graphics::datatype::NumericMatrix(doubleMatrix(m, n, values).get()),
                           graphics::datatype::PublicClient);
    }
    // The surface's renderer fills its children; the overlay then draws.
    void render() {
        gq::SceneClient client;
        gq::UpdateState state;
        lib().doUpdate(client, state);
    }
    void drawBrushing() {
        gq::SceneClient client;
        gq::UpdateState state;
        overlay().doUpdate(client, state);
    }

    tlox::COSInterfacePtr overlayObject() const { return lib().getBrushHandles(); }
    Overlay& overlay() const { return *chart::framework::castTo<Overlay>(overlayObject().get()); }
    static tlox::COSInterfacePtr held(const matrix::unique_array& holder) {
        return holder ? omGetArrayElement(holder.get(), 0) : tlox::COSInterfacePtr();
    }
    tlox::COSInterfacePtr face() const { return held(overlay().faceHighlight); }
    tlox::COSInterfacePtr outline() const { return held(overlay().outlineHighlight); }
    tlox::COSInterfacePtr marker() const { return held(overlay().markerHighlight); }
    template <class Primitive>
    static Primitive* native(const tlox::COSInterfacePtr& object) {
        return nativeOf<Primitive>(object);
    }
};

}  // namespace testing_support
