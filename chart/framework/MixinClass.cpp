// The base of a generated mixin: its superclass name.
#include "chart/framework/MixinClass.h"

#include "chart/framework/ClassLookup.h"

namespace chart::framework {

tlox::COSInterned mixinSuperclassName() {
    return requireClass(graphics::mixin::Mixin::getClassInstance(), "vextal.graphics.mixin.Mixin").getName();
}

}  // namespace chart::framework
