// What the data mixins Chartable and Chartable2D share besides their channels: the
// RecomputeNeeded flag of the automatic X data (X made from Y while X is automatic), on the
// host's mixin base, and the attribute words of their channel rows.
#pragma once

#include "chart/data/ChannelRows.h"
#include "chart/framework/MixinClass.h"

namespace graphics::mixin {

template <class T>
class AutomaticXData : public ::chart::framework::MixinClass<T> {
  public:
    // A setter with client 0 writes the flag as the class's own client, any other as the public one.
    virtual void setRecomputeNeeded(datatype::on_off value, datatype::ClientEnum client) {
        ::chart::framework::setSingle<T, "RecomputeNeeded">(static_cast<const T&>(*this),
                                                            tlox::COSValue::fromByte(value), client);
    }
    virtual datatype::on_off getRecomputeNeeded() const { return RecomputeNeeded; }

    datatype::on_off RecomputeNeeded = datatype::kOn;
};

// The words of the X rows; Y and Z differ only in the mode row's.
inline constexpr ::chart::data::ChannelWords kChartableXWords{0x2B44, 0xB4C, 0x24C, 0x324,
                                                              0x2F44, 0x24C, 0x64C};
inline constexpr ::chart::data::ChannelWords kChartableWords{0x2B44, 0x24C, 0x24C, 0x324,
                                                             0x2F44, 0x24C, 0x64C};

}  // namespace graphics::mixin
