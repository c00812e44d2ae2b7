// An SVG picture of a scene's world primitives.
#include "host/gqscene/SvgWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

#include "host/gqdatatypes/NumericReader.h"
#include "host/gqscene/Group.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/ListOfPointsHighlight.h"
#include "host/gqscene/Marker.h"
#include "host/gqscene/Quadrilateral.h"
#include "host/gqscene/Texture.h"
#include "host/gqscene/VertexOrder.h"

namespace gq::svg {
namespace {

using graphics::datatype::ColorType;
using graphics::datatype::DataBinding;
using graphics::datatype::NumericReader;
using namespace graphics::primitive::world;

// CSS counts 96 pixels and 72 points to the inch. Line widths and marker sizes arrive in points,
// so a 6-point marker is 8 pixels wide.
constexpr double kPixelsPerPoint = 4.0 / 3.0;

// --- the view ---

struct ScreenPoint {
    double x, y;   // pixels
    double depth;  // larger is nearer the viewer
};

// An orthographic view of the unit cube of world coordinates. The angles' sines and cosines are
// worked out once here, since project runs for each finite vertex.
class Camera {
  public:
    explicit Camera(const View& v) : view_(v) {
        const double az = v.azimuth * std::numbers::pi / 180, el = v.elevation * std::numbers::pi / 180;
        ca_ = std::cos(az), sa_ = std::sin(az), ce_ = std::cos(el), se_ = std::sin(el);
        // The comparison is exact on purpose of the branch in project: just this pair of angles
        // gets the flat plan view that fills the picture, while an elevation of 89.9 takes the
        // general path with its margins.
        fromAbove_ = v.azimuth == 0 && v.elevation == 90;
    }
    ScreenPoint project(double x, double y, double z) const {
        const double u = x - 0.5, v = y - 0.5, w = z - 0.5;
        // SVG's y grows downward, so v is flipped. In a 400 by 300 picture the point (0.25, 0.75)
        // has u = -0.25 and v = 0.25 and lands on pixel (100, 75). Its height w serves as the
        // depth.
        if (fromAbove_) return {(u + 0.5) * view_.width, (0.5 - v) * view_.height, w};
        // The azimuth turns the point about the vertical axis, giving sx to the right and t away
        // from the viewer; the elevation then tilts t and w into screen height and nearness. At
        // azimuth 0 and elevation 0 this leaves sy = w and near = -v, so smaller y is nearer.
        const double sx = ca_ * u + sa_ * v, t = -sa_ * u + ca_ * v;
        const double sy = se_ * t + ce_ * w, near = -ce_ * t + se_ * w;
        // Half the unit cube's diagonal is about 0.866, and 0.866 * 0.55 is about 0.48, just under
        // half of the shorter side. The cube therefore stays inside the picture from whatever
        // direction it is seen.
        const double scale = 0.55 * std::min(view_.width, view_.height);
        return {view_.width / 2 + sx * scale, view_.height / 2 - sy * scale, near};
    }

  private:
    View view_;
    double ca_, sa_, ce_, se_;
    bool fromAbove_;
};

// --- reading what a primitive holds ---

struct Rgba {
    // Fractions from 0 to 1 once Colours has scaled them; paint clamps values outside that range.
    double r, g, b, a;
};

// The vertices of a 3-by-n array, projected; a non-finite vertex is none.
std::vector<std::optional<ScreenPoint>> projectVertices(const zqArray* vertices, const Camera& camera) {
    const NumericReader v(vertices);
    const std::size_t n = vertexCount(vertices);
    // A non-finite vertex keeps its empty slot, so that vertex numbers from index arrays and
    // per-vertex colour columns still point at the right entries.
    std::vector<std::optional<ScreenPoint>> out(n);
    for (std::size_t k = 0; k < n; ++k) {
        const double x = v(3 * k), y = v(3 * k + 1), z = v(3 * k + 2);
        if (std::isfinite(x) && std::isfinite(y) && std::isfinite(z)) out[k] = camera.project(x, y, z);
    }
    return out;
}

// Colour columns: uint8 (0-255) or floating point (0-1) R, G, B and A when there is a fourth row.
class Colours {
  public:
    // Null or empty data gives zero rows, which columns() and drawn() then report as nothing to
    // draw. A fourth row counts as alpha only if the type is truecoloralpha; otherwise the colours
    // are opaque.
    Colours(const zqArray* data, ColorType type, DataBinding binding)
        : values_(data), rows_(data && !zqIsEmpty(data) ? zqGetM(data) : 0), binding_(binding),
          withAlpha_(type == ColorType::truecoloralpha),
          scale_(data && zqGetClassID(data) == zqUINT8_CLASS ? 1.0 / 255 : 1.0) {}

