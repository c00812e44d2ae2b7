// The graphics core's shared surface renderer.
#include "host/gqscene/SurfaceRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "host/gqscene/DoubleValues.h"
#include "host/gqscene/ListOfPointsHighlight.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/Marker.h"
#include "host/gqscene/Quadrilateral.h"
#include "host/gqscene/SelectionUtils.h"
#include "host/gqscene/SurfaceColors.h"
#include "host/gqscene/SurfaceGrid.h"
#include "host/gqscene/WorldClasses.h"
#include "host/tlox/ObjectManager.h"
#include "host/util/TestReset.h"

namespace gq::surface_impl {
namespace {

namespace dt = graphics::datatype;
namespace world = graphics::primitive::world;
using dt::DataBinding;
using dt::PrivateClient;

// The replaceable update hook. It is a function-local static, so it is built on first use and can
// be read from other static objects whatever their order of initialisation. While it is empty,
// doUpdate draws with drawSurface.
ScopedRenderer::Update& installedUpdate() {
    static ScopedRenderer::Update update;
    return update;
}
ScopedRenderer::Legend& installedLegend() {
    static ScopedRenderer::Legend legend;
    return legend;
}
// Empties both hooks, which brings back the built-in drawing and the built-in legend.
const host::TestReset kReset{[] {
    installedUpdate() = {};
    installedLegend() = {};
}};

// The class name is interned once for each T and then reused. The static_cast checks nothing
// itself: the result is right only because the part is looked up by T's own class name.
template <class T>
T* partAs(const tlox::COSInterfacePtr& object) {
    static const tlox::COSInterned name = tlox::internal::makeInterned(T::kClassName);
    return static_cast<T*>(partOfLiveObject(object, name));
}

// --- the grid ---

// The coordinates of the m-by-n grid of Z: X per column or per vertex, Y per row or per vertex.
class Lattice {
  public:
    // Any input that does not fit leaves a 0-by-0 grid, which drawable() reports, so no caller has
    // to check the arrays again. n_ is initialised from m_ and relies on m_ being declared first.
    Lattice(const zqArray* x, const zqArray* y, const zqArray* z)
        : m_(z && !zqIsEmpty(z) && zqGetNumberOfDimensions(z) == 2 ? zqGetM(z) : 0),
          n_(m_ ? zqGetN(z) : 0),
          xs_(x),
          ys_(y),
          zs_(z) {
        // The order of the tests matters: the product is checked for overflow before it is
        // compared with the size of Z, and fit() multiplies m_ by n_ again only after that. X is
        // fitted to the n columns, Y to the m rows.
        std::size_t count = 0;
        if (!m_ || __builtin_mul_overflow(m_, n_, &count) || zs_.size() != count || !fit(xs_, x, n_, xFull_, xIota_) ||
            !fit(ys_, y, m_, yFull_, yIota_))
            m_ = n_ = 0;
    }

    // Testing m_ is enough: a non-empty Z has both dimensions above zero, and a misfit zeroes both
    // together.
    bool drawable() const { return m_ > 0; }
    std::size_t rows() const { return m_; }
    std::size_t cols() const { return n_; }
    std::size_t count() const { return m_ * n_; }
    bool xFull() const { return xFull_; }
    bool yFull() const { return yFull_; }
    // The generated coordinates are filled only when the surface gave no X, so an empty vector
    // means that the given values are used.
    const double* x() const { return xIota_.empty() ? xs_.data() : xIota_.data(); }
    const double* y() const { return yIota_.empty() ? ys_.data() : yIota_.data(); }
    const double* z() const { return zs_.data(); }

  private:
    // A coordinate of `lineCount` lines: empty (1..lineCount), one value per line, or one per vertex.
    bool fit(const DoubleValues& values, const zqArray* a, std::size_t lineCount, bool& full,
             std::vector<double>& iota) const {
        full = false;
        if (!a || zqIsEmpty(a)) {
            // A missing coordinate numbers its lines from 1: three columns get x = 1, 2, 3.
            iota.resize(lineCount);
            for (std::size_t k = 0; k < lineCount; ++k) iota[k] = static_cast<double>(k + 1);
            return true;
        }
        // One value per line is tried before one per vertex, and `full` stays false for it. With a
        // 5-by-1 Z, a 5-by-1 Y is read per row here, while a 5-by-1 X does not match the single
        // column and goes on to the per-vertex test.
        if (zqIsVector(a) && values.size() == lineCount) return true;
        full = zqGetNumberOfDimensions(a) == 2 && zqGetM(a) == m_ && zqGetN(a) == n_ && values.size() == m_ * n_;
        return full;
    }

