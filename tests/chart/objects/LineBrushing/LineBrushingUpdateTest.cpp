// The brushing overlay's update: one strip and one marker per brush row with the row's brushed
// points, widths, colours and listeners; rows that come and go; the cases that clear the overlay
// or leave it alone; the style map; tasks that own their inputs; and a Line with brushing that
// goes without leaving anything behind.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "chart/brushing/BrushBytes.h"
#include "chart/framework/ClassLookup.h"
#include "chart/objects/LineBrushing/LineBrushing.h"
#include "host/gqscene/DataSpace.h"
#include "host/gqscene/Figure.h"
#include "host/gqscene/HitEvent.h"
#include "host/gqscene/LineLODTask.h"
#include "host/gqscene/LineStrip.h"
#include "host/gqscene/Marker.h"
#include "host/gqscene/Pickable.h"
#include "host/gqscene/UpdateTraversal.h"
#include "host/guiobj/AsyncTask.h"
#include "host/interp/Interpreter.h"
#include "host/tlox/COSWeakInterfacePtr.h"
#include "tests/chart/objects/Line/LineFixture.h"
#include "tests/support/DataValues.h"
#include "tests/support/MessageIdAssertions.h"
#include "tests/support/Rows.h"

namespace testing_support {
namespace {

namespace gd = graphics::datatype;
namespace interaction = graphics::chart::interaction;
namespace world = graphics::primitive::world;
namespace asynctask = gui_objects::asynctask;
using tlox::internal::makeInterned;

// The lookup goes by T's own kClassName, which is what lets the result be cast to T. The pointer
// is dereferenced without a check, so callers pass a live object that has a T part.
template <class T>
T& partOf(const tlox::COSInterfacePtr& p) {
    return *static_cast<T*>(gq::partOfLiveObject(p, makeInterned(T::kClassName)));
}

// An M-by-N double matrix from its rows.
gd::NumericMatrix brushRows(const std::vector<std::vector<double>>& rows) {
    // The first row sets the column count, so the rows have to be of equal length. No rows at all
    // give a 0-by-0 matrix.
    const std::size_t m = rows.size(), n = m ? rows[0].size() : 0;
    const matrix::unique_array a(zqCreateDoubleMatrix(m, n, zqREAL));
    // Storage is column by column: element (i, j) sits at i + j * m. The rows {1, 0, 1} and {0, 1,
    // 0} are stored as 1, 0, 0, 1, 1, 0.
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = 0; j < n; ++j) zqGetPr(a.get())[i + j * m] = rows[i][j];
    return gd::NumericMatrix(a.get());
}

// The bits of a mask, "0" kept and "1" dropped, point 0 first.
std::string bitsOf(const gq::VertexMask& mask) {
    std::string s;
    for (std::size_t j = 0; j < mask.size(); ++j) s += mask[j] ? '1' : '0';
    return s;
}

// Reads the array's storage as raw bytes and takes as many as there are elements, so it suits
// one-byte classes such as uint8. A value without an array gives an empty vector.
std::vector<std::uint8_t> bytesOf(const gd::ArrayBase& v) {
    const zqArray* a = v.getPtr();
    if (!a) return {};
    const auto* b = static_cast<const std::uint8_t*>(zqGetData(a));
    return {b, b + zqGetNumberOfElements(a)};
}

// For vertex data this is the number of vertices, one column for each. A value without an array
// counts as 0, so a primitive that was given nothing can be compared with 0 directly.
std::size_t columnsOf(const gd::ArrayBase& v) {
    return v.getPtr() ? zqGetN(v.getPtr()) : 0;
}

// A Line under a figure, with the overlay class registered and the tasks run at once; each
// task's mask is kept as it started.
class LineBrushingUpdate : public LineFixture {
  protected:
    // The base SetUp goes first because `line` is used below. The overlay class is registered
    // before a test sets brush data and asks the Line for its overlay.
    void SetUp() override {
        LineFixture::SetUp();
        interaction::registerLineBrushingClass();
        // With tasks run at once, the masks and the vertex data are complete when doUpdate
        // returns, so tests can check them straight away. The test about task inputs turns this
        // off again.
        asynctask::setSynchronous(true);
        // Tasks of other kinds are passed over. The masks are kept as strings in start order,
        // which the tests compare with the order of the brush rows.
        asynctask::setStartObserver([this](const std::shared_ptr<asynctask::Task>& task) {
            if (auto* t = dynamic_cast<gq::LineLODTask*>(task.get()))
                masks.push_back(bitsOf(t->inputs().mask));
        });
        figure = tlox::createObject(ui::Figure::getClassInstance());
        gq::asSceneNode(line)->setParent(figure, gd::PrivateClient);
        state.transform(0, 0) = 0.1;  // x = 1..10 onto (0, 1]
        // Stands in for the context menu callback and records the object in its first argument, so
        // a test can tell both how often the menu ran and for which object.
        host::defineHostFunction(kMenu, [this](int, zqArray*[], int, zqArray* const prhs[]) {
            menuTargets.push_back(omGetArrayElement(prhs[0], 0));
        });
    }
    void TearDown() override {
        figure.reset();
        LineFixture::TearDown();
    }

