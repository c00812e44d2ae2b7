// The line series graphics::chart::primitive::Line, host class
// "vextal.graphics.chart.primitive.Line": a data primitive of the world scene with eleven mixins,
// whose X, Y and Z data are channels of its DataProperties part. It keeps its settings in "_I"
// fields with Mode companions, draws through three child primitives (Edge, MarkerHandle,
// SelectionHandle) that follow its shared settings, and keeps a LineBrushing overlay while it
// has brush data.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chart/framework/SceneClass.h"
#include "chart/framework/TypedAccessors.h"
#include "chart/framework/definitions/PropertyStorage.h"
#include "host/gqdatatypes/HostDatatypes.h"
#include "host/gqscene/DataPrimitive.h"
#include "host/gqscene/LabelHint.h"
#include "host/gqscene/MarkerUtils.h"
#include "host/guiobj/UTF16String.h"

namespace graphics::mixin {
class DataProperties;
}  // namespace graphics::mixin

namespace graphics::chart::primitive {

class Line : public ::chart::framework::SceneClass<Line, graphics::primitive::Data> {
  public:
    using Client = graphics::datatype::ClientEnum;
    using Owned = matrix::unique_array;
    template <class V>
    using Storage = gqutils::PropertyStorage<V, gqutils::HasMode, gqutils::NoSerializableStorage>;

    static const ::chart::framework::ClassDescription& definition();

    // The Line's own destructor work, inside the destructor's trace after the data-source texts
    // are freed: the child links are emptied in slot order. Nothing is deleted: the children and
    // the overlay go with their last holder (the Line's group and BrushHandles let go of them
    // with the Line).
    void destroyTail();

    // --- set-up and reset ---
    // The tail of Setup, run again by doReset: the legacy type "line", the interaction hint
    // "DataCursor" and the links of the channels X (indices of Y's length), Y and Z.
    void initializeLine();
    void setupTail() { initializeLine(); }
    // Nothing while the object is being loaded; otherwise the host's reset of the object, its
    // default-property record cleared, then the set-up tail again. The children stay.
    void doReset(tlox::COSInterfacePtr self) override;
    // The client of the Line's class info (null while the class is not registered).
    tlox::COSClient* getClient() const { return getPrivateClient(); }
    std::vector<std::string> getRenamableProperties() const override;

    // --- how the host describes the Line ---
    // The property group of the host-language "vextal.mixin.util.PropertyGroup" for the Line's
    // eight or nine properties (Z left out for a plain 2-D line).
    zqArray* doGetPropertyGroup(const zqArray* object) override;
    // The Tag when it is set, else the legend's display name, else the empty Tag.
    zqArray* doGetDescriptiveLabelForDisplay(const zqArray* object) override;
    // One label hint per channel linked to a data-source variable, in the order X, Y, Z.
    void getHints(std::vector<std::shared_ptr<gq::hint::Hint>>& hints) override;

    // --- beside the update pass: the axes' extents, what the update consumes, the dirty test ---
    // The X, Y and Z extents under `transform` from the numeric caches (an empty X or Z channel
    // counts as none and leaves its cache empty), as the limit switches and constraints allow.
    gui_objects::XYZDataExtents doGetXYZDataExtents(const gui_objects::Matrix4x4d& transform,
                                                    const gui_objects::XYZDataConstraints& constraints) override;
    // The host's line dependencies for the reduction, the limit and the number of Y values, and
    // always the Line's own bit 0x80000.
    std::uint32_t dependenciesConsumed(gq::UpdateState* state) override;
    // Marks the Line dirty when its markers' face colour would now differ from the one the last
    // update drew; nothing else makes it dirty here.
    void testDirty(const gq::PrepState& state) override;

