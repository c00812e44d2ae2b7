// The class info of vextal.graphics.data.AbstractDataSource and what each method's invoke does
// before it hands over to the source's routines.
#include "chart/data/AbstractDataSourceClassInfo.h"

#include "chart/data/AbstractDataSource.h"
#include "chart/framework/GeneratedMethodInfo.h"
#include "chart/framework/SharedMessages.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"

namespace graphics::data {
namespace {

using ::chart::framework::GeneratedMethodInfo;
using ::chart::framework::MethodRecord;

// The constructor's setData runs on behalf of the class itself, through its own client.
tlox::COSClient* classClient() {
    static tlox::COSClient client("vextal.graphics.data.AbstractDataSource", false);
    return &client;
}

// Unlike the generated methods, these act on every input count the signature allows; the
// object comes first, and a gone object is refused at once (no legacy error path).
AbstractDataSource& sourceOf(const GeneratedMethodInfo& info, int nrhs, zqArray* prhs[]) {
    void* source = (nrhs >= 1 && prhs) ? info.getObject(prhs[0]) : nullptr;
    if (!source) ::chart::throwDirect(component_VEXTAL::catalog_gq::key_InvalidObjectHandle());
    return *static_cast<AbstractDataSource*>(source);
}

// A result is the first output; asked for none, the method still reports one.
void returnFirst(int& nlhs, zqArray* plhs[], matrix::unique_array result) {
    if (nlhs == 0) nlhs = 1;
    plhs[0] = result.release();
}

const zqArray* subscriptOf(int nrhs, zqArray* prhs[]) {
    return nrhs == 2 ? prhs[1] : nullptr;
}

// The host has allocated the object and passes it as output 1: its own class's setData fills
// it, so that a subclass's setData runs.
void invokeConstructor(GeneratedMethodInfo& info, tlox::COSClient*, int& nlhs, zqArray* plhs[], int nrhs,
                       zqArray* prhs[]) {
    static const tlox::COSInterned setData = ::chart::internName("setData");
    if (nrhs < 1 || nlhs < 1 || !plhs || !info.getObject(plhs[0])) return;
    const tlox::COSInterfacePtr object = omGetArrayElement(plhs[0], 0);
    zqArray* inputs[3] = {plhs[0], prhs[0], nrhs >= 2 ? prhs[1] : nullptr};
    zqArray* outputs[1] = {nullptr};
    int noOutput = 0;
    omCallMethod(object->getClass(), setData, classClient(), noOutput, outputs, nrhs >= 2 ? 3 : 2, inputs,
                 false);
    matrix::destroyArray(outputs[0]);  // none was asked for
}

void invokeSetData(GeneratedMethodInfo& info, tlox::COSClient*, int&, zqArray*[], int nrhs, zqArray* prhs[]) {
    AbstractDataSource& source = sourceOf(info, nrhs, prhs);
    if (nrhs < 2) matrix::detail::error_minrhs();
    source.setData(prhs[1], nrhs == 3 ? prhs[2] : nullptr);
}

void invokeGetData(GeneratedMethodInfo& info, tlox::COSClient*, int& nlhs, zqArray* plhs[], int nrhs,
                   zqArray* prhs[]) {
    AbstractDataSource& source = sourceOf(info, nrhs, prhs);
    returnFirst(nlhs, plhs, source.getData(source.callSubscriptToIndex(subscriptOf(nrhs, prhs), true)));
}

void invokeGetDataSize(GeneratedMethodInfo& info, tlox::COSClient*, int& nlhs, zqArray* plhs[], int nrhs,
                       zqArray* prhs[]) {
    AbstractDataSource& source = sourceOf(info, nrhs, prhs);
    returnFirst(nlhs, plhs, source.getDataSize(source.callSubscriptToIndex(subscriptOf(nrhs, prhs), true)));
}

void invokeGetVarNames(GeneratedMethodInfo& info, tlox::COSClient*, int& nlhs, zqArray* plhs[], int nrhs,
                       zqArray* prhs[]) {
    AbstractDataSource& source = sourceOf(info, nrhs, prhs);
    returnFirst(nlhs, plhs, source.getVarNames(source.callSubscriptToIndex(subscriptOf(nrhs, prhs), true)));
}

void invokeSubscriptToIndex(GeneratedMethodInfo& info, tlox::COSClient*, int& nlhs, zqArray* plhs[], int nrhs,
                            zqArray* prhs[]) {
    AbstractDataSource& source = sourceOf(info, nrhs, prhs);
    const zqArray* subscript = nrhs >= 2 ? prhs[1] : nullptr;
    const bool allowZero = nrhs == 3 ? prhs[2] && zqIsLogicalScalarTrue(prhs[2]) : true;
    returnFirst(nlhs, plhs, source.subscriptToIndex(subscript, allowZero));
}

// The six methods in host order. subscriptToIndex declares the output of getVarNames (name and
// type), though it returns a row of doubles.
const std::vector<MethodRecord>& methodRecords() {
    static const std::vector<MethodRecord> records = {
        {.name = "AbstractDataSource",
         .description = "AbstractDataSource Constructor",
         .inputs = {{"data", "any"}, {"names", "any"}},
         .outputs = {"vextal.graphics.data.AbstractDataSource"},
         .outputNames = {"obj"},
         .declaredInputs = 2,
         .optionalInputs = 2,
         .invoke = &invokeConstructor},
        {.name = "setData",
         .description = "Set data items",
         .inputs = {{"obj", "handle scalar"}, {"data", "cell"}, {"names", "any"}},
         .outputs = {},
         .outputNames = {},
         .declaredInputs = 3,
         .optionalInputs = 1,
         .invoke = &invokeSetData},
        {.name = "getData",
         .description = "Get some data",
         .sealed = true,
         .inputs = {{"obj", "handle scalar"}, {"subscripts", "any"}},
         .outputs = {"cell"},
         .outputNames = {"data"},
         .declaredInputs = 2,
         .optionalInputs = 1,
         .invoke = &invokeGetData},
        {.name = "getDataSize",
         .description = "Get sizes of data",
         .inputs = {{"obj", "handle scalar"}, {"subscripts", "any"}},
         .outputs = {"cell"},
         .outputNames = {"data"},
         .declaredInputs = 2,
         .optionalInputs = 1,
         .invoke = &invokeGetDataSize},
        {.name = "getVarNames",
         .description = "Get names of variables",
         .inputs = {{"obj", "handle scalar"}, {"subscript", "any"}},
         .outputs = {"string"},
         .outputNames = {"names"},
         .declaredInputs = 2,
         .optionalInputs = 1,
         .invoke = &invokeGetVarNames},
        {.name = "subscriptToIndex",
         .description = "Find index for a subscript",
         .inputs = {{"obj", "handle scalar"}, {"subscript", "any"}, {"allowZero", "any"}},
         .outputs = {"string"},
         .outputNames = {"names"},
         .declaredInputs = 3,
         .optionalInputs = 2,
         .invoke = &invokeSubscriptToIndex},
    };
    return records;
}

}  // namespace

void AbstractDataSourceClassInfo::defineClass(tlox::COSClass* cls, tlox::COSValue) {
    for (const MethodRecord& record : methodRecords())
        cls->addMethod(new GeneratedMethodInfo(record, cls->getName()));
}

void* AbstractDataSourceClassInfo::allocateInstance(tlox::COSInterface* object) {
    return new AbstractDataSource(object);
}

void AbstractDataSourceClassInfo::deallocateInstance(tlox::COSInterface*, void* instance) {
    delete static_cast<AbstractDataSource*>(instance);
}

}  // namespace graphics::data