    DataBinding binding() const { return binding_; }
    // The row test also keeps the division away from zero. A 4-by-10 array has 40 values and so 10
    // columns.
    std::size_t columns() const { return rows_ >= 3 ? values_.size() / rows_ : 0; }
    bool drawn() const { return binding_ != DataBinding::none && columns() > 0; }
    // The colour of column `c` (the last one for a column past the end).
    Rgba column(std::size_t c) const {
        // Needs at least one column, because columns() - 1 would wrap round at zero. Callers ask
        // drawn() or columns() first.
        c = std::min(c, columns() - 1);
        const std::size_t at = c * rows_;
        const double alpha = withAlpha_ && rows_ >= 4 ? values_(at + 3) * scale_ : 1.0;
        return {values_(at) * scale_, values_(at + 1) * scale_, values_(at + 2) * scale_, alpha};
    }

  private:
    NumericReader values_;
    std::size_t rows_;
    DataBinding binding_;
    bool withAlpha_;
    double scale_;
};

// Makes the attribute named by `what`, "fill" or "stroke", and adds the matching opacity attribute
// only for a colour that is not fully opaque. A channel of 0.5 becomes 127.5 and rounds to 128.
std::string paint(const Rgba& c, const char* what) {
    auto byte = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    char text[96];
    std::snprintf(text, sizeof text, "%s=\"rgb(%d,%d,%d)\"", what, byte(c.r), byte(c.g), byte(c.b));
    std::string out = text;
    if (c.a < 1) {
        std::snprintf(text, sizeof text, " %s-opacity=\"%.3g\"", what, std::clamp(c.a, 0.0, 1.0));
        out += text;
    }
    return out;
}

// The pieces joined in order. Every element is built by appending, never by putting text in front
// of a string, which GCC 12 at -O3 misreads as an overlapping copy (-Wrestrict).
template <class... Parts>
std::string cat(const Parts&... parts) {
    std::string out;
    (out.append(std::string_view(parts)), ...);
    return out;
}

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// Works character by character, so the ampersand that a replacement brings in is not escaped a
// second time. Single quotes pass through, which is fine because open() delimits its attribute
// with double quotes.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// --- the pieces, painted back to front ---

struct Piece {
    // The sort key, in Camera's depth units. It need not be a real depth: quads are shifted by
    // their offset and highlights use infinity.
    double depth;
    std::size_t order;
    std::string element;
};

// Hidden surfaces are settled by painting order alone. The draw functions add finished elements in
// scene order, each with one depth, and document() sorts them at the end, so a shape that spans
// several depths has to be split or given a representative one.
class Painter {
  public:
    explicit Painter(const View& view) : camera_(view) {}
    const Camera& camera() const { return camera_; }

    void add(double depth, std::string element) { pieces_.push_back({depth, pieces_.size(), std::move(element)}); }
    std::string document(const View& view) {
        // The sort must be stable: pieces of equal depth keep the order in which they were added,
        // so a later sibling covers an earlier one. In a flat scene seen from above, that alone
        // decides what is on top.
        std::stable_sort(pieces_.begin(), pieces_.end(), [](const Piece& a, const Piece& b) { return a.depth < b.depth; });
        // SVG paints elements in document order, so the white background rectangle has to come
        // before the pieces.
        std::string out = cat("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"", number(view.width), "\" height=\"",
                              number(view.height), "\" viewBox=\"0 0 ", number(view.width), " ", number(view.height),
                              "\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n");
        for (const Piece& p : pieces_) out.append(p.element).append("\n");
        return out.append("</svg>\n");
    }