    // --- typed setters: client 0 writes the "_I" companion as the class's own client (the mode
    // stays), any other the public property (the mode becomes manual) ---
    void setXDataSource(const char* v, Client c) { set<"XDataSource", "XDataSource_I">(v, c); }
    void setYDataSource(const char* v, Client c) { set<"YDataSource", "YDataSource_I">(v, c); }
    void setZDataSource(const char* v, Client c) { set<"ZDataSource", "ZDataSource_I">(v, c); }
    void setColor(const graphics::datatype::RGBAColor& v, Client c) { set<"Color", "Color_I">(v, c); }
    void setLineStyle(const graphics::datatype::LineStyle& v, Client c) { set<"LineStyle", "LineStyle_I">(v, c); }
    void setLineWidth(const graphics::datatype::Positive& v, Client c) { set<"LineWidth", "LineWidth_I">(v, c); }
    void setLineSmoothing(graphics::datatype::on_off v, Client c) { set<"LineSmoothing", "LineSmoothing_I">(v, c); }
    void setMarker(const graphics::datatype::MarkerStyle& v, Client c) { set<"Marker", "Marker_I">(v, c); }
    void setMarkerSize(const graphics::datatype::Positive& v, Client c) { set<"MarkerSize", "MarkerSize_I">(v, c); }
    void setMarkerEdgeColor(const graphics::datatype::RGBAutoNoneColor& v, Client c) {
        set<"MarkerEdgeColor", "MarkerEdgeColor_I">(v, c);
    }
    void setMarkerFaceColor(const graphics::datatype::RGBAutoNoneColor& v, Client c) {
        set<"MarkerFaceColor", "MarkerFaceColor_I">(v, c);
    }
    // The child slots have no companion: the client value chooses only the client.
    void setEdge(const tlox::COSInterfacePtr& v, Client c) { ::chart::framework::setObject<Line, "Edge">(*this, v, c); }
    void setMarkerHandle(const tlox::COSInterfacePtr& v, Client c) {
        ::chart::framework::setObject<Line, "MarkerHandle">(*this, v, c);
    }
    void setSelectionHandle(const tlox::COSInterfacePtr& v, Client c) {
        ::chart::framework::setObject<Line, "SelectionHandle">(*this, v, c);
    }
    void setClipping(graphics::datatype::on_off v, Client c) { set<"Clipping", "Clipping_I">(v, c); }
    void setEdgeDetailReductionMethod(const graphics::datatype::LineDetailReduction& v, Client c) {
        set<"EdgeDetailReductionMethod", "EdgeDetailReductionMethod_I">(v, c);
    }
    void setMarkerIndices(const graphics::datatype::IndexVector& v, Client c) {
        set<"MarkerIndices", "MarkerIndices_I">(v, c);
    }
    void setBrushHandles(const tlox::COSInterfacePtr& v, Client c) {
        ::chart::framework::setObjectPair<Line, "BrushHandles", "BrushHandles_I">(*this, v, c);
    }
    void setAlignVertexCenters(graphics::datatype::on_off v, Client c) {
        set<"AlignVertexCenters", "AlignVertexCenters_I">(v, c);
    }
    void setLineJoin(const graphics::datatype::LineJoin& v, Client c) { set<"LineJoin", "LineJoin_I">(v, c); }
    // The tick formats have no companion either: the public property is written with the
    // chosen client, and reaches the host language whichever it is.
    void setDatetimeTickFormat(const gui_objects::UTF16String& v, Client c) {
        ::chart::framework::setSingle<Line, "DatetimeTickFormat">(*this, ::chart::framework::wordOf(v), c);
    }
    void setDurationTickFormat(const gui_objects::UTF16String& v, Client c) {
        ::chart::framework::setSingle<Line, "DurationTickFormat">(*this, ::chart::framework::wordOf(v), c);
    }
    void setEdgeDetailLimit(double v, Client c) { set<"EdgeDetailLimit", "EdgeDetailLimit_I">(v, c); }
    void setBrushData(const graphics::datatype::NumericMatrix& v, Client c) { set<"BrushData", "BrushData_I">(v, c); }
    void setMarkerIndicesMode(graphics::datatype::AutoManual mode) {
        ::chart::framework::setMode<Line, "MarkerIndicesMode">(*this, mode);
    }

