// The Line's update pass: it settles the level-of-detail limit for remote views, resolves its
// automatic colour, line style and marker, keeps the children it needs (Edge, MarkerHandle,
// SelectionHandle), checks the lengths of its data, and starts the level-of-detail task whose
// results reach the children through array-data providers. It never waits for the task; the
// task shares the arrays it reads, so the Line may change or drop its data meanwhile.
#include <memory>

#include "chart/framework/ClassDef.h"
#include "chart/framework/HostArrayRoutines.h"
#include "chart/mixins/DataProperties/DataProperties.h"
#include "chart/objects/Line/Line.h"
#include "chart/objects/LineBrushing/LineBrushing.h"
#include "host/gqdatatypes/PrimitiveFilters.h"
#include "host/gqscene/CanvasUtils.h"
#include "host/gqscene/ColorOrderUser.h"
#include "host/gqscene/DataSpace.h"
#include "host/gqscene/GraphicsPickable.h"
#include "host/gqscene/HintConsumer.h"
#include "host/gqscene/LineLODTask.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/LineViewportScale.h"
#include "host/gqscene/ListOfPointsHighlight.h"
#include "host/gqscene/Marker.h"
#include "host/gqscene/SceneClient.h"
#include "host/gqscene/SelectionUtils.h"
#include "host/gqscene/SimplePointsIterator.h"
#include "host/gqscene/VisibleSetter.h"
#include "host/guiobj/AsyncDataProvider.h"

namespace graphics::chart::primitive {
namespace {

namespace fw = ::chart::framework;
namespace gd = graphics::datatype;
using gd::PrivateClient;
using graphics::interactor::ListOfPointsHighlight;
using graphics::primitive::world::LineStrip;
using graphics::primitive::world::Marker;
using TaskFuture = std::shared_ptr<gui_objects::asynctask::TaskFuture>;

// A remote view draws a line wider than this, or one whose joins are not round, with at most
// kRemoteEdgeDetailLimit points while the limit is automatic.
constexpr double kRemoteWideLine = 20.0;
constexpr double kRemoteEdgeDetailLimit = 5000.0;

// The native object of a world class behind a child reference: null for none, a deleted child,
// or a child of another class.
template <class Part>
Part* asPart(const tlox::COSInterfacePtr& child) {
    return static_cast<Part*>(fw::libraryObjectOf(child.get(), Part::getClassInstance()));
}

// What one pass decided about the Line's looks and the children that show them.
struct PassLooks {
    gd::PickableParts parts = gd::PickableParts::visible;
    bool edgeVisible = false, edgeNeeded = false;
    bool markerVisible = false, markerNeeded = false;
    bool highlighted = false;
    gd::RGBAutoNoneColor markerEdge{gd::RGBAutoNoneColor::Style::none};
    gd::RGBAutoNoneColor markerFace{gd::RGBAutoNoneColor::Style::none};
};

std::size_t countOf(const gd::VectorData* v) {
    const zqArray* a = v ? v->getPtr() : nullptr;
    return a ? ::chart::arrayElementCount(a) : 0;
}

// The data the task reads: Y always, X and Z only while their channels hold data.
struct PassData {
    PassData(const gd::VectorData* x, const gd::VectorData& y, const gd::VectorData* z)
        : x(x), y(y), z(z), nX(countOf(x)), n(countOf(&y)), nZ(countOf(z)) {}

    const zqArray* xArray() const { return x ? x->getPtr() : nullptr; }
    const zqArray* zArray() const { return z ? z->getPtr() : nullptr; }
    // A missing X or Z does not keep the range check from being skipped.
    bool allHaveFinite() const { return (!x || x->hasFinite()) && y.hasFinite() && (!z || z->hasFinite()); }

