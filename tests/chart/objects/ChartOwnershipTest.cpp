// Who frees what around the Line and the surface: a brushing overlay and its highlights go with
// their last holder, in every order of deletion and reassignment, a caller that read BrushHandles
// among them; a chart acts only on an overlay of its own overlay class in BrushHandles and leaves
// any other object there as it is; a child primitive that another chart takes, that is given
// another parent, or that is set into another slot of its own chart, leaves the slot it was in,
// and its chart makes a new one there when it next needs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "chart/framework/ClassLookup.h"
#include "chart/framework/children/ChildSlots.h"
#include "host/gqscene/ChildPeers.h"
#include "host/gqscene/Figure.h"
#include "host/gqscene/SceneClient.h"
#include "host/gqscene/SvgWriter.h"
#include "host/gqscene/UpdateState.h"
#include "host/gqscene/UpdateTraversal.h"
#include "host/guiobj/AsyncTask.h"
#include "host/tlox/COSWeakInterfacePtr.h"
#include "tests/chart/objects/ChartClasses.h"
#include "tests/support/MessageIdAssertions.h"
#include "tests/support/Rows.h"

namespace testing_support {
namespace {

namespace fw = chart::framework;
namespace gd = graphics::datatype;
namespace interaction = graphics::chart::interaction;
using graphics::chart::mixin::SurfaceBrushable;
using tlox::COSInterfacePtr;
using tlox::internal::makeInterned;

COSInterfacePtr constructed(tlox::COSClass* cls) {
    const matrix::unique_array made(omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()));
    return omGetArrayElement(made.get(), 0);
}

gd::NumericMatrix doubles(std::size_t m, std::size_t n, const std::vector<double>& values) {
    const matrix::unique_array a(zqCreateDoubleMatrix(m, n, zqREAL));
    std::copy(values.begin(), values.end(), zqGetPr(a.get()));
    return gd::NumericMatrix(a.get());
}

void parentTo(const COSInterfacePtr& node, const COSInterfacePtr& parent) {
    gq::asSceneNode(node)->setParent(parent, gd::PrivateClient);
}

// The objects every column of an overlay's holder names.
void collectHeld(const matrix::unique_array& holder, std::vector<COSInterfacePtr>& out) {
    for (zqIndex j = 0, n = holder ? zqGetNumberOfElements(holder.get()) : 0; j < n; ++j)
        out.push_back(omGetArrayElement(holder.get(), j));
}

// What a case tells of its chart class: how to make one, brush it (its overlay then draws once
// with highlights that each carry a "Hit" listener), and reach its overlay and child slots.
struct LineChart {
    using Class = graphics::chart::primitive::Line;
    static tlox::COSClass* chartClass() { return graphics::chart::primitive::lookupLineClass(); }
    static tlox::COSClass* overlayClass() { return interaction::findLineBrushingClass(); }
    static tlox::COSClass* otherOverlayClass() { return interaction::findSurfaceBrushingClass(); }
    static Class& lib(const COSInterfacePtr& chart) {
        return *graphics::chart::primitive::asLineObject(chart);
    }
    static void giveData(const COSInterfacePtr& chart) {
        const PropInfoPtr y = chartClass()->findPropInfo(makeInterned("YData"));
        const matrix::unique_array values = rowOf({1, 2, 3});
        chart->setProperty(COSGetPublicClient(), y.get(), tlox::COSValue::fromPointer(values.get()));
    }
    static void setBrushData(const COSInterfacePtr& chart, const gd::NumericMatrix& data) {
        lib(chart).setBrushData(data, gd::PublicClient);
    }
    static gd::NumericMatrix brushed() { return doubles(2, 3, {1, 0, 1, 1, 0, 1}); }
    static std::vector<COSInterfacePtr> highlights(const COSInterfacePtr& overlay) {
        std::vector<COSInterfacePtr> out;
        auto& o = *fw::castTo<interaction::LineBrushing>(overlay.get());
        collectHeld(o.brushStrips, out);
        collectHeld(o.brushMarkers, out);
        return out;
    }
    static COSInterfacePtr brushHandles(const COSInterfacePtr& chart) { return lib(chart).getBrushHandles(); }
    static void setBrushHandles(const COSInterfacePtr& chart, const COSInterfacePtr& v) {
        lib(chart).setBrushHandles(v, gd::PublicClient);
    }
    static bool answersNoBrushPrimitives(const COSInterfacePtr& chart) {
        return lib(chart).getBrushPrimitivesForTesting() == nullptr;
    }
    // Empty brush data detach the overlay and empty BrushHandles.
    static constexpr bool emptyBrushDataLetsGoOfTheOverlay = true;
    static inline const std::vector<const char*> slots{"Edge", "MarkerHandle", "SelectionHandle"};
};

struct SurfaceChart {
    using Class = SurfaceBrushable;
    static tlox::COSClass* chartClass() { return graphics::chart::mixin::getSurfaceBrushableClass(); }
    static tlox::COSClass* overlayClass() { return interaction::findSurfaceBrushingClass(); }
    static tlox::COSClass* otherOverlayClass() { return interaction::findLineBrushingClass(); }
    static Class& lib(const COSInterfacePtr& chart) {
        return *graphics::chart::mixin::lookupSurfaceBrushableInstance(chart);
    }
    // A 3-by-3 grid, drawn once so that the surface has its Face.
    static void giveData(const COSInterfacePtr& chart) {
        Class& s = lib(chart);
        s.XDataCache = gd::SurfaceXYData(doubles(1, 3, {1, 2, 3}).getPtr());
        s.YDataCache = gd::SurfaceXYData(doubles(1, 3, {1, 2, 3}).getPtr());
        s.ZDataCache = doubles(3, 3, {0, 1, 2, 1, 2, 3, 2, 3, 4});
        gq::SceneClient client;
        gq::UpdateState state;
        s.doUpdate(client, state);
    }
    static void setBrushData(const COSInterfacePtr& chart, const gd::NumericMatrix& data) {
        lib(chart).setBrushData(data, gd::PublicClient);
    }
    // One brushed cell (a face highlight and its outline) and a lone vertex (a marker).
    static gd::NumericMatrix brushed() { return doubles(3, 3, {1, 1, 0, 1, 1, 0, 0, 0, 1}); }
    static std::vector<COSInterfacePtr> highlights(const COSInterfacePtr& overlay) {
        std::vector<COSInterfacePtr> out;
        auto& o = *fw::castTo<interaction::SurfaceBrushing>(overlay.get());
        for (const matrix::unique_array* holder : {&o.faceHighlight, &o.markerHighlight, &o.outlineHighlight})
            collectHeld(*holder, out);
        return out;
    }
    static COSInterfacePtr brushHandles(const COSInterfacePtr& chart) { return lib(chart).getBrushHandles(); }
    static void setBrushHandles(const COSInterfacePtr& chart, const COSInterfacePtr& v) {
        lib(chart).setBrushHandles(v, gd::PublicClient);
    }
    static bool answersNoBrushPrimitives(const COSInterfacePtr& chart) {
        const matrix::unique_array cell(lib(chart).getBrushPrimitivesForTesting());
        return zqIsCell(cell.get()) && zqIsEmpty(cell.get());
    }
    // The surface keeps its overlay whatever its brush data.
    static constexpr bool emptyBrushDataLetsGoOfTheOverlay = false;
    static inline const std::vector<const char*> slots{"Face", "AlongEdge", "AcrossEdge", "MarkerHandle",
                                                       "SelectionHandle"};
};

// --- a chart's child slots, as its update and its own code reach them ---

template <class Case>
const fw::PropertyRecord& slot(const char* name) {
    const fw::PropertyRecord* row = fw::childSlotNamed(Case::Class::definition(), name);
    EXPECT_NE(row, nullptr) << name;
    return *row;
}
// The slot's child when `needed`, made when the slot is empty, as the chart's update asks.
template <class Case>
COSInterfacePtr childFor(const COSInterfacePtr& chart, const char* name) {
    return fw::getOrCreateChild(slot<Case>(name), static_cast<void*>(&Case::lib(chart)), chart, true);
}
template <class Case>
COSInterfacePtr slotOf(const COSInterfacePtr& chart, const char* name) {
    return *slot<Case>(name).linkField(static_cast<void*>(&Case::lib(chart)));
}
// Sets the slot with the chart class's own client, as the charts' own code sets children.
template <class Case>
void setSlot(const COSInterfacePtr& chart, const char* name, const COSInterfacePtr& child) {
    const PropInfoPtr info = Case::chartClass()->findPropInfo(makeInterned(name));
    const matrix::unique_array value(omCreateTLOXScalar(child));
    chart->setProperty(fw::getClassInfo<typename Case::Class>()->getClient(), info.get(),
                       tlox::COSValue::fromPointer(value.get()));
}

template <class Case>
class ChartOwnership : public HostFixture {
  protected:
    void SetUp() override {
        HostFixture::SetUp();
        registerChartClasses();
        gui_objects::asynctask::setSynchronous(true);
    }

