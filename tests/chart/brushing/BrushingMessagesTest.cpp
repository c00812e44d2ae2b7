// The brushing messages: the 32-bit size check raises its error directly, the surface size error
// goes through the legacy error path before it is thrown, and every identifier has catalog text.
#include <gtest/gtest.h>

#include <cstdint>

#include "chart/brushing/BrushingMessages.h"
#include "host/foundation/MessageCatalog.h"
#include "host/zq/Recorders.h"
#include "tests/support/HostFixture.h"
#include "tests/support/MessageIdAssertions.h"

namespace {

TEST(BrushingMessages, SizesPastThirtyTwoBitsRaiseP64bitsizeWithoutTheLegacyPath) {
    for (const std::uint64_t size : {std::uint64_t{0}, std::uint64_t{6}, std::uint64_t{0xFFFFFFFF}})
        EXPECT_EQ(chart::sizeTo32OrThrow(size), size);
    for (const std::uint64_t size : {std::uint64_t{1} << 32, ~std::uint64_t{0}})
        EXPECT_MSGID(chart::sizeTo32OrThrow(size), "VEXTAL:legacy_two_part:p64bitsize");
    EXPECT_EQ(host::legacyErrors().size(), 0u);
}

TEST(BrushingMessages, TheBrushSizeErrorTakesTheLegacyPathThenIsThrown) {
    EXPECT_MSGID(chart::throwBrushSizeError(), "VEXTAL:libqvchart:SurfaceBrushingImplBrushSize");
    EXPECT_EQ(host::legacyErrors().items(), std::vector<std::string>{"VEXTAL:libqvchart:SurfaceBrushingImplBrushSize"});
}

TEST(BrushingMessages, EachIdentifierHasItsCatalogText) {
    const resource_core::BaseMsgID messages[] = {component_VEXTAL::catalog_gq::lineseriesNoMethodMessage(),
                                                 VEXTAL::libqvchart::SurfaceBrushingImplBrushSize(),
                                                 VEXTAL::legacy_two_part::p64bitsize()};
    for (const resource_core::BaseMsgID& m : messages) {
        EXPECT_TRUE(m.args().empty()) << m.identifier();
        EXPECT_NE(foundation::catalog::lookup(m), m.identifier());
    }
}

}  // namespace