    const gd::VectorData* x;
    const gd::VectorData& y;
    const gd::VectorData* z;
    std::size_t nX, n, nZ;
};

// A data value that takes its array from the task's result through `Getter` when it is read.
template <class Data, class Getter>
Data fromTask(const TaskFuture& future) {
    Data data;
    data.setDataProvider(gui_objects::asyncdataprovider::create_from_running_task(future, Getter{}));
    return data;
}

// The three setters of one of a marker's colours (edge or face).
struct MarkerColorSetters {
    void (Marker::*data)(const gd::PrimitiveColorData&, gd::ClientEnum);
    void (Marker::*type)(gd::ColorType, gd::ClientEnum);
    void (Marker::*binding)(gd::DataBinding, gd::ClientEnum);
};
constexpr MarkerColorSetters kEdgeColor{&Marker::setEdgeColorData, &Marker::setEdgeColorType,
                                        &Marker::setEdgeColorBinding};
constexpr MarkerColorSetters kFaceColor{&Marker::setFaceColorData, &Marker::setFaceColorType,
                                        &Marker::setFaceColorBinding};

// None empties the colour data; a colour is drawn opaque, one colour for the whole marker set.
void applyMarkerColor(Marker& marker, const gd::RGBAutoNoneColor& color, const MarkerColorSetters& setters) {
    using Style = gd::RGBAutoNoneColor::Style;
    if (color.getStyle() == Style::none) {
        (marker.*setters.data)(gd::convertToRGBAData(nullptr), PrivateClient);
    } else if (color.getStyle() == Style::explicitColor) {
        const gd::RGBAutoNoneColor opaque(color.red(), color.green(), color.blue(), 1.0);
        (marker.*setters.type)(gd::ColorType::truecolor, PrivateClient);
        (marker.*setters.data)(gd::convertColorToRGBAData(opaque), PrivateClient);
        (marker.*setters.binding)(gd::DataBinding::object, PrivateClient);
    }
}

// An automatic limit drops for a remote view, and stays dropped when the view is local again.
void applyRemoteViewLimit(Line& line, const gq::SceneClient& client) {
    if (line.getEdgeDetailLimitMode() != 0) return;
    const std::shared_ptr<gq::ViewEnvironment> view = client.getViewEnvironment();
    if (view && view->isRemote() &&
        (line.LineWidth_I.getValue() > kRemoteWideLine || line.LineJoin_I != gd::LineJoin::round))
        line.EdgeDetailLimit.value = kRemoteEdgeDetailLimit;
}

// Pickability, visibility and the colour order, then what each child shows and whether it is needed.
PassLooks resolveLooks(Line& line, gq::UpdateState& state) {
    const tlox::COSInterfacePtr self = line.getCOSReference();
    PassLooks looks;
    looks.parts = graphics::mixin::GraphicsPickable::pickablePartsOf(self);
    const bool visible = line.getVisible();
    // The colour order may change the automatic settings: everything below reads them after it.
    if (auto* order = static_cast<graphics::mixin::ColorOrderUser*>(
            fw::mixinPartOf<graphics::mixin::ColorOrderUser>(self.get()))) {
        order->applyColor(&state, "Color");
        order->applyLineStyle(&state, "LineStyle");
        order->applyMarker(&state, "Marker");
    }
    const bool pickableWhenHidden = looks.parts == gd::PickableParts::all;

    if (line.LineStyle_I != gd::LineStyle::none) {
        looks.edgeVisible = !line.Color_I.isNone() && visible;
        looks.edgeNeeded = looks.edgeVisible || pickableWhenHidden;
    }
    looks.markerEdge = gq::marker_utils::makeMarkerColor(line.MarkerEdgeColor_I, line.Color_I,
                                                         "MarkerEdgeColor", state, self);
    looks.markerFace = gq::marker_utils::makeMarkerColor(line.MarkerFaceColor_I, state.referenceColor,
                                                         "MarkerFaceColor", state, self);
    if (line.Marker_I != gd::MarkerStyle::none) {
        looks.markerVisible = visible && (!looks.markerEdge.isNone() || !looks.markerFace.isNone());
        looks.markerNeeded = looks.markerVisible || pickableWhenHidden;
    }
    looks.highlighted =
        visible && gq::selectionUtils::isHighlighted(self, state.selectionHighlightsShown, state.exporting);
    return looks;
}

// Children exist only while they are needed.
void updateChildren(Line& line, const PassLooks& looks) {
    fw::getOrCreateChild<Line, "Edge">(line, looks.edgeNeeded);
    fw::getOrCreateChild<Line, "MarkerHandle">(line, looks.markerNeeded);
    // A highlighted pass always makes a new highlight; it replaces (and deletes) the last one.
    if (looks.highlighted)
        line.setSelectionHandle(fw::createChild<Line, "SelectionHandle">(line), PrivateClient);
    else
        fw::getOrCreateChild<Line, "SelectionHandle">(line, false);
}

void checkDataLengths(const PassData& in) {
    // Without X there is nothing to compare: Y and Z may differ, and the task reads no array past
    // its end.
    if (in.x && in.nX != in.n)
        gq::canvas_utils::throwPropertyException({"XData", "YData"},
                                                 gui_objects::InvalidArrayShapeException());
    if (in.x && in.z && in.nX != in.nZ)
        gq::canvas_utils::throwPropertyException({"XData", "ZData"},
                                                 gui_objects::InvalidArrayShapeException());
}

// The out-of-range mask (a set bit leaves its point out of the line) and the points it keeps.
struct RangeMask {
    gq::VertexMask bits;
    std::size_t kept;
};

RangeMask outOfRangeMask(const PassData& in, const gq::UpdateState& state) {
    const gq::SimplePointsIterator points(in.n, in.xArray(), in.y.getPtr(), in.zArray());
    const graphics::axis::dataspace::DataSpace& space = state.getDataSpace();
    if (!space.isLinear() || !in.allHaveFinite()) {
        gq::VertexMask bits = space.checkOutOfRangeVertices(points, state.transform);
        const std::size_t kept = bits.size() - bits.count();
        return {std::move(bits), kept};
    }
    // Every point has a place; only those past the end of a shorter Z (Y and Z may differ
    // without X) are left out, as the range check leaves them out. Nothing here reads the points.
    const std::size_t covered = points.coveredCount();
    gq::VertexMask bits(in.n);
    if (covered < in.n) bits.set(covered, in.n - covered, true);
    return {std::move(bits), covered};
}

// What every pass does last, also one that had nothing to draw.
void finishUpdate(Line& line, const gq::UpdateState& state, const gd::RGBAutoNoneColor& markerFace) {
    if (auto* overlay = graphics::chart::interaction::asLineBrushing(line.BrushHandles))
        overlay->setDirty(false);
    line.markerFaceColorCache.setCachedRGBAutoNoneValue(markerFace);
    if (state.hintConsumer) {
        const matrix::unique_array names(state.hintConsumer->getChannelDisplayNamesStruct());
        line.updateDisplayNameBasedOnLabelHints(names.get());
    }
}

}  // namespace

void Line::doUpdate(gq::SceneClient& client, gq::UpdateState& state) {
    applyRemoteViewLimit(*this, client);
    const PassLooks looks = resolveLooks(*this, state);
    updateChildren(*this, looks);

    // The setters apply the children's visibility when the pass ends, the MarkerHandle's first;
    // an error that leaves the pass hides both children.
    auto* edge = asPart<LineStrip>(Edge);
    auto* markers = asPart<Marker>(MarkerHandle);
    gq::VisibleSetter edgeSetter(edge, looks.parts, looks.edgeVisible, looks.edgeNeeded);
    gq::VisibleSetter markerSetter(markers, looks.parts, looks.markerVisible, looks.markerNeeded);
    auto* selection = asPart<ListOfPointsHighlight>(SelectionHandle);

    if (looks.edgeNeeded || looks.markerNeeded || looks.highlighted) {
        graphics::mixin::DataProperties& data = dataProperties();
        const PassData in(data.isDataPropertyEmpty("X") ? nullptr : &getXDataCache(), getYDataCache(),
                          data.isDataPropertyEmpty("Z") ? nullptr : &getZDataCache());
        checkDataLengths(in);

        RangeMask mask = outOfRangeMask(in, state);
        const bool needMarkerVertices = looks.markerNeeded || looks.highlighted;
        const double scale =
            gq::getViewportScaleForLineLOD(client, state, LineWidth_I.getValue(), needMarkerVertices);
        const bool parallel = static_cast<double>(in.n) > getEdgeDetailLimit();
        // Automatic marker indices go to the task as none: the markers then sit on the kept vertices.
        const zqArray* indices = MarkerIndicesMode == 1 ? MarkerIndices.getPtr() : nullptr;
        const TaskFuture future = gui_objects::asynctask::run(std::make_shared<gq::LineLODTask>(
            in.xArray(), in.y.getPtr(), in.zArray(), in.n, std::move(mask.bits), state, getEdgeDetailLimit(),
            getEdgeDetailLimitMode(), static_cast<std::uint8_t>(EdgeDetailReductionMethod_I), indices, scale,
            looks.edgeNeeded, needMarkerVertices, false));

        if (edge) {
            if (mask.kept >= 2) {
                edge->setVertexData(fromTask<gd::PrimitiveVertexData, gq::LineVertexDataGetter>(future),
                                    PrivateClient);
                edge->setStripData(fromTask<gd::PrimitiveStripData, gq::LineStripDataGetter>(future),
                                   PrivateClient);
                edge->setUseParallelPeerCreationSystem(parallel);
            } else {
                edgeSetter.setInvalid();  // fewer than two points make no line
            }
            edgeSetter.releaseErrorHandle();
        }
        if (selection) {
            if (looks.highlighted)
                selection->setVertexData(
                    fromTask<gd::PrimitiveVertexData, gq::MarkerVertexDataGetter>(future), PrivateClient);
            selection->setVisible(looks.highlighted, PrivateClient);
        }
        if (markers) {
            markers->setVertexData(fromTask<gd::PrimitiveVertexData, gq::MarkerVertexDataGetter>(future),
                                   PrivateClient);
            markers->setUseParallelPeerCreationSystem(parallel);
            gd::filter_MarkerStyleToPrimMarkerStyle(MarkerHandle, Marker_I);
            markers->setSize(gd::convertPositiveToPositiveVector(MarkerSize_I), PrivateClient);
            markers->setVisible(looks.markerVisible, PrivateClient);
            applyMarkerColor(*markers, looks.markerEdge, kEdgeColor);
            applyMarkerColor(*markers, looks.markerFace, kFaceColor);
            markerSetter.releaseErrorHandle();
        }
    }
    finishUpdate(*this, state, looks.markerFace);
}

}  // namespace graphics::chart::primitive