    // A figure holding a new chart with data.
    struct Scene {
        COSInterfacePtr figure = tlox::createObject(ui::Figure::getClassInstance());
        COSInterfacePtr chart = constructed(Case::chartClass());
        COSInterfacePtr elsewhere;              // a group that is no chart's
        std::vector<COSInterfacePtr> overlays;  // overlays the test made
        Scene() {
            parentTo(chart, figure);
            Case::giveData(chart);
        }
    };
    // Draws the overlay, as the update pass does after the chart's own update.
    static void draw(const COSInterfacePtr& overlay) {
        gq::SceneClient client;
        gq::UpdateState state;
        gq::asSceneNode(overlay)->doUpdate(client, state);
    }
};

using Cases = ::testing::Types<LineChart, SurfaceChart>;
struct CaseNames {
    template <class Case>
    static std::string GetName(int) {
        return std::is_same_v<Case, LineChart> ? "Line" : "Surface";
    }
};
TYPED_TEST_SUITE(ChartOwnership, Cases, CaseNames);

// --- an overlay lives exactly as long as something holds it ---

TYPED_TEST(ChartOwnership, AnOverlayAndItsHighlightsGoWithTheirLastHolderInEveryOrder) {
    using Scene = typename TestFixture::Scene;
    struct Row {
        const char* what;
        std::function<void(Scene&)> afterDrawing;  // once the chart's overlay has drawn
        // A caller read the overlay through BrushHandles before and holds it past the scene.
        bool callerHolds = false;
    };
    const auto deleteFigure = [](Scene& s) { s.figure->deleteObject(COSGetPublicClient()); };
    const auto deleteChart = [](Scene& s) { s.chart->deleteObject(COSGetPublicClient()); };
    std::vector<Row> rows{
        {"chart deleted first, then the figure",
         [&](Scene& s) {
             deleteChart(s);
             deleteFigure(s);
         }},
        {"figure deleted first", deleteFigure},
        {"overlay emptied from BrushHandles, then the figure deleted",
         [&](Scene& s) {
             TypeParam::setBrushHandles(s.chart, {});
             deleteFigure(s);
         }},
        {"overlay moved under another parent, then the chart deleted",
         [](Scene& s) {
             s.elsewhere = gq::createSceneNode("Group");
             parentTo(TypeParam::brushHandles(s.chart), s.elsewhere);
             s.chart->deleteObject(COSGetPublicClient());
         }},
        {"overlay swapped for another, then the figure deleted",
         [&](Scene& s) {
             s.overlays.push_back(constructed(TypeParam::overlayClass()));
             TypeParam::setBrushHandles(s.chart, s.overlays.back());
             deleteFigure(s);
         }},
        {"overlay made by its constructor and put under the chart draws too, then the figure deleted",
         [&](Scene& s) {
             s.overlays.push_back(constructed(TypeParam::overlayClass()));
             parentTo(s.overlays.back(), s.chart);
             TestFixture::draw(s.overlays.back());
             EXPECT_GE(TypeParam::highlights(s.overlays.back()).size(), 2u);
             deleteFigure(s);
         }},
        {"chart deleted while a caller holds the overlay", deleteChart, true},
        {"figure deleted while a caller holds the overlay", deleteFigure, true},
    };
    if (TypeParam::emptyBrushDataLetsGoOfTheOverlay)
        rows.push_back({"brush data emptied while a caller holds the overlay",
                        [](Scene& s) { TypeParam::setBrushData(s.chart, doubles(0, 0, {})); }, true});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<tlox::COSWeakInterfacePtr> watched;
        std::vector<tlox::COSWeakInterfacePtr> drawn;  // the highlights of the chart's overlay
        COSInterfacePtr held;
        // An overlay and the highlights it holds.
        const auto watch = [&watched](const COSInterfacePtr& overlay) {
            watched.emplace_back(overlay);
            for (const COSInterfacePtr& h : TypeParam::highlights(overlay)) watched.emplace_back(h);
        };
        {
            Scene s;
            TypeParam::setBrushData(s.chart, TypeParam::brushed());
            const COSInterfacePtr overlay = TypeParam::brushHandles(s.chart);
            ASSERT_TRUE(overlay && overlay->getClass()->isA(TypeParam::overlayClass()->getName()));
            TestFixture::draw(overlay);
            ASSERT_GE(TypeParam::highlights(overlay).size(), 2u);
            for (const COSInterfacePtr& h : TypeParam::highlights(overlay)) drawn.emplace_back(h);
            watch(overlay);
            for (const COSInterfacePtr& o : {s.figure, s.chart}) watched.emplace_back(o);
            if (row.callerHolds) held = overlay;
            row.afterDrawing(s);
            for (const COSInterfacePtr& o : s.overlays) watch(o);
        }
        if (held) {
            // The caller is the overlay's last holder: it lives on without a parent, with the
            // highlights it drew, until the caller lets go.
            EXPECT_FALSE(held->isDeleted());
            EXPECT_FALSE(held->getParent());
            const std::vector<COSInterfacePtr> highlights =
                held->isDeleted() ? std::vector<COSInterfacePtr>() : TypeParam::highlights(held);
            EXPECT_EQ(highlights.size(), drawn.size());
            for (std::size_t k = 0; k < std::min(highlights.size(), drawn.size()); ++k) {
                EXPECT_EQ(highlights[k], drawn[k].lock()) << "highlight " << k;
                EXPECT_FALSE(highlights[k]->isDeleted()) << "highlight " << k;
                EXPECT_EQ(highlights[k]->getParent(), held) << "highlight " << k;
            }
        }
        held.reset();
        for (std::size_t k = 0; k < watched.size(); ++k) EXPECT_TRUE(watched[k].expired()) << "object " << k;
    }
}

