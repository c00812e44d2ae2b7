// The six public properties of one data channel of a class that inherits DataProperties (for
// the channel "X" and the property "XData": XData, XDataMode, XData_I, XDataCache, XVariable and
// XVariable_I), created by that class's definition, once per channel.
#pragma once

#include "chart/framework/ClassDescription.h"

namespace graphics::mixin {

// Adds the six property infos, in order, to the class being defined.
void createChannelProperties(tlox::COSClass* cls, const char* channel, const char* property,
                             bool attributeFlagA, bool attributeFlagB);

// The channel's six properties as one entry of a class table (ClassDef::propertyGroup).
inline ::chart::framework::PropertyRecord channelProperties(const char* channel, const char* property,
                                                            bool attributeFlagA, bool attributeFlagB) {
    ::chart::framework::PropertyRecord r;
    r.name = property;
    r.channel = channel;
    r.groupFlagA = attributeFlagA;
    r.groupFlagB = attributeFlagB;
    r.addGroup = &createChannelProperties;
    return r;
}

}  // namespace graphics::mixin
