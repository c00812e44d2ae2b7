// Brush colours: the figure's BrushStyleMap is found above a chart object, used only when it is
// a real double R-by-3 map and always given back; a brush value picks row (k - 1) mod R and each
// component is the low byte of trunc(v * 255).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "chart/brushing/BrushColors.h"
#include "host/gqscene/Figure.h"
#include "host/gqscene/Group.h"
#include "host/gqscene/WorldClasses.h"
#include "host/tlox/COSObject.h"
#include "host/tlox/ScriptClass.h"
#include "tests/support/HostFixture.h"

namespace {

using chart::getBrushColor;
using Rgb = std::array<std::uint8_t, 3>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr Rgb kRed{255, 0, 0};

// An R-by-3 double map from its rows.
matrix::unique_array styleMap(std::initializer_list<std::array<double, 3>> rows) {
    matrix::unique_array map(zqCreateDoubleMatrix(rows.size(), 3, zqREAL));
    std::size_t s = 0;
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < 3; ++c) zqGetPr(map.get())[s + c * rows.size()] = row[c];
        ++s;
    }
    return map;
}

Rgb colorOf(std::size_t k, const zqArray* map) {
    Rgb rgb{7, 7, 7};
    getBrushColor(k, map, rgb.data());
    return rgb;
}

TEST(BrushColor, AValuePicksRowKMinusOneModuloTheRowsAndScalesEachComponentTo255) {
    const matrix::unique_array two = styleMap({{1.0, 0.5, 0.0}, {0.999, 1.5, kNaN}});
    const matrix::unique_array three = styleMap({{0.0, 0.0, 1.0}, {0.25, 0.5, 0.75}, {-0.1, 2.0, 0.3}});
    const struct {
        std::size_t k;
        const zqArray* map;
        Rgb rgb;
    } rows[] = {
        {1, two.get(), {255, 127, 0}},   // 0.5 * 255 = 127.5 truncates to 127
        {2, two.get(), {254, 126, 0}},   // 0.999 -> 254; 1.5 -> 382, low byte 126; NaN -> 0
        {3, two.get(), {255, 127, 0}},   // (3 - 1) mod 2 = 0
        {0, two.get(), {254, 126, 0}},   // (2^64 - 1) mod 2 = 1
        {0, three.get(), {0, 0, 255}},   // (2^64 - 1) mod 3 = 0
        {6, three.get(), {231, 254, 76}},  // row 2: -25.5 -> -25 -> 231; 510 -> 254; 76.5 -> 76
        {254, three.get(), {63, 127, 191}},  // row 253 mod 3 = 1
        {1, nullptr, kRed},
    };
    for (const auto& row : rows) EXPECT_EQ(colorOf(row.k, row.map), row.rgb) << "k " << row.k;
}

TEST(BrushColor, AValueThatIsNoStyleMapGivesRed) {
    const matrix::unique_array four(zqCreateDoubleMatrix(2, 4, zqREAL));
    const matrix::unique_array none(zqCreateDoubleMatrix(0, 3, zqREAL));
    const matrix::unique_array single(zqCreateNumericMatrix(1, 3, zqSINGLE_CLASS, zqREAL));
    const matrix::unique_array complex(zqCreateDoubleMatrix(1, 3, zqCOMPLEX));
    const matrix::unique_array text(zqCreateString("abc"));
    const matrix::unique_array sparse(zqCreateSparse(1, 3, 3, zqREAL));
    for (const zqArray* map : {four.get(), none.get(), single.get(), complex.get(), text.get(), sparse.get()}) {
        EXPECT_FALSE(chart::isBrushStyleMap(map)) << zqGetClassName(map);
        EXPECT_EQ(colorOf(1, map), kRed) << zqGetClassName(map);
    }
    const zqIndex dims[] = {2, 1, 3};  // N counts every dimension past the first
    const matrix::unique_array deep(zqCreateNumericArray(3, dims, zqDOUBLE_CLASS, zqREAL));
    EXPECT_TRUE(chart::isBrushStyleMap(deep.get()));
}

TEST(BrushColor, TheRunFormsTakeTheFirstNonZeroByte) {
    const matrix::unique_array map = styleMap({{1, 1, 0}, {0, 1, 0}, {0, 0, 1}});
    // A 3-by-4 byte matrix, column-major: row r starts at r, stride 3.
    const std::uint8_t bytes[] = {0, 0, 0, /**/ 0, 2, 0, /**/ 3, 1, 0, /**/ 0, 3, 0};
    Rgb rgb{};
    getBrushColor(bytes, 4, 0, 3, map.get(), rgb.data());
    EXPECT_EQ(rgb, (Rgb{0, 0, 255}));  // row 0: first non-zero is 3
    getBrushColor(bytes, 4, 1, 3, map.get(), rgb.data());
    EXPECT_EQ(rgb, (Rgb{0, 255, 0}));  // row 1: 2
    getBrushColor(bytes, 4, 2, 3, map.get(), rgb.data());
    EXPECT_EQ(rgb, (Rgb{255, 255, 0}));  // row 2: none, so k = 0: (2^64 - 1) mod 3 = 0, map row 0
    getBrushColor(bytes, 12, map.get(), rgb.data());
    EXPECT_EQ(rgb, (Rgb{0, 255, 0}));  // contiguous: the first non-zero byte is 2
    getBrushColor(bytes, 3, map.get(), rgb.data());
    EXPECT_EQ(rgb, (Rgb{255, 255, 0}));  // all zero: map row 0
    getBrushColor(bytes, 0, nullptr, rgb.data());
    EXPECT_EQ(rgb, kRed);
}

