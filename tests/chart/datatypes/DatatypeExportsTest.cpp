// The shipped library exports the chart value, datatype and conversion classes with C++
// linkage and keeps the one internal enumeration hidden.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Loads the built shared library at run time and looks up mangled C++ names to check which symbols
// it exports. The handle is opened on the first call, then shared by both tests and left open. One
// test expects an address for each listed name, the other expects none for the internal
// enumeration.
void* library() {
    static void* handle = dlopen(QVCHART_LIBRARY_DIR "/libqvchart.so", RTLD_NOW | RTLD_LOCAL);
    return handle;
}

TEST(DatatypeExports, ValueDatatypeAndConversionMembersAreVisible) {
    ASSERT_NE(library(), nullptr) << dlerror();
    const char* exported[] = {
        "_ZNK9specgraph18ArrowAlignmentType8isCenterEv",        // isCenter
        "_ZN6scribe16TipDirectionType12getClassNameB5cxx11Ev",  // getClassName
        "_ZNK6scribe14ScribePosition16isScribePositionEv",      // isScribePosition
        "_ZNK8graphics8datatype11EnumValueQCIN6scribe16TipDirectionTypeEE4fromEN4tlox8COSValueE",
        "_ZNK5chart9datatypes13ShapedArraySCIN6scribe18ColorbarTickLengthEE4fromEN4tlox8COSValueE",
    };
    for (const char* name : exported) EXPECT_NE(dlsym(library(), name), nullptr) << name;
}

TEST(DatatypeExports, ColorbarAxisLocationTypeStaysInside) {
    // Without this stop a failed load could pass unnoticed: glibc treats a null handle as the
    // default search scope, where the names below would probably be missing too.
    ASSERT_NE(library(), nullptr) << dlerror();
    EXPECT_EQ(dlsym(library(), "_ZN6scribe24ColorbarAxisLocationType12getClassNameB5cxx11Ev"), nullptr);
    EXPECT_EQ(
        dlsym(
            library(),
            "_ZNK8graphics8datatype11EnumValueQCIN6scribe24ColorbarAxisLocationTypeEE4fromEN4tlox8COSValueE"),
        nullptr);
}

}  // namespace
