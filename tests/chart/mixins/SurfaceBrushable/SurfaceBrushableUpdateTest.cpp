// How a SurfaceBrushable draws: what the renderer reads through its adapter (with a recording
// renderer in the host's place), the update that then marks the brushing overlay, the legend
// icon, the extents, the marker-colour dirty test, and a whole surface drawn to SVG.
#include <gtest/gtest.h>

#include <stdexcept>

#include "chart/framework/ClassDef.h"
#include "chart/framework/Namespaces.h"
#include "host/gqscene/ChildPeers.h"
#include "host/gqscene/GraphicsPickable.h"
#include "host/gqscene/Group.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/Marker.h"
#include "host/gqscene/Quadrilateral.h"
#include "host/gqscene/SurfaceRenderer.h"
#include "host/gqscene/SvgWriter.h"
#include "host/gqscene/UpdateTraversal.h"
#include "tests/chart/mixins/SurfaceBrushable/SurfaceBrushableFixture.h"

namespace testing_support {

// A stand-in for the brushing overlay: a Group of the overlay's class name, so that a surface made
// after its registration keeps one in "BrushHandles_I".
class StandInBrushing : public chart::framework::SceneClass<StandInBrushing, graphics::primitive::world::Group> {
  public:
    // Defined at the end of the file because it returns kStandIn, which is itself built from the
    // complete class.
    static const chart::framework::ClassDescription& definition();
};

namespace {

namespace fw = ::chart::framework;
namespace gd = graphics::datatype;
namespace world = graphics::primitive::world;
using gd::PrivateClient;
using gq::surface_impl::SurfaceUpdateProxy;

const fw::ClassDef<StandInBrushing> kStandIn =
    fw::ClassDef<StandInBrushing>("SurfaceBrushing", &graphics::chart::interaction::getNamespace)
        .superclass(&fw::classNameOf<world::Group>)
        .answers(fw::traits{true, false})
        .constructor<gqutils::PublicConstructorAccess>();

// The cast is unchecked: the part is looked up by Part::kClassName, so that name and the type Part
// must belong together. A null lookup result stays null, which is why the callers assert on it
// before reading the part.
template <class Part>
Part* partOf(const tlox::COSInterfacePtr& object) {
    return static_cast<Part*>(gq::partOfLiveObject(object, tlox::internal::makeInterned(Part::kClassName)));
}

// "lo..hi" or "empty", for comparing extents.
std::string range(const gui_objects::DataExtents& e) {
    // Emptiness is tested first, so the bounds of an empty range never reach the text.
    // std::to_string writes six decimals, so 1 to 9 reads "1.000000..9.000000" and two ranges
    // compare equal when they agree to that precision.
    return e.isEmpty() ? "empty" : std::to_string(e.min) + ".." + std::to_string(e.max);
}
std::string range(double lo, double hi) {
    // Expected bounds go through the same formatting as measured ones, so both sides are rounded
    // alike.
    return range(gui_objects::DataExtents{lo, hi, lo});
}
const std::string kEmpty = "empty";

matrix::unique_array grid(std::size_t m, std::size_t n, std::vector<double> values) {
    matrix::unique_array a(zqCreateDoubleMatrix(m, n, zqREAL));
    // Copies in storage order and without a bound, so `values` must hold exactly m times n
    // numbers.
    std::copy(values.begin(), values.end(), zqGetPr(a.get()));
    return a;
}

// Drives doUpdate directly, without a traversal, on data written straight into the surface's
// caches.
class SurfaceBrushableUpdate : public SurfaceBrushableFixture {
  protected:
    // A 2-by-3 surface over x = 0..2, y = 0..1.
    void giveData(Surface& s) {
        // The sizes must agree: three x values for the three columns of Z and two y values for its
        // two rows. The Z values run from 0 to 1, which the extents test relies on.
        s.XDataCache = gd::SurfaceXYData(grid(1, 3, {0, 1, 2}).get());
        s.YDataCache = gd::SurfaceXYData(grid(1, 2, {0, 1}).get());
        s.ZDataCache = gd::NumericMatrix(grid(2, 3, {0, 0.5, 0.25, 0.75, 1, 0.5}).get());
    }
    void update(Surface& s) {
        // Client and state are new for each call, so whatever carries over from one update to the
        // next is held by the surface itself.
        gq::SceneClient client;
        gq::UpdateState state;
        s.doUpdate(client, state);
    }
};

TEST_F(SurfaceBrushableUpdate, TheAdapterAnswersTheSurfacesStoredValues) {
    Surface& s = lib();
    giveData(s);
    s.setMarker(gd::MarkerStyle::circle, PrivateClient);
    const gd::MarkerColor flat(gd::MarkerColor::Style::flat);
    // The checks below sit inside the renderer callback and would pass unnoticed if it never ran;
    // the count compared after the update rules that out.
    int runs = 0;
    const gq::surface_impl::ScopedRenderer recording([&](SurfaceUpdateProxy& p, gq::SceneClient&, gq::UpdateState&) {
        ++runs;
        EXPECT_EQ(p.getObjectReference(), surface);
        // No child exists before the first get-or-create, so these must be tested ahead of the
        // creating calls further down.
        EXPECT_FALSE(p.getFace() || p.getAlongEdge() || p.getAcrossEdge() || p.getMarkerHandle());
        EXPECT_EQ(p.getVisible(), s.getVisible());
        // Stored values are forwarded by reference, enumerations by value.
        EXPECT_EQ(&p.getFaceColor(), &s.getFaceColor());
        EXPECT_EQ(&p.getFaceAlpha(), &s.getFaceAlpha());
        EXPECT_EQ(&p.getEdgeColor(), &s.getEdgeColor());
        EXPECT_EQ(&p.getEdgeAlpha(), &s.getEdgeAlpha());
        EXPECT_EQ(&p.getLineWidth(), &s.getLineWidth());
        EXPECT_EQ(&p.getMarkerEdgeColor(), &s.getMarkerEdgeColor());
        EXPECT_EQ(&p.getMarkerFaceColor(), &s.getMarkerFaceColor());
        EXPECT_EQ(&p.getMarkerSize(), &s.getMarkerSize());
        EXPECT_EQ(p.getCDataMapping(), s.getCDataMapping());
        EXPECT_EQ(p.getAlphaDataMapping(), s.getAlphaDataMapping());
        EXPECT_EQ(p.getLineStyle(), s.getLineStyle());
        EXPECT_EQ(p.getMeshStyle(), s.getMeshStyle());
        EXPECT_EQ(p.getMarker(), gd::MarkerStyle::circle);
        EXPECT_EQ(p.getFaceLighting(), s.getFaceLighting());
        EXPECT_EQ(p.getEdgeLighting(), s.getEdgeLighting());
        EXPECT_EQ(p.getBackFaceLighting(), s.getBackFaceLighting());
        EXPECT_EQ(p.getXDataArray(), s.XDataCache.getPtr());
        EXPECT_EQ(p.getYDataArray(), s.YDataCache.getPtr());
        EXPECT_EQ(p.getZDataArray(), s.ZDataCache.getPtr());
        EXPECT_EQ(p.getCDataArray(), s.getCData().getPtr());
        EXPECT_EQ(p.getAlphaDataArray(), s.getAlphaData().getPtr());
        // The normals are computed from the data by their getters: 3 face normals over 1-by-2
        // cells, 3 per vertex.
        const zqArray* faces = p.getFaceNormalsArray();
        EXPECT_EQ(zqGetNumberOfElements(faces), 6u);
        // The same array as the surface's storage: the getter stores what it computes there and
        // hands that out.
        EXPECT_EQ(faces, s.FaceNormalsStorage.value.getPtr());
        // Two by three vertices with three components each make 18.
        EXPECT_EQ(zqGetNumberOfElements(p.getVertexNormalsArray()), 18u);
        EXPECT_EQ(p.getPickableParts(), graphics::mixin::GraphicsPickable::pickablePartsOf(surface));
        EXPECT_TRUE(p.isVertexNormalsModeAuto());
        EXPECT_TRUE(p.isFaceNormalsModeAuto());
        EXPECT_EQ(p.getColorDataCache(), &s.colorDataCache);
        // Written through the adapter here and read back from the surface's own cache once the
        // update has returned.
        p.setCachedMarkerFaceColor(flat);
        // Children come through the surface's get-or-create.
        const tlox::COSInterfacePtr face = p.getOrCreateFace(true);
        EXPECT_EQ(p.getOrCreateFace(true), face);
        EXPECT_EQ(p.getFace(), face);
        EXPECT_EQ(s.getFace(), face);
        EXPECT_TRUE(p.getOrCreateMarkerHandle(true));
        EXPECT_EQ(p.getMarkerHandle(), s.getMarkerHandle());
        EXPECT_TRUE(p.getOrCreateAlongEdge(true) && p.getOrCreateAcrossEdge(true) && p.getOrCreateSelectionHandle(true));
        // Passing false drops the child made on the line before, and the surface no longer reports
        // it.
        EXPECT_FALSE(p.getOrCreateAlongEdge(false));
        EXPECT_FALSE(s.getAlongEdge());
    });
    update(s);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(s.markerFaceColorCache.getCachedValue(), flat);
    // Five children were made (face, marker, two edges, selection) and one was dropped, which
    // leaves four.
    EXPECT_EQ(gq::childPeers(surface).size(), 4u);  // the dropped AlongEdge left its peer
    for (const tlox::COSInterfacePtr& child : s.children()) EXPECT_FALSE(child->isDeleted());
}

// An owner the class system does not reach (a bare library object, no host object behind it)
// answers the datatype's default rather than reading a part that is not there.
TEST_F(SurfaceBrushableUpdate, PickablePartsWithoutTheMixinAnswerTheDefault) {
    // Built directly in C++ rather than through the class's constructor, so the adapter has no
    // host object to ask.
    Surface bare;
    gd::PickableParts answered{};
    const gq::surface_impl::ScopedRenderer recording(
        [&](SurfaceUpdateProxy& p, gq::SceneClient&, gq::UpdateState&) { answered = p.getPickableParts(); });
    update(bare);
    // A null handle stands for the same situation, and the next check pins down which value that
    // default is.
    EXPECT_EQ(answered, graphics::mixin::GraphicsPickable::pickablePartsOf(tlox::COSInterfacePtr()));
    EXPECT_EQ(answered, gd::PickableParts::visible);
}

class SurfaceBrushableWithOverlay : public SurfaceBrushableUpdate {
  protected:
    void SetUp() override {
        SurfaceBrushableUpdate::SetUp();
        fw::registerClass<StandInBrushing>();
        // The base set-up made its surface before the overlay class was registered. A second one
        // has to be made after the registration and take its place, and lib() then follows the new
        // handle.
        surface = construct();
    }
    // Dereferences without a check, so a test asserts first that the overlay exists.
    world::SceneNode& overlay() { return *lib().getBrushingOverlay(); }
};

TEST_F(SurfaceBrushableWithOverlay, AnUpdateMarksTheOverlayDirtyUnlessTheRendererFails) {
    ASSERT_NE(lib().getBrushingOverlay(), nullptr);
    const gq::surface_impl::ScopedRenderer nothing([](SurfaceUpdateProxy&, gq::SceneClient&, gq::UpdateState&) {});
    overlay().clearDirty();
    update(lib());  // the renderer made no child: the overlay still redraws
    EXPECT_TRUE(overlay().isDirty());
    EXPECT_TRUE(lib().children().size() == 1);  // the overlay alone

    // Removes the mark left by the first update; otherwise the last check could not tell whether
    // the failing update had set it.
    overlay().clearDirty();
    const gq::surface_impl::ScopedRenderer failing([](SurfaceUpdateProxy&, gq::SceneClient&, gq::UpdateState&) {
        throw std::runtime_error("renderer");
    });
    // The renderer's exception passes out of doUpdate, and the marking of the overlay is not
    // reached.
    EXPECT_THROW(update(lib()), std::runtime_error);
    EXPECT_FALSE(overlay().isDirty());
}

TEST_F(SurfaceBrushableUpdate, TheLegendIsTheBuildersArrayForTheCaller) {
    const matrix::unique_array made(zqCreateCellMatrix(1, 1));
    const zqArray* given = made.get();
    const tlox::COSInterface* asked = nullptr;
    // The first argument, the update renderer, is left empty since no update runs here; the second
    // builds the legend.
    const gq::surface_impl::ScopedRenderer recording({}, [&](SurfaceUpdateProxy& p) {
        asked = p.getObjectReference().get();
        // The result is owned and freed by the caller, while `made` frees its own array, so the
        // builder must return a copy.
        return zqDuplicateArray(given);
    });
    const matrix::unique_array legend(lib().getLegendGraphic());
    EXPECT_EQ(asked, surface.get());
    ASSERT_TRUE(legend);
    EXPECT_EQ(zqGetNumberOfElements(legend.get()), 1u);
}

// Through the host's method call, as the host language asks it.
TEST_F(SurfaceBrushableUpdate, TheHostsLegendIsOneGroup) {
    static const tlox::COSInterned method = tlox::internal::makeInterned("getLegendGraphic");
    const matrix::unique_array self(omCreateTLOXScalar(surface));
    zqArray* inputs[] = {self.get()};
    zqArray* outputs[] = {nullptr};
    int nlhs = 1;
    omCallMethod(cls, method, COSGetPublicClient(), nlhs, outputs, 1, inputs, false);
    // Takes ownership of the array the call put into the output slot.
    const matrix::unique_array legend(outputs[0]);
    ASSERT_TRUE(legend);
    EXPECT_EQ(zqGetM(legend.get()) * zqGetN(legend.get()), 1u);
    // No legend builder is put in place here, so this checks what the host's own one returns: a
    // single element that is a Group.
    EXPECT_NE(gq::asGroup(omGetArrayElement(legend.get(), 0)), nullptr);
}

TEST_F(SurfaceBrushableUpdate, ExtentsFollowTheLimitSwitches) {
    Surface& s = lib();
    giveData(s);
    // With the identity transform the extents are those of the data itself: x 0 to 2, y 0 to 1, z
    // 0 to 1.
    const gui_objects::Matrix4x4d identity;
    gui_objects::XYZDataExtents e = s.doGetXYZDataExtents(identity, {});
    EXPECT_EQ(range(e.x), range(0, 2));
    EXPECT_EQ(range(e.y), range(0, 1));
    EXPECT_EQ(range(e.z), range(0, 1));
    // Switching off one axis empties that axis alone; x keeps its range.
    s.YLimInclude = false;
    e = s.doGetXYZDataExtents(identity, {});
    EXPECT_TRUE(e.y.isEmpty());
    EXPECT_FALSE(e.x.isEmpty());

    // The smallest and largest entries give the expected ranges below: 1 to 9 for colour and 0.1
    // to 0.7 for alpha.
    s.setCData(gd::SurfaceCData(grid(2, 3, {5, 1, 2, 3, 4, 9}).get()), PrivateClient);
    s.setAlphaData(gd::NumericOrLogicalMatrix(grid(2, 3, {0.5, 0.1, 0.2, 0.3, 0.4, 0.7}).get()), PrivateClient);
    struct Case {
        bool cLim, aLim;
        gd::AlphaDataMapping mapping;
        bool colour, alpha;
    };
    // Colour depends on its limit switch alone. Alpha needs its switch on and a mapping other than
    // none: direct still reports 0.1 to 0.7, while none gives an empty range even with the switch
    // on.
    for (const Case c : {Case{true, true, gd::AlphaDataMapping::scaled, true, true},
                         Case{false, true, gd::AlphaDataMapping::direct, false, true},
                         Case{true, true, gd::AlphaDataMapping::none, true, false},
                         Case{true, false, gd::AlphaDataMapping::scaled, true, false}}) {
        s.CLimInclude = c.cLim;
        s.ALimInclude = c.aLim;
        s.setAlphaDataMapping(c.mapping, PrivateClient);
        const gui_objects::ColorAlphaDataExtents ca = s.doGetColorAlphaDataExtents();
        EXPECT_EQ(range(ca.color), c.colour ? range(1, 9) : kEmpty) << c.cLim;
        EXPECT_EQ(range(ca.alpha), c.alpha ? range(0.1, 0.7) : kEmpty)
            << c.aLim << static_cast<int>(c.mapping);
    }
}

TEST_F(SurfaceBrushableUpdate, TheDirtyTestAsksOnlyWithALiveMarker) {
    Surface& s = lib();
    s.setMarkerFaceColor(gd::MarkerColor(1.0, 0.0, 0.0), PrivateClient);  // the cache holds none: stale
    const gq::PrepState prep;
    // Cleared after the setter, so that a mark found below can come from testDirty only.
    s.clearDirty();
    s.testDirty(prep);
    EXPECT_FALSE(s.isDirty());  // no MarkerHandle

    // The same stale cache now counts, because there is a marker to redraw.
    ASSERT_TRUE(s.getOrCreateMarkerHandle(true));
    s.clearDirty();
    s.testDirty(prep);
    EXPECT_TRUE(s.isDirty());

    // Once the cache equals the property nothing is stale, and the live marker alone does not make
    // the surface dirty.
    s.markerFaceColorCache.setCachedValue(s.getMarkerFaceColor());
    s.clearDirty();
    s.testDirty(prep);
    EXPECT_FALSE(s.isDirty());
}

TEST_F(SurfaceBrushableUpdate, ASurfaceDrawsItsFaceEdgesAndMarkersAndDropsThemAgain) {
    Surface& s = lib();
    giveData(s);
    s.setMarker(gd::MarkerStyle::circle, PrivateClient);
    gq::SceneClient client;
    gq::UpdateState state;
    {
        // The traversal ends with this block, before the children are inspected.
        gq::UpdateTraversal pass(client, state);
        pass.update(surface);
    }
    const auto* face = partOf<world::Quadrilateral>(s.getFace());
    ASSERT_NE(face, nullptr);
    // One column per vertex of the 2-by-3 grid.
    EXPECT_EQ(zqGetN(face->getVertexData().getPtr()), 6u);
    EXPECT_EQ(zqGetNumberOfElements(face->getVertexIndices().getPtr()), 8u);  // two cells, four corners each
    ASSERT_NE(partOf<world::LineStrip>(s.getAlongEdge()), nullptr);
    ASSERT_NE(partOf<world::LineStrip>(s.getAcrossEdge()), nullptr);
    ASSERT_NE(partOf<world::Marker>(s.getMarkerHandle()), nullptr);

    const std::string svg = gq::svg::renderScene(surface);
    auto count = [&](const std::string& what) {
        std::size_t n = 0;
        // Resuming one character past each match finds the next occurrence, and the loop ends when
        // there is none.
        for (std::size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1)) ++n;
        return n;
    };
    // One element for each of the two cells.
    EXPECT_EQ(count("class=\"Quadrilateral\" data-description=\"SurfaceBrushable Face\""), 2u);
    EXPECT_GE(count("class=\"LineStrip\""), 2u);
    // One element for each of the six vertices.
    EXPECT_EQ(count("class=\"Marker\""), 6u);

    // Without faces and markers the next update drops those children, leaving no peer or entry.
    s.setFaceColor(gd::MeshColor(gd::MeshColor::Style::none), PrivateClient);
    s.setMarker(gd::MarkerStyle::none, PrivateClient);
    // Emptied so that the count at the end covers the next update only.
    host::childListCalls().clear();
    update(s);
    EXPECT_FALSE(s.getFace());
    EXPECT_FALSE(s.getMarkerHandle());
    // The two edge strips remain, as peers and as entries in the child list.
    EXPECT_EQ(gq::childPeers(surface).size(), 2u);
    EXPECT_EQ(s.children().size(), 2u);
    // One call for each dropped child, the face and the marker.
    EXPECT_EQ(host::childListCalls().items().size(), 2u);
}

}  // namespace

// Returns a reference to a constant at namespace scope, so it stays valid after the call.
const fw::ClassDescription& StandInBrushing::definition() {
    return kStandIn;
}

}  // namespace testing_support