    std::size_t m_, n_;
    DoubleValues xs_, ys_, zs_;
    bool xFull_ = false, yFull_ = false;
    std::vector<double> xIota_, yIota_;
};

// The world vertices of the grid, 3-by-(m*n) in vertex order, and the vertices they hide (a
// coordinate that is not finite).
struct Vertices {
    // Hidden vertices keep their place in this array, so vertex numbers stay the same for the
    // quads, strips and markers that share it; these leave hidden vertices out by their indices.
    matrix::unique_array points;
    VertexMask hidden;
};

// The two layouts are template arguments, so the choice of index is settled at compile time and
// not for each vertex. `out` needs room for three doubles per vertex. `hidden` must arrive zeroed,
// because bits are only ever or-ed into it.
template <bool XFull, bool YFull>
void placeVertices(const Lattice& g, const gui_objects::Matrix4x4d& t, double* out, VertexMask::block_type* hidden) {
    using Block = VertexMask::block_type;
    constexpr std::size_t kBits = VertexMask::bits_per_block;
    const std::size_t m = g.rows(), n = g.cols();
    const double *xs = g.x(), *ys = g.y(), *zs = g.z();
    for (std::size_t j = 0, k = 0; j < n; ++j) {
        for (std::size_t i = 0; i < m; ++i, ++k) {
            // k counts through the columns in storage order, so k = i + j*m throughout. With m =
            // 3, vertex 4 is row 1 of column 1: vector coordinates give xs[1] and ys[1], full ones
            // xs[4] and ys[4].
            const double x = XFull ? xs[k] : xs[j], y = YFull ? ys[k] : ys[i], z = zs[k];
            // Only the top three rows of the transform are used and there is no division by w, so
            // the matrix is taken as affine.
            const double wx = t(0, 0) * x + t(0, 1) * y + t(0, 2) * z + t(0, 3);
            const double wy = t(1, 0) * x + t(1, 1) * y + t(1, 2) * z + t(1, 3);
            const double wz = t(2, 0) * x + t(2, 1) * y + t(2, 2) * z + t(2, 3);
            out[3 * k] = wx, out[3 * k + 1] = wy, out[3 * k + 2] = wz;
            // wx - wx is 0 for a finite wx and NaN otherwise.
            const bool bad = !((wx - wx) + (wy - wy) + (wz - wz) == 0);
            // The test is made on the transformed point, so a finite coordinate that overflows in
            // the transform is hidden too. With 64-bit blocks, vertex 70 is bit 6 of block 1.
            hidden[k / kBits] |= static_cast<Block>(bad) << (k % kBits);
        }
    }
}

// Picks the placeVertices variant that matches the layout of X and Y, and turns the raw blocks it
// filled into a vertex mask.
Vertices makeVertices(const Lattice& g, const gui_objects::Matrix4x4d& t) {
    Vertices v;
    const std::size_t count = g.count();
    v.points.reset(zqCreateDoubleMatrix(3, count, zqREAL));
    // Rounded up to whole blocks and zeroed: with 64-bit blocks, 65 vertices take two.
    std::vector<VertexMask::block_type> blocks((count + VertexMask::bits_per_block - 1) / VertexMask::bits_per_block, 0);
    double* out = zqGetPr(v.points.get());
    if (g.xFull())
        g.yFull() ? placeVertices<true, true>(g, t, out, blocks.data()) : placeVertices<true, false>(g, t, out, blocks.data());
    else
        g.yFull() ? placeVertices<false, true>(g, t, out, blocks.data()) : placeVertices<false, false>(g, t, out, blocks.data());
    // The mask must have its final size first, since from_block_range fills existing blocks and
    // does not grow the bitset.
    v.hidden.resize(count);
    boost::from_block_range(blocks.begin(), blocks.end(), v.hidden);
    return v;
}

matrix::unique_array indexArray(const std::vector<std::uint32_t>& values) {
    return matrix::unique_array(stlConvert::createZqArrayFromIndexVector(values));
}

// A single 4-by-1 RGBA column, the form used with object binding, where one colour serves the
// whole geometry.
matrix::unique_array colourColumn(const Rgba8& c) {
    matrix::unique_array a(zqCreateNumericMatrix(4, 1, zqUINT8_CLASS, zqREAL));
    std::memcpy(zqGetData(a.get()), c.data(), 4);
    return a;
}

// The flat, interp and texturemap settings hold no single number, so a solid colour drawn with one
// of them counts as opaque.
double alphaOf(const dt::MeshAlpha& alpha) {
    return alpha.isValue() ? alpha.getValue() : 1.0;
}

// The face normals of the drawn quads, 3-by-q, from the (m-1)-by-(n-1)-by-3 normals; none when
// the normals fit no grid.
matrix::unique_array quadNormals(const zqArray* normals, const Lattice& g, std::span<const std::uint32_t> quads) {
    // The normals come as three planes of `cells` values each, numbered over all cells of the
    // grid, while the output has one column per drawn quad. Cells with a hidden corner have no
    // quad and are skipped, so each quad must be traced back to its cell.
    const std::size_t m = g.rows(), cells = (m - 1) * (g.cols() - 1);
    const DoubleValues n(normals);
    if (!normals || zqGetNumberOfDimensions(normals) != 3 || zqGetM(normals) != m - 1 || n.size() != 3 * cells)
        return nullptr;
    const std::size_t q = quads.size() / 4;
    matrix::unique_array out(zqCreateDoubleMatrix(3, q, zqREAL));
    double* o = zqGetPr(out.get());
    for (std::size_t k = 0; k < q; ++k) {
        // Recovers the cell from the quad's 1-based first corner. Cells have m-1 rows where
        // vertices have m: with m = 4, corner 6 is a = 5, row 1 of column 1, and so cell 1 + 1*3 =
        // 4.
        const std::size_t a = quads[4 * k] - 1, cell = a % m + (a / m) * (m - 1);
        o[3 * k] = n[cell], o[3 * k + 1] = n[cell + cells], o[3 * k + 2] = n[cell + 2 * cells];
    }
    return out;
}

// The vertex normals, 3-by-(m*n), from the m-by-n-by-3 normals; none when they fit no grid.
matrix::unique_array pointNormals(const zqArray* normals, const Lattice& g) {
    // Turns planes into one column per vertex. With 6 vertices, the normal of vertex 2 is gathered
    // from elements 2, 8 and 14 and written to 6, 7 and 8. Hidden vertices are included, because
    // the columns must line up with the shared vertex data.
    const std::size_t count = g.count();
    const DoubleValues n(normals);
    if (!normals || zqGetNumberOfDimensions(normals) != 3 || zqGetM(normals) != g.rows() || n.size() != 3 * count)
        return nullptr;
    matrix::unique_array out(zqCreateDoubleMatrix(3, count, zqREAL));
    double* o = zqGetPr(out.get());
    for (std::size_t k = 0; k < count; ++k) o[3 * k] = n[k], o[3 * k + 1] = n[k + count], o[3 * k + 2] = n[k + 2 * count];
    return out;
}

// --- one update ---

// What one update reads once and hands to every child: the vertices, the quads, the vertex
// colours of each alpha setting and the normals, each read from the proxy at most once.
class Drawing {
  public:
    // The vertices are made at once, and everything else on first request. The proxy, grid and
    // state are held by reference and must outlive this object, as they do in drawSurface.
    Drawing(SurfaceUpdateProxy& proxy, const Lattice& grid, const UpdateState& state)
        : proxy_(proxy), grid_(grid), state_(state), vertices_(makeVertices(grid, state.transform)) {}

