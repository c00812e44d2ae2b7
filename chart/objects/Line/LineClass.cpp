// The Line's class table (superclasses, the X, Y and Z channels, its property rows, the two
// definition rows, the sixteen hidden methods and the public constructor), its lookups and its
// registration.
#include "chart/framework/ClassDef.h"
#include "chart/framework/NamedTraces.h"
#include "chart/framework/Namespaces.h"
#include "chart/mixins/DataAnnotatable/DataAnnotatable.h"
#include "chart/mixins/DataProperties/ChannelPropertyInfos.h"
#include "chart/mixins/DataProperties/DataProperties.h"
#include "chart/objects/Line/Line.h"
#include "host/gqdatatypes/PrimitiveFilters.h"
#include "host/gqscene/AffectAutoLimitsMixin.h"
#include "host/gqscene/AxesParentable.h"
#include "host/gqscene/ColorOrderUser.h"
#include "host/gqscene/Legendable.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/ListOfPointsHighlight.h"
#include "host/gqscene/Marker.h"
#include "host/gqutils/Legacy.h"
#include "host/gqutils/Selectable.h"

namespace graphics::chart::primitive {
namespace {

namespace fw = ::chart::framework;
namespace gd = graphics::datatype;
using T = Line;
using Names = fw::NamedTraces<"graphics::chart::primitive::Line", "Line">;

// Shared by the public and "_I" rows of the three data-source names, so both rows of a pair
// declare one type, and by the datatypeField entries for the same members. The input of
// dataPropertyValueChanged spells "asciiString" out on its own, so editing this constant leaves
// that method's signature as it was.
constexpr const char* kText = "asciiString";
// Color and Color_I both take this type. The starting value has to be a gd::RGBAColor to match it,
// here opaque black (0, 0, 0, 1), which the filter on the "_I" row passes to Edge. The colour can
// also be none, in which case the legend icon leaves out its line strip.
constexpr const char* kRGBA = "vextal.graphics.datatype.RGBAColor";
// Starts as solid. The value none stays a legal setting, and the legend icon tests for it before
// it makes a strip.
constexpr const char* kStyle = "vextal.graphics.datatype.LineStyle";
// Serves two settings, LineWidth (starting at 0.5) and MarkerSize (starting at 6). The legend icon
// takes the smaller of the stored value and its limit, with the size limit tripled for point
// markers: at a limit of 4, a size of 6 is cut to 4, while a point marker is held to 12 and keeps
// its 6.
constexpr const char* kPositive = "vextal.graphics.datatype.Positive";
// The values behind this type are stored as std::uint8_t, not bool, which is why the starting
// values are written std::uint8_t{1} for LineSmoothing and Clipping and std::uint8_t{0} for
// AlignVertexCenters. Keep that form for a new on/off row, so that the initial value has the
// member's own type.
constexpr const char* kOnOff = "vextal.graphics.datatype.on_off";
// Starts as none, and while it is none the legend icon holds no marker, whatever the marker's size
// and colours are.
constexpr const char* kMarker = "vextal.graphics.datatype.MarkerStyle";
// A colour with two extra states, automatic and none. The marker's edge starts automatic and its
// face starts none. In the legend icon an automatic edge takes the Line's red, green and blue with
// alpha forced to 1, whereas an automatic face takes the colour held in markerFaceColorCache, so
// the two automatic states do not resolve in the same way.
constexpr const char* kAutoNone = "vextal.graphics.datatype.RGBAutoNoneColor";
// Starts as minmax. dependenciesConsumed passes the method on together with EdgeDetailLimit (25000
// at the start) and the number of Y elements, so the three settle the update's dependencies
// jointly.
constexpr const char* kReduction = "vextal.graphics.datatype.LineDetailReduction";
// MarkerIndices starts as a default-constructed vector and is worked out when read: in mode 0 with
// four Y elements, getMarkerIndicesImpl stores the uint64 row 1 2 3 4. It keeps that row until the
// count or the class no longer fits, so a change of Y values that leaves the length alone does not
// rebuild it.
constexpr const char* kIndices = "vextal.graphics.datatype.IndexVector";
// The general graphics class, wider than the LineBrushing overlay that the Line makes for itself.
// BrushHandles may therefore name some other object, and that is why code using it goes through
// asLineBrushing or ownOverlay before it treats the object as an overlay.
constexpr const char* kGraphics = "vextal.graphics.Graphics";
// Starts as round and is fanned out to Edge alone, unlike LineWidth, which goes to the marker too.
constexpr const char* kJoin = "vextal.graphics.datatype.LineJoin";
// Both tick-format rows use this type and share one getter, getTickFormatImpl, but have separate
// setters, so a write still tells datetime from duration. Neither row names a member to hold a
// value.
constexpr const char* kUtf16 = "vextal.graphics.datatype.UTF16String";

// Attribute words: public properties, modes, "_I" values and the definition words.
constexpr fw::word kPublic{0x2F44}, kRare{0x2744}, kMode{0x24C}, kStyledMode{0xB4C}, kValue{0x64C};
// The dirty-flags notice (flags 0, 1, 1) of the settings that change the drawing.
constexpr fw::notifiesFlags kRedraw{0x10100};

// Builds the default of BrushData, a real 0-by-0 double matrix. The copy through the type is
// needed because fromPointer refers to the local value, which is gone once the function returns;
// handing that pointer back directly would leave the row with a dangling default. Being empty, the
// default counts as no brushing: setBrushDataImpl given such a matrix, with no overlay present,
// returns without making one.
tlox::COSValue emptyBrushData(tlox::COSDataType* type) {
    const matrix::unique_array empty(zqCreateDoubleMatrix(0, 0, zqREAL));
    const gd::NumericMatrix value(empty.get());
    return type->copyInternal(tlox::COSValue::fromPointer(&value));
}

// A typical setting takes three rows: the public name, its mode, and the "_I" row bound to the
// member that holds the value. Filters and fanouts name their targets by string, so "Edge",
// "MarkerHandle" and "SelectionHandle" must match the child rows: renaming a child means changing
// those lists too. For example, LineWidth_I goes to Edge and MarkerHandle, Clipping_I to all
// three. EdgeDetailLimit and BrushData have no mode and run their own accessors.
// dataPropertyValueChanged is overloaded, so the cast picks the version taking an array.
const fw::ClassDef<T> kLine =
    fw::ClassDef<T>("Line", &graphics::chart::primitive::getNamespace)
        .superclass(&fw::classNameOf<graphics::primitive::Data>)
        .mixin<graphics::internal::Legacy>()
        .mixin<graphics::mixin::AxesParentable>()
        .mixin<graphics::mixin::PolarAxesParentable>()
        .mixin<graphics::mixin::GeographicAxesParentable>()
        .mixin<graphics::mixin::MapAxesParentable>()
        .mixin<graphics::mixin::Selectable>()
        .mixin<graphics::mixin::Legendable>()
        .mixin<graphics::mixin::ColorOrderUser>()
        .mixin<graphics::chart::interaction::DataAnnotatable>()
        .mixin<graphics::mixin::DataProperties>()
        .mixin<graphics::mixin::AffectAutoLimitsMixin>()
        .answers(fw::traits{true, false}, fw::sealedWhileGraphicsSealed)
        .logger(Names::logger.text)
        .source("chart/objects/Line")
        .traces(Names::texts())
        .constructor<gqutils::PublicConstructorAccess>()
        .datatypeField<&T::XDataSource_I>(kText)
        .datatypeField<&T::YDataSource_I>(kText)
        .datatypeField<&T::ZDataSource_I>(kText)
        .propertyGroup(graphics::mixin::channelProperties("X", "XData", false, true))
        .propertyGroup(graphics::mixin::channelProperties("Y", "YData", false, true))
        .propertyGroup(graphics::mixin::channelProperties("Z", "ZData", false, true))
        // The data-source names are stored without a notice.
        .property<fw::Dependent>("XDataSource", fw::type{kText}, kPublic)
        .property<fw::Mode<&T::XDataSourceMode>>("XDataSourceMode", kMode)
        .property<fw::Internal<&T::XDataSource_I>>("XDataSource_I", fw::type{kText}, kValue)
        .property<fw::Dependent>("YDataSource", fw::type{kText}, kPublic)
        .property<fw::Mode<&T::YDataSourceMode>>("YDataSourceMode", kMode)
        .property<fw::Internal<&T::YDataSource_I>>("YDataSource_I", fw::type{kText}, kValue)
        .property<fw::Dependent>("ZDataSource", fw::type{kText}, kPublic)
        .property<fw::Mode<&T::ZDataSourceMode>>("ZDataSourceMode", kMode)
        .property<fw::Internal<&T::ZDataSource_I>>("ZDataSource_I", fw::type{kText}, kValue)
        .property<fw::Dependent>("Color", fw::type{kRGBA}, kPublic, fw::forcesUpdateWhileAuto)
        .property<fw::Mode<&T::ColorMode>>("ColorMode", kStyledMode, kRedraw)
        .property<fw::Internal<&T::Color_I>>("Color_I", fw::type{kRGBA}, kValue, kRedraw,
                                             fw::initially{gd::RGBAColor(0.0, 0.0, 0.0, 1.0)},
                                             fw::filterTo<&gd::filter_RGBAColorToGeometryPrimitive>({"Edge"}))
        .property<fw::Dependent>("LineStyle", fw::type{kStyle}, kPublic, fw::forcesUpdateWhileAuto)
        .property<fw::Mode<&T::LineStyleMode>>("LineStyleMode", kStyledMode, kRedraw)
        .property<fw::Internal<&T::LineStyle_I>>(
            "LineStyle_I", fw::type{kStyle}, kValue, kRedraw, fw::initially{gd::LineStyle::solid},
            fw::filterTo<&gd::filter_LineStyleToPrimLineStyle>({"Edge"}, "LineStyle"))
        .property<fw::Dependent>("LineWidth", fw::type{kPositive}, kPublic)
        .property<fw::Mode<&T::LineWidthMode>>("LineWidthMode", kMode, kRedraw)
        .property<fw::Internal<&T::LineWidth_I>>("LineWidth_I", fw::type{kPositive}, kValue, kRedraw,
                                                 fw::initially{gd::Positive(0.5)},
                                                 fw::fanout("LineWidth", {"Edge", "MarkerHandle"}))
        .property<fw::Dependent>("LineSmoothing", fw::type{kOnOff}, kRare, fw::deprecated)
        .property<fw::Mode<&T::LineSmoothingMode>>("LineSmoothingMode", kMode, kRedraw)
        .property<fw::Internal<&T::LineSmoothing_I>>("LineSmoothing_I", fw::type{kOnOff}, kValue, kRedraw,
                                                     fw::initially{std::uint8_t{1}})
        .property<fw::Dependent>("Marker", fw::type{kMarker}, kPublic, fw::forcesUpdateWhileAuto)
        .property<fw::Mode<&T::MarkerMode>>("MarkerMode", kStyledMode, kRedraw)
        .property<fw::Internal<&T::Marker_I>>(
            "Marker_I", fw::type{kMarker}, kValue, kRedraw, fw::initially{gd::MarkerStyle::none},
            fw::filterTo<&gd::filter_MarkerStyleToPrimMarkerStyle>({"MarkerHandle"}))
        .property<fw::Dependent>("MarkerSize", fw::type{kPositive}, kPublic)
        .property<fw::Mode<&T::MarkerSizeMode>>("MarkerSizeMode", kMode, kRedraw)
        .property<fw::Internal<&T::MarkerSize_I>>(
            "MarkerSize_I", fw::type{kPositive}, kValue, kRedraw, fw::initially{gd::Positive(6.0)},
            fw::filterTo<&gd::filter_PositiveToPositiveVector>({"MarkerHandle"}))
        .property<fw::Dependent>("MarkerEdgeColor", fw::type{kAutoNone}, kPublic)
        .property<fw::Mode<&T::MarkerEdgeColorMode>>("MarkerEdgeColorMode", kMode, kRedraw)
        .property<fw::Internal<&T::MarkerEdgeColor_I>>(
            "MarkerEdgeColor_I", fw::type{kAutoNone}, kValue, kRedraw,
            fw::initially{gd::RGBAutoNoneColor(gd::RGBAutoNoneColor::Style::autoColor)})
        .property<fw::Dependent>("MarkerFaceColor", fw::type{kAutoNone}, kPublic)
        .property<fw::Mode<&T::MarkerFaceColorMode>>("MarkerFaceColorMode", kMode, kRedraw)
        .property<fw::Internal<&T::MarkerFaceColor_I>>(
            "MarkerFaceColor_I", fw::type{kAutoNone}, kValue, kRedraw,
            fw::initially{gd::RGBAutoNoneColor(gd::RGBAutoNoneColor::Style::none)})
        .property<fw::Child<&T::Edge>>("Edge", fw::type{"vextal.graphics.primitive.world.LineStrip"},
                                       fw::setAccess{2}, fw::word{0x364},
                                       fw::createdAs{&graphics::primitive::world::LineStrip::getClassInstance})
        .property<fw::Child<&T::MarkerHandle>>("MarkerHandle", fw::type{"vextal.graphics.primitive.world.Marker"},
                                               fw::setAccess{2}, fw::word{0x364},
                                               fw::createdAs{&graphics::primitive::world::Marker::getClassInstance})
        .property<fw::Child<&T::SelectionHandle>>(
            "SelectionHandle", fw::type{"vextal.graphics.interactor.ListOfPointsHighlight"}, fw::setAccess{2},
            fw::word{0x344}, fw::createdAs{&graphics::interactor::ListOfPointsHighlight::getClassInstance})
        .property<fw::Dependent>("Clipping", fw::type{kOnOff}, kPublic)
        .property<fw::Mode<&T::ClippingMode>>("ClippingMode", kMode)
        .property<fw::Internal<&T::Clipping_I>>("Clipping_I", fw::type{kOnOff}, kValue, fw::initially{std::uint8_t{1}},
                                                fw::fanout("Clipping", {"Edge", "MarkerHandle", "SelectionHandle"}))
        .property<fw::Dependent>("EdgeDetailReductionMethod", fw::type{kReduction}, kRare)
        .property<fw::Mode<&T::EdgeDetailReductionMethodMode>>("EdgeDetailReductionMethodMode", kMode)
        .property<fw::Internal<&T::EdgeDetailReductionMethod_I>>("EdgeDetailReductionMethod_I", fw::type{kReduction},
                                                                 kValue, fw::initially{gd::LineDetailReduction::minmax})
        .property<fw::Dependent>("MarkerIndices", fw::type{kIndices}, fw::word{0x2B44})
        .property<fw::Mode<&T::MarkerIndicesMode>>("MarkerIndicesMode", kMode)
        .property<fw::Stub<&T::getMarkerIndicesImpl, &T::setMarkerIndicesImpl>>(
            "MarkerIndices_I", fw::type{kIndices}, kMode, fw::initially{gd::IndexVector()},
            fw::reportsAs{"MarkerIndices"})
        .property<fw::Dependent>("BrushHandles", fw::type{kGraphics}, fw::word{0x2724})
        .property<fw::Mode<&T::BrushHandlesMode>>("BrushHandlesMode", fw::word{0x22C})
        .property<fw::Object<&T::BrushHandles>>("BrushHandles_I", fw::type{kGraphics}, fw::word{0x224})
        .property<fw::Dependent>("AlignVertexCenters", fw::type{kOnOff}, kPublic)
        .property<fw::Mode<&T::AlignVertexCentersMode>>("AlignVertexCentersMode", kMode, kRedraw)
        .property<fw::Internal<&T::AlignVertexCenters_I>>("AlignVertexCenters_I", fw::type{kOnOff}, kValue, kRedraw,
                                                          fw::initially{std::uint8_t{0}},
                                                          fw::fanout("AlignVertexCenters", {"Edge"}))
        .property<fw::Dependent>("LineJoin", fw::type{kJoin}, kPublic)
        .property<fw::Mode<&T::LineJoinMode>>("LineJoinMode", kMode)
        .property<fw::Internal<&T::LineJoin_I>>("LineJoin_I", fw::type{kJoin}, kValue,
                                                fw::initially{gd::LineJoin::round}, fw::fanout("LineJoin", {"Edge"}))
        .property<fw::DependentStub<&T::getTickFormatImpl, &T::setDatetimeTickFormatImpl>>(
            "DatetimeTickFormat", fw::type{kUtf16}, fw::word{0x2324})
        .property<fw::DependentStub<&T::getTickFormatImpl, &T::setDurationTickFormatImpl>>(
            "DurationTickFormat", fw::type{kUtf16}, fw::word{0x2324})
        .property<fw::Definition<&T::EdgeDetailLimit, &T::getEdgeDetailLimitImpl, &T::setEdgeDetailLimitImpl>>(
            "EdgeDetailLimit", fw::type{"double scalar"}, fw::word{0x0880}, fw::initially{25000.0})
        .property<fw::Definition<&T::BrushData, &T::getBrushDataImpl, &T::setBrushDataImpl>>(
            "BrushData", fw::type{"vextal.graphics.datatype.NumericMatrix"}, fw::word{0x8C81},
            fw::defaultFrom{&emptyBrushData})
        .method<&T::getBrushPrimitivesForTesting>("getBrushPrimitivesForTesting", fw::hidden,
                                                  fw::placeholderDescription, fw::outputs{"any"})
        .method<&T::doGetDataDescriptors>("doGetDataDescriptors", fw::hidden, fw::access{1},
                                          fw::placeholderDescription, fw::outputs{"any"})
        .method<&T::doGetNearestIndex>("doGetNearestIndex", fw::hidden, fw::access{1}, fw::placeholderDescription,
                                       fw::outputs{"any"})
        .method<&T::doGetNearestPoint>("doGetNearestPoint", fw::hidden, fw::access{1}, fw::placeholderDescription,
                                       fw::outputs{"any"})
        .method<&T::doGetEnclosedPoints>("doGetEnclosedPoints", fw::hidden, fw::access{1},
                                         fw::placeholderDescription, fw::outputs{"any"})
        .method<&T::doGetDisplayAnchorPoint>("doGetDisplayAnchorPoint", fw::hidden, fw::access{1},
                                             fw::placeholderDescription, fw::outputs{"any"})
        .method<&T::doGetReportedPosition>("doGetReportedPosition", fw::hidden, fw::access{1},
                                           fw::placeholderDescription, fw::outputs{"any"})
        .method<&T::qcodeConstructor>("qcodeConstructor", fw::hidden, fw::placeholderDescription)
        .method<&T::resetDataCacheProperties>("resetDataCacheProperties", fw::hidden, fw::placeholderDescription)
        .method<static_cast<void (T::*)(const zqArray*)>(&T::dataPropertyValueChanged)>(
            "dataPropertyValueChanged", fw::hidden, fw::access{1}, fw::placeholderDescription,
            fw::inputs{"asciiString"})
        .method<&T::updateDisplayNameBasedOnLabelHints>(
            "updateDisplayNameBasedOnLabelHints", fw::hidden, fw::access{4}, fw::placeholderDescription,
            fw::inputs{"struct scalar"},
            fw::accessibleTo{{"vextal.graphics.mixin.Legendable", "vextal.graphics.illustration.Legend",
                              "vextal.unittest.TestCase"}})
        .method<&T::prepareDataToSave>("prepareDataToSave", fw::hidden, fw::access{1}, fw::placeholderDescription,
                                       fw::outputs{"any"})
        .gatewayMethod<&T::getLegendGraphic>("getLegendGraphic", fw::hidden, fw::inputs{"any"},
                                             fw::optionalInputs{1}, fw::outputs{"any"})
        .gatewayMethod<&T::doGetInterpolatedPoint>("doGetInterpolatedPoint", fw::hidden, fw::access{1},
                                                   fw::inputs{"any"}, fw::outputs{"any", "any"})
        .gatewayMethod<&T::doGetInterpolatedPointInDataUnits>("doGetInterpolatedPointInDataUnits", fw::hidden,
                                                              fw::access{1}, fw::inputs{"any"},
                                                              fw::outputs{"any", "any"})
        .gatewayMethod<&T::doIncrementIndex>("doIncrementIndex", fw::hidden, fw::access{1},
                                             fw::inputs{"any", "any", "any"}, fw::outputs{"any", "any"});

}  // namespace

// Gives out a reference to the one table, not a copy. The table sits in an unnamed namespace, so
// other source files cannot name it and reach it through this member. It has static storage, so
// callers may keep the reference but do not own it.
const fw::ClassDescription& Line::definition() {
    return kLine;
}

// Hands back what the framework returns without a null test. A caller that cannot go on without
// the class should test the pointer itself, as setBrushDataImpl does with the LineBrushing class.
tlox::COSClass* lookupLineClass() {
    return fw::getClassPtr<Line>();
}

// Unlike the two functions that return a plain COSClass, the result is typed on Line, so callers
// need the Line type and ClassInfo to make use of it.
fw::ClassInfo<Line>* getLineClassInfo() {
    return fw::getClassInfo<Line>();
}

// Has the same return type as lookupLineClass but goes through a different framework call, so do
// not swap one for the other on the strength of the signature. The legend icon obtains its world
// classes by functions of this name before it constructs objects from them.
tlox::COSClass* getLineClassInstance() {
    return fw::getClassInstance<Line>();
}

// The argument is a counted reference held for the length of the call, but the result is a raw
// pointer that keeps nothing alive. The caller must hold its own reference to the object for as
// long as it uses the Line.
Line* asLineObject(tlox::COSInterfacePtr object) {
    return fw::castTo<Line>(object.get());
}

// Line as template argument is all that selects what gets registered. No flag is kept here, so a
// second call goes to the framework again.
void registerLineClass() {
    fw::registerClass<Line>();
}

}  // namespace graphics::chart::primitive
