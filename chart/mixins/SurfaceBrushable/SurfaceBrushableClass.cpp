// The class table of SurfaceBrushable, its lookups and its registration.
#include "chart/framework/ClassDef.h"
#include "chart/framework/NamedTraces.h"
#include "chart/framework/Namespaces.h"
#include "host/gqdatatypes/PrimitiveFilters.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/ListOfPointsHighlight.h"
#include "host/gqscene/Marker.h"
#include "host/gqscene/Quadrilateral.h"
#include "chart/mixins/SurfaceBrushable/SurfaceBrushable.h"
#include "chart/mixins/SurfaceBrushable/SurfaceBrushableDefaults.h"

namespace graphics::chart::mixin {
namespace {

namespace fw = ::chart::framework;
namespace world = graphics::primitive::world;
using T = SurfaceBrushable;
using Names = fw::NamedTraces<"graphics::chart::mixin::SurfaceBrushable", "SurfaceBrushable">;

// Type names are plain text, so a misspelling still compiles. This one is spelled out just for
// NormalMode and the two FaceOffset modes; the entries built with fw::Mode are given a member
// pointer and no type text.
constexpr const char* kAutoManual = "vextal.graphics.datatype.AutoManual";
// Shared by AlignVertexCenters, Clipping and LineSmoothing. The first two start from a
// std::uint8_t (0 and 1), the third from the bool true, so the C++ type of the initial value has
// to follow the member and cannot be read off this name.
constexpr const char* kOnOff = "vextal.graphics.datatype.on_off";
constexpr const char* kPositive = "vextal.graphics.datatype.Positive";
// Types the ambient, diffuse and specular strengths and SpecularColorReflectance. They start at
// 0.3, 0.6, 0.9 and 1.0; the first three already add up to 1.8, so they are independent factors
// and not shares of one total. SpecularExponent starts at 10.0 and is typed with kPositive
// instead.
constexpr const char* kStrength = "vextal.graphics.datatype.LightingStrength";
// One type carries either an explicit colour or a style: EdgeColor_I starts as the colour (0, 0,
// 0, 1), while FaceColor_I starts as Style::flat. Code that reads these properties must therefore
// handle both forms.
constexpr const char* kMeshColor = "vextal.graphics.datatype.MeshColor";
// Used for EdgeAlpha and FaceAlpha, which both start from the number 1.0, wrapped in MeshAlpha so
// that the initial value has the type of the member.
constexpr const char* kMeshAlpha = "vextal.graphics.datatype.MeshAlpha";
// Marker colours have a type apart from kMeshColor, with their own styles: the edge starts at
// autoColor and the face at none. Marker_I itself starts at none as well.
constexpr const char* kMarkerColor = "vextal.graphics.datatype.MarkerColor";
// Serves the BrushData pair alone. AlphaData looks similar but also admits logical values, so its
// entries spell out NumericOrLogicalMatrix and must not be switched to this constant.
constexpr const char* kNumericMatrix = "vextal.graphics.datatype.NumericMatrix";
// Plain doubles use this form without a package prefix. It types the value halves of
// FaceOffsetFactor and FaceOffsetBias, matching the double that their setters and getters use.
constexpr const char* kDouble = "double scalar";
// Given to the public half of the pairs that follow the common pattern. NormalMode, BrushData,
// BrushHandles and the two FaceOffset values carry literal words of their own, so an edit here
// does not reach them.
constexpr fw::word kPublicWord{0x2F44};
// The usual word for a mode property. CDataMode (0xB4C), BrushDataMode and BrushHandlesMode
// (0x22C) and the FaceOffset modes (0x224C) differ, so check those entries separately when the
// common modes change.
constexpr fw::word kModeWord{0x24C};
// Differs from kModeWord by 0x400 (0x64C against 0x24C), so the two halves of one setting cannot
// share a constant. CData_I has 0x74C, and the internal entries for BrushData, BrushHandles and
// the FaceOffset values have their own words too.
constexpr fw::word kInternalWord{0x64C};
// Where a setting uses this notice, its mode and its internal value normally both carry it, so a
// change of either one is announced alike. AlphaData is the exception: its mode has 0x10100 but
// AlphaData_I has 0x10101, one bit more. CData_I uses valueNotice instead, and the lighting
// strengths and Clipping list no notice and rely on their fan-out.
constexpr fw::notifiesFlags kDirtyNotice{0x10100};
// The five children, from Face to SelectionHandle, share this word, so a change here alters them
// together.
constexpr fw::word kChildWord{0x344};
// The wrapper type is what sets this apart from a word: the table's entries leave out options they
// do not need, so an option is known by its type and not by its position. Each child entry also
// has a createdAs with the address of a getClassInstance function; passing the address means that
// the child's class is not fetched while this table is being built.
constexpr fw::setAccess kChildSet{2};

// The children that a setting reaches, in the order they are set.
fw::fanout toLitChildren(const char* property) {
    // The name given is the child's own public property, without the _I suffix of the entry that
    // uses it. For example, AmbientStrength_I at 0.3 is sent as AmbientStrength to Face, then
    // AcrossEdge, then AlongEdge. No filter is involved, so the children must accept the same
    // type. MarkerHandle and SelectionHandle are left out, and a further lit child would have to
    // be added here to receive all five lighting settings. The callers pass string literals, which
    // live as long as the program.
    return fw::fanout(property, {"Face", "AcrossEdge", "AlongEdge"});
}

// Most settings take three entries: a Dependent public name, its mode, and an _I entry with the
// field, the start value and the route to children. LineWidth, for instance, is stored in
// LineWidth_I, starts at 0.5 and goes to three children. Simple defaults are given by initially;
// CData_I, AlphaData_I and BrushData_I name a function through defaultFrom instead. FaceOffset
// entries have no field and go through Face, and Definition entries use one name with a storage
// member. Names in fan-outs and through must match the child entries, because they are strings
// that the compiler does not compare.
const fw::ClassDef<T> kSurfaceBrushable =
    fw::ClassDef<T>("SurfaceBrushable", &graphics::chart::mixin::getNamespace)
        .superclass(&fw::classNameOf<graphics::primitive::SurfaceXYZData>)
        .mixin<graphics::internal::Legacy>()
        .mixin<graphics::mixin::AxesParentable>()
        .mixin<graphics::mixin::Selectable>()
        .mixin<graphics::mixin::Legendable>()
        .allowedSubclass("vextal.graphics.chart.primitive.Surface")
        .allowedSubclass("gq2test.ConcreteSurfaceBrushable")
        .answers(fw::traits{true, true})
        .logger(Names::logger.text)
        .source("chart/objects/SurfaceBrushable")
        .traces(Names::texts())
        .constructor<gqutils::PublicConstructorAccess>()
        .property<fw::Dependent>("CData", fw::type{"vextal.graphics.datatype.SurfaceCData"}, kPublicWord)
        .property<fw::Mode<&T::CDataMode>>("CDataMode", fw::word{0xB4C})
        .property<fw::Internal<&T::CData_I>>("CData_I", fw::type{"vextal.graphics.datatype.SurfaceCData"},
                                             fw::word{0x74C}, fw::valueNotice, fw::defaultFrom{&cdataDefault})
        .property<fw::Dependent>("AlphaData", fw::type{"vextal.graphics.datatype.NumericOrLogicalMatrix"},
                                 kPublicWord)
        .property<fw::Mode<&T::AlphaDataMode>>("AlphaDataMode", kModeWord, kDirtyNotice)
        .property<fw::Internal<&T::AlphaData_I>>(
            "AlphaData_I", fw::type{"vextal.graphics.datatype.NumericOrLogicalMatrix"}, kInternalWord,
            fw::notifiesFlags{0x10101}, fw::defaultFrom{&alphaDataDefault})
        .property<fw::Dependent>("EdgeColor", fw::type{kMeshColor}, kPublicWord)
        .property<fw::Mode<&T::EdgeColorMode>>("EdgeColorMode", kModeWord, kDirtyNotice)
        .property<fw::Internal<&T::EdgeColor_I>>("EdgeColor_I", fw::type{kMeshColor}, kInternalWord,
                                                 kDirtyNotice,
                                                 fw::initially{graphics::datatype::MeshColor(0, 0, 0, 1)})
        .property<fw::Dependent>("EdgeAlpha", fw::type{kMeshAlpha}, kPublicWord)
        .property<fw::Mode<&T::EdgeAlphaMode>>("EdgeAlphaMode", kModeWord, kDirtyNotice)
        .property<fw::Internal<&T::EdgeAlpha_I>>("EdgeAlpha_I", fw::type{kMeshAlpha}, kInternalWord,
                                                 kDirtyNotice, fw::initially{graphics::datatype::MeshAlpha(1.0)})
        .property<fw::Dependent>("FaceColor", fw::type{kMeshColor}, kPublicWord)
        .property<fw::Mode<&T::FaceColorMode>>("FaceColorMode", kModeWord, kDirtyNotice)
        .property<fw::Internal<&T::FaceColor_I>>(
            "FaceColor_I", fw::type{kMeshColor}, kInternalWord, kDirtyNotice,
            fw::initially{graphics::datatype::MeshColor(graphics::datatype::MeshColor::Style::flat)})
        .property<fw::Dependent>("FaceAlpha", fw::type{kMeshAlpha}, kPublicWord)
        .property<fw::Mode<&T::FaceAlphaMode>>("FaceAlphaMode", kModeWord, kDirtyNotice)
        .property<fw::Internal<&T::FaceAlpha_I>>("FaceAlpha_I", fw::type{kMeshAlpha}, kInternalWord,
                                                 kDirtyNotice, fw::initially{graphics::datatype::MeshAlpha(1.0)})
        .property<fw::Dependent>("LineStyle", fw::type{"vextal.graphics.datatype.LineStyle"}, kPublicWord)
        .property<fw::Mode<&T::LineStyleMode>>("LineStyleMode", kModeWord, kDirtyNotice)
        .property<fw::Internal<&T::LineStyle_I>>("LineStyle_I", fw::type{"vextal.graphics.datatype.LineStyle"},
                                                 kInternalWord, kDirtyNotice,
                                                 fw::initially{graphics::datatype::LineStyle::solid},
                                                 fw::filterTo<&graphics::datatype::filter_LineStyleToPrimLineStyle>(
                                                     {"AcrossEdge", "AlongEdge"}, "LineStyle"))
        .property<fw::Dependent>("LineWidth", fw::type{kPositive}, kPublicWord)
        .property<fw::Mode<&T::LineWidthMode>>("LineWidthMode", kModeWord, kDirtyNotice)
        .property<fw::Internal<&T::LineWidth_I>>("LineWidth_I", fw::type{kPositive}, kInternalWord, kDirtyNotice,
                                                 fw::initially{graphics::datatype::Positive(0.5)},
                                                 fw::fanout("LineWidth", {"AcrossEdge", "AlongEdge", "MarkerHandle"}))
        .property<fw::Dependent>("AlignVertexCenters", fw::type{kOnOff}, kPublicWord)
        .property<fw::Mode<&T::AlignVertexCentersMode>>("AlignVertexCentersMode", kModeWord, kDirtyNotice)
        .property<fw::Internal<&T::AlignVertexCenters_I>>("AlignVertexCenters_I", fw::type{kOnOff}, kInternalWord,
                                                          kDirtyNotice, fw::initially{std::uint8_t{0}},
                                                          fw::fanout("AlignVertexCenters", {"AcrossEdge", "AlongEdge"}))
        .property<fw::Dependent>("NormalMode", fw::type{kAutoManual}, fw::word{0x2344},
                                 fw::companion{"VertexNormalsMode"}, fw::noModeCompanion, fw::deprecated)
        .property<fw::Dependent>("AmbientStrength", fw::type{kStrength}, kPublicWord)
        .property<fw::Mode<&T::AmbientStrengthMode>>("AmbientStrengthMode", kModeWord)
        .property<fw::Internal<&T::AmbientStrength_I>>("AmbientStrength_I", fw::type{kStrength}, kInternalWord,
                                                       fw::initially{graphics::datatype::LightingStrength(0.3)},
                                                       toLitChildren("AmbientStrength"))
        .property<fw::Dependent>("DiffuseStrength", fw::type{kStrength}, kPublicWord)
        .property<fw::Mode<&T::DiffuseStrengthMode>>("DiffuseStrengthMode", kModeWord)
        .property<fw::Internal<&T::DiffuseStrength_I>>("DiffuseStrength_I", fw::type{kStrength}, kInternalWord,
                                                       fw::initially{graphics::datatype::LightingStrength(0.6)},
                                                       toLitChildren("DiffuseStrength"))
        .property<fw::Dependent>("SpecularStrength", fw::type{kStrength}, kPublicWord)
        .property<fw::Mode<&T::SpecularStrengthMode>>("SpecularStrengthMode", kModeWord)
        .property<fw::Internal<&T::SpecularStrength_I>>("SpecularStrength_I", fw::type{kStrength}, kInternalWord,
                                                        fw::initially{graphics::datatype::LightingStrength(0.9)},
                                                       toLitChildren("SpecularStrength"))
        .property<fw::Dependent>("SpecularExponent", fw::type{kPositive}, kPublicWord)
        .property<fw::Mode<&T::SpecularExponentMode>>("SpecularExponentMode", kModeWord)
        .property<fw::Internal<&T::SpecularExponent_I>>("SpecularExponent_I", fw::type{kPositive}, kInternalWord,
                                                        fw::initially{graphics::datatype::Positive(10.0)},
                                                        toLitChildren("SpecularExponent"))
        .property<fw::Dependent>("SpecularColorReflectance", fw::type{kStrength}, kPublicWord)
        .property<fw::Mode<&T::SpecularColorReflectanceMode>>("SpecularColorReflectanceMode", kModeWord)
        .property<fw::Internal<&T::SpecularColorReflectance_I>>(
            "SpecularColorReflectance_I", fw::type{kStrength}, kInternalWord,
            fw::initially{graphics::datatype::LightingStrength(1.0)},
            toLitChildren("SpecularColorReflectance"))
        .property<fw::Dependent>("Marker", fw::type{"vextal.graphics.datatype.MarkerStyle"}, kPublicWord)
        .property<fw::Mode<&T::MarkerMode>>("MarkerMode", kModeWord, kDirtyNotice)
        .property<fw::Internal<&T::Marker_I>>("Marker_I", fw::type{"vextal.graphics.datatype.MarkerStyle"},
                                              kInternalWord, kDirtyNotice,
                                              fw::initially{graphics::datatype::MarkerStyle::none},
                                              fw::filterTo<&graphics::datatype::filter_MarkerStyleToPrimMarkerStyle>(
                                                  {"MarkerHandle"}))
        .property<fw::Dependent>("MarkerSize", fw::type{kPositive}, kPublicWord)
        .property<fw::Mode<&T::MarkerSizeMode>>("MarkerSizeMode", kModeWord, kDirtyNotice)
        .property<fw::Internal<&T::MarkerSize_I>>("MarkerSize_I", fw::type{kPositive}, kInternalWord, kDirtyNotice,
                                                  fw::initially{graphics::datatype::Positive(6.0)},
                                                  fw::filterTo<&graphics::datatype::filter_PositiveToPositiveVector>(
                                                      {"MarkerHandle"}))
        .property<fw::Dependent>("MarkerEdgeColor", fw::type{kMarkerColor}, kPublicWord)
        .property<fw::Mode<&T::MarkerEdgeColorMode>>("MarkerEdgeColorMode", kModeWord, kDirtyNotice)
        .property<fw::Internal<&T::MarkerEdgeColor_I>>(
            "MarkerEdgeColor_I", fw::type{kMarkerColor}, kInternalWord, kDirtyNotice,
            fw::initially{graphics::datatype::MarkerColor(graphics::datatype::MarkerColor::Style::autoColor)})
        .property<fw::Dependent>("MarkerFaceColor", fw::type{kMarkerColor}, kPublicWord)
        .property<fw::Mode<&T::MarkerFaceColorMode>>("MarkerFaceColorMode", kModeWord, kDirtyNotice)
        .property<fw::Internal<&T::MarkerFaceColor_I>>(
            "MarkerFaceColor_I", fw::type{kMarkerColor}, kInternalWord, kDirtyNotice,
            fw::initially{graphics::datatype::MarkerColor(graphics::datatype::MarkerColor::Style::none)})
        .property<fw::Child<&T::Face>>("Face", fw::type{"vextal.graphics.primitive.world.Quadrilateral"},
                                       kChildSet, kChildWord, fw::createdAs{&world::Quadrilateral::getClassInstance})
        .property<fw::Child<&T::AlongEdge>>("AlongEdge", fw::type{"vextal.graphics.primitive.world.LineStrip"},
                                            kChildSet, kChildWord, fw::createdAs{&world::LineStrip::getClassInstance})
        .property<fw::Child<&T::AcrossEdge>>("AcrossEdge", fw::type{"vextal.graphics.primitive.world.LineStrip"},
                                             kChildSet, kChildWord, fw::createdAs{&world::LineStrip::getClassInstance})
        .property<fw::Child<&T::MarkerHandle>>("MarkerHandle", fw::type{"vextal.graphics.primitive.world.Marker"},
                                               kChildSet, kChildWord, fw::createdAs{&world::Marker::getClassInstance})
        .property<fw::Child<&T::SelectionHandle>>(
            "SelectionHandle", fw::type{"vextal.graphics.interactor.ListOfPointsHighlight"}, kChildSet, kChildWord,
            fw::createdAs{&graphics::interactor::ListOfPointsHighlight::getClassInstance})
        .property<fw::DependentPassThru>("FaceOffsetFactor", fw::type{kDouble}, fw::word{0x2744},
                                         fw::through{"Face"})
        .property<fw::ModePassThru>("FaceOffsetFactorMode", fw::type{kAutoManual}, fw::word{0x224C},
                                    fw::through{"Face"})
        .property<fw::InternalPassThru>("FaceOffsetFactor_I", fw::type{kDouble}, fw::word{0x224C},
                                        fw::through{"Face"}, fw::initially{1.5})
        .property<fw::DependentPassThru>("FaceOffsetBias", fw::type{kDouble}, fw::word{0x2744},
                                         fw::through{"Face"})
        .property<fw::ModePassThru>("FaceOffsetBiasMode", fw::type{kAutoManual}, fw::word{0x224C},
                                    fw::through{"Face"})
        .property<fw::InternalPassThru>("FaceOffsetBias_I", fw::type{kDouble}, fw::word{0x224C},
                                        fw::through{"Face"}, fw::initially{0.0001})
        .property<fw::Dependent>("Clipping", fw::type{kOnOff}, kPublicWord)
        .property<fw::Mode<&T::ClippingMode>>("ClippingMode", kModeWord)
        .property<fw::Internal<&T::Clipping_I>>("Clipping_I", fw::type{kOnOff}, kInternalWord,
                                                fw::initially{std::uint8_t{1}},
                                                fw::fanout("Clipping", {"Face", "AcrossEdge", "AlongEdge", "MarkerHandle",
                                                                        "SelectionHandle"}))
        .property<fw::Dependent>("BrushData", fw::type{kNumericMatrix}, fw::word{0x2324})
        .property<fw::Mode<&T::BrushDataMode>>("BrushDataMode", fw::word{0x22C})
        .property<fw::Stub<&T::getSurfaceBrushData, &T::setSurfaceBrushData>>(
            "BrushData_I", fw::type{kNumericMatrix}, fw::word{0x22C}, fw::defaultFrom{&brushDataDefault},
            fw::reportsAs{"BrushData"})
        .property<fw::Dependent>("BrushHandles", fw::type{"vextal.graphics.Graphics"}, fw::word{0x2724})
        .property<fw::Mode<&T::BrushHandlesMode>>("BrushHandlesMode", fw::word{0x22C})
        .property<fw::Object<&T::BrushHandles_I>>("BrushHandles_I", fw::type{"vextal.graphics.Graphics"},
                                                  fw::word{0x224})
        .property<fw::Definition<&T::CDataMappingStorage>>(
            "CDataMapping", fw::type{"vextal.graphics.datatype.CDataMapping"}, fw::word{0x800}, fw::fixedDefault{0})
        .property<fw::Definition<&T::AlphaDataMappingStorage>>(
            "AlphaDataMapping", fw::type{"vextal.graphics.datatype.AlphaDataMapping"}, fw::word{0x804},
            fw::fixedDefault{1})
        .property<fw::Definition<&T::MeshStyleStorage>>(
            "MeshStyle", fw::type{"vextal.graphics.datatype.MeshStyle"}, fw::word{0x800}, fw::fixedDefault{1})
        .property<fw::Definition<&T::EdgeLightingStorage>>(
            "EdgeLighting", fw::type{"vextal.graphics.datatype.Lighting"}, fw::word{0x800}, fw::fixedDefault{0})
        .property<fw::Definition<&T::FaceLightingStorage>>(
            "FaceLighting", fw::type{"vextal.graphics.datatype.Lighting"}, fw::word{0x800}, fw::fixedDefault{1})
        .property<fw::Definition<&T::BackFaceLightingStorage>>(
            "BackFaceLighting", fw::type{"vextal.graphics.datatype.BackFaceLighting"}, fw::word{0x800})
        .property<fw::Definition<&T::LineSmoothingStorage>>("LineSmoothing", fw::type{kOnOff}, fw::word{0x880},
                                                            fw::initially{true})
        .property<fw::Definition<&T::VertexNormalsStorage, &T::computeVertexNormals, &T::storeVertexNormals>>(
            "VertexNormals", fw::type{graphics::datatype::SurfaceVertexNormalsDataType::getDataTypeName()},
            fw::word{0x900})
        .property<fw::Definition<&T::FaceNormalsStorage, &T::computeFaceNormals, &T::storeFaceNormals>>(
            "FaceNormals", fw::type{graphics::datatype::SurfaceVertexNormalsDataType::getDataTypeName()},
            fw::word{0x900})
        .method<&T::getBrushPrimitivesForTesting>("getBrushPrimitivesForTesting", fw::hidden,
                                                  fw::placeholderDescription, fw::outputs{"any"})
        .method<&T::getLegendGraphic>("getLegendGraphic", fw::hidden, fw::placeholderDescription,
                                      fw::outputs{"any"});

}  // namespace

// Hands out the table built above by reference. That table is a namespace-scope object, and C++
// does not fix the order of such initialisation between source files, so initialisers of globals
// elsewhere should not call this.
const fw::ClassDescription& SurfaceBrushable::definition() {
    return kSurfaceBrushable;
}

// Goes through getClassPtr, while getSurfaceBrushableClass below goes through getClassInstance.
// Both return a COSClass pointer, so the compiler will not notice if one is swapped for the other;
// keep callers on the one they already use.
tlox::COSClass* findSurfaceBrushableClass() {
    return fw::getClassPtr<SurfaceBrushable>();
}

// The result is typed on SurfaceBrushable, unlike the plain COSClass pointers of its neighbours,
// so it cannot be passed where information on another class is expected.
fw::ClassInfo<SurfaceBrushable>* getSurfaceBrushableClassInfo() {
    return fw::getClassInfo<SurfaceBrushable>();
}

// Nothing is cached on this side: each call asks the framework again, with the C++ type as the
// only key.
tlox::COSClass* getSurfaceBrushableClass() {
    return fw::getClassInstance<SurfaceBrushable>();
}

// The argument is taken by value and is gone once the call is over, while the result is a raw
// pointer that holds no reference. The caller must keep its own pointer to the object for as long
// as it uses the result.
SurfaceBrushable* lookupSurfaceBrushableInstance(tlox::COSInterfacePtr object) {
    return fw::castTo<SurfaceBrushable>(object.get());
}

// Passes the type and nothing else, so the table has to be reachable from the type, which is the
// role of definition(). As that table is a global of this source file, call this after static
// initialisation has finished.
void registerSurfaceBrushableClass() {
    fw::registerClass<SurfaceBrushable>();
}

}  // namespace graphics::chart::mixin