// A chart group below a figure (a group of the class "vextal.ui.Figure").
class FigureStyleMap : public testing_support::HostFixture {
  protected:
    // Places a group below `figure` and answers the group's own child, as a chart's overlay sits.
    tlox::COSInterfacePtr chartBelow(const tlox::COSInterfacePtr& figure) {
        const tlox::COSInterfacePtr chart = gq::createSceneNode("Group");
        const tlox::COSInterfacePtr overlay = gq::createSceneNode("Group");
        gq::asGroup(figure)->addChild(chart);
        gq::asGroup(chart)->addChild(overlay);
        return overlay;
    }
};

TEST_F(FigureStyleMap, TheNearestFiguresMapIsUsedWhenItIsOne) {
    const tlox::COSInterfacePtr loose = gq::createSceneNode("Group");
    EXPECT_EQ(chart::getFigureBrushStyleMap(loose).get(), nullptr);  // no figure class registered

    const tlox::COSInterfacePtr figure = tlox::createObject(ui::Figure::getClassInstance());
    auto* part = static_cast<ui::Figure*>(figure->getLibraryObject(tlox::internal::makeInterned(ui::Figure::kClassName)));
    const tlox::COSInterfacePtr overlay = chartBelow(figure);
    EXPECT_EQ(chart::getFigureBrushStyleMap(loose).get(), nullptr);   // no figure above it
    EXPECT_EQ(chart::getFigureBrushStyleMap(figure).get(), nullptr);  // the figure itself is not above
    {
        const chart::FigureBrushStyleMap red = chart::getFigureBrushStyleMap(overlay);
        ASSERT_NE(red.get(), nullptr);
        EXPECT_EQ(colorOf(4, red.get()), kRed);
    }
    const matrix::unique_array two = styleMap({{0, 1, 0}, {0, 0, 1}});
    part->setBrushStyleMap(two.get());
    EXPECT_EQ(colorOf(2, chart::getFigureBrushStyleMap(overlay).get()), (Rgb{0, 0, 255}));

    for (const auto& [m, n] : {std::pair{2, 4}, std::pair{0, 3}, std::pair{3, 2}}) {
        const matrix::unique_array wrong(zqCreateDoubleMatrix(m, n, zqREAL));
        part->setBrushStyleMap(wrong.get());
        EXPECT_EQ(chart::getFigureBrushStyleMap(overlay).get(), nullptr) << m << "-by-" << n;
    }
    const matrix::unique_array ints(zqCreateNumericMatrix(1, 3, zqINT32_CLASS, zqREAL));
    part->setBrushStyleMap(ints.get());
    EXPECT_EQ(chart::getFigureBrushStyleMap(overlay).get(), nullptr);
}

// A host-language figure whose BrushStyleMap hands out a new copy per get, to be given back.
TEST_F(FigureStyleMap, TheValueTheFigureHandedOutIsGivenBackWhateverItHolds) {
    matrix::unique_array stored;
    int handedOut = 0;
    int givenBack = 0;
    graphics::primitive::world::Group::getClassInstance();  // the superclass, registered first
    host::defineScriptClass({"vextal.ui", "Figure", {"vextal.graphics.primitive.world.Group"}, {}, {}},
                            {{"BrushStyleMap",
                              [&](tlox::COSInterface*) {
                                  ++handedOut;
                                  return tlox::COSValue::fromPointer(zqDuplicateArray(stored.get()));
                              },
                              {},
                              [&](tlox::COSInterface*, tlox::COSValue value) {
                                  ++givenBack;
                                  zqDestroyArray(value.as<zqArray>());
                              }}});
    const tlox::COSInterfacePtr figure =
        tlox::createObject(tlox::findClassByName(tlox::internal::makeInterned("vextal.ui.Figure")));
    ASSERT_NE(gq::asGroup(figure), nullptr);
    const tlox::COSInterfacePtr overlay = chartBelow(figure);

    stored = styleMap({{0, 0, 1}});
    {
        const chart::FigureBrushStyleMap map = chart::getFigureBrushStyleMap(overlay);
        EXPECT_EQ(colorOf(1, map.get()), (Rgb{0, 0, 255}));
        EXPECT_EQ(givenBack, 0);  // held while in use
    }
    EXPECT_EQ(givenBack, 1);
    stored.reset(zqCreateString("not a map"));
    EXPECT_EQ(chart::getFigureBrushStyleMap(overlay).get(), nullptr);
    EXPECT_EQ(givenBack, 2);
    try {
        const chart::FigureBrushStyleMap map = chart::getFigureBrushStyleMap(overlay);
        throw std::runtime_error("the update fails");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(handedOut, 3);
    EXPECT_EQ(givenBack, 3);
}

}  // namespace
