// The colours of the shared surface renderer.
#include "host/gqscene/SurfaceColors.h"

#include <algorithm>
#include <cmath>

#include "host/gqscene/DoubleValues.h"
#include "host/gqscene/Limits.h"

namespace gq::surface_impl {
namespace {

// Turns surface data into one RGBA byte quadruple per vertex. makeVertexColours chooses between
// true colours, used as they are, and values looked up in a fixed 256-entry colormap through
// ValueMap; AlphaMap supplies the fourth byte in both cases. Values that are not finite come out
// fully transparent. The limits used and the finished colours are left in the cache when the
// caller passes one.
constexpr std::size_t kColormapSize = 256;
using Colormap = std::array<Rgba8, kColormapSize>;

std::uint8_t toByte(double v) {
    // NaN is caught first because clamp passes it through and lround has no defined result for it;
    // infinities clamp to 0 or 255. For example 0.5 gives 127.5, which rounds to 128.
    if (std::isnan(v)) return 0;
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

// A blue-green-yellow ramp through five anchors.
const Colormap& colormap() {
    static const Colormap map = [] {
        constexpr double anchors[5][3] = {
            {0.267, 0.005, 0.329}, {0.229, 0.322, 0.546}, {0.128, 0.567, 0.551}, {0.369, 0.789, 0.383}, {0.993, 0.906, 0.144}};
        Colormap m{};
        for (std::size_t e = 0; e < kColormapSize; ++e) {
            const double t = 4.0 * static_cast<double>(e) / (kColormapSize - 1);
            // The last entry has t = 4, so the cap at 3 keeps anchors[a + 1] inside the table: a =
            // 3 and f = 1 then give the fifth anchor exactly.
            const std::size_t a = std::min<std::size_t>(static_cast<std::size_t>(t), 3);
            const double f = t - static_cast<double>(a);
            for (std::size_t c = 0; c < 3; ++c) m[e][c] = toByte(anchors[a][c] + f * (anchors[a + 1][c] - anchors[a][c]));
            m[e][3] = 255;
        }
        return m;
    }();
    return map;
}

// Maps a value to a colormap entry: scaled between the finite extremes [low, high] (all to the
// middle when they are equal), or a direct 1-based index.
struct ValueMap {
    double low = 0, high = 0;
    bool direct = false;
    bool valid = true;  // scaled values need finite extremes

    static ValueMap of(const zqArray* values, graphics::datatype::CDataMapping mapping) {
        if (mapping == graphics::datatype::CDataMapping::direct) return {1, static_cast<double>(kColormapSize), true, true};
        const gui_objects::DataExtents e = Limits::computeExtents(values);
        // Without a finite value there is no scale, so the map is marked invalid and entry() gives
        // no colour for any value.
        if (e.isEmpty()) return {0, 0, false, false};
        return {e.min, e.max, false, true};
    }
    // The entry, or none (kColormapSize) for a non-finite value.
    std::size_t entry(double v) const {
        if (!std::isfinite(v) || !valid) return kColormapSize;
        // Direct values count from 1: 2.7 floors to 2 and gives entry 1. Scaled, with extremes 0
        // and 10, 5 gives 127.5, cut to entry 127 below; equal extremes give that same entry.
        const double e = direct        ? std::floor(v) - 1
                         : high == low ? (kColormapSize - 1) / 2.0
                                       : (v - low) * ((kColormapSize - 1) / (high - low));
        // Extremes whose span overflows leave a value no place in it (inf times 0): the first entry.
        if (std::isnan(e)) return 0;
        return static_cast<std::size_t>(std::clamp(e, 0.0, static_cast<double>(kColormapSize - 1)));
    }
};

// The alpha byte of each vertex, or none when the setting gives one alpha for all.
struct AlphaMap {
    const double* values = nullptr;
    double low = 0, scale = 1;
    std::uint8_t constant = 255;

    static AlphaMap of(const ColourSources& s, const graphics::datatype::MeshAlpha& alpha, ColorDataCache* cache,
                       const DoubleValues& data) {
        AlphaMap a;
        if (alpha.isValue()) {
            a.constant = toByte(alpha.getValue());
            return a;
        }
        // With no mapping, or data that does not have one value per vertex, the constant 255 stays
        // and the surface is opaque.
        if (s.alphaMapping == graphics::datatype::AlphaDataMapping::none || data.size() != s.m * s.n) return a;
        // This borrows the storage of `data`, which must outlive the map.
        a.values = data.data();
        if (s.alphaMapping == graphics::datatype::AlphaDataMapping::scaled) {
            const gui_objects::DataExtents e = Limits::computeExtents(s.alphaData);
            a.low = e.isEmpty() ? 0 : e.min;
            // A scale of 0 marks data without a spread, which at() draws opaque. With extremes 2
            // and 6 the scale is 0.25, so 4 gives 0.5 and byte 128.
            a.scale = e.isEmpty() || e.max == e.min ? 0 : 1 / (e.max - e.min);
            if (cache) cache->alphaLimits = {e.min, e.max, 1, 1};
        }
        return a;
    }
    std::uint8_t at(std::size_t k) const {
        if (!values) return constant;
        const double v = values[k];
        if (!std::isfinite(v)) return 0;
        return toByte(scale == 0 ? 1.0 : (v - low) * scale);
    }
};

bool isTrueColour(const zqArray* cdata, std::size_t m, std::size_t n) {
    return cdata && zqGetNumberOfDimensions(cdata) == 3 && zqGetM(cdata) == m && zqGetN(cdata) == 3 * n &&
           zqGetNumberOfElements(cdata) == 3 * m * n;
}

}  // namespace

Rgba8 colormapAt(double t) {
    const Colormap& map = colormap();
    if (!std::isfinite(t)) return map[0];
    // This rounds where ValueMap::entry truncates, so 0.5 gives entry 128 here, not 127.
    return map[static_cast<std::size_t>(std::lround(std::clamp(t, 0.0, 1.0) * (kColormapSize - 1)))];
}

Rgba8 toRgba8(const std::array<double, 4>& rgba, double alpha) {
    // The fourth element of `rgba` is ignored in favour of `alpha`.
    return {toByte(rgba[0]), toByte(rgba[1]), toByte(rgba[2]), toByte(alpha)};
}

VertexColours makeVertexColours(const ColourSources& s, const graphics::datatype::MeshAlpha& alpha,
                                ColorDataCache* cache) {
    const std::size_t count = s.m * s.n;
    VertexColours out;
    out.rgba.reset(zqCreateNumericMatrix(4, count, zqUINT8_CLASS, zqREAL));
    auto* rgba = static_cast<std::uint8_t*>(zqGetData(out.rgba.get()));
    const DoubleValues alphaValues(alpha.isValue() ? nullptr : s.alphaData);
    const AlphaMap alphas = AlphaMap::of(s, alpha, cache, alphaValues);
    std::uint8_t lowestAlpha = 255;

    const DoubleValues trueColours(isTrueColour(s.cdata, s.m, s.n) ? s.cdata : nullptr);
    // An empty mesh would also satisfy 0 == 3 * 0; the count test sends it to the other branch,
    // which still fills the cache's colour limits.
    if (trueColours.size() == 3 * count && count > 0) {
        const DoubleValues& c = trueColours;
        for (std::size_t k = 0; k < count; ++k) {
            // The channels lie in three planes of `count` values each: with 8 vertices, vertex 1
            // reads elements 1, 9 and 17.
            const double r = c[k], g = c[k + count], b = c[k + 2 * count];
            const bool finite = std::isfinite(r) && std::isfinite(g) && std::isfinite(b);
            std::uint8_t* px = rgba + 4 * k;
            px[0] = toByte(r), px[1] = toByte(g), px[2] = toByte(b);
            px[3] = finite ? alphas.at(k) : 0;
            lowestAlpha = std::min(lowestAlpha, px[3]);
        }
    } else {
        // Colour data without exactly one value per vertex is passed over, and the heights colour
        // the surface instead.
        const zqArray* values = s.cdata && zqGetNumberOfElements(s.cdata) == count ? s.cdata : s.z;
        const DoubleValues v(values);
        const ValueMap map = ValueMap::of(values, s.cdataMapping);
        if (cache) cache->colorLimits = {map.low, map.high, map.direct ? 1.0 : 0.0, map.valid ? 1.0 : 0.0};
        const Colormap& colours = colormap();
        for (std::size_t k = 0; k < count; ++k) {
            // Vertices past the end of the values get the "no colour" entry, so short data is not
            // read beyond its end.
            const std::size_t e = k < v.size() ? map.entry(v[k]) : kColormapSize;
            std::uint8_t* px = rgba + 4 * k;
            if (e == kColormapSize) {
                px[0] = px[1] = px[2] = px[3] = 0;
            } else {
                // Only three bytes are copied, as the colormap's own alpha is always 255 and the
                // vertex alpha follows.
                std::copy_n(colours[e].data(), 3, px);
                px[3] = alphas.at(k);
            }
            lowestAlpha = std::min(lowestAlpha, px[3]);
        }
    }
    // Vertices blanked for lack of a finite value count as well, so a single NaN makes an
    // otherwise opaque surface translucent.
    out.translucent = lowestAlpha < 255;
    if (cache) cache->colorData = graphics::datatype::PrimitiveColorData(out.rgba.get());
    return out;
}

}  // namespace gq::surface_impl
