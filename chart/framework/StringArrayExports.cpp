// The host's string-array container, instantiated here and exported for libraries that link
// against this one.
#include "host/util/StringArray.h"

template class __attribute__((visibility("default")))
coretypes::array::ArrayBase<coretypes::array::ArrayTypeList<Vantorium::String::detail::StringArrayVariant>>;
template class __attribute__((visibility("default")))
coretypes::array::Array<Vantorium::String::detail::StringArrayVariant, Vantorium::String::detail::StringArrayPolicy,
                        coretypes::array::ArrayTypeList<Vantorium::String::detail::StringArrayVariant>>;