    void setY(const std::vector<double>& y) const {
        const matrix::unique_array a = rowOf(y);
        set("YData", tlox::COSValue::fromPointer(a.get()));
    }
    // Y with X = 1..n, set before it (the Line's numeric copy of an automatic X keeps the
    // length of the first Y it was read for).
    void setPoints(const std::vector<double>& y) const {
        std::vector<double> x(y.size());
        for (std::size_t k = 0; k < x.size(); ++k) x[k] = static_cast<double>(k + 1);
        setX(x);
        setY(y);
    }
    void setX(const std::vector<double>& x) const {
        const matrix::unique_array a = rowOf(x);
        set("XData", tlox::COSValue::fromPointer(a.get()));
    }
    // Goes through the Line's setter. Tests that need data in a state of their own choosing assign
    // BrushData.value directly instead.
    void setBrush(const std::vector<std::vector<double>>& rows) const {
        lib().setBrushData(brushRows(rows), gd::PublicClient);
    }
    tlox::COSInterfacePtr overlay() const { return lib().getBrushHandles(); }
    // The overlay is looked up on the Line at each call, so the result follows the Line's current
    // handle and still works while the overlay has another parent or none.
    interaction::LineBrushing& brushing() const {
        return *chart::framework::castTo<interaction::LineBrushing>(overlay().get());
    }
    // The masks are emptied first, so afterwards they hold those of this update alone, and an
    // empty list means that no line task started. doUpdate is called directly, with no scene
    // traversal deciding whether the overlay is due.
    void update() {
        masks.clear();
        brushing().doUpdate(client, state);
    }
    // Unpacks an object array into strong pointers. A null holder gives an empty vector, and the
    // pointers a test keeps let it ask isDeleted() after the overlay has dropped the primitives.
    std::vector<tlox::COSInterfacePtr> held(const matrix::unique_array& holder) const {
        std::vector<tlox::COSInterfacePtr> out;
        if (holder)
            for (std::size_t j = 0; j < zqGetN(holder.get()); ++j)
                out.push_back(omGetArrayElement(holder.get(), j));
        return out;
    }
    std::vector<tlox::COSInterfacePtr> strips() const { return held(brushing().brushStrips); }
    std::vector<tlox::COSInterfacePtr> markers() const { return held(brushing().brushMarkers); }
    // Cleared means null holders, not arrays of length zero, together with no listeners and no
    // child left under the overlay.
    void expectCleared() const {
        EXPECT_FALSE(brushing().brushStrips);
        EXPECT_FALSE(brushing().brushMarkers);
        EXPECT_TRUE(brushing().stripHitListeners.empty());
        EXPECT_TRUE(brushing().markerHitListeners.empty());
        EXPECT_TRUE(gq::asGroup(overlay())->children().empty());
    }
    // `values` are in column order and the column count follows from their number. With two rows,
    // {0, 1, 0.5, 0, 1, 0.999} has the rows (0, 0.5, 1) and (1, 0, 0.999).
    void setStyleMap(const std::vector<double>& values, std::size_t rows,
                     zqClassID cls = zqDOUBLE_CLASS) const {
        matrix::unique_array map(zqCreateNumericMatrix(rows, values.size() / rows, cls, zqREAL));
        for (std::size_t k = 0; k < values.size(); ++k)
            if (cls == zqDOUBLE_CLASS)
                zqGetPr(map.get())[k] = values[k];
            else
                static_cast<float*>(zqGetData(map.get()))[k] = static_cast<float>(values[k]);
        partOf<ui::Figure>(figure).setBrushStyleMap(map.get());
    }

