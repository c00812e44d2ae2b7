// SurfaceBrushable's properties on an object: what a new surface holds, modes that follow public
// sets only, each stored row's notice, the deprecated NormalMode, the normals computed while
// automatic and saved only while manual (and the error of data that give none), the text defaults
// and their failures, and the set-up, reset and testing method without the brushing overlay's
// class.
#include <gtest/gtest.h>

#include "chart/framework/ClassDef.h"
#include "chart/framework/TypedAccessors.h"
#include "host/gqscene/SceneClient.h"
#include "host/gqscene/UpdateState.h"
#include "host/guiobj/ConvertFromString.h"
#include "host/tlox/COSDataType.h"
#include "host/zq/Recorders.h"
#include "tests/chart/mixins/SurfaceBrushable/SurfaceBrushableFixture.h"
#include "tests/support/DataValues.h"
#include "tests/support/MessageIdAssertions.h"

namespace testing_support {
namespace {

namespace gd = graphics::datatype;
using gd::PrivateClient;
using gd::PublicClient;
using tlox::COSValue;

using SurfaceBrushableProperties = SurfaceBrushableFixture;

std::vector<double> valuesOf(const zqArray* a) {
    if (!a) return {};
    const double* p = zqGetPr(a);
    return std::vector<double>(p, p + zqGetNumberOfElements(a));
}

// Every notice of the object as "<property>:<T|F><T|F>" or "<property>:<word>".
std::vector<std::string> allNotices(const tlox::COSInterfacePtr& object) {
    std::vector<std::string> out;
    for (const host::SceneNotice& n : host::sceneNotices().items()) {
        if (n.object != object.get()) continue;
        if (n.form == host::SceneNotice::Form::twoFlags)
            out.push_back(n.property + ":" + (n.first ? "T" : "F") + (n.second ? "T" : "F"));
        if (n.form == host::SceneNotice::Form::dirtyFlags) out.push_back(n.property + ":" + std::to_string(n.flags));
    }
    return out;
}

TEST_F(SurfaceBrushableProperties, ANewSurfaceHoldsTheDefaults) {
    const Surface& s = lib();
    EXPECT_EQ(valuesOf(s.getCData().getPtr()), (std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(valuesOf(s.getAlphaData().getPtr()), std::vector<double>{1});
    EXPECT_TRUE(gd::ArrayBase::isEmpty(s.getBrushData().getPtr()));
    EXPECT_EQ(s.getEdgeColor().rgba(), (std::array<double, 4>{0, 0, 0, 1}));
    EXPECT_EQ(s.getFaceColor().getStyle(), gd::MeshColor::Style::flat);
    EXPECT_EQ(s.getMarkerEdgeColor().getStyle(), gd::MarkerColor::Style::autoColor);
    EXPECT_EQ(s.getMarkerFaceColor().getStyle(), gd::MarkerColor::Style::none);
    EXPECT_EQ(double(s.getLineWidth()), 0.5);
    EXPECT_EQ(double(s.getAmbientStrength()), 0.3);
    EXPECT_EQ(double(s.getDiffuseStrength()), 0.6);
    EXPECT_EQ(double(s.getSpecularStrength()), 0.9);
    EXPECT_EQ(double(s.getSpecularExponent()), 10.0);
    EXPECT_EQ(double(s.getSpecularColorReflectance()), 1.0);
    EXPECT_EQ(s.getMarker(), gd::MarkerStyle::none);
    EXPECT_EQ(double(s.getMarkerSize()), 6.0);
    EXPECT_EQ(s.getAlignVertexCenters(), 0);
    EXPECT_EQ(s.getClipping(), 1);
    EXPECT_EQ(s.getCDataMapping(), gd::CDataMapping::scaled);
    EXPECT_EQ(s.getAlphaDataMapping(), gd::AlphaDataMapping::scaled);
    EXPECT_EQ(s.getMeshStyle(), gd::MeshStyle::both);
    EXPECT_EQ(s.getEdgeLighting(), gd::Lighting::none);
    EXPECT_EQ(s.getFaceLighting(), gd::Lighting::flat);
    EXPECT_TRUE(s.getLineSmoothing());
    EXPECT_EQ(s.getFaceOffsetFactor(), 0.0);  // no Face yet
    for (const char* mode : {"CDataMode", "FaceColorMode", "ClippingMode", "BrushHandlesMode", "CDataMappingMode",
                             "VertexNormalsMode", "FaceNormalsMode"})
        EXPECT_EQ(modeOf(mode), 0) << mode;
    EXPECT_EQ(get("Clipping_I").byte(), 1);  // an on/off byte travels as itself
    EXPECT_EQ(info("FaceOffsetFactor")->getDefaultValue().asDouble(), 1.5);
    EXPECT_EQ(info("FaceOffsetBias_I")->getDefaultValue().asDouble(), 0.0001);
    EXPECT_EQ(*info("MeshStyle")->getUserOrFactoryDefault().as<const std::uint8_t>(), 1);
}

TEST_F(SurfaceBrushableProperties, OnlyAPublicSetMakesTheModeManual) {
    Surface& s = lib();
    s.setFaceColor(gd::MeshColor(1, 0, 0), PrivateClient);
    EXPECT_EQ(s.getFaceColor().rgba(), (std::array<double, 4>{1, 0, 0, 1}));
    EXPECT_EQ(s.FaceColorMode, 0);
    s.setFaceColor(gd::MeshColor(0, 1, 0), PublicClient);
    EXPECT_EQ(s.FaceColorMode, 1);
    s.setLineSmoothing(false, PublicClient);
    EXPECT_FALSE(s.getLineSmoothing());
    EXPECT_EQ(s.LineSmoothingStorage.mode, 1);
    s.setClipping(0, PrivateClient);
    EXPECT_EQ(s.getClipping(), 0);
    EXPECT_EQ(s.ClippingMode, 0);
}

TEST_F(SurfaceBrushableProperties, EachStoredRowNotifiesInItsOwnForm) {
    const gd::NumericOrLogicalMatrix alpha(matrix::unique_array(zqCreateDoubleScalar(0.5)).get());
    const gd::SurfaceCData cdata(matrix::unique_array(zqCreateDoubleScalar(2)).get());
    const gd::MeshColor red(1, 0, 0);
    const gd::LightingStrength half = 0.5;
    const std::uint8_t manual = 1, automatic = 0;
    const gd::Lighting gouraud = gd::Lighting::gouraud;
    struct Case {
        const char* property;
        COSValue value;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"CData_I", COSValue::fromPointer(&cdata), {"CData_I:TT"}},
        {"AlphaData_I", COSValue::fromPointer(&alpha), {"AlphaData_I:65793"}},
        {"FaceColor_I", COSValue::fromPointer(&red), {"FaceColor_I:65792"}},
        {"FaceColor_I", COSValue::fromPointer(&red), {}},  // unchanged
        {"FaceColor_I", COSValue(), {}},                   // no value: nothing stored or told
        {"AmbientStrength_I", COSValue::fromPointer(&half), {"AmbientStrength_I:FT"}},
        {"FaceColorMode", COSValue::fromPointer(&manual), {}},
        {"FaceColorMode", COSValue::fromPointer(&automatic), {"FaceColorMode:65792"}},
        {"CDataMode", COSValue::fromPointer(&manual), {}},
        {"CDataMode", COSValue::fromPointer(&automatic), {"CDataMode:FT"}},
        {"BrushData_I", COSValue::fromPointer(&lib().BrushData_I), {"BrushData_I:FT"}},  // every set
        {"BrushData_I", COSValue::fromPointer(&lib().BrushData_I), {"BrushData_I:FT"}},
        {"FaceLighting_I", COSValue::fromPointer(&gouraud), {"FaceLighting_I:FT"}},
    };
    for (const Case& c : cases) {
        host::sceneNotices().clear();
        set(c.property, c.value, lib().getPrivateClient());
        EXPECT_EQ(allNotices(surface), c.expected) << c.property;
    }
    EXPECT_EQ(lib().getFaceColor().rgba(), red.rgba());
    EXPECT_EQ(lib().getFaceLighting(), gouraud);
}

TEST_F(SurfaceBrushableProperties, NormalModeWarnsOnEveryGetAndSetAndActsOnVertexNormalsMode) {
    host::warnings().clear();
    const std::uint8_t manual = 1;
    set("NormalMode", COSValue::fromPointer(&manual));
    EXPECT_EQ(lib().getVertexNormalsMode(), 1);
    EXPECT_EQ(*get("NormalMode").as<const std::uint8_t>(), 1);
    const auto warned = host::warnings().items();
    ASSERT_EQ(warned.size(), 2u);
    for (const auto& w : warned) {
        EXPECT_EQ(w.identifier(), "VEXTAL:gq:willberemoved");
        ASSERT_EQ(w.args().size(), 1u);
    }
}

TEST_F(SurfaceBrushableProperties, NormalsFollowTheDataWhileAutomaticAndAreSavedOnlyWhileManual) {
    Surface& s = lib();
    // No data: no shape gives normals, the stored (empty) ones stay and nothing is raised.
    EXPECT_TRUE(gd::ArrayBase::isEmpty(s.getFaceNormals().getPtr()));
    EXPECT_TRUE(gd::ArrayBase::isEmpty(s.getVertexNormals().getPtr()));

    matrix::unique_array z(zqCreateDoubleMatrix(2, 2, zqREAL));
    double* pz = zqGetPr(z.get());
    pz[0] = pz[1] = pz[2] = pz[3] = 0;
    matrix::unique_array x(zqCreateDoubleMatrix(1, 2, zqREAL)), y(zqCreateDoubleMatrix(1, 2, zqREAL));
    zqGetPr(x.get())[1] = zqGetPr(y.get())[1] = 1;
    s.XDataCache = gd::SurfaceXYData(x.get());
    s.YDataCache = gd::SurfaceXYData(y.get());
    s.ZDataCache = gd::NumericMatrix(z.get());
    const std::vector<double> faces = valuesOf(s.getFaceNormals().getPtr());
    ASSERT_EQ(faces.size(), 3u);
    EXPECT_DOUBLE_EQ(std::abs(faces[2]), 1.0);  // a flat quad faces along Z
    EXPECT_EQ(valuesOf(s.getVertexNormals().getPtr()).size(), 12u);
    // While automatic the saved form answers the default; once manual, the value.
    EXPECT_EQ(get("FaceNormals_IS").pointer(), info("FaceNormals_I")->getDefaultValue().pointer());

    matrix::unique_array planes(
        zqCreateNumericArray(3, std::array<std::size_t, 3>{1, 1, 3}.data(), zqDOUBLE_CLASS, zqREAL));
    zqGetPr(planes.get())[2] = 7;
    const gd::SurfaceVertexNormals mine(planes.get());
    s.setFaceNormals(mine, PublicClient);
    EXPECT_EQ(s.getFaceNormalsMode(), 1);
    EXPECT_EQ(valuesOf(s.getFaceNormals().getPtr()), (std::vector<double>{0, 0, 7}));  // never recomputed
    const COSValue saved = get("FaceNormals_IS");
    ASSERT_NE(saved.pointer(), nullptr);
    EXPECT_EQ(*saved.as<const gd::SurfaceVertexNormals>(), mine);
    info("FaceNormals_IS")->releaseValue(surface.get(), saved);

    // A load of the saved form stores it and leaves the mode alone.
    s.FaceNormalsStorage.mode = 0;
    const gd::SurfaceVertexNormals none;
    set("FaceNormals_IS", COSValue::fromPointer(&none), s.getPrivateClient());
    EXPECT_EQ(s.FaceNormalsStorage.value.getPtr(), nullptr);
    EXPECT_EQ(s.getFaceNormalsMode(), 0);
}

// A Z of a class that gives no normals (complex, logical) is the property error of the data,
// with the system's identifier, for every read of the normals and for the update that lights
// the surface by them.
TEST_F(SurfaceBrushableProperties, NormalsOfZOfAnotherClassRaiseThePropertyError) {
    Surface& s = lib();
    matrix::unique_array x(zqCreateDoubleMatrix(1, 2, zqREAL)), y(zqCreateDoubleMatrix(1, 2, zqREAL));
    zqGetPr(x.get())[1] = zqGetPr(y.get())[1] = 1;
    s.XDataCache = gd::SurfaceXYData(x.get());
    s.YDataCache = gd::SurfaceXYData(y.get());
    const struct {
        const char* what;
        matrix::unique_array z;
    } cases[] = {{"complex", matrix::unique_array(zqCreateDoubleMatrix(2, 2, zqCOMPLEX))},
                 {"logical", matrix::unique_array(zqCreateLogicalMatrix(2, 2))}};
    const auto raised = [](auto&& read) {
        try {
            read();
        } catch (const foundation::core::except::IMsgIDException& e) {
            return e.identifier() + "(" + std::get<std::string>(e.message().args().at(0)) + ")";
        } catch (...) {
            return std::string("<other>");
        }
        return std::string("<none>");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.ZDataCache = gd::NumericMatrix(c.z.get());
        const std::string error = "VEXTAL:gq:InvalidArrayClass(XData, YData, ZData)";
        EXPECT_EQ(raised([&] { s.getFaceNormals(); }), error);
        EXPECT_EQ(raised([&] { get("FaceNormals"); }), error);
        EXPECT_EQ(raised([&] { s.getVertexNormals(); }), error);  // made from the face normals
        gq::SceneClient client;
        gq::UpdateState state;
        EXPECT_EQ(raised([&] { s.doUpdate(client, state); }), error);
    }
}

TEST_F(SurfaceBrushableProperties, ConstructorTakesNameValuePairs) {
    matrix::unique_array name(zqCreateString("LineWidth")), value(zqCreateDoubleScalar(3));
    const tlox::COSInterfacePtr made = construct({name.get(), value.get()});
    const Surface* s = graphics::chart::mixin::lookupSurfaceBrushableInstance(made);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(double(s->getLineWidth()), 3.0);
    EXPECT_EQ(s->LineWidthMode, 1);
}

// A text default that cannot be read. CData's builder names the class that could not read it: a
// new object reports that as it is, while the default, like every default that cannot be built,
// is the bad-initial-value error naming the companion, and nothing is kept, so a later request
// builds again. AlphaData and BrushData fall back to their empty values instead.
TEST_F(SurfaceBrushableProperties, TextDefaultsThatCannotBeReadFailByName) {
    host::setTextParsingFails(true);
    EXPECT_EQ(raisedMessage([&] { construct(); }), "VEXTAL:datatypes:ParseException(SurfaceBrushable)");
    for (const char* name : {"CData_I", "CData"})
        EXPECT_EQ(raisedMessage([&] { info(name)->getDefaultValue(); }), "VEXTAL:gq:BadInitialValue(CData_I)")
            << name;
    for (const char* name : {"AlphaData_I", "BrushData_I"}) {
        const COSValue value = info(name)->getDefaultValue();
        ASSERT_NE(value.pointer(), nullptr) << name;
        EXPECT_TRUE(gd::ArrayBase::isEmpty(value.as<const gd::ArrayBase>()->getPtr())) << name;
    }
    host::setTextParsingFails(false);
    const COSValue built = info("CData_I")->getDefaultValue();
    ASSERT_NE(built.pointer(), nullptr);
    EXPECT_EQ(describe(*built.as<const gd::ArrayBase>()), "3x3 double:1,0,0,0,1,0,0,0,1");
    EXPECT_EQ(info("CData")->getDefaultValue().pointer(), built.pointer());
}

TEST_F(SurfaceBrushableProperties, SetUpWithoutTheOverlayClassDeclaresWhatItConsumes) {
    const Surface& s = lib();
    EXPECT_EQ(s.getDependenciesConsumed(),
              (std::vector<std::string>{"gqtransform_under_dataspace", "colorspace", "lighting"}));
    auto* legacy = static_cast<graphics::internal::Legacy*>(chart::framework::mixinPartOf<graphics::internal::Legacy>(surface.get()));
    ASSERT_NE(legacy, nullptr);
    EXPECT_EQ(legacy->getLegacyType(), "surface");
    EXPECT_FALSE(s.getBrushHandles());  // SurfaceBrushing is not registered here
    EXPECT_FALSE(s.getInteractionHint("DataCursor"));

    matrix::unique_array cell(lib().getBrushPrimitivesForTesting());
    EXPECT_TRUE(zqIsCell(cell.get()));
    EXPECT_EQ(zqGetM(cell.get()), 0u);
    EXPECT_EQ(zqGetN(cell.get()), 0u);

    lib().doReset(surface);
    EXPECT_EQ(lib().getDependenciesConsumed().size(), 3u);
}

}  // namespace
}  // namespace testing_support

namespace testing_support {
namespace {

// The hidden testing method through the host: a 0-by-0 cell without the overlay, nothing for a
// second output asked, "VEXTAL:gq:InvalidObjectHandle" for an input that is no surface.
TEST_F(SurfaceBrushableFixture, TheTestingMethodAnswersThroughTheHost) {
    static const tlox::COSInterned method = tlox::internal::makeInterned("getBrushPrimitivesForTesting");
    matrix::unique_array self(omCreateTLOXScalar(surface));
    zqArray* inputs[] = {self.get()};
    zqArray* outputs[2] = {nullptr, nullptr};
    int nlhs = 1;
    omCallMethod(cls, method, COSGetPublicClient(), nlhs, outputs, 1, inputs, false);
    matrix::unique_array answer(outputs[0]);
    ASSERT_NE(answer, nullptr);
    EXPECT_TRUE(zqIsCell(answer.get()));
    EXPECT_EQ(zqGetNumberOfElements(answer.get()), 0u);

    nlhs = 2;
    outputs[0] = nullptr;
    omCallMethod(cls, method, COSGetPublicClient(), nlhs, outputs, 1, inputs, false);
    EXPECT_EQ(outputs[0], nullptr);

    matrix::unique_array number(zqCreateDoubleScalar(1));
    zqArray* notASurface[] = {number.get()};
    nlhs = 1;
    EXPECT_MSGID(omCallMethod(cls, method, COSGetPublicClient(), nlhs, outputs, 1, notASurface, false),
                 "VEXTAL:gq:InvalidObjectHandle");
}

}  // namespace
}  // namespace testing_support
