// The array API's shape services: the vector test, the full-array requirement and the change of
// column count (values and elements kept, new ones empty, dropped ones freed, and copies sharing
// the data left as they were).
#include <gtest/gtest.h>

#include <vector>

#include "host/tlox/COSObject.h"
#include "host/zq/zqMustBe.h"
#include "host/zq/zqResize.h"
#include "tests/support/MessageIdAssertions.h"
#include "tests/support/StoredPropertyClass.h"
#include "tests/support/HostFixture.h"

namespace testing_support {
namespace {

TEST(ZqShapeServices, OnlyAFullArrayPassesTheFullRequirement) {
    const matrix::unique_array full(zqCreateDoubleMatrix(2, 2, zqREAL));
    const matrix::unique_array sparse(zqCreateSparse(2, 2, 1, zqREAL));
    // The check answers its own argument, so it can be used inside an expression. Null raises the
    // same error as a sparse array.
    EXPECT_EQ(zqMustBeFull(full.get()), full.get());
    EXPECT_MSGID(zqMustBeFull(sparse.get()), "VEXTAL:zq:MustBeFull");
    EXPECT_MSGID(zqMustBeFull(nullptr), "VEXTAL:zq:MustBeFull");
}

TEST(ZqShapeServices, AVectorHasTwoDimensionsOneOfThemOne) {
    struct Case {
        std::vector<zqIndex> dims;
        bool vector;
    };
    // An empty 1-by-0 array still counts, since one dimension is one, but 0-by-0 does not. {1, 1,
    // 3} fails on its third dimension although two of them are one.
    const Case cases[] = {{{1, 5}, true}, {{5, 1}, true}, {{1, 0}, true}, {{1, 1}, true},
                          {{0, 0}, false}, {{2, 3}, false}, {{1, 1, 3}, false}};
    for (const Case& c : cases) {
        const matrix::unique_array a(zqCreateNumericArray(c.dims.size(), c.dims.data(), zqDOUBLE_CLASS, zqREAL));
        EXPECT_EQ(zqIsVector(a.get()), c.vector) << c.dims.size() << " dimensions, " << c.dims[0] << " rows";
    }
}

TEST(ZqShapeServices, ANewColumnCountKeepsTheFirstColumnsAndZeroesTheNewOnes) {
    matrix::unique_array a(zqCreateDoubleMatrix(2, 3, zqREAL));
    // Values run down the columns, so column 0 holds 1 and 2, column 1 holds 3 and 4, and column 2
    // holds 5 and 6. Dropping the last column must leave element 3 at 4.
    for (int k = 0; k < 6; ++k) zqGetPr(a.get())[k] = k + 1;
    const matrix::unique_array copy(zqCreateSharedDataCopy(a.get()));
    zqSetN(a.get(), 2);
    EXPECT_EQ(zqGetN(a.get()), 2u);
    EXPECT_EQ(zqGetPr(a.get())[3], 4.0);
    EXPECT_EQ(zqGetN(copy.get()), 3u);  // the copy keeps its own columns
    EXPECT_EQ(zqGetPr(copy.get())[5], 6.0);
    // Growing to 2-by-4 makes elements 4 to 7 new, and the last of them must read as zero.
    zqSetN(a.get(), 4);
    EXPECT_EQ(zqGetNumberOfElements(a.get()), 8u);
    EXPECT_EQ(zqGetPr(a.get())[3], 4.0);
    EXPECT_EQ(zqGetPr(a.get())[7], 0.0);

    // Growth must also work from an array that has no elements to start with.
    matrix::unique_array empty(zqCreateNumericMatrix(1, 0, zqUINT8_CLASS, zqREAL));
    zqSetN(empty.get(), 3);
    EXPECT_EQ(zqGetNumberOfElements(empty.get()), 3u);
    EXPECT_EQ(static_cast<const std::uint8_t*>(zqGetData(empty.get()))[2], 0);
}

TEST(ZqShapeServices, DroppedElementsAreFreedAndDroppedObjectsReleased) {
    matrix::unique_array cells(zqCreateCellMatrix(1, 3));
    for (zqIndex i = 0; i < 3; ++i) zqSetCell(cells.get(), i, zqCreateDoubleScalar(double(i)));
    zqSetN(cells.get(), 1);  // the leak check sees elements that were not freed
    EXPECT_EQ(zqGetNumberOfElements(cells.get()), 1u);
    EXPECT_EQ(zqGetScalar(zqGetCell(cells.get(), 0)), 0.0);
    // New cell slots are null, not empty arrays, so readers must check for that.
    zqSetN(cells.get(), 2);
    EXPECT_EQ(zqGetCell(cells.get(), 1), nullptr);

    host::Context context;
    context.makeCurrent();
    const tlox::COSInterfacePtr object =
        tlox::createObject(defineStoredPropertyClass("test.zq", "Thing", {}));
    matrix::unique_array objects(zqCreateObjectMatrix(1, 2, "test.zq.Thing"));
    zqSetObjectElement(objects.get(), 1, object);
    // The count is taken after the object was stored, so it includes the reference held by the
    // array. Dropping column 1 must give back exactly that one.
    const long held = object->useCount();
    zqSetN(objects.get(), 1);
    EXPECT_EQ(object->useCount(), held - 1);
    // Sparse arrays are refused. The temporary owner lives until the end of the expression, so the
    // array is freed although the call throws.
    EXPECT_THROW(zqSetN(matrix::unique_array(zqCreateSparse(2, 2, 1, zqREAL)).get(), 1), std::invalid_argument);
    // The array goes while the context is still current, and only then is the context cleared.
    objects.reset();
    host::Context::clearCurrent();
}

}  // namespace
}  // namespace testing_support
