// The Line's legend icon: a new world Group holding a short line strip ("Icon Edge") across
// the middle of the unit square and a marker ("Icon Marker") at its centre, drawn in the Line's
// current appearance, with widths and sizes clamped to the legend's limit.
#include <array>
#include <cmath>
#include <limits>

#include "chart/framework/ClassLookup.h"
#include "chart/objects/Line/Line.h"
#include "host/gqdatatypes/PrimitiveFilters.h"
#include "host/gqscene/Group.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/Marker.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"

namespace graphics::chart::primitive {
namespace {

namespace fw = ::chart::framework;
namespace gd = graphics::datatype;
constexpr gd::ClientEnum kSystem = gd::PrivateClient;

// A new object of the world class `cls`, made through the class system as the public client.
tlox::COSInterfacePtr construct(tlox::COSClass* cls) {
    const matrix::unique_array made(omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()));
    return omGetArrayElement(made.get(), 0);
}

// Single-precision points, one per column.
gd::PrimitiveVertexData points(std::initializer_list<float> xyz) {
    const std::size_t n = xyz.size() / 3;
    const matrix::unique_array a(zqCreateNumericMatrix(3, n, zqSINGLE_CLASS, zqREAL));
    std::copy(xyz.begin(), xyz.end(), static_cast<float*>(zqGetData(a.get())));
    return gd::PrimitiveVertexData(a.get());
}

// A 4-by-1 RGBA column of single-precision numbers; empty for no colour.
gd::PrimitiveColorData rgba(const double* c) {
    const matrix::unique_array a(c ? zqCreateNumericMatrix(4, 1, zqSINGLE_CLASS, zqREAL)
                                   : zqCreateNumericMatrix(0, 0, zqSINGLE_CLASS, zqREAL));
    if (c)
        for (int k = 0; k < 4; ++k) static_cast<float*>(zqGetData(a.get()))[k] = static_cast<float>(c[k]);
    return gd::PrimitiveColorData(a.get());
}

bool isRealPositiveDoubleScalar(const zqArray* a) {
    return a && zqIsDouble(a) && !zqIsComplex(a) && zqGetNumberOfElements(a) == 1 &&
           *static_cast<const double*>(zqGetData(a)) > 0.0;
}

}  // namespace

void Line::getLegendGraphic(int, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    double limit = std::numeric_limits<double>::max();
    if (nrhs == 1 && isRealPositiveDoubleScalar(prhs[0])) limit = *static_cast<const double*>(zqGetData(prhs[0]));
    plhs[0] = buildLineLegendIcon(limit).release();
}

Line::Owned Line::buildLineLegendIcon(double limit) {
    using graphics::primitive::world::LineStrip;
    using graphics::primitive::world::Marker;
    const tlox::COSInterfacePtr group = construct(graphics::primitive::world::Group::getClassInstance());
    const gd::Positive width(std::min(LineWidth_I.getValue(), limit));

    if (LineStyle_I != gd::LineStyle::none && !Color_I.isNone()) {
        const tlox::COSInterfacePtr edge = construct(LineStrip::getClassInstance());
        if (auto* strip = static_cast<LineStrip*>(fw::libraryObjectOf(edge.get(), LineStrip::getClassInstance()))) {
            gd::filter_LineStyleToPrimLineStyle(edge, LineStyle_I, "LineStyle");
            strip->setLineWidth(width, kSystem);
            strip->setColorBinding(gd::DataBinding::object, kSystem);
            gd::filter_RGBAColorToGeometryPrimitive(edge, Color_I);
            strip->setAlignVertexCenters(true, kSystem);
            strip->setVertexData(points({0, 0.5f, 0, 1, 0.5f, 0}), kSystem);
            strip->setDescription("Icon Edge", kSystem);
            strip->setParent(group, kSystem);
        }
    }

    const double markerLimit = Marker_I == gd::MarkerStyle::point ? limit * 3.0 : limit;
    const double size = std::min(MarkerSize_I.getValue(), markerLimit);
    using Auto = gd::RGBAutoNoneColor::Style;
    const Auto edgeStyle = MarkerEdgeColor_I.getStyle(), faceStyle = MarkerFaceColor_I.getStyle();
    if (Marker_I != gd::MarkerStyle::none && !(edgeStyle == Auto::none && faceStyle == Auto::none)) {
        const tlox::COSInterfacePtr icon = construct(Marker::getClassInstance());
        if (auto* marker = static_cast<Marker*>(fw::libraryObjectOf(icon.get(), Marker::getClassInstance()))) {
            marker->setLineWidth(width, kSystem);
            gd::filter_MarkerStyleToPrimMarkerStyle(icon, Marker_I);
            gd::filter_PositiveToPositiveVector(icon, gd::Positive(size));
            // The edge: the Line's colour (opaque) while automatic, the explicit colour as it is.
            if (edgeStyle == Auto::explicitColor || (edgeStyle == Auto::autoColor && !Color_I.isNone())) {
                const std::array<double, 4> edge = edgeStyle == Auto::explicitColor
                                                       ? MarkerEdgeColor_I.rgba()
                                                       : std::array{Color_I.red(), Color_I.green(), Color_I.blue(), 1.0};
                marker->setEdgeColorType(gd::ColorType::truecolor, kSystem);
                marker->setEdgeColorData(rgba(edge.data()), kSystem);
                marker->setEdgeColorBinding(gd::DataBinding::object, kSystem);
            } else {
                marker->setEdgeColorData(rgba(nullptr), kSystem);
            }
            // The face: the colour the last update drew while automatic (none before the first
            // update: empty data, yet bound as one colour), the explicit colour as it is.
            if (faceStyle == Auto::none) {
                marker->setFaceColorData(rgba(nullptr), kSystem);
            } else {
                const gd::RGBAutoNoneColor& face =
                    faceStyle == Auto::autoColor ? markerFaceColorCache.getCachedRGBAutoNoneValue() : MarkerFaceColor_I;
                marker->setFaceColorData(rgba(face.isColor() ? face.rgba().data() : nullptr), kSystem);
                marker->setFaceColorType(gd::ColorType::truecolor, kSystem);
                marker->setFaceColorBinding(gd::DataBinding::object, kSystem);
            }
            marker->setVertexData(points({0.5f, 0.5f, 0}), kSystem);
            marker->setDescription("Icon Marker", kSystem);
            marker->setParent(group, kSystem);
        }
    }
    return Owned(omCreateTLOXScalar(group));
}

}  // namespace graphics::chart::primitive
