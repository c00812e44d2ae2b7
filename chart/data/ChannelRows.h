// The seven rows that a data class declares for each of its data channels (DataChannels.h),
// in table order, with the attribute words that the class gives them:
//   <L>Data            dependent, forwards to <L>Data_I and switches <L>DataMode
//   <L>DataMode        mode
//   <L>Data_I          stub over the channel's data body; a failed default names <L>Data
//   <L>DataCache       stub over the channel's cache body, set access 1
//   <L>DataSource      dependent, forwards to <L>DataSource_I and switches <L>DataSourceMode
//   <L>DataSourceMode  mode
//   <L>DataSource_I    internal text, freed with the object
// The default of Z's data is the starting Z data (a 1-by-0 double); X and Y take their
// datatype's own.
#pragma once

#include <cstdint>

#include "chart/data/DataChannels.h"
#include "chart/framework/ClassDef.h"

namespace chart::data {

// The attribute words of a channel's seven rows, in row order.
struct ChannelWords {
    std::uint32_t data;
    std::uint32_t mode;
    std::uint32_t internal;
    std::uint32_t cache;
    std::uint32_t source;
    std::uint32_t sourceMode;
    std::uint32_t sourceInternal;
};

namespace detail {
// The default of Z's data companion: a copy of the starting Z data.
tlox::COSValue initialZDataDefault(tlox::COSDataType* type);
}  // namespace detail

// The rename rule of the public XData and YData of every data class that has one.
inline constexpr framework::renameRule kRenamedOnDataPrimitive{&renamedOnDataPrimitive};

// The rows of channel `Ch` of class T for ClassDef::rows; `dataTags` go on the public data row.
template <class Ch, class... DataTags>
auto channelRows(const ChannelWords& w, const DataTags&... dataTags) {
    return [=]<class T>(framework::ClassDef<T>&& def) -> framework::ClassDef<T>&& {
        namespace fw = framework;
        using N = typename Ch::names;
        constexpr const char* kAnyData = "vextal.graphics.datatype.AnyData";
        constexpr const char* kVectorData = "vextal.graphics.datatype.VectorData";
        constexpr const char* kText = "asciiString";
        const fw::defaultFrom dataDefault{Ch::axis == Axis::Z ? &detail::initialZDataDefault : nullptr};
        return std::move(def)
            .template property<fw::Dependent>(N::data.text, fw::type{kAnyData}, fw::word{w.data}, dataTags...)
            .template property<fw::Mode<Ch::mode>>(N::mode.text, fw::word{w.mode})
            .template property<fw::Stub<Ch::getBody, Ch::setBody>>(N::internal.text, fw::type{kAnyData},
                                                                   fw::word{w.internal}, fw::valueNotice,
                                                                   fw::reportsAs{N::data.text}, dataDefault)
            .template property<fw::Stub<Ch::getCacheBody, Ch::setCacheBody>>(
                N::cache.text, fw::type{kVectorData}, fw::setAccess{1}, fw::word{w.cache})
            .template property<fw::Dependent>(N::source.text, fw::type{kText}, fw::word{w.source})
            .template property<fw::Mode<Ch::sourceMode>>(N::sourceMode.text, fw::word{w.sourceMode})
            .template property<fw::Internal<Ch::source>>(N::sourceInternal.text, fw::type{kText},
                                                         fw::word{w.sourceInternal})
            .template datatypeField<Ch::source>(kText);
    };
}

}  // namespace chart::data
