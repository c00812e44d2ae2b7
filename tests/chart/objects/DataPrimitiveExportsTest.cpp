// The shipped library exports the members of Data2D and Data3D with C++ linkage, so that other
// host libraries can derive from them: the members of each class and of the bases it stands on.
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

void* library() {
    static void* handle = dlopen(QVCHART_LIBRARY_DIR "/libqvchart.so", RTLD_NOW | RTLD_LOCAL);
    return handle;
}

// The mangled prefixes of the bases of Data2D and Data3D.
#define DATA2D "IN8graphics5chart9primitive6Data2DE"
#define DATA3D "IN8graphics5chart9primitive6Data3DE"
#define CHANNELS_OF(C) C "NS4_24DataPrimitiveChannelRuleENS4_18DataPrimitiveClassIS5_EEE"

TEST(DataPrimitiveExports, MembersOfBothClassesAndTheirBasesAreVisible) {
    ASSERT_NE(library(), nullptr) << dlerror();
    const char* exported[] = {
        // Data2D: getRenamableProperties, the hooks and class lookup, getPrivateClient, its own
        // answers, and the channel members of X and Y
        "_ZNK8graphics5chart9primitive6Data2D22getRenamablePropertiesB5cxx11Ev",
        "_ZN5chart9framework9HostClass" DATA2D "NS2_9primitive4DataEE5SetupEN4tlox15COSInterfacePtrE",
        "_ZN5chart9framework9HostClass" DATA2D "NS2_9primitive4DataEE11SetupFailedEN4tlox15COSInterfacePtrE",
        "_ZN5chart9framework9HostClass" DATA2D "NS2_9primitive4DataEE15DefaultsAppliedEN4tlox15COSInterfacePtrEb",
        "_ZN5chart9framework9HostClass" DATA2D "NS2_9primitive4DataEE16getClassInstanceEv",
        "_ZNK5chart9framework10SceneClass" DATA2D "NS2_9primitive4DataEE16getPrivateClientEv",
        "_ZNK8graphics5chart9primitive18DataPrimitiveClassINS1_6Data2DEE15isChildPropertyEPKc",
        "_ZN8graphics5chart9primitive18DataPrimitiveClassINS1_6Data2DEE8TeardownEN4tlox15COSInterfacePtrE",
        "_ZNK8graphics5chart9primitive18DataPrimitiveClassINS1_6Data2DEE16destroyXDataImplEv",
        "_ZN5chart4data14XYDataChannels" CHANNELS_OF(DATA2D) "12getXDataImplEPKN4tlox11COSPropInfoEPNSA_9COSClientEPNSA_12COSInterfaceE",
        "_ZN5chart4data14XYDataChannels" CHANNELS_OF(DATA2D) "17setYDataCacheImplEPKN4tlox11COSPropInfoEPNSA_9COSClientEPNSA_12COSInterfaceENSA_8COSValueE",
        "_ZN5chart4data14XYDataChannels" CHANNELS_OF(DATA2D) "8setXDataERKNS2_8datatype7AnyDataENSA_10ClientEnumE",
        "_ZN5chart4data14XYDataChannels" CHANNELS_OF(DATA2D) "13setXDataCacheERKNS2_8datatype10VectorDataENSA_10ClientEnumE",
        "_ZN5chart4data14XYDataChannels" CHANNELS_OF(DATA2D) "18setYDataSourceModeEh",
        "_ZNK5chart4data14XYDataChannels" CHANNELS_OF(DATA2D) "12getXDataModeEv",
        "_ZN5chart4data14XYDataChannels" CHANNELS_OF(DATA2D) "24resetDataCachePropertiesEv",
        // Data3D: the same bases, and the Z channel with initialZData
        "_ZNK8graphics5chart9primitive6Data3D22getRenamablePropertiesB5cxx11Ev",
        "_ZNK8graphics5chart9primitive6Data3D16destroyZDataImplEv",
        "_ZN5chart9framework9HostClass" DATA3D "NS2_9primitive4DataEE16CreationCompleteEN4tlox15COSInterfacePtrE",
        "_ZNK5chart4data14XYDataChannels" CHANNELS_OF(DATA3D) "13getYDataCacheEv",
        "_ZNK5chart4data15XYZDataChannels" CHANNELS_OF(DATA3D) "8getZDataEv",
        "_ZN5chart4data15XYZDataChannels" CHANNELS_OF(DATA3D) "14setZDataSourceEPKcNS2_8datatype10ClientEnumE",
        "_ZN5chart4data15XYZDataChannels" CHANNELS_OF(DATA3D) "12initialZDataEv",
        "_ZN5chart4data15XYZDataChannels" CHANNELS_OF(DATA3D) "24resetDataCachePropertiesEv",
    };
    for (const char* name : exported) EXPECT_NE(dlsym(library(), name), nullptr) << name;
}

TEST(DataPrimitiveExports, TheMixinsThatShareTheChannelCodeStayInside) {
    ASSERT_NE(library(), nullptr) << dlerror();
    // Chartable2D's setXData, a hidden symbol of the library.
    EXPECT_EQ(dlsym(library(),
                    "_ZN5chart4data14XYDataChannelsIN8graphics5mixin11Chartable2DENS3_22"
                    "Chartable2DChannelRuleENS3_14AutomaticXDataIS4_EEE8setXDataERKNS2_"
                    "8datatype7AnyDataENS9_10ClientEnumE"),
              nullptr);
}

}  // namespace