// --- a chart acts only on an overlay of its own overlay class ---

TYPED_TEST(ChartOwnership, AnotherObjectInBrushHandlesIsLeftAsItIs) {
    using Scene = typename TestFixture::Scene;
    struct Row {
        const char* what;
        std::function<COSInterfacePtr(Scene&)> make;
    };
    const std::vector<Row> rows{
        {"another chart of the class",
         [](Scene& s) {
             const COSInterfacePtr other = constructed(TypeParam::chartClass());
             parentTo(other, s.figure);
             return other;
         }},
        {"the figure", [](Scene& s) { return s.figure; }},
        {"an overlay of the other chart class under this chart",
         [](Scene& s) {
             const COSInterfacePtr other = constructed(TypeParam::otherOverlayClass());
             parentTo(other, s.chart);
             return other;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Scene s;
        const COSInterfacePtr named = row.make(s);
        const COSInterfacePtr parent = named->getParent();
        TypeParam::setBrushHandles(s.chart, named);
        host::sceneNotices().clear();
        TypeParam::setBrushData(s.chart, TypeParam::brushed());
        EXPECT_TRUE(TypeParam::answersNoBrushPrimitives(s.chart));
        TypeParam::setBrushData(s.chart, doubles(0, 0, {}));
        for (const host::SceneNotice& n : host::sceneNoticesOf(named.get()))
            EXPECT_NE(n.form, host::SceneNotice::Form::setDirty);
        EXPECT_FALSE(named->isDeleted());
        EXPECT_EQ(named->getParent(), parent);

        TypeParam::setBrushHandles(s.chart, named);  // empty brush data may have let go of it
        s.chart->deleteObject(COSGetPublicClient());
        EXPECT_FALSE(named->isDeleted());
    }
}

// --- a child taken by another chart ---

TYPED_TEST(ChartOwnership, AChildThatLeavesItsChartLeavesItsSlotAndTheNextUpdateMakesANewOne) {
    using Scene = typename TestFixture::Scene;
    struct Way {
        const char* what;
        // Takes `child` out of chart `a`'s children; `b` is another chart under the same figure.
        std::function<void(const COSInterfacePtr& a, const COSInterfacePtr& b, const char* slot,
                           const COSInterfacePtr& child, Scene&)>
            take;
        bool takenByB;
    };
    const std::vector<Way> ways{
        {"set into the other chart's empty slot",
         [](const COSInterfacePtr&, const COSInterfacePtr& b, const char* slot, const COSInterfacePtr& child,
            Scene&) { setSlot<TypeParam>(b, slot, child); },
         true},
        {"set in place of the other chart's own child",
         [](const COSInterfacePtr&, const COSInterfacePtr& b, const char* slot, const COSInterfacePtr& child,
            Scene&) {
             childFor<TypeParam>(b, slot);
             setSlot<TypeParam>(b, slot, child);
         },
         true},
        {"given another parent",
         [](const COSInterfacePtr&, const COSInterfacePtr&, const char*, const COSInterfacePtr& child,
            Scene& s) {
             s.elsewhere = gq::createSceneNode("Group");
             parentTo(child, s.elsewhere);
         },
         false},
        {"given no parent",
         [](const COSInterfacePtr&, const COSInterfacePtr&, const char*, const COSInterfacePtr& child,
            Scene&) { parentTo(child, {}); },
         false},
    };
    for (const char* slot : TypeParam::slots) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(slot) + " " + way.what);
            Scene s;
            const COSInterfacePtr a = s.chart;
            const COSInterfacePtr b = constructed(TypeParam::chartClass());
            parentTo(b, s.figure);
            const COSInterfacePtr child = childFor<TypeParam>(a, slot);
            ASSERT_EQ(child->getParent(), a);
            TypeParam::lib(a).clearDirty();

            way.take(a, b, slot, child, s);

            EXPECT_FALSE(slotOf<TypeParam>(a, slot));
            EXPECT_FALSE(TypeParam::lib(a).childRegistry().childHandles[slot]);
            for (const COSInterfacePtr& c : gq::asGroup(a)->children()) EXPECT_NE(c, child);
            for (const COSInterfacePtr& p : gq::childPeers(a)) EXPECT_NE(p, child);
            EXPECT_TRUE(TypeParam::lib(a).isDirty());
            if (way.takenByB) {
                EXPECT_EQ(slotOf<TypeParam>(b, slot), child);
                EXPECT_EQ(child->getParent(), b);
            }
            EXPECT_FALSE(child->isDeleted());

            const COSInterfacePtr made = childFor<TypeParam>(a, slot);
            EXPECT_NE(made, child);
            EXPECT_EQ(made->getParent(), a);
        }
    }
}