    // --- typed getters: stored values by reference, the rest read through the property infos ---
    const char* getXDataSource() const { return XDataSource_I; }
    const char* getYDataSource() const { return YDataSource_I; }
    const char* getZDataSource() const { return ZDataSource_I; }
    const graphics::datatype::RGBAColor& getColor() const { return Color_I; }
    const graphics::datatype::LineStyle& getLineStyle() const { return LineStyle_I; }
    const graphics::datatype::Positive& getLineWidth() const { return LineWidth_I; }
    graphics::datatype::on_off getLineSmoothing() const { return LineSmoothing_I; }
    const graphics::datatype::MarkerStyle& getMarker() const { return Marker_I; }
    const graphics::datatype::Positive& getMarkerSize() const { return MarkerSize_I; }
    const graphics::datatype::RGBAutoNoneColor& getMarkerEdgeColor() const { return MarkerEdgeColor_I; }
    const graphics::datatype::RGBAutoNoneColor& getMarkerFaceColor() const { return MarkerFaceColor_I; }
    tlox::COSInterfacePtr getEdge() const { return Edge; }
    tlox::COSInterfacePtr getMarkerHandle() const { return MarkerHandle; }
    tlox::COSInterfacePtr getSelectionHandle() const { return SelectionHandle; }
    graphics::datatype::on_off getClipping() const { return Clipping_I; }
    const graphics::datatype::LineDetailReduction& getEdgeDetailReductionMethod() const {
        return EdgeDetailReductionMethod_I;
    }
    const graphics::datatype::IndexVector& getMarkerIndices() const;
    tlox::COSInterfacePtr getBrushHandles() const { return BrushHandles; }
    graphics::datatype::on_off getAlignVertexCenters() const { return AlignVertexCenters_I; }
    const graphics::datatype::LineJoin& getLineJoin() const { return LineJoin_I; }
    const gui_objects::UTF16String& getDatetimeTickFormat() const;
    const gui_objects::UTF16String& getDurationTickFormat() const;
    double getEdgeDetailLimit() const { return ::chart::framework::readDouble<Line, "EdgeDetailLimit">(*this); }
    const graphics::datatype::NumericMatrix& getBrushData() const;
    std::uint8_t getEdgeDetailLimitMode() const { return EdgeDetailLimit.mode; }
    std::uint8_t getMarkerIndicesMode() const { return MarkerIndicesMode; }

    // --- numeric copies of the channels, filled on first read after a change ---
    const graphics::datatype::VectorData& getXDataCache() { return dataCache(XDataCache, "X"); }
    const graphics::datatype::VectorData& getYDataCache() { return dataCache(YDataCache, "Y"); }
    const graphics::datatype::VectorData& getZDataCache() { return dataCache(ZDataCache, "Z"); }