    static constexpr const char* kMenu =
        "vextal.graphics.chart.primitive.brushingUtils.addBrushContextMenuCallback";
    tlox::COSInterfacePtr figure;
    gq::SceneClient client;
    gq::UpdateState state;
    // Filled by the start observer with one string per line task and emptied by update().
    std::vector<std::string> masks;
    // Grows with each menu call and is not emptied by update(), so counts run over the whole test.
    std::vector<tlox::COSInterfacePtr> menuTargets;
};

// --- what each row draws ---

struct RowDrawn {
    // Expected both as the strip's line width and as the marker's size. Row 0 has 5.5 and each
    // further row is 5 wider, giving 10.5 and 15.5.
    double width;
    // Brushed points that can be drawn: a NaN point is left out, so three brushed points with one
    // NaN make 2.
    std::size_t markerVertices;
    // False when the Line's style is none, and also when the row has fewer than two points to
    // join.
    bool stripShown;
    std::size_t stripVertices;  // when shown
};
struct DrawCase {
    const char* what;
    std::vector<double> y;
    std::vector<std::vector<double>> brush;
    gd::LineStyle style;
    std::vector<std::string> masks;
    std::vector<RowDrawn> rows;
};

TEST_F(LineBrushingUpdate, EachRowDrawsItsBrushedPointsWiderAndInItsColours) {
    constexpr auto solid = gd::LineStyle::solid, none = gd::LineStyle::none;
    // In "three rows" the last row brushes point 5 alone: its mask is 11110, its marker has one
    // vertex, and its strip stays hidden because one point makes no line.
    const DrawCase cases[] = {
        {"one row", {1, 2, 3, 4, 5}, {{0, 1, 1, 0, 1}}, solid, {"10010"}, {{5.5, 3, true, 3}}},
        {"three rows",
         {1, 2, 3, 4, 5},
         {{1, 1, 0, 0, 0}, {0, 0, 2, 2, 2}, {0, 0, 0, 0, 1}},
         solid,
         {"00111", "11000", "11110"},
         {{5.5, 2, true, 2}, {10.5, 3, true, 3}, {15.5, 1, false, 0}}},
        {"no line", {1, 2, 3, 4, 5}, {{0, 1, 1, 0, 1}}, none, {"10010"}, {{5.5, 3, false, 0}}},
        {"unbrushed row", {1, 2, 3}, {{0, 0, 0}}, solid, {"111"}, {{5.5, 0, false, 0}}},
        {"a NaN point splits the strip", {1, kNaN, 3}, {{1, 1, 1}}, solid, {"000"}, {{5.5, 2, true, 2}}},
    };
    // The overlay lives on between cases, so a case also has to undo the one before it: "no line"
    // must hide the strip of row 0 that "three rows" had shown, and drop the two further rows.
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.what);
        setPoints(c.y);
        lib().setLineStyle(c.style, gd::PublicClient);
        setBrush(c.brush);
        update();
        // The NaN in the last case does not show in the mask, which stays 000. It shows in the
        // vertex counts below, which fall from 3 to 2.
        EXPECT_EQ(masks, c.masks);
        // These two counts are fatal on failure because the loop below indexes both lists by the
        // expected rows.
        ASSERT_EQ(strips().size(), c.rows.size());
        ASSERT_EQ(markers().size(), c.rows.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            SCOPED_TRACE(i);
            const RowDrawn& r = c.rows[i];
            auto& strip = partOf<world::LineStrip>(strips()[i]);
            auto& marker = partOf<world::Marker>(markers()[i]);
            EXPECT_EQ(strip.getLineWidth().getValue(), r.width);
            EXPECT_EQ(zqGetPr(marker.getSize().getPtr())[0], r.width);
            EXPECT_EQ(columnsOf(marker.getVertexData()), r.markerVertices);
            // A marker stays visible even for the unbrushed row, where it simply has no vertices;
            // the strip is hidden in that case.
            EXPECT_TRUE(marker.getVisible());
            // None of these cases sets a style map, and the rows come out red whatever their style
            // number. The last byte is the alpha, 95 for markers and 50 for strips.
            EXPECT_EQ(bytesOf(marker.faceColorData), (std::vector<std::uint8_t>{255, 0, 0, 95}));
            EXPECT_EQ(strip.getVisible(), r.stripShown);
            EXPECT_EQ(columnsOf(strip.getVertexData()), r.stripVertices);
            if (r.stripShown) {
                EXPECT_EQ(bytesOf(strip.getColorData()), (std::vector<std::uint8_t>{255, 0, 0, 50}));
                EXPECT_NE(strip.getStripData().getPtr(), nullptr);
            } else {
                // A hidden strip must hold no colour or strip data, including what an earlier case
                // gave it.
                EXPECT_EQ(strip.getColorData().getPtr(), nullptr);
                EXPECT_EQ(strip.getStripData().getPtr(), nullptr);
            }
        }
    }
}