// --- one child, one slot ---

// A chart drawn by the update pass: how many edge strips it draws.
std::size_t drawnStrips(const COSInterfacePtr& chart) {
    gq::SceneClient client;
    gq::UpdateState state;
    gq::updateScene(chart, client, state);
    const std::string svg = gq::svg::renderScene(chart);
    std::size_t n = 0;
    for (std::size_t at = svg.find("class=\"LineStrip\""); at != std::string::npos;
         at = svg.find("class=\"LineStrip\"", at + 1))
        ++n;
    return n;
}

// The pairs "<chart> <slot> <slot>" of two child slots of one chart class whose children could
// fill both (a child of the first slot's class is of the second's).
template <class Case>
void slotsSharingAClass(const char* chart, std::set<std::string>& out) {
    for (const fw::PropertyRecord& from : Case::Class::definition().properties)
        for (const fw::PropertyRecord& to : Case::Class::definition().properties) {
            if (!from.childSlot || !to.childSlot || &from == &to) continue;
            tlox::COSClass* cls = from.createdAs ? from.createdAs() : nullptr;  // registered on demand
            ASSERT_NE(cls, nullptr) << from.datatype;
            if (cls->isA(makeInterned(to.datatype)))
                out.insert(std::string(chart) + " " + from.name + " " + to.name);
        }
}