    // --- the hand-written accessors of the stub, tick-format and definition rows ---
    tlox::COSValue getMarkerIndicesImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*);
    void setMarkerIndicesImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*, tlox::COSValue);
    tlox::COSValue getTickFormatImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*) { return {}; }
    void setDatetimeTickFormatImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*,
                                   tlox::COSValue value);
    void setDurationTickFormatImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*,
                                   tlox::COSValue value);
    tlox::COSValue getEdgeDetailLimitImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*) {
        return tlox::COSValue::fromDouble(EdgeDetailLimit.value);
    }
    // Only a number greater than 0 (not NaN) is stored; anything else is the property error of
    // "EdgeDetailLimit" for invalid array data.
    void setEdgeDetailLimitImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*, tlox::COSValue value);
    tlox::COSValue getBrushDataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*) {
        return tlox::COSValue::fromPointer(&BrushData.value);
    }
    // Stores the matrix (when one is given) and keeps the overlay in step with it: non-empty
    // data make a LineBrushing child into an empty BrushHandles, or mark the LineBrushing held
    // there; empty data empty BrushHandles, and a LineBrushing held there that is still the
    // Line's child is detached (not deleted). Nothing is done to any other object BrushHandles names.
    void setBrushDataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*, tlox::COSValue value);

    // --- the hidden methods (the inputs after the object) ---
    // The testing method of the LineBrushing held in BrushHandles; null when it holds none.
    zqArray* getBrushPrimitivesForTesting();
    zqArray* doGetDataDescriptors(const zqArray* a, const zqArray* b);
    zqArray* doGetNearestIndex(const zqArray* a);
    zqArray* doGetNearestPoint(const zqArray* a);
    zqArray* doGetEnclosedPoints(const zqArray* a);
    // A host-language error of these two is absorbed: no result.
    zqArray* doGetDisplayAnchorPoint(const zqArray* a, const zqArray* b);
    zqArray* doGetReportedPosition(const zqArray* a, const zqArray* b);
    void qcodeConstructor(const zqArray* a);
    void resetDataCacheProperties();
    void dataPropertyValueChanged(const zqArray* channel);
    void dataPropertyValueChanged(const std::string& channel);
    void updateDisplayNameBasedOnLabelHints(const zqArray* hints);
    // The DataProperties save structure without its field "DataPropertyValues".
    zqArray* prepareDataToSave();
    void getLegendGraphic(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void doGetInterpolatedPoint(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void doGetInterpolatedPointInDataUnits(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void doIncrementIndex(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);

    // The update pass (LineUpdate.cpp): the children the Line needs, fed by a level-of-detail
    // task over its data that the pass starts and never waits for. The two length errors of
    // "XData" leave it before the task starts.
    void doUpdate(gq::SceneClient& client, gq::UpdateState& state) override;

    // The legend icon: a new world Group with at most an icon edge and an icon marker, widths
    // and sizes clamped to `limit`.
    Owned buildLineLegendIcon(double limit);

    // The DataProperties part of this object (every Line has one).
    graphics::mixin::DataProperties& dataProperties() const;
    // The LineBrushing held in BrushHandles while it is still the Line's child; null otherwise.
    graphics::primitive::world::SceneNode* ownOverlay() const;

    // --- fields, in declaration order (the child registry is SceneClass's) ---
    Storage<double> EdgeDetailLimit;
    Storage<graphics::datatype::NumericMatrix> BrushData;
    char* XDataSource_I = nullptr;
    std::uint8_t XDataSourceMode = 0;
    char* YDataSource_I = nullptr;
    std::uint8_t YDataSourceMode = 0;
    char* ZDataSource_I = nullptr;
    std::uint8_t ZDataSourceMode = 0;
    graphics::datatype::RGBAColor Color_I{0.0, 0.0, 0.0, 1.0};
    std::uint8_t ColorMode = 0;
    graphics::datatype::LineStyle LineStyle_I = graphics::datatype::LineStyle::solid;
    std::uint8_t LineStyleMode = 0;
    graphics::datatype::Positive LineWidth_I = 0.5;
    std::uint8_t LineWidthMode = 0;
    graphics::datatype::on_off LineSmoothing_I = 1;
    std::uint8_t LineSmoothingMode = 0;
    graphics::datatype::MarkerStyle Marker_I = graphics::datatype::MarkerStyle::none;
    std::uint8_t MarkerMode = 0;
    graphics::datatype::Positive MarkerSize_I = 6.0;
    std::uint8_t MarkerSizeMode = 0;
    graphics::datatype::RGBAutoNoneColor MarkerEdgeColor_I{graphics::datatype::RGBAutoNoneColor::Style::autoColor};
    std::uint8_t MarkerEdgeColorMode = 0;
    graphics::datatype::RGBAutoNoneColor MarkerFaceColor_I{graphics::datatype::RGBAutoNoneColor::Style::none};
    std::uint8_t MarkerFaceColorMode = 0;
    tlox::COSInterfacePtr Edge;
    tlox::COSInterfacePtr MarkerHandle;
    tlox::COSInterfacePtr SelectionHandle;
    graphics::datatype::on_off Clipping_I = 1;
    std::uint8_t ClippingMode = 0;
    graphics::datatype::LineDetailReduction EdgeDetailReductionMethod_I =
        graphics::datatype::LineDetailReduction::minmax;
    std::uint8_t EdgeDetailReductionMethodMode = 0;
    graphics::datatype::IndexVector MarkerIndices;
    std::uint8_t MarkerIndicesMode = 0;
    tlox::COSInterfacePtr BrushHandles;
    std::uint8_t BrushHandlesMode = 0;
    graphics::datatype::on_off AlignVertexCenters_I = 0;
    std::uint8_t AlignVertexCentersMode = 0;
    graphics::datatype::LineJoin LineJoin_I = graphics::datatype::LineJoin::round;
    std::uint8_t LineJoinMode = 0;
    graphics::datatype::VectorData XDataCache;
    graphics::datatype::VectorData YDataCache;
    graphics::datatype::VectorData ZDataCache;
    // The marker face colour of the last update pass (the automatic face of the legend icon).
    gq::marker_utils::MarkerFaceColorCache markerFaceColorCache;

  private:
    template <::chart::framework::PropertyName Public, ::chart::framework::PropertyName Internal, class V>
    void set(const V& value, Client client) const {
        ::chart::framework::setPair<Line, Public, Internal>(*this, value, client);
    }
    const graphics::datatype::VectorData& dataCache(graphics::datatype::VectorData& cache, const char* channel);
};

// The class in the current context's package, its class info, the class object (per context, or
// process-wide when class objects do not live per context) and the class-info provider; each
// null when there is none.
tlox::COSClass* lookupLineClass();
::chart::framework::ClassInfo<Line>* getLineClassInfo();
tlox::COSClass* getLineClassInstance();
// The Line behind a live host object of the class, or null.
Line* asLineObject(tlox::COSInterfacePtr object);

// Registers the class into its package; called only by the registrar.
void registerLineClass();

}  // namespace graphics::chart::primitive