TEST_F(LineBrushingUpdate, EveryRowMasksExactlyItsUnbrushedPointsOverWholeWords) {
    // Values whose bytes are 0 (0, 256, 0.5) or not (1, 127, 128, 255, 257), so that every byte
    // pattern of a 64-point word is met.
    const double values[] = {0, 1, 127, 128, 255, 256, 257, 0.5};
    // A short word alone, one whole word, three whole words and a short one.
    for (const std::size_t n : {5, 64, 200})
        for (const std::size_t m : {1, 2, 3, 5}) {
            SCOPED_TRACE(testing::Message() << m << " rows, " << n << " points");
            const std::vector<double> y(n, 1.0);
            std::vector<std::vector<double>> brush(m, std::vector<double>(n));
            std::vector<std::string> expected(m, std::string(n, '0'));
            // This local hides the fixture's `state` inside the loop; update() is a member and
            // still uses the fixture's. The fixed seed repeats the same values on each run, and
            // adding m varies them with the row count.
            std::uint64_t state = 12345 + m;
            for (std::size_t i = 0; i < m; ++i)
                for (std::size_t j = 0; j < n; ++j) {
                    // The unsigned product wraps modulo 2^64 by definition, so the sequence is the
                    // same on every platform. The index below comes from the upper half of the
                    // number.
                    state = state * 6364136223846793005u + 1442695040888963407u;
                    const double v = values[(state >> 33) % 8];
                    brush[i][j] = v;
                    // A brush value counts by the low byte of its whole part: 256 gives 0 and is
                    // masked, 257 gives 1 and is kept, 0.5 truncates to 0 and is masked.
                    if (chart::lowByteOfTruncation(v) == 0) expected[i][j] = '1';
                }
            setPoints(y);
            setBrush(brush);
            update();
            // Comparing the whole lists also checks that one task started per row, in row order,
            // even for a row that happens to have no brushed point.
            EXPECT_EQ(masks, expected);
        }
}

TEST_F(LineBrushingUpdate, NewPrimitivesArePickableChildrenThatOpenTheMenuWithTheOverlay) {
    setY({1, 2, 3});
    setBrush({{1, 0, 1}, {0, 1, 0}});
    update();
    ASSERT_EQ(strips().size(), 2u);
    // Two rows with a strip and a marker each make four children.
    EXPECT_EQ(gq::asGroup(overlay())->children().size(), 4u);
    for (std::size_t i = 0; i < 2; ++i) {
        auto& strip = partOf<world::LineStrip>(strips()[i]);
        auto& marker = partOf<world::Marker>(markers()[i]);
        EXPECT_EQ(strips()[i]->getParent(), overlay());
        EXPECT_EQ(markers()[i]->getParent(), overlay());
        EXPECT_EQ(strip.getColorType(), gd::ColorType::truecoloralpha);
        EXPECT_EQ(strip.getColorBinding(), gd::DataBinding::object);
        EXPECT_EQ(marker.faceColorType, gd::ColorType::truecoloralpha);
        EXPECT_EQ(marker.getFaceAlphaBinding(), gd::DataBinding::object);
        EXPECT_EQ(marker.edgeColorBinding, gd::DataBinding::none);
        EXPECT_EQ(marker.faceColorBinding, gd::DataBinding::object);
        EXPECT_EQ(strip.lineWidthMode, gd::kAuto);  // set as the class's own client
        for (const auto& p : {strips()[i], markers()[i]}) {
            EXPECT_TRUE(graphics::mixin::Pickable::of(p)->isPickable());
            gq::firePick(p, {0, 0, 0});
        }
    }
    // Four picks, one per primitive, and each opens the menu with the overlay as its target, not
    // with the primitive that was hit.
    EXPECT_EQ(menuTargets, std::vector<tlox::COSInterfacePtr>(4, overlay()));
}

