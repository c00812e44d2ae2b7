// The class table of a non-numeric converter and the call of its makeNumeric.
#include "chart/data/AbstractNonNumericConverter.h"

#include "chart/data/DataSourceClassNames.h"
#include "chart/framework/HostArrayRoutines.h"
#include "chart/framework/HostLevelClassDef.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"

namespace graphics::data {
namespace {

namespace fw = ::chart::framework;

// The methods exist to be overridden: the base class's own do nothing and give no output.
void invokeAbstract(fw::GeneratedMethodInfo&, tlox::COSClient*, int&, zqArray*[], int, zqArray*[]) {}

// Both methods share invokeAbstract, which touches neither the output count nor the output slots,
// so a call that reaches the base class's own method converts nothing.
const fw::HostLevelClassDef<AbstractNonNumericConverter> kAbstractNonNumericConverter =
    fw::HostLevelClassDef<AbstractNonNumericConverter>("AbstractNonNumericConverter")
        .answers(fw::traits{false, true}, fw::okToDestroy, fw::hiddenClass, fw::handleCompatible)
        .method("makeNumeric", &invokeAbstract, fw::describedAs{"Convert data from non-numeric to numeric."},
                fw::abstractMethod, fw::namedInputs{{"obj", "handle scalar"}, {"data", "any"}},
                fw::namedOutputs{{"data", "any"}})
        .method("makeNonNumeric", &invokeAbstract,
                fw::describedAs{"Convert data from numeric to non-numeric."}, fw::abstractMethod,
                fw::namedInputs{{"obj", "handle scalar"}, {"data", "any"}},
                fw::namedOutputs{{"data", "any"}});

}  // namespace

const ::chart::framework::ClassDescription& AbstractNonNumericConverter::definition() {
    return kAbstractNonNumericConverter;
}

matrix::unique_array callMakeNumeric(const AbstractNonNumericConverter& converter, const zqArray* data) {
    // The method name is interned on the first call and reused by later ones.
    static const tlox::COSInterned method = ::chart::internName("makeNumeric");
    // The converter holds only a bare pointer to its host object, so this reference is held until
    // the function returns, while makeNumeric runs.
    const tlox::COSInterfacePtr self = converter.strongSelf();
    const matrix::unique_array object(omCreateTLOXScalar(self));
    // The order follows the declared inputs, obj then data. The cast only fits the array's element
    // type: data is not put under a unique_array, so nothing here frees it, while the handle
    // scalar goes with `object`.
    zqArray* inputs[2] = {object.get(), const_cast<zqArray*>(data)};
    zqArray* outputs[1] = {nullptr};
    int nlhs = 1;
    omCallMethod(self->getClass(), method, COSGetPublicClient(), nlhs, outputs, 2, inputs, false);
    // The slot is owned before the count is checked, so an array left there with nlhs at 0 is
    // still freed by the reset below and the caller gets null.
    matrix::unique_array result(outputs[0]);
    if (nlhs < 1) result.reset();  // an output the method does not report is not its result
    return result;
}

AbstractNonNumericConverter* asAbstractNonNumericConverter(tlox::COSInterfacePtr ref) {
    // These tests come first because the class is asked through the reference: a null one has none
    // to ask, and a deleted object is refused before its class is looked at.
    if (!ref || ref->isDeleted()) return nullptr;
    tlox::COSClass* cls = ref->getClass();
    if (!cls || !cls->isA(kAbstractNonNumericConverterName)) return nullptr;
    // The lookup uses the base class's name even for a subclass object, since the library object
    // belongs to the base class; the cast relies on it being an AbstractNonNumericConverter.
    return static_cast<AbstractNonNumericConverter*>(ref->getLibraryObject(kAbstractNonNumericConverterName));
}

}  // namespace graphics::data
