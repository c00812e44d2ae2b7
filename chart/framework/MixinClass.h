// The base of a generated mixin: a class over the host's mixin base (HostClass.h).
#pragma once

#include "chart/framework/HostClass.h"
#include "host/gqutils/Mixin.h"

namespace chart::framework {

// The superclass name of every mixin: the host's Mixin class ("VEXTAL:class:RequireClass" when
// it cannot be had, as classNameOf says).
tlox::COSInterned mixinSuperclassName();

template <class T>
class MixinClass : public HostClass<T, graphics::mixin::Mixin> {};

}  // namespace chart::framework