TEST_F(LineBrushingUpdate, RowsThatGoLoseTheirPrimitivesAndListenersAndKeptRowsAreRefilled) {
    setY({1, 2, 3, 4});
    setBrush({{1, 1, 0, 0}, {0, 1, 1, 0}, {0, 0, 1, 1}});
    update();
    // These strong pointers keep the dropped primitives in memory, so that isDeleted() and a late
    // pick can be tried on them below.
    const std::vector<tlox::COSInterfacePtr> first = strips(), firstMarkers = markers();
    ASSERT_EQ(first.size(), 3u);

    setBrush({{0, 0, 1, 1}});
    // Clears the recorded calls, so that the deletions counted below come from the shrinking
    // update alone.
    forgetRecords();
    update();
    EXPECT_EQ(strips(), std::vector<tlox::COSInterfacePtr>{first[0]});
    EXPECT_EQ(markers(), std::vector<tlox::COSInterfacePtr>{firstMarkers[0]});
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_TRUE(first[i]->isDeleted());
        EXPECT_TRUE(firstMarkers[i]->isDeleted());
    }
    std::vector<std::string> deleters;
    for (const auto& c : host::objectServiceCalls().items())
        if (c.operation == "delete") deleters.push_back(c.client);
    // Going from three rows to one removes two strips and two markers: four deletions, made under
    // the overlay's own client name.
    EXPECT_EQ(deleters, std::vector<std::string>(4, "LineBrushing"));
    EXPECT_EQ(brushing().stripHitListeners.size(), 1u);
    EXPECT_EQ(brushing().markerHitListeners.size(), 1u);
    EXPECT_EQ(masks, std::vector<std::string>{"1100"});  // the kept row draws the new data

    // Growing back to two rows keeps the primitives of row 0 and makes new ones for row 1; the
    // deleted ones are not taken up again.
    setBrush({{1, 0, 0, 0}, {0, 1, 0, 0}});
    update();
    ASSERT_EQ(strips().size(), 2u);
    EXPECT_EQ(strips()[0], first[0]);
    EXPECT_EQ(brushing().stripHitListeners.size(), 2u);
    EXPECT_EQ(brushing().markerHitListeners.size(), 2u);
    // Of the two picks, just the one on the new strip reaches the menu, which is why one target is
    // expected.
    gq::firePick(first[1], {0, 0, 0});  // a deleted row's listener is gone
    gq::firePick(strips()[1], {0, 0, 0});
    EXPECT_EQ(menuTargets.size(), 1u);
}

TEST_F(LineBrushingUpdate, ARedrawKeepsTheBrushBytesUntilTheBrushDataChange) {
    setPoints({1, 2, 3});
    setBrush({{1, 0, 1}});
    update();
    // Kept for its address alone. The same address after the second update shows that the bytes
    // were not converted again.
    const zqArray* first = brushing().brushBytes.get();
    ASSERT_NE(first, nullptr);
    update();
    EXPECT_EQ(brushing().brushBytes.get(), first);
    setBrush({{0, 1, 1}});
    update();
    // The contents are compared here, not the address, because a new array may be placed where the
    // old one was.
    const auto* renewed = static_cast<const std::uint8_t*>(zqGetData(brushing().brushBytes.get()));
    EXPECT_EQ(std::vector<std::uint8_t>(renewed, renewed + 3), (std::vector<std::uint8_t>{0, 1, 1}));
    EXPECT_EQ(masks, std::vector<std::string>{"100"});  // drawn from the new data
}

TEST_F(LineBrushingUpdate, ATrimReleasesTheListenersItDropsEvenWithoutHolders) {
    setY({1, 2});
    setBrush({{1, 1}, {1, 1}});
    update();
    auto& o = brushing();
    // Just the strip holder is reset, so the trim meets a null holder beside a marker holder with
    // two entries. Both listener lists must still shrink from 2 to 1.
    o.brushStrips.reset();  // the holders forgotten, the listeners kept
    o.trimBrushPrimitives(1);
    EXPECT_EQ(o.stripHitListeners.size(), 1u);
    EXPECT_EQ(o.markerHitListeners.size(), 1u);
}

// --- what clears the overlay, and what leaves it alone ---

