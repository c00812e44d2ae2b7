// Where datatype objects live: a thread that loses the per-context insert frees what it built,
// a failed insert leaves nothing behind, and the stored object outlives its context's cell.
#include <gtest/gtest.h>

#include <memory>

#include "chart/datatypes/ChartDatatypeRegistration.h"
#include "chart/datatypes/DatatypeCell.h"
#include "tests/chart/datatypes/DatatypeTestSupport.h"

namespace {

using chart::datatypes::DatatypeCell;

struct Counted {
    static inline int live = 0;
    Counted() { ++live; }
    ~Counted() { --live; }
};
struct Holder {
    Counted* type = nullptr;
};
using Cell = DatatypeCell<Holder>;

Counted* innerBuilt = nullptr;
std::unique_ptr<Counted> buildPlain() {
    auto made = std::make_unique<Counted>();
    innerBuilt = made.get();
    return made;
}
// Another caller stores its object while this one is still building.
std::unique_ptr<Counted> buildWhileAnotherWins() {
    auto made = std::make_unique<Counted>();
    Cell::get(&buildPlain);
    return made;
}

class DatatypeCellTest : public datatype_tests::ContextTest {};

TEST_F(DatatypeCellTest, TheLoserOfTheInsertFreesItsObjectAndGetsTheWinners) {
    Counted* got = Cell::get(&buildWhileAnotherWins);
    EXPECT_EQ(got, innerBuilt);
    EXPECT_EQ(Counted::live, 1);
    EXPECT_EQ(Cell::get(&buildPlain), got);
    EXPECT_EQ(Counted::live, 1);
}

TEST_F(DatatypeCellTest, AFailedInsertFreesTheObjectAndStoresNothing) {
    host::Context::clearCurrent();
    EXPECT_THROW(Cell::get(&buildPlain), std::logic_error);
    EXPECT_EQ(Counted::live, 0);
    context_.makeCurrent();
    EXPECT_EQ(context_.cellCount(), 0u);
}

TEST_F(DatatypeCellTest, TheStoredObjectIsFreedWithItsContext) {
    {
        host::Context other;
        other.makeCurrent();
        Cell::get(&buildPlain);
        EXPECT_EQ(Counted::live, 1);
    }
    EXPECT_EQ(Counted::live, 0);  // nothing of a dropped context outlives it
}

TEST_F(DatatypeCellTest, AShapedArrayWithoutAContextIsSkippedSilently) {
    host::Context::clearCurrent();
    EXPECT_EQ(scribe::ScribePositionDataType::getType(), nullptr);
    EXPECT_NO_THROW(chart::datatypes::registerTypeConversions<scribe::ScribePosition>());
}

}  // namespace
