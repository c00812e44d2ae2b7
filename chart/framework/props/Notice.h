// The notice with which a stored property tells its object that it changed (the library
// object's doPostSet, in the form its record names), and the notice a definition word chooses.
#pragma once

#include "chart/framework/Assert.h"
#include "chart/framework/ClassDescription.h"
#include "chart/framework/definitions/DefinitionWord.h"

namespace chart::framework {

inline void notifyChange(const PropertyRecord& r, void* instance, tlox::COSInterface* object,
                         tlox::COSPropInfo* info, const PostSetNotice& notice) {
    QVCHART_ASSERT(r.postSet != nullptr, "a stored property's class notifies through doPostSet");
    if (r.postSet) r.postSet(instance, object, info, notice);
}
inline void notifyChange(const PropertyRecord& r, void* instance, tlox::COSInterface* object,
                         tlox::COSPropInfo* info) {
    notifyChange(r, instance, object, info, r.notice);
}

// The two-flag notice a definition word chooses.
constexpr PostSetNotice definitionNotice(std::uint32_t word) {
    using namespace gqutils::definition_word;
    return {PostSetNotice::Form::twoFlags, has(word, kFirstFlagOn), !has(word, kSecondFlagOff), 0};
}

}  // namespace chart::framework