TEST_F(LineBrushingUpdate, UndrawableDataOrAHiddenOrDetachedOverlayClearsIt) {
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"empty BrushData",
         [this] {
             // Assigned to the property's value directly, past the setter, so the update itself
             // meets a 1-by-0 matrix.
             const matrix::unique_array empty(zqCreateDoubleMatrix(1, 0, zqREAL));
             lib().BrushData.value = gd::NumericMatrix(empty.get());
         }},
        {"four columns on five points",
         [this] {
             setBrush({{1, 1, 1, 1}});
         }},
        {"no Y", [this] { setY({}); }},
        {"X of another length",
         [this] {
             setX({1, 2, 3});
         }},
        {"Z of another length",
         [this] {
             const matrix::unique_array z = rowOf({1, 2});
             set("ZData", tlox::COSValue::fromPointer(z.get()));
         }},
        {"hidden", [this] { brushing().setVisible(false, gd::PrivateClient); }},
        {"detached", [this] { brushing().setParent({}, gd::PrivateClient); }},
    };
    // Each round first restores what the cases can spoil (points, Z, brush, visibility and parent)
    // and draws two rows. Without that, a case could pass on the state the one before it left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setPoints({1, 2, 3, 4, 5});
        // An empty Z counts as absent. The two-element Z of an earlier case would otherwise go on
        // clearing the overlay.
        const matrix::unique_array noZ = rowOf({});
        set("ZData", tlox::COSValue::fromPointer(noZ.get()));
        setBrush({{1, 1, 0, 0, 0}, {0, 0, 0, 1, 1}});
        brushing().setVisible(true, gd::PrivateClient);
        if (!overlay()->getParent()) brushing().setParent(line, gd::PrivateClient);
        update();
        const std::vector<tlox::COSInterfacePtr> drawn = strips();
        // Makes sure there was something to clear before the case is applied.
        ASSERT_EQ(drawn.size(), 2u);
        c.make();
        update();
        expectCleared();
        for (const auto& p : drawn) EXPECT_TRUE(p->isDeleted());
    }
}

TEST_F(LineBrushingUpdate, PointsWithoutAPlaceInTheDataSpaceAreMasked) {
    const tlox::COSInterfacePtr space = graphics::axis::dataspace::createDataSpace();
    auto* ds = graphics::axis::dataspace::asDataSpace(space);
    // Axis 1 is y. On a log scale the values -1 and 0 have no position.
    ds->setScale(1, graphics::axis::dataspace::DataSpace::Scale::Log);
    state.dataSpace = ds;
    setY({1, -1, 2, 0});
    setBrush({{1, 1, 1, 0}, {0, 1, 1, 1}});
    update();
    // Row 0 brushes points 0 to 2 and loses point 1 to its -1, giving 0101. Row 1 brushes points 1
    // to 3 and loses points 1 and 3, giving 1101.
    EXPECT_EQ(masks, (std::vector<std::string>{"0101", "1101"}));
    // The data space is a local of this test while `state` belongs to the fixture, so the raw
    // pointer is taken out before the space goes.
    state.dataSpace = nullptr;
}

TEST_F(LineBrushingUpdate, AnEmptyXCountsAsAbsentAndAColumnYNeedsOneColumnPerPoint) {
    // A 3-by-1 Y has three points, so the 1-by-3 brush row fits by its columns even though Y
    // itself has a single column.
    const matrix::unique_array column(zqCreateDoubleMatrix(3, 1, zqREAL));
    for (int k = 0; k < 3; ++k) zqGetPr(column.get())[k] = k + 1;
    set("YData", tlox::COSValue::fromPointer(column.get()));
    setX({});
    setBrush({{1, 0, 1}});
    update();
    EXPECT_EQ(masks, std::vector<std::string>{"010"});
    EXPECT_EQ(strips().size(), 1u);
}

TEST_F(LineBrushingUpdate, WithoutALiveLineParentNothingChanges) {
    setY({1, 2});
    setBrush({{1, 1}});
    update();
    const std::vector<tlox::COSInterfacePtr> drawn = strips();
    const tlox::COSInterfacePtr group = gq::createSceneNode("Group");
    // A parent that is not a Line is treated differently from no parent: a detached overlay is
    // cleared, while this one keeps its strips and starts no task.
    brushing().setParent(group, gd::PrivateClient);
    update();
    EXPECT_EQ(strips(), drawn);
    EXPECT_TRUE(masks.empty());
    brushing().setParent(line, gd::PrivateClient);
}

