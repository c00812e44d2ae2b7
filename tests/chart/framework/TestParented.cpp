// A second test-only mixin: its class table.
#include "tests/chart/framework/TestParented.h"

#include "chart/framework/ClassDef.h"
#include "host/tlox/ObjectManager.h"

namespace testing_support {
namespace {

namespace fw = chart::framework;
using T = TestParented;

const fw::ClassDef<T> kTestParented =
    fw::ClassDef<T>("TestParented", &graphics::mixin::getNamespace)
        .superclass(&fw::mixinSuperclassName)
        .logger("testing_support::TestParented::gqclassgen")
        .source("tests/chart/framework/TestParented")
        .constructor<gqutils::PrivateConstructorAccess>()
        .property<fw::Stub<&T::getParent, &T::setParent>>("Parent", fw::type{"any"})
        .staticMethod<&T::wrap>("wrap", fw::outputs{"any"});

}  // namespace

const chart::framework::ClassDescription& TestParented::definition() {
    return kTestParented;
}

void TestParented::Setup(tlox::COSInterfacePtr object) {
    MixinClass::Setup(object);
    // The base set-up is complete before the flag is read, so the object is marked gone at the
    // very end. goneAfterSetup is static and stays set for later objects until a test clears it.
    if (goneAfterSetup) static_cast<tlox::COSObject*>(object.get())->setStateFlags(true, false);
}

// Just element 0 of the input is wrapped, so a longer array also gives a 1-by-1 result. wrapCalls
// is shared by the whole class and is not reset here.
zqArray* TestParented::wrap(const zqArray* object) {
    ++wrapCalls;
    return omCreateTLOXScalar(omGetArrayElement(object, 0));
}

void registerTestParentedClass() {
    chart::framework::registerClass<TestParented>();
}

}  // namespace testing_support