// A child set into another slot of its own chart leaves the slot it was in, whether the target
// slot was empty (adopted) or held a child (replaced in place): the child is named by the target
// slot only, the source slot is empty in its link, its registry entry and the peers, and the
// chart is marked so that its next update makes a new child there and draws every edge again.
// The Line's slots have classes of their own: such a set is refused and changes nothing.
using ChartOwnershipOfOneChart = HostFixture;
TEST_F(ChartOwnershipOfOneChart, AChildSetIntoAnotherSlotOfItsChartLeavesTheSlotItWasIn) {
    registerChartClasses();
    gui_objects::asynctask::setSynchronous(true);
    struct Row {
        const char* chart;  // "surface" or "line"
        const char* from;   // the slot whose child is set into `to`
        const char* to;
        bool targetHolds;  // `to` holds a child of its own (replace path) or is empty (adopt path)
        const char* refusedFor = nullptr;  // the class a refusal names
    };
    const std::vector<Row> rows{
        {"surface", "AlongEdge", "AcrossEdge", false},
        {"surface", "AlongEdge", "AcrossEdge", true},
        {"surface", "AcrossEdge", "AlongEdge", false},
        {"surface", "AcrossEdge", "AlongEdge", true},
        {"line", "Edge", "MarkerHandle", true, "vextal.graphics.primitive.world.Marker"},
    };
    std::set<std::string> sharing, moving;
    slotsSharingAClass<SurfaceChart>("surface", sharing);
    slotsSharingAClass<LineChart>("line", sharing);
    for (const Row& row : rows)
        if (!row.refusedFor) moving.insert(std::string(row.chart) + " " + row.from + " " + row.to);
    EXPECT_EQ(sharing, moving) << "every pair of slots that share a class has its rows";

    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.chart) + " " + row.from + " -> " + row.to +
                     (row.targetHolds ? " holding a child" : " empty"));
        if (row.refusedFor) {
            const COSInterfacePtr line = constructed(LineChart::chartClass());
            const COSInterfacePtr edge = childFor<LineChart>(line, row.from);
            const COSInterfacePtr held = childFor<LineChart>(line, row.to);
            EXPECT_EQ(raisedMessage([&] { setSlot<LineChart>(line, row.to, edge); }),
                      std::string("VEXTAL:class:RequireClass(") + row.refusedFor + ")");
            EXPECT_EQ(slotOf<LineChart>(line, row.from), edge);
            EXPECT_EQ(slotOf<LineChart>(line, row.to), held);
            EXPECT_EQ(LineChart::lib(line).childRegistry().childHandles[row.from], edge);
            EXPECT_EQ(edge->getParent(), line);
            continue;
        }
        // A 4-by-5 surface, drawn once with both families of edge lines.
        const COSInterfacePtr surface = constructed(SurfaceChart::chartClass());
        SurfaceBrushable& s = SurfaceChart::lib(surface);
        s.XDataCache = gd::SurfaceXYData(doubles(1, 5, {1, 2, 3, 4, 5}).getPtr());
        s.YDataCache = gd::SurfaceXYData(doubles(1, 4, {1, 2, 3, 4}).getPtr());
        s.ZDataCache = doubles(4, 5, {0, 1, 2, 3, 1, 2, 3, 4, 2, 3, 4, 5, 3, 4, 5, 6, 4, 5, 6, 7});
        const std::size_t full = drawnStrips(surface);
        EXPECT_EQ(full, 31u);
        if (!row.targetHolds) setSlot<SurfaceChart>(surface, row.to, {});
        const COSInterfacePtr moved = slotOf<SurfaceChart>(surface, row.from);
        ASSERT_TRUE(moved);
        ASSERT_EQ(!!slotOf<SurfaceChart>(surface, row.to), row.targetHolds);
        s.clearDirty();

        setSlot<SurfaceChart>(surface, row.to, moved);

        EXPECT_EQ(slotOf<SurfaceChart>(surface, row.to), moved);
        EXPECT_FALSE(slotOf<SurfaceChart>(surface, row.from));
        EXPECT_EQ(s.childRegistry().childHandles[row.to], moved);
        EXPECT_FALSE(s.childRegistry().childHandles[row.from]);
        const auto& peers = gq::childPeers(surface);
        EXPECT_EQ(std::count(peers.begin(), peers.end(), moved), 1);
        EXPECT_EQ(std::count(s.children().begin(), s.children().end(), moved), 1);
        EXPECT_EQ(moved->getParent(), surface);
        EXPECT_TRUE(s.isDirty());

        EXPECT_EQ(drawnStrips(surface), full);
        const COSInterfacePtr made = slotOf<SurfaceChart>(surface, row.from);
        EXPECT_TRUE(made && made != moved);
        EXPECT_EQ(slotOf<SurfaceChart>(surface, row.to), moved);
    }
}

}  // namespace
}  // namespace testing_support