    const dt::PrimitiveVertexData& vertexData() const { return vertexData_; }
    const VertexMask& hidden() const { return vertices_.hidden; }
    const double* points() const { return zqGetPr(vertices_.points.get()); }
    const Lattice& grid() const { return grid_; }
    const UpdateState& state() const { return state_; }
    SurfaceUpdateProxy& proxy() const { return proxy_; }

    // The 1-by-4q uint32 corners of the quads, made once.
    const zqArray* quadArray() {
        // A null pointer means "not made yet" and nothing else: a grid without whole cells still
        // gets an array, of size 1-by-0, so it is not built again. The handler gets a copy of the
        // mask, since the edges, markers and selection still need the original.
        if (!quads_) {
            surface_utils::NanHandler handler;
            handler.setVertexMask(vertices_.hidden, grid_.rows(), grid_.cols());
            quads_.reset(surface_utils::createQuadVertexIndexArray(grid_.rows(), grid_.cols(), handler));
        }
        return quads_.get();
    }
    // A view into the array owned by this object, so it must not outlive the Drawing.
    std::span<const std::uint32_t> quads() {
        const zqArray* a = quadArray();
        return {static_cast<const std::uint32_t*>(zqGetData(a)), zqGetNumberOfElements(a)};
    }

    // The result refers to an element of a growing vector, so it holds only until a call with a
    // new alpha setting. fillMarkers keeps a pointer across a second call, which works because
    // both calls ask for the same opaque setting and the second finds the existing entry.
    const VertexColours& colours(const dt::MeshAlpha& alpha) {
        for (const auto& [setting, colours] : colours_)
            if (setting == alpha) return colours;
        const ColourSources sources{grid_.rows(),
                                    grid_.cols(),
                                    proxy_.getCDataArray(),
                                    proxy_.getZDataArray(),
                                    proxy_.getCDataMapping(),
                                    proxy_.getAlphaDataArray(),
                                    proxy_.getAlphaDataMapping()};
        colours_.emplace_back(alpha, makeVertexColours(sources, alpha, proxy_.getColorDataCache()));
        return colours_.back().second;
    }

