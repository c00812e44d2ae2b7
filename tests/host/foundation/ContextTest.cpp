// Per-context static memory: cells per context, the first insert wins, dropping runs deleters.
#include "host/foundation/vrk/Detail.h"

#include <gtest/gtest.h>

namespace {

using foundation::vrk::CellOwner;
using foundation::vrk::Detail;

// Cells are keyed by an id and a type and belong to whichever context is current. The tests store
// Probe objects under one key and switch or drop contexts to see which object answers; deleteProbe
// counts the deletions in gDeleted, which both tests share.
struct Probe {
    int value = 0;
};
int gDeleted = 0;
void deleteProbe(void* p) {
    ++gDeleted;
    delete static_cast<Probe*>(p);
}

TEST(Context, CellsBelongToTheirContext) {
    const std::size_t id = Detail::getNextID(typeid(Probe));
    EXPECT_FALSE(Detail::isRequiredContextActive());
    EXPECT_EQ(Detail::find(id, typeid(Probe)), nullptr);
    // Without a current context a lookup merely finds nothing, but an insert has nowhere to put
    // the cell and throws.
    EXPECT_THROW(Detail::findOrInsert(id, typeid(Probe), CellOwner{nullptr, nullptr}), std::logic_error);

    host::Context first, second;
    first.makeCurrent();
    EXPECT_TRUE(Detail::isRequiredContextActive());
    auto* mine = new Probe{1};
    EXPECT_EQ(Detail::findOrInsert(id, typeid(Probe), CellOwner{mine, deleteProbe}), mine);
    second.makeCurrent();
    EXPECT_EQ(Detail::find(id, typeid(Probe)), nullptr);
    first.makeCurrent();
    EXPECT_EQ(Detail::find(id, typeid(Probe)), mine);
}

TEST(Context, FirstInsertWinsAndTheLoserIsLeftToItsOwner) {
    const std::size_t id = Detail::getNextID(typeid(Probe));
    // Contexts dropped by another test may already have run deleteProbe, so the count starts
    // afresh.
    gDeleted = 0;
    {
        host::Context ctx;
        ctx.makeCurrent();
        auto* winner = new Probe{1};
        auto* loser = new Probe{2};
        Detail::findOrInsert(id, typeid(Probe), CellOwner{winner, deleteProbe});
        EXPECT_EQ(Detail::findOrInsert(id, typeid(Probe), CellOwner{loser, deleteProbe}), winner);
        // The refused Probe was not taken over, so it is freed here by hand, which does not touch
        // gDeleted.
        delete loser;
        EXPECT_EQ(ctx.cellCount(), 1u);
    }
    EXPECT_EQ(gDeleted, 1);  // the drop ran the winner's deleter only
    EXPECT_FALSE(Detail::isRequiredContextActive());
}

}  // namespace
