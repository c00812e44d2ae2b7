// The base of a generated mixin: its superclass name.
#include "chart/framework/MixinClass.h"

namespace chart::framework {

tlox::COSInterned mixinSuperclassName() {
    tlox::COSClass* mixin = graphics::mixin::Mixin::getClassInstance();
    return mixin ? mixin->getName() : tlox::COSInterned();
}

}  // namespace chart::framework