    // The normals, each kind read once and made at once into the renderer's own array (a later
    // read of the surface may replace what it answered): per drawn quad, and per vertex.
    const zqArray* quadNormals() {
        // The optional records that the normals were read, and the pointer inside may still be
        // null when they did not fit. That way a failed read is remembered and not repeated for
        // the next child.
        if (!quadNormals_) quadNormals_.emplace(gq::surface_impl::quadNormals(proxy_.getFaceNormalsArray(), grid_, quads()));
        return quadNormals_->get();
    }
    const zqArray* pointNormals() {
        if (!pointNormals_) pointNormals_.emplace(gq::surface_impl::pointNormals(proxy_.getVertexNormalsArray(), grid_));
        return pointNormals_->get();
    }

  private:

    SurfaceUpdateProxy& proxy_;
    const Lattice& grid_;
    const UpdateState& state_;
    Vertices vertices_;
    // Built from vertices_.points by its default initialiser, so it has to stay declared after
    // vertices_.
    dt::PrimitiveVertexData vertexData_{vertices_.points.get()};
    matrix::unique_array quads_;
    std::vector<std::pair<dt::MeshAlpha, VertexColours>> colours_;
    std::optional<matrix::unique_array> quadNormals_, pointNormals_;
};

// Sets colour data, their type and binding on a geometry.
void setColours(world::Geometry& g, const zqArray* rgba, bool translucent, DataBinding binding) {
    // Data, type and binding are set together because the children are reused between updates:
    // changing one alone would leave it paired with values from an earlier drawing.
    g.setColorData(dt::PrimitiveColorData(rgba), PrivateClient);
    g.setColorType(translucent ? dt::ColorType::truecoloralpha : dt::ColorType::truecolor, PrivateClient);
    g.setColorBinding(binding, PrivateClient);
}

// Whether the colour is translucent is judged on the finished alpha byte and not on the setting,
// so the colour type agrees with the data it describes.
void setSolidColour(world::Geometry& g, const dt::MeshColor& colour, const dt::MeshAlpha& alpha) {
    const Rgba8 c = toRgba8(colour.rgba(), alphaOf(alpha));
    setColours(g, colourColumn(c).get(), c[3] < 255, DataBinding::object);
}

void setNormals(world::Geometry& g, const zqArray* normals, DataBinding binding) {
    // Without normals the geometry gets an empty 3-by-0 array and no binding, which replaces what
    // an earlier, lit update may have left on the same child.
    const matrix::unique_array none(zqCreateDoubleMatrix(3, 0, zqREAL));
    g.setNormalData(dt::PrimitiveNormalsData(normals ? normals : none.get()), PrivateClient);
    g.setNormalBinding(normals ? binding : DataBinding::none, PrivateClient);
}

// Only a caller with quads can have one normal per item. The edges pass perQuad = false, so flat
// lighting falls through to the vertex normals for them. Normals that fit no grid come back null
// and end as no binding in setNormals.
void setLitNormals(world::Geometry& g, Drawing& d, dt::Lighting lighting, bool perQuad) {
    if (lighting == dt::Lighting::none) return setNormals(g, nullptr, DataBinding::none);
    if (perQuad && lighting == dt::Lighting::flat)
        return setNormals(g, d.quadNormals(), DataBinding::discrete);
    setNormals(g, d.pointNormals(), DataBinding::interpolated);
}

void fillFace(world::Quadrilateral& face, Drawing& d) {
    SurfaceUpdateProxy& p = d.proxy();
    const std::span<const std::uint32_t> quads = d.quads();
    face.setVertexData(d.vertexData(), PrivateClient);
    face.setVertexIndices(dt::PrimitiveIndexData(d.quadArray()), PrivateClient);
    face.setStripData(dt::PrimitiveStripData(), PrivateClient);  // four indices a quad, not quad strips
    // A face colour of none does not arrive here, because needsOf asks for no face then. What is
    // left is a solid colour, flat, or a style that varies over the quad.
    const dt::MeshColor& colour = p.getFaceColor();
    using Style = dt::MeshColor::Style;
    if (colour.isColor()) {
        setSolidColour(face, colour, p.getFaceAlpha());
    } else {
        const VertexColours& c = d.colours(p.getFaceAlpha());
        if (colour.getStyle() == Style::flat) {
            // Each quad in the colour of its first corner.
            const std::size_t q = quads.size() / 4;
            // Discrete binding takes one colour per drawn quad, so the vertex colours are repacked
            // in quad order. A quad whose first corner is number 6 copies bytes 20 to 23. The
            // translucency flag still speaks for all vertices, so it can be set although each
            // drawn quad is opaque.
            matrix::unique_array perQuad(zqCreateNumericMatrix(4, q, zqUINT8_CLASS, zqREAL));
            const auto* from = static_cast<const std::uint8_t*>(zqGetData(c.rgba.get()));
            auto* to = static_cast<std::uint8_t*>(zqGetData(perQuad.get()));
            for (std::size_t k = 0; k < q; ++k) std::memcpy(to + 4 * k, from + 4 * (quads[4 * k] - 1), 4);
            setColours(face, perQuad.get(), c.translucent, DataBinding::discrete);
        } else {
            setColours(face, c.rgba.get(), c.translucent, DataBinding::interpolated);
        }
    }
    setLitNormals(face, d, p.getFaceLighting(), true);
    face.setPickableParts(p.getPickableParts(), PrivateClient);
}

// Calls onRun(l, first, end) for each run of two or more visible vertices that line l visits
// at the steps [first, end), vertexAt(l, s) being the vertex at step s.
template <class VertexAt, class OnRun>
void eachVisibleRun(const VertexMask& hidden, std::size_t lines, std::size_t steps, VertexAt vertexAt, OnRun onRun) {
    // With nothing hidden the mask tests are skipped, and a line of two or more steps is a single
    // run.
    const bool all = hidden.none();
    for (std::size_t l = 0; l < lines; ++l) {
        // The loop has no increment of its own: the first inner loop passes hidden vertices and
        // the second passes visible ones, so s moves on in each round until the line ends. With
        // six steps of which 2 and 4 are hidden, the stretches are [0, 2), [3, 4) and [5, 6), and
        // only the first is reported.
        for (std::size_t s = 0; s < steps;) {
            while (!all && s < steps && hidden.test(vertexAt(l, s))) ++s;
            const std::size_t first = s;
            while (s < steps && (all || !hidden.test(vertexAt(l, s)))) ++s;
            if (s - first >= 2) onRun(l, first, s);
        }
    }
}

// The strips of the lines through the visible vertices: a hidden vertex ends a strip, and a
// strip of one vertex is dropped. Counted first, then written in place.
template <class VertexAt>
void fillStrips(world::LineStrip& strip, const VertexMask& hidden, std::size_t lines, std::size_t steps,
                VertexAt vertexAt) {
    // The first pass only counts. Both passes must use the same mask, sizes and vertexAt, since
    // the second writes into arrays of exactly the counted size without further checks.
    std::size_t indexCount = 0, stripCount = 0;
    eachVisibleRun(hidden, lines, steps, vertexAt, [&](std::size_t, std::size_t first, std::size_t end) {
        indexCount += end - first;
        ++stripCount;
    });
    const matrix::unique_array indices(zqCreateNumericMatrix(1, indexCount, zqUINT32_CLASS, zqREAL));
    // One entry more than there are strips, to mark the end of the last one. Strips of 3 and 2
    // vertices give the 1-based starts 1, 4, 6; with no strips the array is just 1.
    const matrix::unique_array starts(zqCreateNumericMatrix(1, stripCount + 1, zqUINT32_CLASS, zqREAL));
    auto* index = static_cast<std::uint32_t*>(zqGetData(indices.get()));
    auto* start = static_cast<std::uint32_t*>(zqGetData(starts.get()));
    std::uint32_t written = 0;
    eachVisibleRun(hidden, lines, steps, vertexAt, [&](std::size_t l, std::size_t first, std::size_t end) {
        *start++ = written + 1;
        // `written` is both the next free slot and the base of the following strip's start, so it
        // has to advance once per index.
        for (std::size_t s = first; s < end; ++s) index[written++] = static_cast<std::uint32_t>(vertexAt(l, s) + 1);
    });
    *start = written + 1;
    strip.setVertexIndices(dt::PrimitiveIndexData(indices.get()), PrivateClient);
    strip.setStripData(dt::PrimitiveStripData(starts.get()), PrivateClient);
}

void fillEdge(world::LineStrip& edge, Drawing& d, bool alongRows) {
    SurfaceUpdateProxy& p = d.proxy();
    const std::size_t m = d.grid().rows(), n = d.grid().cols();
    edge.setVertexData(d.vertexData(), PrivateClient);
    // Along the rows there are m lines of n steps, otherwise n lines of m steps. The lambdas take
    // (line, step), so their parameters swap roles while the vertex number stays i + j*m. On a
    // 3-by-2 grid, row 1 visits vertices 1 and 4, and column 1 visits 3, 4 and 5.
    if (alongRows)
        fillStrips(edge, d.hidden(), m, n, [m](std::size_t i, std::size_t j) { return i + j * m; });
    else
        fillStrips(edge, d.hidden(), n, m, [m](std::size_t j, std::size_t i) { return i + j * m; });
    const dt::MeshColor& colour = p.getEdgeColor();
    if (colour.isColor()) {
        setSolidColour(edge, colour, p.getEdgeAlpha());
    } else {
        const VertexColours& c = d.colours(p.getEdgeAlpha());
        const bool flat = colour.getStyle() == dt::MeshColor::Style::flat;
        // Flat edges keep the whole vertex colour array and differ only in the binding, unlike
        // flat faces, which get a repacked array.
        setColours(edge, c.rgba.get(), c.translucent, flat ? DataBinding::discrete : DataBinding::interpolated);
    }
    edge.setLineWidth(p.getLineWidth(), PrivateClient);
    edge.setLineStyle(p.getLineStyle(), PrivateClient);
    setLitNormals(edge, d, p.getEdgeLighting(), false);
    edge.setPickableParts(p.getPickableParts(), PrivateClient);
}

// The 1-based numbers of the vertices that get a marker, in vertex order.
std::vector<std::uint32_t> visibleVertices(const VertexMask& hidden) {
    std::vector<std::uint32_t> visible;
    visible.reserve(hidden.size() - hidden.count());
    for (std::size_t k = 0; k < hidden.size(); ++k)
        if (!hidden.test(k)) visible.push_back(static_cast<std::uint32_t>(k + 1));
    return visible;
}

// A marker colour setting drawn: a colour, the vertex colours (flat), or none.
template <class SetData, class SetType, class SetBinding>
void setMarkerColour(world::Marker& marker, const std::optional<Rgba8>& solid, const VertexColours* perVertex,
                     SetData data, SetType type, SetBinding binding) {
    // A solid colour wins over vertex colours. Its type is plain truecolor, which suits
    // fillMarkers, where solids are made with alpha 1. With neither, only the binding is cleared,
    // and the old data stay on the marker unused.
    if (solid) {
        (marker.*data)(dt::PrimitiveColorData(colourColumn(*solid).get()), PrivateClient);
        (marker.*type)(dt::ColorType::truecolor, PrivateClient);
        (marker.*binding)(DataBinding::object, PrivateClient);
    } else if (perVertex) {
        (marker.*data)(dt::PrimitiveColorData(perVertex->rgba.get()), PrivateClient);
        (marker.*type)(perVertex->translucent ? dt::ColorType::truecoloralpha : dt::ColorType::truecolor, PrivateClient);
        (marker.*binding)(DataBinding::interpolated, PrivateClient);
    } else {
        (marker.*binding)(DataBinding::none, PrivateClient);
    }
}

void fillMarkers(world::Marker& marker, Drawing& d) {
    SurfaceUpdateProxy& p = d.proxy();
    using Style = dt::MarkerColor::Style;
    marker.setVertexData(d.vertexData(), PrivateClient);
    // The marker shares the full vertex array with the other children, so the indices are what
    // keeps hidden vertices from getting a marker.
    marker.setVertexIndices(dt::PrimitiveIndexData(indexArray(visibleVertices(d.hidden())).get()), PrivateClient);
    marker.setStyle(p.getMarker(), PrivateClient);
    const matrix::unique_array size(zqCreateDoubleScalar(p.getMarkerSize().getValue()));
    marker.setSize(dt::PositiveVectorData(size.get()), PrivateClient);
    marker.setSizeBinding(DataBinding::object, PrivateClient);
    marker.setLineWidth(p.getLineWidth(), PrivateClient);

    // The markers ask for vertex colours under this setting, so the alpha of the faces and edges
    // does not carry over to them.
    const dt::MeshAlpha opaque(1.0);
    // The edge: automatic follows the edge colour (black where the edges draw none).
    const dt::MarkerColor& edge = p.getMarkerEdgeColor();
    const dt::MeshColor& meshEdge = p.getEdgeColor();
    // At most one of these two is set. An automatic marker edge takes the solid edge colour if
    // there is one, the vertex colours if the edges are flat or interpolated, and black if the
    // edges are none. A marker edge of none leaves both unset, which clears the binding.
    std::optional<Rgba8> edgeSolid;
    const VertexColours* edgeColours = nullptr;
    if (edge.isColor()) edgeSolid = toRgba8(edge.rgba(), 1);
    else if (edge.getStyle() == Style::flat || (edge.getStyle() == Style::autoColor && !meshEdge.isColor() && !meshEdge.isNone()))
        edgeColours = &d.colours(opaque);
    else if (edge.getStyle() == Style::autoColor)
        edgeSolid = meshEdge.isColor() ? toRgba8(meshEdge.rgba(), 1) : Rgba8{0, 0, 0, 255};
    setMarkerColour(marker, edgeSolid, edgeColours, &world::Marker::setEdgeColorData, &world::Marker::setEdgeColorType,
                    &world::Marker::setEdgeColorBinding);

    // The face: automatic takes the state's reference colour; what is drawn is cached.
    const dt::MarkerColor& face = p.getMarkerFaceColor();
    const RGBA& ref = d.state().referenceColor;
    // Only three components of the reference colour are taken, so an alpha in it has no effect.
    const dt::MarkerColor drawn = face.getStyle() == Style::autoColor ? dt::MarkerColor(ref[0], ref[1], ref[2]) : face;
    std::optional<Rgba8> faceSolid;
    if (drawn.isColor()) faceSolid = toRgba8(drawn.rgba(), 1);
    setMarkerColour(marker, faceSolid, drawn.getStyle() == Style::flat ? &d.colours(opaque) : nullptr,
                    &world::Marker::setFaceColorData, &world::Marker::setFaceColorType,
                    &world::Marker::setFaceColorBinding);
    // The colour after resolving is stored, so for an automatic face this is the reference colour
    // in use and not the automatic setting itself.
    p.setCachedMarkerFaceColor(drawn);
    marker.setPickableParts(p.getPickableParts(), PrivateClient);
}

// A lattice of about 8 by 8 of the visible vertices.
void fillSelection(graphics::interactor::ListOfPointsHighlight& highlight, Drawing& d) {
    const std::size_t m = d.grid().rows(), n = d.grid().cols();
    // Rounding the step up keeps each direction to at most eight samples: 8 rows give step 1 and 8
    // samples, 9 rows give step 2 and 5 samples, 20 rows give step 3 and 7. The lower bound of 1
    // keeps the loops moving. Hidden samples are dropped without a substitute.
    const std::size_t si = std::max<std::size_t>(1, (m + 7) / 8), sj = std::max<std::size_t>(1, (n + 7) / 8);
    std::vector<double> points;
    for (std::size_t j = 0; j < n; j += sj)
        for (std::size_t i = 0; i < m; i += si)
            if (const std::size_t k = i + j * m; !d.hidden().test(k)) points.insert(points.end(), d.points() + 3 * k, d.points() + 3 * k + 3);
    matrix::unique_array a(zqCreateDoubleMatrix(3, points.size() / 3, zqREAL));
    std::copy(points.begin(), points.end(), zqGetPr(a.get()));
    highlight.setVertexData(dt::PrimitiveVertexData(a.get()), PrivateClient);
}

// Which children this update draws. Needs{} is all false, which drawSurface uses for a grid that
// cannot be drawn.
struct Needs {
    bool face, along, across, markers, selection;
};

// The values are returned in the order of the fields of Needs, so the two must change together. A
// mesh style of column drops the lines along the rows, row drops those along the columns, and
// other styles keep both. Edges need a colour as well as a line style.
Needs needsOf(const SurfaceUpdateProxy& p, const UpdateState& state) {
    const bool edges = !p.getEdgeColor().isNone() && p.getLineStyle() != dt::LineStyle::none;
    const dt::MeshStyle mesh = p.getMeshStyle();
    return {!p.getFaceColor().isNone(),
            edges && mesh != dt::MeshStyle::column,
            edges && mesh != dt::MeshStyle::row,
            p.getMarker() != dt::MarkerStyle::none,
            selectionUtils::isHighlighted(p.getObjectReference(), state.selectionHighlightsShown, state.exporting)};
}

// Fills a child of class T with `draw`, only when it was asked for (a proxy may answer a child
// it was told to drop).
template <class T, class Draw>
void fillChild(bool needed, const tlox::COSInterfacePtr& child, std::optional<Drawing>& drawing, Draw draw) {
    // An object that has no part of class T gives null and is passed over. `drawing` is tested
    // because it stays empty when no child is needed.
    if (T* part = needed && drawing ? partAs<T>(child) : nullptr) draw(*part, *drawing);
}

// --- the legend ---

tlox::COSInterfacePtr legendNode(const char* shortName, const tlox::COSInterfacePtr& group,
                                 const std::vector<std::array<double, 3>>& corners) {
    // The node gets its vertices before it joins the group; the caller adds colours and indices
    // afterwards through the returned node.
    const tlox::COSInterfacePtr node = createSceneNode(shortName);
    matrix::unique_array v(zqCreateDoubleMatrix(3, corners.size(), zqREAL));
    for (std::size_t k = 0; k < corners.size(); ++k) std::copy_n(corners[k].data(), 3, zqGetPr(v.get()) + 3 * k);
    partAs<world::Geometry>(node)->setVertexData(dt::PrimitiveVertexData(v.get()), PrivateClient);
    asGroup(group)->addChild(node);
    return node;
}

// The colour a mesh colour setting shows in the icon: itself, or the middle of the colormap.
Rgba8 iconColour(const dt::MeshColor& c, const dt::MeshAlpha& alpha) {
    if (c.isColor()) return toRgba8(c.rgba(), alphaOf(alpha));
    // The colormap entry is opaque, so its alpha byte is replaced by that of the setting. Clamping
    // first keeps the product within a byte: 0.5 gives 127.5, rounded to 128, and a setting above
    // 1 gives 255.
    Rgba8 mid = colormapAt(0.5);
    mid[3] = static_cast<std::uint8_t>(std::lround(255 * std::clamp(alphaOf(alpha), 0.0, 1.0)));
    return mid;
}

}  // namespace

// Reads the grid, decides which children are needed, and fills them from one shared Drawing, so
// that they agree on vertex numbers and no data are worked out twice.
void drawSurface(SurfaceUpdateProxy& proxy, SceneClient&, UpdateState& state) {
    const Lattice grid(proxy.getXDataArray(), proxy.getYDataArray(), proxy.getZDataArray());
    const Needs needs = grid.drawable() ? needsOf(proxy, state) : Needs{};
    std::optional<Drawing> drawing;
    // Building a Drawing transforms every vertex, so it is skipped when nothing is to be drawn.
    if (needs.face || needs.along || needs.across || needs.markers || needs.selection) drawing.emplace(proxy, grid, state);
    // The proxy is asked for each child even when it is not needed: passing false is how it learns
    // to drop one left from an earlier update. These calls therefore must not be moved behind a
    // test of the flag.
    fillChild<world::Quadrilateral>(needs.face, proxy.getOrCreateFace(needs.face), drawing, fillFace);
    fillChild<world::LineStrip>(needs.along, proxy.getOrCreateAlongEdge(needs.along), drawing,
                                [](world::LineStrip& e, Drawing& d) { fillEdge(e, d, true); });
    fillChild<world::LineStrip>(needs.across, proxy.getOrCreateAcrossEdge(needs.across), drawing,
                                [](world::LineStrip& e, Drawing& d) { fillEdge(e, d, false); });
    fillChild<world::Marker>(needs.markers, proxy.getOrCreateMarkerHandle(needs.markers), drawing, fillMarkers);
    fillChild<graphics::interactor::ListOfPointsHighlight>(
        needs.selection, proxy.getOrCreateSelectionHandle(needs.selection), drawing, fillSelection);
}

// Builds the icon from a filled rectangle and its outline, each present only if the surface draws
// that part. With neither, the result still wraps an empty group.
zqArray* buildLegendGraphic(SurfaceUpdateProxy& proxy) {
    const tlox::COSInterfacePtr group = createSceneNode("Group");
    const dt::MeshColor& face = proxy.getFaceColor();
    if (!face.isNone()) {
        const auto node = legendNode("Quadrilateral", group, {{0.1, 0.25, 0}, {0.9, 0.25, 0}, {0.9, 0.75, 0}, {0.1, 0.75, 0}});
        auto* quad = partAs<world::Quadrilateral>(node);
        const Rgba8 c = iconColour(face, proxy.getFaceAlpha());
        quad->setVertexIndices(dt::PrimitiveIndexData(indexArray({1, 2, 3, 4}).get()), PrivateClient);
        setColours(*quad, colourColumn(c).get(), c[3] < 255, DataBinding::object);
    }
    const dt::MeshColor& edge = proxy.getEdgeColor();
    if (!edge.isNone() && proxy.getLineStyle() != dt::LineStyle::none) {
        // The first corner is repeated as a fifth point to close the outline.
        const auto node = legendNode("LineStrip", group,
                                     {{0.1, 0.25, 0}, {0.9, 0.25, 0}, {0.9, 0.75, 0}, {0.1, 0.75, 0}, {0.1, 0.25, 0}});
        auto* strip = partAs<world::LineStrip>(node);
        const Rgba8 c = iconColour(edge, proxy.getEdgeAlpha());
        setColours(*strip, colourColumn(c).get(), c[3] < 255, DataBinding::object);
        strip->setLineWidth(proxy.getLineWidth(), PrivateClient);
        strip->setLineStyle(proxy.getLineStyle(), PrivateClient);
    }
    return omCreateTLOXScalar(group);
}

void doUpdate(SurfaceUpdateProxy& proxy, SceneClient& client, UpdateState& state) {
    // An installed hook replaces drawSurface entirely; it is not called in addition to it.
    if (installedUpdate()) return installedUpdate()(proxy, client, state);
    drawSurface(proxy, client, state);
}

zqArray* getLegendGraphic(SurfaceUpdateProxy& proxy) {
    if (installedLegend()) return installedLegend()(proxy);
    return buildLegendGraphic(proxy);
}

// Both hooks are saved before either changes. An empty argument leaves its hook as it was, so a
// caller can replace the update alone and keep the current legend.
ScopedRenderer::ScopedRenderer(Update update, Legend legend)
    : previousUpdate_(installedUpdate()), previousLegend_(installedLegend()) {
    if (update) installedUpdate() = std::move(update);
    if (legend) installedLegend() = std::move(legend);
}

// Puts back what was installed at construction, whichever hooks were replaced. Nested objects must
// therefore be destroyed in reverse order of creation, or an older hook would come back too early.
ScopedRenderer::~ScopedRenderer() {
    installedUpdate() = std::move(previousUpdate_);
    installedLegend() = std::move(previousLegend_);
}

}  // namespace gq::surface_impl
