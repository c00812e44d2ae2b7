// A host value filter (graphics::datatype::filter_*) called with a value word: the filter takes
// the child and the value of its type, and some the name of the child property they write.
#pragma once

#include "chart/framework/ClassDescription.h"
#include "chart/framework/SharedMessages.h"
#include "host/tlox/COSInterfacePtr.h"
#include "host/tlox/COSValue.h"

namespace chart::framework {

template <class F>
struct FilterSignature;
template <class V>
struct FilterSignature<void (*)(const tlox::COSInterfacePtr&, const V&)> {
    using Value = V;
    static constexpr bool named = false;
};
template <class V>
struct FilterSignature<void (*)(const tlox::COSInterfacePtr&, const V&, const char*)> {
    using Value = V;
    static constexpr bool named = true;
};

// The word carries the value's address (a filtered value is never an on/off byte); a word
// without one carries no value of the row's datatype, which "VEXTAL:class:RequireClass" names.
template <auto Filter>
struct FilterCall {
    using Signature = FilterSignature<decltype(Filter)>;
    static void call(const PropertyRecord& row, const tlox::COSInterfacePtr& child, tlox::COSValue value) {
        if (value.isEmpty() || !value.pointer())
            throwRequireClass(component_VEXTAL::catalog_class::key_RequireClass(row.datatype));
        const auto& typed = *value.as<const typename Signature::Value>();
        if constexpr (Signature::named)
            Filter(child, typed, row.fanout.property);
        else
            Filter(child, typed);
    }
};

}  // namespace chart::framework