  private:
    Camera camera_;
    std::vector<Piece> pieces_;
};

// The opening of an element: its tag, its class and the primitive's description.
std::string open(const char* tag, const char* className, const SceneNode& node) {
    // The element is left unclosed; the caller appends its own attributes and the closing
    // characters.
    std::string out = cat("<", tag, " class=\"", className, "\"");
    if (!node.getDescription().empty()) out.append(cat(" data-description=\"", escaped(node.getDescription()), "\""));
    return out;
}

std::string pointList(const std::vector<ScreenPoint>& points) {
    std::string out;
    for (const ScreenPoint& p : points) out.append(cat(out.empty() ? "" : " ", number(p.x), ",", number(p.y)));
    return out;
}

// --- strips ---

std::string dashes(graphics::datatype::LineStyle style, double width) {
    using graphics::datatype::LineStyle;
    const double w = std::max(1.0, width);
    switch (style) {
        case LineStyle::dashed: return cat(" stroke-dasharray=\"", number(6 * w), " ", number(4 * w), "\"");
        case LineStyle::dotted: return cat(" stroke-dasharray=\"", number(w), " ", number(3 * w), "\"");
        case LineStyle::dashDot:
            return cat(" stroke-dasharray=\"", number(6 * w), " ", number(3 * w), " ", number(w), " ", number(3 * w), "\"");
        // Without a dash attribute SVG draws a solid line. The style none does not get this far,
        // since drawStrip returns on it.
        default: return "";
    }
}

const char* join(graphics::datatype::LineJoin j) {
    using graphics::datatype::LineJoin;
    return j == LineJoin::miter ? "miter" : j == LineJoin::chamfer ? "bevel" : "round";
}

// Resolves the strip to vertex numbers, cuts these into runs without gaps and hands each run to
// emit, which decides between one polyline and separate segments.
void drawStrip(const LineStrip& strip, Painter& painter) {
    if (strip.getLineStyle() == graphics::datatype::LineStyle::none) return;
    const Colours colours(strip.getColorData().getPtr(), strip.getColorType(), strip.getColorBinding());
    if (!colours.drawn()) return;
    const auto vertices = projectVertices(strip.getVertexData().getPtr(), painter.camera());
    const std::vector<std::size_t> order = indexOrder(strip.getVertexIndices().getPtr(), vertices.size());
    // These are positions in `order`, not vertex numbers. Each entry starts a strip that ends just
    // before the next entry, so the last one only marks an end: 0, 4, 8 means two strips of four
    // vertices.
    std::vector<std::size_t> starts = zeroBased(strip.getStripData().getPtr());
    // One entry or none cannot bound a strip, so the whole order is taken as a single strip.
    if (starts.size() < 2) starts = {0, order.size()};
    const double width = strip.getLineWidth().getValue() * kPixelsPerPoint;
    const std::string style = cat(" fill=\"none\" stroke-width=\"", number(width), "\" stroke-linejoin=\"",
                                  join(strip.getLineJoin()), "\"", dashes(strip.getLineStyle(), width));

    // Runs of drawable vertices: a vertex past the data or not finite ends a run.
    auto emit = [&](const std::vector<std::size_t>& run) {
        // A lone vertex between two gaps makes no line.
        if (run.size() < 2) return;
        std::vector<ScreenPoint> points;
        double lo = INFINITY, hi = -INFINITY;
        for (std::size_t v : run) {
            points.push_back(*vertices[v]);
            lo = std::min(lo, points.back().depth);
            hi = std::max(hi, points.back().depth);
        }
        // A polyline is sorted by a single depth, so it can stay whole only if its vertices share
        // that depth. It also has a single stroke, which is why just the object binding qualifies.
        if (colours.binding() == DataBinding::object && hi - lo < 1e-9) {
            painter.add(lo, cat(open("polyline", "LineStrip", strip), " points=\"", pointList(points), "\" ",
                                paint(colours.column(0), "stroke"), style, "/>"));
            return;
        }
        // A strip across depths, or coloured per vertex, is painted segment by segment.
        for (std::size_t s = 0; s + 1 < points.size(); ++s) {
            // A segment takes the colour of its first vertex. The lookup goes by vertex number
            // rather than by place in the run, so colours stay right after a gap.
            const std::size_t c = colours.binding() == DataBinding::object ? 0 : run[s];
            painter.add(std::max(points[s].depth, points[s + 1].depth),
                        cat(open("polyline", "LineStrip", strip), " points=\"", pointList({points[s], points[s + 1]}),
                            "\" ", paint(colours.column(c), "stroke"), style, "/>"));
        }
    };
    for (std::size_t s = 0; s + 1 < starts.size(); ++s) {
        std::vector<std::size_t> run;
        // The upper bound is cut to the order's length, so strip data reaching past the indices
        // reads nothing beyond them.
        for (std::size_t p = starts[s]; p < std::min(starts[s + 1], order.size()); ++p) {
            const std::size_t v = order[p];
            if (v < vertices.size() && vertices[v]) {
                run.push_back(v);
                continue;
            }
            // A gap closes the current run and the next vertex starts afresh: with vertex 2
            // non-finite, 0, 1, 2, 3, 4 gives the runs 0, 1 and 3, 4.
            emit(run);
            run.clear();
        }
        // The strip's end closes the last run too, so no line joins one strip to the next.
        emit(run);
    }
}

// --- markers ---

// The outline of a marker of `style` and width `size` around (x, y), as an SVG element body.
std::string markerShape(graphics::datatype::MarkerStyle style, double x, double y, double size) {
    using graphics::datatype::MarkerStyle;
    // The offsets below are in units of r from the centre, with y growing downward, so -1 is the
    // top. Each shape's text starts with its tag name and a space, where drawMarkers splits it.
    const double r = size / 2;
    auto poly = [&](std::initializer_list<std::array<double, 2>> corners) {
        std::string out = "polygon points=\"";
        bool first = true;
        for (const auto& c : corners) {
            out.append(cat(first ? "" : " ", number(x + c[0] * r), ",", number(y + c[1] * r)));
            first = false;
        }
        return out.append("\"");
    };
    // Each stroke holds the start and then the end of one separate line.
    auto path = [&](std::initializer_list<std::array<double, 4>> strokes) {
        std::string out = "path d=\"";
        for (const auto& s : strokes)
            out.append(cat("M", number(x + s[0] * r), " ", number(y + s[1] * r), " L", number(x + s[2] * r), " ",
                           number(y + s[3] * r), " "));
        return out.append("\"");
    };
    // Corners alternate between the outer radius and the inner one, starting from the tip at the
    // top. Five points make ten corners, 36 degrees apart.
    auto star = [&](int points, double inner) {
        std::string out = "polygon points=\"";
        for (int k = 0; k < 2 * points; ++k) {
            const double a = -std::numbers::pi / 2 + k * std::numbers::pi / points;
            const double rr = k % 2 ? inner * r : r;
            out.append(cat(k ? " " : "", number(x + rr * std::cos(a)), ",", number(y + rr * std::sin(a))));
        }
        return out.append("\"");
    };
    switch (style) {
        case MarkerStyle::plus: return path({{-1, 0, 1, 0}, {0, -1, 0, 1}});
        case MarkerStyle::circle: return cat("circle cx=\"", number(x), "\" cy=\"", number(y), "\" r=\"", number(r), "\"");
        case MarkerStyle::asterisk: return path({{-1, 0, 1, 0}, {0, -1, 0, 1}, {-0.7, -0.7, 0.7, 0.7}, {-0.7, 0.7, 0.7, -0.7}});
        case MarkerStyle::point:
            // A point is a circle with a third of the usual radius: size 6 gives r = 4 pixels and
            // a dot of radius 1.33.
            return cat("circle cx=\"", number(x), "\" cy=\"", number(y), "\" r=\"", number(r / 3), "\"");
        case MarkerStyle::cross: return path({{-0.7, -0.7, 0.7, 0.7}, {-0.7, 0.7, 0.7, -0.7}});
        case MarkerStyle::square: return poly({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
        case MarkerStyle::diamond: return poly({{0, -1}, {1, 0}, {0, 1}, {-1, 0}});
        case MarkerStyle::downTriangle: return poly({{-1, -0.6}, {1, -0.6}, {0, 1}});
        case MarkerStyle::upTriangle: return poly({{-1, 0.6}, {1, 0.6}, {0, -1}});
        case MarkerStyle::rightTriangle: return poly({{-0.6, -1}, {-0.6, 1}, {1, 0}});
        case MarkerStyle::leftTriangle: return poly({{0.6, -1}, {0.6, 1}, {-1, 0}});
        case MarkerStyle::pentagram: return star(5, 0.4);
        case MarkerStyle::hexagram: return star(6, 0.55);
        case MarkerStyle::verticalLine: return path({{0, -1, 0, 1}});
        case MarkerStyle::horizontalLine: return path({{-1, 0, 1, 0}});
        case MarkerStyle::none: break;
    }
    // The empty text has no space in it, which is how drawMarkers recognises that there is nothing
    // to draw.
    return {};
}

// Vertex `v`'s column of colours bound to each vertex, else column 0.
Rgba colourAt(const Colours& c, std::size_t v) {
    return c.column(c.binding() == DataBinding::object ? 0 : v);
}

// Markers at `vertices` (those `indices` name, all of them without indices).
template <class DrawOne>
void eachMarkedVertex(const std::vector<std::optional<ScreenPoint>>& vertices, const zqArray* indices, DrawOne draw) {
    // The callback gets both the position in the index list and the vertex number. The position
    // also advances over skipped vertices, so per-marker sizes stay with their markers.
    const std::vector<std::size_t> at = indexOrder(indices, vertices.size());
    for (std::size_t m = 0; m < at.size(); ++m)
        if (at[m] < vertices.size() && vertices[at[m]]) draw(m, at[m], *vertices[at[m]]);
}

void drawMarkers(const Marker& marker, Painter& painter) {
    if (marker.getStyle() == graphics::datatype::MarkerStyle::none) return;
    const Colours edge(marker.edgeColorData.getPtr(), marker.edgeColorType, marker.edgeColorBinding);
    const Colours face(marker.faceColorData.getPtr(), marker.faceColorType, marker.faceColorBinding);
    // A marker needs just one of its two colours; the one that is missing is written as none
    // further down.
    if (!edge.drawn() && !face.drawn()) return;
    const NumericReader sizes(marker.getSize().getPtr());
    const bool perMarker = marker.getSizeBinding() == DataBinding::discrete && sizes.size() > 1;
    const std::string width = cat(" stroke-width=\"", number(marker.getLineWidth().getValue() * kPixelsPerPoint), "\"");
    const auto vertices = projectVertices(marker.getVertexData().getPtr(), painter.camera());
    eachMarkedVertex(vertices, marker.getVertexIndices().getPtr(), [&](std::size_t m, std::size_t v, const ScreenPoint& p) {
        // Without any size a marker is 6 points wide. A size list that is too short repeats its
        // last entry: with sizes 4 and 8, the third marker gets 8.
        const double size = sizes.empty() ? 6.0 : sizes(perMarker ? std::min(m, sizes.size() - 1) : 0);
        const std::string fill = face.drawn() ? paint(colourAt(face, v), "fill") : std::string("fill=\"none\"");
        const std::string stroke = edge.drawn() ? paint(colourAt(edge, v), "stroke") : std::string("stroke=\"none\"");
        const std::string shape = markerShape(marker.getStyle(), p.x, p.y, size * kPixelsPerPoint);
        // The shape is cut after its tag name so that open() can put the class and description
        // between the tag and the geometry.
        const std::size_t space = shape.find(' ');
        if (space == std::string::npos) return;  // a style the host does not know draws nothing
        painter.add(p.depth, cat(open(shape.substr(0, space).c_str(), "Marker", marker), shape.substr(space), " ", fill,
                                 " ", stroke, width, "/>"));
    });
}

// --- quadrilaterals ---

// The colour of texture coordinate `u` in [0, 1] among the texture's texels.
std::optional<Rgba> texel(const Texture& texture, double u) {
    // The fourth row of the texels counts as alpha only when the texture has an alpha mapping.
    const Colours texels(texture.getCData().getPtr(),
                         texture.getAlphaDataMapping() == graphics::datatype::AlphaDataMapping::none
                             ? ColorType::truecolor
                             : ColorType::truecoloralpha,
                         DataBinding::discrete);
    const std::size_t n = texels.columns();
    if (n == 0 || !std::isfinite(u)) return std::nullopt;
    // Picks the nearest texel without blending, with 0 at the first and 1 at the last. Among 256
    // texels, u = 0.5 gives 127.5 and so texel 128.
    return texels.column(static_cast<std::size_t>(std::lround(std::clamp(u, 0.0, 1.0) * static_cast<double>(n - 1))));
}

// The quad's fill: per quad q with corners `corners` (vertex numbers).
std::optional<Rgba> quadColour(const Quadrilateral& quad, const Texture* texture, std::size_t q,
                               const QuadCorners& corners) {
    const DataBinding binding = quad.getColorBinding();
    // Here the colour data holds texture coordinates, not colours. The corners' coordinates are
    // averaged first and the texture is read once, so the result is a real texel: corners at 0, 0,
    // 1 and 1 give the middle one, not a mix of the two ends.
    if (quad.getColorType() == ColorType::texturemapped) {
        const NumericReader coordinates(quad.getColorData().getPtr());
        if (!texture || coordinates.empty() || binding == DataBinding::none) return std::nullopt;
        auto coordinate = [&](std::size_t c) { return coordinates(std::min(c, coordinates.size() - 1)); };
        double u = 0;
        if (binding == DataBinding::interpolated)
            for (std::size_t v : corners) u += coordinate(v) / 4;
        else
            u = coordinate(binding == DataBinding::discrete ? q : 0);
        return texel(*texture, u);
    }
    const Colours colours(quad.getColorData().getPtr(), quad.getColorType(), binding);
    if (!colours.drawn()) return std::nullopt;
    // A discrete binding has one column per quad, so it is indexed by q and not by a vertex
    // number; an object binding uses the first column for all quads.
    if (binding != DataBinding::interpolated) return colours.column(binding == DataBinding::discrete ? q : 0);
    // An SVG polygon takes one plain fill here, so interpolated colours are reduced to the mean of
    // the four corners, alpha included.
    Rgba mean{0, 0, 0, 0};
    for (std::size_t v : corners) {
        const Rgba c = colours.column(v);
        mean = {mean.r + c.r / 4, mean.g + c.g / 4, mean.b + c.b / 4, mean.a + c.a / 4};
    }
    return mean;
}

// Gives each quad one fill and one depth. Large quads are not subdivided, so both are
// approximations that get better with a finer grid.
void drawQuads(const Quadrilateral& quad, Painter& painter) {
    const auto vertices = projectVertices(quad.getVertexData().getPtr(), painter.camera());
    const std::vector<QuadCorners> quads = quadsOf(quad);
    // Holds the texture object for the whole loop, because `texture` below is a plain pointer into
    // it. That pointer is null when no texture part is found, and texture-mapped quads then get no
    // fill.
    const tlox::COSInterfacePtr textureObject = quad.getTexture();
    const Texture* texture = static_cast<const Texture*>(
        partOfLiveObject(textureObject, tlox::internal::makeInterned(Texture::kClassName)));
    for (std::size_t q = 0; q < quads.size(); ++q) {
        const QuadCorners& corners = quads[q];
        std::vector<ScreenPoint> points;
        for (std::size_t v : corners)
            if (v < vertices.size() && vertices[v]) points.push_back(*vertices[v]);
        // One missing corner drops the whole quad instead of leaving a triangle.
        if (points.size() != 4) continue;
        const std::optional<Rgba> fill = quadColour(quad, texture, q, corners);
        if (!fill) continue;
        // A quad is painted at its farthest corner and a segment at its nearest point, so that
        // the sides of a quad show over it. The offset, as GL's polygon offset, is the factor
        // times the depth change per pixel along the quad's sides plus the bias in depth units.
        double farthest = INFINITY, slope = 0;
        for (std::size_t c = 0; c < 4; ++c) {
            const ScreenPoint& p = points[c];
            const ScreenPoint& next = points[(c + 1) % 4];
            farthest = std::min(farthest, p.depth);
            // Sides that project to a single pixel position are left out, since they would divide
            // by zero.
            const double pixels = std::hypot(next.x - p.x, next.y - p.y);
            if (pixels > 0) slope = std::max(slope, std::abs(next.depth - p.depth) / pixels);
        }
        // A positive offset lowers the sort key and so pushes the quad back. A side that changes
        // depth by 0.1 over 50 pixels has slope 0.002; with factor 1 and bias 0.001 the quad moves
        // back by 0.003.
        const double offset = quad.getFaceOffsetFactor() * slope + quad.getFaceOffsetBias();
        // An opaque quad is edged in its own colour, which closes the seams between neighbours.
        const std::string edge = fill->a < 1 ? "stroke=\"none\"" : cat(paint(*fill, "stroke"), " stroke-width=\"0.5\"");
        painter.add(farthest - offset, cat(open("polygon", "Quadrilateral", quad), " points=\"", pointList(points),
                                           "\" ", paint(*fill, "fill"), " ", edge, "/>"));
    }
}

// --- highlights ---

void drawHighlight(const graphics::interactor::ListOfPointsHighlight& highlight, Painter& painter) {
    const auto vertices = projectVertices(highlight.getVertexData().getPtr(), painter.camera());
    // No index array is passed, so each finite vertex is marked, with a square of 8 pixels centred
    // on it.
    eachMarkedVertex(vertices, nullptr, [&](std::size_t, std::size_t, const ScreenPoint& p) {
        // Over everything else: a highlight is never hidden by what it marks.
        painter.add(INFINITY, cat(open("rect", "ListOfPointsHighlight", highlight), " x=\"", number(p.x - 4),
                                  "\" y=\"", number(p.y - 4),
                                  "\" width=\"8\" height=\"8\" fill=\"none\" stroke=\"rgb(0,114,189)\" stroke-width=\"1.5\"/>"));
    });
}

template <class T>
const T* as(const tlox::COSInterfacePtr& object) {
    // One static per instantiated type, so each class name is interned once and not again for each
    // object drawn.
    static const tlox::COSInterned name = tlox::internal::makeInterned(T::kClassName);
    return static_cast<const T*>(partOfLiveObject(object, name));
}

// Walks the scene depth first. An invisible node returns before its children are reached, so
// hiding a group hides all that is in it.
void draw(const tlox::COSInterfacePtr& object, Painter& painter) {
    const SceneNode* node = asSceneNode(object);
    if (!node || !node->getVisible()) return;
    if (const auto* strip = as<LineStrip>(object))
        drawStrip(*strip, painter);
    else if (const auto* quad = as<Quadrilateral>(object))
        drawQuads(*quad, painter);
    else if (const auto* marker = as<Marker>(object))
        drawMarkers(*marker, painter);
    else if (const auto* highlight = as<graphics::interactor::ListOfPointsHighlight>(object))
        drawHighlight(*highlight, painter);
    // Tested apart from the chain above, so a primitive that is also a group still draws its
    // children. They are visited in order, which settles ties between equal depths in the final
    // sort.
    if (const Group* group = asGroup(object))
        for (const tlox::COSInterfacePtr& child : group->children()) draw(child, painter);
}

}  // namespace

// The view is used twice, for the projection and for the picture's size, and both must agree for
// the pixels to fit. A scene with nothing to draw still gives a valid picture with a white
// background.
std::string renderScene(const tlox::COSInterfacePtr& root, const View& view) {
    Painter painter(view);
    draw(root, painter);
    return painter.document(view);
}

}  // namespace gq::svg
