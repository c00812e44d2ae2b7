// The update of the line series' brushing overlay.
//
// Brush row i of the Line's BrushData (M-by-N bytes, N = numel(Y), element i + j*M for point j)
// is drawn by strip i and marker i of the overlay's holders: the Line's points that are brushed
// in the row (non-zero byte) and in range, reduced as the Line reduces its own, in the row's
// brush colour and 5*(i + 1) wider than the line; the strip at alpha 50, the marker at alpha 95.
// Rows that go lose their primitives and listeners, new rows get new ones, kept rows are
// refilled. The brush bytes are kept while the BrushData stays the same. Every row's task is
// started before the first is waited for, so that with a thread pool the rows reduce side by side.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "chart/brushing/BrushBytes.h"
#include "chart/brushing/BrushColors.h"
#include "chart/brushing/BrushContextMenuListener.h"
#include "chart/framework/ClassLookup.h"
#include "chart/framework/HostArrayRoutines.h"
#include "chart/objects/Line/Line.h"
#include "chart/objects/LineBrushing/LineBrushing.h"
#include "host/gqdatatypes/PrimitiveFilters.h"
#include "host/gqscene/DataSpace.h"
#include "host/gqscene/LineLODTask.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/LineViewportScale.h"
#include "host/gqscene/LineVisibility.h"
#include "host/gqscene/Marker.h"
#include "host/gqscene/Pickable.h"
#include "host/gqscene/SimplePointsIterator.h"
#include "host/tlox/ObjectManager.h"
#include "host/zq/zqResize.h"

namespace graphics::chart::interaction {
namespace {

namespace dt = graphics::datatype;
namespace world = graphics::primitive::world;
using dt::PrivateClient;
using ::chart::arrayElementCount;
using ::chart::arrayFirstDimension;

constexpr unsigned brushWidthStep = 5;
constexpr std::uint8_t kStripAlpha = 0x32;
constexpr std::uint8_t kMarkerAlpha = 0x5F;

// --- the holders ---

// How a new primitive of one kind is made ready: its class and the settings it gets once.
struct PrimitiveKind {
    tlox::COSClass* (*lookup)();
    const char* className;
    void (*prepare)(const tlox::COSInterfacePtr& primitive);

