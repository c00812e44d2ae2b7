// The rows of the X and Y channels that the data mixins Chartable and Chartable2D declare alike
// in their class tables.
#pragma once

#include <utility>

#include "chart/framework/ClassDef.h"

namespace graphics::mixin {

// Appends the seven rows of X, then the seven of Y, in table order; `dataTags` go on XData and
// YData.
template <class T, class... DataTags>
::chart::framework::ClassDef<T>&& xyChannelProperties(::chart::framework::ClassDef<T>&& def,
                                                      const DataTags&... dataTags) {
    namespace fw = ::chart::framework;
    // These names are shared by the X and Y rows, so a change to one alters both channels. This
    // one types the public data and its "_I" companion, which have to agree because both carry the
    // same value.
    constexpr const char* kAnyData = "vextal.graphics.datatype.AnyData";
    constexpr const char* kVectorData = "vextal.graphics.datatype.VectorData";
    constexpr const char* kText = "asciiString";
    // The two halves match row for row except in one word: XDataMode carries 0xB4C where YDataMode
    // carries 0x24C, so the Y rows cannot be produced from the X rows by renaming alone. The Stub
    // rows need T to have the get and set Impl methods of both channels, and the Mode and Internal
    // rows bind directly to its fields, so renaming a member of XYDataChannels means changing its
    // row here too. The result is an rvalue reference, not a new table, so the caller must use it
    // while the ClassDef it passed in is still alive.
    return std::move(def)
        // X
        .template property<fw::Dependent>("XData", fw::type{kAnyData}, fw::word{0x2B44}, dataTags...)
        .template property<fw::Mode<&T::XDataMode>>("XDataMode", fw::word{0xB4C})
        .template property<fw::Stub<&T::getXDataImpl, &T::setXDataImpl>>(
            "XData_I", fw::type{kAnyData}, fw::word{0x24C}, fw::valueNotice, fw::reportsAs{"XData"})
        .template property<fw::Stub<&T::getXDataCacheImpl, &T::setXDataCacheImpl>>(
            "XDataCache", fw::type{kVectorData}, fw::setAccess{1}, fw::word{0x324})
        .template property<fw::Dependent>("XDataSource", fw::type{kText}, fw::word{0x2F44})
        .template property<fw::Mode<&T::XDataSourceMode>>("XDataSourceMode", fw::word{0x24C})
        .template property<fw::Internal<&T::XDataSource_I>>("XDataSource_I", fw::type{kText}, fw::word{0x64C})
        // Y
        .template property<fw::Dependent>("YData", fw::type{kAnyData}, fw::word{0x2B44}, dataTags...)
        .template property<fw::Mode<&T::YDataMode>>("YDataMode", fw::word{0x24C})
        .template property<fw::Stub<&T::getYDataImpl, &T::setYDataImpl>>(
            "YData_I", fw::type{kAnyData}, fw::word{0x24C}, fw::valueNotice, fw::reportsAs{"YData"})
        .template property<fw::Stub<&T::getYDataCacheImpl, &T::setYDataCacheImpl>>(
            "YDataCache", fw::type{kVectorData}, fw::setAccess{1}, fw::word{0x324})
        .template property<fw::Dependent>("YDataSource", fw::type{kText}, fw::word{0x2F44})
        .template property<fw::Mode<&T::YDataSourceMode>>("YDataSourceMode", fw::word{0x24C})
        .template property<fw::Internal<&T::YDataSource_I>>("YDataSource_I", fw::type{kText},
                                                            fw::word{0x64C});
}

}  // namespace graphics::mixin
