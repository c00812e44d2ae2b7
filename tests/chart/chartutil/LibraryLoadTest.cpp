// The shipped libqvchart.so loads as the host's loader loads it and exports its entry points.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include "host/foundation/vrk/Detail.h"
#include "host/gqutils/GQUtilsLibrary.h"
#include "host/tlox/COSPackage.h"

namespace {

TEST(LibraryLoad, EntryPointsAreExportedAndRun) {
    void* lib = dlopen(QVCHART_LIBRARY_DIR "/libqvchart.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    {
        host::Context ctx;
        ctx.makeCurrent();
        auto init = reinterpret_cast<void (*)()>(dlsym(lib, "QZInitialize_libqvchart"));
        auto term = reinterpret_cast<void (*)()>(dlsym(lib, "QZTerminate_libqvchart"));
        ASSERT_NE(init, nullptr);
        ASSERT_NE(term, nullptr);
        EXPECT_NE(dlsym(lib, "chart2Init"), nullptr);
        EXPECT_EQ(dlsym(lib, "getRegInit"), nullptr);  // internals stay hidden
        init();
        EXPECT_EQ(host::gqutilsInitializeCalls(), 1);
        ASSERT_EQ(tlox::COSPackage::allNamespaces().count("vextal.graphics.data"), 1u);
        EXPECT_EQ(tlox::COSPackage::allNamespaces().at("vextal.graphics.data")->classNames(),
                  (std::vector<std::string>{"AbstractDataSource", "AbstractNonNumericConverter"}));
        term();
        EXPECT_EQ(host::gqutilsTerminateCalls(), 1);
    }  // the context is dropped before the library is unloaded
    dlclose(lib);
}

}  // namespace