    // The class, without which no primitive of the kind can be made.
    tlox::COSClass& cls() const { return ::chart::framework::requireClass(lookup(), className); }
};

void prepareStrip(const tlox::COSInterfacePtr& p) {
    auto& strip = *static_cast<world::LineStrip*>(gq::partOfLiveObject(p, tlox::internal::makeInterned(world::LineStrip::kClassName)));
    strip.setColorType(dt::ColorType::truecoloralpha, PrivateClient);
    graphics::mixin::Pickable::of(p)->setPickable(true);
    strip.setColorBinding(dt::DataBinding::object, PrivateClient);
}

void prepareMarker(const tlox::COSInterfacePtr& p) {
    auto& marker = *static_cast<world::Marker*>(gq::partOfLiveObject(p, tlox::internal::makeInterned(world::Marker::kClassName)));
    marker.setFaceColorType(dt::ColorType::truecoloralpha, PrivateClient);
    graphics::mixin::Pickable::of(p)->setPickable(true);
    marker.setFaceAlphaBinding(dt::DataBinding::object, PrivateClient);
    marker.setEdgeColorBinding(dt::DataBinding::none, PrivateClient);
    marker.setFaceColorBinding(dt::DataBinding::object, PrivateClient);
}

constexpr PrimitiveKind kStrips{&world::LineStrip::getClassInstance, world::LineStrip::kClassName, &prepareStrip};
constexpr PrimitiveKind kMarkers{&world::Marker::getClassInstance, world::Marker::kClassName, &prepareMarker};

// A new primitive of `kind`, set up, heard by `listener` and placed under the overlay.
tlox::COSInterfacePtr newPrimitive(const PrimitiveKind& kind, tlox::COSListener& listener,
                                   const tlox::COSInterfacePtr& overlay) {
    static const tlox::COSInterned hit = tlox::internal::makeInterned("Hit");
    const tlox::COSInterfacePtr p = tlox::createObject(&kind.cls());
    world::SceneNode& node = *gq::asSceneNode(p);
    node.Setup(p);
    listener.attach(p, hit);
    node.setParent(overlay, PrivateClient);
    kind.prepare(p);
    return p;
}

// Grows a holder of at most `rows` primitives to `rows`: a new 1-by-rows array of the kind's
// class that keeps the primitives held (a kept one that is gone meanwhile is made again) and
// new ones after them, each with its listener; the listener list grows to `rows` too.
void growHolder(matrix::unique_array& holder, std::vector<HitListener>& listeners, std::size_t rows,
                const PrimitiveKind& kind, const tlox::COSInterfacePtr& overlay) {
    matrix::unique_array grown(omCreateTLOXMatrix(1, rows, kind.cls().getName()));
    zqSetArrayScope(grown.get(), 0);
    while (listeners.size() < rows)
        listeners.emplace_back(tlox::COSListener::createListener(new ::chart::BrushContextMenuListenerOp(overlay)));
    const std::size_t kept = holder ? zqGetN(holder.get()) : 0;
    for (std::size_t i = 0; i < rows; ++i) {
        tlox::COSInterfacePtr p = i < kept ? omGetArrayElement(holder.get(), i) : tlox::COSInterfacePtr();
        if (!gq::asSceneNode(p)) p = newPrimitive(kind, *listeners[i], overlay);
        omSetArrayElement(grown.get(), i, p);
    }
    holder = std::move(grown);
}

void trimHolder(matrix::unique_array& holder, std::vector<HitListener>& listeners, std::size_t k,
                tlox::COSClient* client) {
    if (listeners.size() > k) listeners.resize(k);  // a listener detaches as it goes
    if (!holder) return;
    const std::size_t columns = zqGetN(holder.get());
    for (std::size_t j = k; j < columns; ++j)
        if (const tlox::COSInterfacePtr p = omGetArrayElement(holder.get(), j); p && !p->isDeleted())
            p->deleteObject(client);
    if (columns > k) zqSetN(holder.get(), k);
}

template <class T>
T& partOf(const zqArray* holder, std::size_t i) {
    return *static_cast<T*>(
        gq::partOfLiveObject(omGetArrayElement(holder, i), tlox::internal::makeInterned(T::kClassName)));
}

// --- the rows ---

// A 4-by-1 uint8 RGBA column.
dt::PrimitiveColorData colorData(const std::array<std::uint8_t, 3>& rgb, std::uint8_t alpha) {
    const matrix::unique_array a(zqCreateNumericMatrix(4, 1, zqUINT8_CLASS, zqREAL));
    auto* c = static_cast<std::uint8_t*>(zqGetData(a.get()));
    std::copy(rgb.begin(), rgb.end(), c);
    c[3] = alpha;
    return dt::PrimitiveColorData(a.get());
}

template <class Value>
Value providedBy(const std::shared_ptr<gui_objects::ArrayDataProvider>& provider) {
    Value v;
    v.setDataProvider(provider);
    return v;
}

// The Line's points as every row's task reads them: numel(Y) points; an empty X or Z is
// absent, one of another length than Y makes the line undrawable (null).
struct LinePoints {
    dt::VectorData x, y, z;
    std::size_t n = 0;
    bool finite = true;  // every present channel has a finite element
};

std::optional<LinePoints> pointsOf(primitive::Line& line) {
    LinePoints p;
    const dt::VectorData& y = line.getYDataCache();
    if (!y.getPtr()) return std::nullopt;
    p.n = arrayElementCount(y.getPtr());
    p.finite = y.hasFinite();
    p.y = y;
    for (auto [cache, out] : {std::pair{&line.getXDataCache(), &p.x}, std::pair{&line.getZDataCache(), &p.z}}) {
        const zqArray* a = cache->getPtr();
        if (dt::ArrayBase::isEmpty(a)) continue;
        if (arrayElementCount(a) != p.n) return std::nullopt;
        p.finite = p.finite && cache->hasFinite();
        *out = *cache;
    }
    return p;
}

gq::VertexMask rangeMaskOf(const LinePoints& p, const gq::UpdateState& state) {
    const auto& space = state.getDataSpace();
    if (space.isLinear() && p.finite) return gq::VertexMask(p.n);
    const gq::SimplePointsIterator points(p.n, p.x.getPtr(), p.y.getPtr(), p.z.getPtr());
    gq::VertexMask mask = space.checkOutOfRangeVertices(points, state.transform);
    mask.resize(p.n);
    return mask;
}

// Bit k (k < 8) set when the byte at `at + k * stride` is 0: the eight bytes are gathered into
// one word, each zero byte found without a carry between bytes (its 0x80 set), and the eight
// flags multiplied into the low byte.
std::uint64_t zeroBytes8(const std::uint8_t* at, std::size_t stride) {
    std::uint64_t word = 0;
    for (unsigned k = 0; k < 8; ++k) word |= static_cast<std::uint64_t>(at[k * stride]) << (8 * k);
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7F;
    const std::uint64_t zeroHigh = ~(((word & low7) + low7) | word | low7);
    return ((zeroHigh >> 7) * 0x0102040810204080) >> 56;
}

// The range mask with the points that row `row` does not brush set too, built a block at a
// time (bit j of block w is point 64 w + j).
gq::VertexMask rowMask(const gq::VertexMask& range, const std::uint8_t* bytes, std::size_t row,
                       std::size_t rows, std::size_t n) {
    using Block = gq::VertexMask::block_type;
    constexpr std::size_t bits = gq::VertexMask::bits_per_block;
    static_assert(bits == 64, "a block holds eight groups of eight points");
    std::vector<Block> blocks(range.num_blocks());
    boost::to_block_range(range, blocks.begin());
    const std::size_t full = n / bits;
    for (std::size_t w = 0; w < full; ++w) {
        const std::uint8_t* at = bytes + row + w * bits * rows;
        Block unbrushed = 0;
        for (unsigned g = 0; g < 8; ++g) unbrushed |= zeroBytes8(at + 8 * g * rows, rows) << (8 * g);
        blocks[w] |= unbrushed;
    }
    const std::uint8_t* at = bytes + row + full * bits * rows;
    for (std::size_t j = full * bits, b = 0; j < n; ++j, ++b, at += rows)
        blocks[full] |= static_cast<Block>(*at == 0) << b;
    gq::VertexMask mask(blocks.begin(), blocks.end());
    mask.resize(n);
    return mask;
}

}  // namespace

std::size_t BrushLODResult::vertexCount() const {
    return zqGetN(vertices->getArray());
}

BrushLODResult createLineLODProviders(const BrushLineInputs& line, const std::uint8_t* bytes, std::size_t row,
                                      std::size_t rows) {
    namespace asyncdataprovider = gui_objects::asyncdataprovider;
    auto task = std::make_shared<gq::LineLODTask>(
        line.x, line.y, line.z, line.n, rowMask(line.rangeMask, bytes, row, rows, line.n), line.state,
        line.edgeDetailLimit, line.edgeDetailLimitMode, line.reductionMethod, line.markerIndices, line.scale,
        line.lineVisible, true, true);
    const std::shared_ptr<gui_objects::asynctask::TaskFuture> future = gui_objects::asynctask::run(std::move(task));
    if (!line.lineVisible) return {asyncdataprovider::create_from_running_task(future, gq::MarkerVertexDataGetter{}), nullptr};
    return {asyncdataprovider::create_from_running_task(future, gq::LineVertexDataGetter{}),
            asyncdataprovider::create_from_running_task(future, gq::LineStripDataGetter{})};
}

void LineBrushing::trimBrushPrimitives(std::size_t k) {
    trimHolder(brushStrips, stripHitListeners, k, classClient());
    trimHolder(brushMarkers, markerHitListeners, k, classClient());
}

void LineBrushing::clearBrushPrimitives() {
    trimBrushPrimitives(0);
    brushStrips.reset();
    brushMarkers.reset();
    brushBytesSource.reset();
    brushBytes.reset();
}

const zqArray* LineBrushing::brushBytesOf(const zqArray* brushData) {
    const zqArray* held = brushBytesSource.get();
    const bool same = held && zqGetData(held) == zqGetData(brushData) &&
                      zqGetClassID(held) == zqGetClassID(brushData) && zqIsComplex(held) == zqIsComplex(brushData) &&
                      zqGetM(held) == zqGetM(brushData) && zqGetN(held) == zqGetN(brushData);
    if (!same) {
        matrix::unique_array bytes = ::chart::brushDataToUint8(brushData);  // raises before anything changes
        brushBytesSource.reset(zqCreateSharedDataCopy(brushData));
        brushBytes = std::move(bytes);
    }
    return brushBytes.get();
}

void LineBrushing::doUpdate(gq::SceneClient& client, gq::UpdateState& state) {
    world::Group::doUpdate(client, state);
    const tlox::COSInterfacePtr parent = getParent();
    if (!parent) return clearBrushPrimitives();  // detached: nothing to draw for anyone
    primitive::Line* line = primitive::asLineObject(parent);
    if (!line) return;  // not under a live Line: what it drew stays

    const zqArray* brushData = line->getBrushData().getPtr();
    if (dt::ArrayBase::isEmpty(brushData)) return clearBrushPrimitives();
    const std::size_t rows = arrayFirstDimension(brushData);
    const std::size_t columns = zqGetN(brushData);
    const std::optional<LinePoints> points = pointsOf(*line);
    if (!points || columns != points->n) return clearBrushPrimitives();

    const zqArray* bytesArray = brushBytesOf(brushData);
    const ::chart::FigureBrushStyleMap styleMap = ::chart::getFigureBrushStyleMap(parent);
    if (!getVisible()) return clearBrushPrimitives();

    trimBrushPrimitives(rows);
    const tlox::COSInterfacePtr self = getCOSReference();
    growHolder(brushStrips, stripHitListeners, rows, kStrips, self);
    growHolder(brushMarkers, markerHitListeners, rows, kMarkers, self);

    const bool lineVisible = !gq::styleOrColorIsNone(line->getLineStyle(), line->getColor());
    const double lineWidth = line->getLineWidth();
    const gq::VertexMask rangeMask = rangeMaskOf(*points, state);
    const BrushLineInputs inputs{points->x.getPtr(),
                                 points->y.getPtr(),
                                 points->z.getPtr(),
                                 points->n,
                                 line->getEdgeDetailLimit(),
                                 line->getEdgeDetailLimitMode(),
                                 static_cast<std::uint8_t>(line->getEdgeDetailReductionMethod()),
                                 line->getMarkerIndices().getPtr(),
                                 rangeMask,
                                 state,
                                 gq::getViewportScaleForLineLOD(client, state, lineWidth, true),
                                 lineVisible};
    const auto* bytes = static_cast<const std::uint8_t*>(zqGetData(bytesArray));
    std::vector<BrushLODResult> results;
    results.reserve(rows);
    for (std::size_t i = 0; i < rows; ++i) results.push_back(createLineLODProviders(inputs, bytes, i, rows));

    for (std::size_t i = 0; i < rows; ++i) {
        auto& strip = partOf<world::LineStrip>(brushStrips.get(), i);
        auto& marker = partOf<world::Marker>(brushMarkers.get(), i);
        const double width = brushWidthStep * (i + 1) + lineWidth;
        strip.setLineWidth(dt::Positive(width), PrivateClient);
        marker.setSize(dt::convertPositiveToPositiveVector(width), PrivateClient);
        std::array<std::uint8_t, 3> rgb{};
        ::chart::getBrushColor(bytes, columns, i, rows, styleMap.get(), rgb.data());

        const BrushLODResult& result = results[i];
        const auto vertices = providedBy<dt::PrimitiveVertexData>(result.vertices);
        marker.setFaceColorData(colorData(rgb, kMarkerAlpha), PrivateClient);
        marker.setVertexData(vertices, PrivateClient);
        marker.setVisible(true, PrivateClient);
        if (lineVisible && result.vertexCount() > 1) {
            strip.setColorData(colorData(rgb, kStripAlpha), PrivateClient);
            strip.setVertexData(vertices, PrivateClient);
            strip.setStripData(providedBy<dt::PrimitiveStripData>(result.strips), PrivateClient);
            strip.setVisible(true, PrivateClient);
        } else {
            strip.setVertexData(dt::PrimitiveVertexData(), PrivateClient);
            strip.setColorData(dt::PrimitiveColorData(), PrivateClient);
            strip.setStripData(dt::PrimitiveStripData(), PrivateClient);
            strip.setVisible(false, PrivateClient);
        }
    }
}

}  // namespace graphics::chart::interaction
