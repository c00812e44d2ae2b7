// Every class the library registers, and a host-language subclass of each mixin, as the host
// language meets them: objects kept past the context that made them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/chartutil/ChartApp.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "host/zq/matrix.h"
#include "tests/support/HostFixture.h"
#include "tests/support/RegisteredClasses.h"

namespace testing_support {
namespace {

tlox::COSInterfacePtr construct(tlox::COSClass* cls) {
    const matrix::unique_array made(omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()));
    return omGetArrayElement(made.get(), 0);
}

// Dropping a context while its objects are held is allowed; the objects stay usable as far as
// their own state goes and free everything when they go, whichever context is current then.
TEST(EveryClass, ObjectsOutliveTheirContext) {
    host::setTloxUsingVRK(true);
    const ThrowingAsserts asserts;
    for (const bool anotherContextCurrent : {false, true}) {
        SCOPED_TRACE(anotherContextCurrent ? "another context current" : "no context current");
        std::vector<tlox::COSInterfacePtr> kept;
        std::vector<std::string> names;
        {
            host::Context made;
            made.makeCurrent();
            QZInitialize_libqvchart();
            for (tlox::COSClass* cls : classesToConstruct()) {
                kept.push_back(construct(cls));
                names.push_back(cls->getName().str());
            }
            QZTerminate_libqvchart();
        }
        ASSERT_GT(kept.size(), 10u);
        host::Context other;
        if (anotherContextCurrent) {
            other.makeCurrent();
            QZInitialize_libqvchart();
        }
        for (std::size_t k = 0; k < kept.size(); ++k) {
            EXPECT_EQ(kept[k]->getClass()->getName().str(), names[k]);
            EXPECT_FALSE(kept[k]->isDeleted()) << names[k];
            kept[k].reset();
        }
        if (anotherContextCurrent) QZTerminate_libqvchart();
    }
}

}  // namespace
}  // namespace testing_support
