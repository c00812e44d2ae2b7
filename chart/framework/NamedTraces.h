// The names a generated class is known by in its diagnostics, made at compile time from its
// qualified C++ name: the logger channel "<Qualified>::gqclassgen" and the signature texts of
// its traced members in the host's Windows-style spelling, for a class whose traces carry no
// source line ("__cdecl graphics::chart::primitive::Data2D::Data2D(void)", ...).
#pragma once

#include "chart/framework/ClassDescription.h"
#include "chart/framework/PropertyName.h"

namespace chart::framework {

template <PropertyName Qualified, PropertyName Short>
struct NamedTraces {
    static constexpr auto logger = Qualified + "::gqclassgen";

    static constexpr auto constructor = PropertyName("__cdecl ") + Qualified + "::" + Short + "(void)";
    static constexpr auto destructor = PropertyName("__cdecl ") + Qualified + "::~" + Short + "(void)";
    static constexpr auto allocateInstance = PropertyName("void *__cdecl ") + Qualified +
                                             "::COSInfo::allocateInstance(class tlox::COSInterface *)";
    static constexpr auto deallocateInstance =
        PropertyName("void __cdecl ") + Qualified +
        "::COSInfo::deallocateInstance(class tlox::COSInterface *,void *)";
    static constexpr auto setup =
        PropertyName("void __cdecl ") + Qualified + "::Setup(class tlox::COSInterfacePtr)";
    static constexpr auto applyingDefaults =
        PropertyName("void __cdecl ") + Qualified + "::ApplyingDefaults(class tlox::COSInterfacePtr)";
    static constexpr auto defaultsApplied =
        PropertyName("void __cdecl ") + Qualified + "::DefaultsApplied(class tlox::COSInterfacePtr,bool)";
    static constexpr auto creationComplete =
        PropertyName("void __cdecl ") + Qualified + "::CreationComplete(class tlox::COSInterfacePtr)";

    static constexpr TraceTexts texts() {
        return {
            .constructor = {constructor.text},
            .destructor = {destructor.text},
            .allocateInstance = {allocateInstance.text},
            .deallocateInstance = {deallocateInstance.text},
            .setup = {setup.text},
            .applyingDefaults = {applyingDefaults.text},
            .defaultsApplied = {defaultsApplied.text},
            .creationComplete = {creationComplete.text},
        };
    }
};

}  // namespace chart::framework
