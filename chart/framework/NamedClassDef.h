// The head of the class table of a library object class named after its qualified C++ name
// (graphics::chart::primitive::Data2D, graphics::chart::interaction::LineBrushing): its short
// name in its package, the logger and trace texts that NamedTraces makes, its source folder
// "chart/objects/<Short>" and its public constructor. The class's own table adds the rest.
#pragma once

#include "chart/framework/ClassDef.h"
#include "chart/framework/NamedTraces.h"

namespace chart::framework {

template <class T, PropertyName Namespace, PropertyName Short>
ClassDef<T> namedObjectClass(PackageFn package) {
    using Names = NamedTraces<Namespace + "::" + Short, Short>;
    static constexpr auto source = PropertyName("chart/objects/") + Short;
    ClassDef<T> def(Short.text, package);
    std::move(def)
        .logger(Names::logger.text)
        .source(source.text)
        .traces(Names::texts())
        .template constructor<gqutils::PublicConstructorAccess>();
    return def;
}

}  // namespace chart::framework
