// The change notices that scene nodes recorded for one host object, by form: the flags of its
// setDirty calls, the words of its dirty-flags doPostSet calls, and its two-flag doPostSet
// calls as "<property>:<first><second>" with T or F for each flag.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/gqscene/SceneNode.h"

namespace testing_support {

inline std::vector<bool> setDirtyFlags(const tlox::COSInterfacePtr& object) {
    std::vector<bool> out;
    for (const host::SceneNotice& n : host::sceneNoticesOf(object.get()))
        if (n.form == host::SceneNotice::Form::setDirty) out.push_back(n.first);
    return out;
}

inline std::vector<std::uint32_t> dirtyFlagWords(const tlox::COSInterfacePtr& object) {
    std::vector<std::uint32_t> out;
    for (const host::SceneNotice& n : host::sceneNoticesOf(object.get()))
        if (n.form == host::SceneNotice::Form::dirtyFlags) out.push_back(n.flags);
    return out;
}

inline std::vector<std::string> twoFlagNotices(const tlox::COSInterfacePtr& object) {
    std::vector<std::string> out;
    for (const host::SceneNotice& n : host::sceneNoticesOf(object.get()))
        if (n.form == host::SceneNotice::Form::twoFlags)
            out.push_back(n.property + ":" + (n.first ? "T" : "F") + (n.second ? "T" : "F"));
    return out;
}

}  // namespace testing_support
