// The shipped libqvchart.so loads as the host's loader loads it and exports its entry points.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include "host/foundation/vrk/Detail.h"
#include "host/gqutils/GQUtilsLibrary.h"
#include "host/interp/Interpreter.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/COSPackage.h"
#include "host/tlox/ObjectManager.h"
#include "host/tlox/ScriptClass.h"
#include "host/zq/matrix.h"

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

// What the library makes for itself on first use dies with it: after a data-tip query (which
// makes the production wrapper of the behaviour lookup) the library is unloaded, and the leak
// check of the sanitizer run finds nothing left behind.
TEST(LibraryLoad, UnloadingAfterADataTipQueryLeavesNothingBehind) {
    void* lib = dlopen(QVCHART_LIBRARY_DIR "/libqvchart.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto init = reinterpret_cast<void (*)()>(dlsym(lib, "QZInitialize_libqvchart"));
    auto term = reinterpret_cast<void (*)()>(dlsym(lib, "QZTerminate_libqvchart"));
    ASSERT_NE(init, nullptr);
    ASSERT_NE(term, nullptr);
    int lookups = 0;
    {
        host::Context ctx;
        ctx.makeCurrent();
        init();
        host::defineHostFunction("gqgetbehavior", [&lookups](int, zqArray* plhs[], int, zqArray* const[]) {
            ++lookups;
            plhs[0] = nullptr;  // no behaviour: the object's own do-method answers
        });
        tlox::COSClass* chart = host::defineScriptClass(
            {"demo", "Annotated", {"vextal.graphics.chart.interaction.DataAnnotatable"}, {}, {}});
        const matrix::unique_array object(omConstructObjectWithClient(chart, 0, nullptr, COSGetPublicClient()));
        const matrix::unique_array index(zqCreateDoubleScalar(1));
        zqArray* inputs[] = {object.get(), index.get()};
        zqArray* outputs[1] = {nullptr};
        int nlhs = 1;
        try {
            omCallMethod(chart, tlox::internal::makeInterned("getDataDescriptors"), COSGetPublicClient(), nlhs,
                         outputs, 2, inputs, false);
        } catch (const std::exception&) {  // the library's own do-method is not implemented
        }
        zqDestroyArray(outputs[0]);
        host::defineHostFunction("gqgetbehavior", nullptr);
        term();
    }
    EXPECT_EQ(lookups, 1);
    dlclose(lib);
}

}  // namespace