TEST_F(LineBrushingUpdate, BrushDataOfAClassWithoutAConversionRaisesIntoTheUpdate) {
    setY({1, 2});
    setBrush({{1, 1}});
    const matrix::unique_array logical(zqCreateLogicalMatrix(1, 2));
    // The logical matrix bypasses the setter, so the class is first met when the update converts
    // the brush data, and the error comes out of doUpdate.
    lib().BrushData.value = gd::NumericMatrix(logical.get());
    EXPECT_MSGID(update(), "VEXTAL:gq:InvalidArrayClass");
}

// --- colours ---

TEST_F(LineBrushingUpdate, RowsTakeTheFiguresStyleMapAndRedWithoutAUsableOne) {
    struct Case {
        const char* what;
        std::vector<double> map;
        std::size_t rows;
        zqClassID cls;
        std::vector<std::uint8_t> second;  // the marker colour of the row whose first style is 3
    };
    // Style 3 wraps around a two-row map: (3 - 1) % 2 = 0 picks the first row (0, 0.5, 1), and 0.5
    // * 255 = 127.5 is cut to 127. A map of class single or with four columns falls back to red,
    // which must also replace the colour drawn before.
    const Case cases[] = {
        {"two rows", {0, 1, 0.5, 0, 1, 0.999}, 2, zqDOUBLE_CLASS, {0, 127, 255, 95}},
        {"single", {0, 1, 0.5, 0, 1, 0.999}, 2, zqSINGLE_CLASS, {255, 0, 0, 95}},
        {"four columns", {0, 1, 0, 1}, 1, zqDOUBLE_CLASS, {255, 0, 0, 95}},
    };
    setY({1, 2, 3});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setStyleMap(c.map, c.rows, c.cls);
        // The second row's colour comes from its first nonzero value, 3, and not from the 1 after
        // it.
        setBrush({{2, 0, 0}, {0, 3, 1}});
        update();
        EXPECT_EQ(bytesOf(partOf<world::Marker>(markers()[1]).faceColorData), c.second);
        const std::vector<std::uint8_t> strip = bytesOf(partOf<world::LineStrip>(strips()[1]).getColorData());
        EXPECT_EQ(strip, (std::vector<std::uint8_t>{c.second[0], c.second[1], c.second[2], 50}));
    }
}

// --- tasks ---

TEST_F(LineBrushingUpdate, EachTaskOwnsItsInputsWhileTheLineChangesItsData) {
    asynctask::setSynchronous(false);
    setY({1, 2, 3, 4});
    setBrush({{1, 1, 0, 1}, {1, 1, 1, 1}});
    update();
    // The new Y has five points against four brush columns. A task reading the Line's data, not
    // its own inputs, would no longer find the four points the counts below rely on.
    setY({4, 3, 2, 1, 0});  // empties the Line's numeric copy of Y while the tasks may run
    lib().resetDataCacheProperties();
    EXPECT_EQ(columnsOf(partOf<world::Marker>(markers()[0]).getVertexData()), 3u);
    EXPECT_EQ(columnsOf(partOf<world::Marker>(markers()[1]).getVertexData()), 4u);
    asynctask::drain();
}

// --- going ---

TEST_F(LineBrushingUpdate, ALineWithBrushingUpdatedThenDeletedLeavesNothingBehind) {
    setY({1, 2, 3});
    setBrush({{1, 1, 0}, {0, 1, 1}});
    const tlox::COSInterfacePtr root = figure;
    gq::updateScene(root, client, state);
    // Weak pointers, so the test does not itself keep the drawn objects alive: one overlay, two
    // strips and two markers make the five.
    std::vector<tlox::COSWeakInterfacePtr> drawn{tlox::COSWeakInterfacePtr(overlay())};
    for (const auto& p : strips()) drawn.emplace_back(p);
    for (const auto& m : markers()) drawn.emplace_back(m);
    ASSERT_EQ(drawn.size(), 5u);
    line->deleteObject(COSGetPublicClient());
    // Drops the fixture's own reference to the Line. The figure is still held, so the objects have
    // to go with the Line and not with the whole scene.
    line.reset();
    for (std::size_t k = 0; k < drawn.size(); ++k) EXPECT_TRUE(drawn[k].expired()) << "object " << k;
}

}  // namespace
}  // namespace testing_support
