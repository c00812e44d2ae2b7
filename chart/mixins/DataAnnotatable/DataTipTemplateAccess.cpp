// The data-tip template of a DataAnnotatable chart object (made on first read and initialised
// for its object) and the three methods that ask the host-language template helper.
#include "chart/datatips/DataTipArgumentChecks.h"
#include "chart/datatips/HostLanguageValues.h"
#include "chart/framework/SharedMessages.h"
#include "chart/mixins/DataAnnotatable/DataAnnotatable.h"
#include "host/gqutils/TLOXMethodCalls.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"

namespace graphics::chart::interaction {
namespace {

using matrix::unique_array;
using tlox::internal::makeInterned;

constexpr const char* kTemplateClass = "vextal.graphics.datatip.DataTipTemplate";
constexpr const char* kTemplateHelperClass = "vextal.graphics.datatip.internal.DataTipTemplateHelper";

tlox::COSInterned serializableName() {
    static const tlox::COSInterned name = makeInterned("Serializable");
    return name;
}

bool isLiveObject(const tlox::COSInterfacePtr& object) {
    return object && !object->isDeleted();
}

// The template's own set-up for its chart object, when its class defines one.
void initializeTemplate(const tlox::COSInterfacePtr& dataTipTemplate,
                        const tlox::COSInterfacePtr& chartObject) {
    const gqutils::TLOXMethodInvoker init(dataTipTemplate->getClass(),
                                          makeInterned("doObjectSpecificInitialization"), nullptr, 0);
    if (!init.exists()) return;
    const unique_array self(omCreateTLOXScalar(dataTipTemplate));
    const unique_array chart(omCreateTLOXScalar(chartObject));
    zqArray* in[2] = {self.get(), chart.get()};
    init.invoke(COSGetPublicClient(), 0, nullptr, 2, in);
}

// Calls a static method of the template helper with one output; null when the host has no
// helper class.
zqArray* askTemplateHelper(const char* method, int nrhs, zqArray* prhs[]) {
    tlox::COSClass* helper = tlox::findClassByName(makeInterned(kTemplateHelperClass));
    if (!helper) return nullptr;
    zqArray* out[1] = {nullptr};
    gqutils::callStaticTLOXMethod(makeInterned(method), helper, COSGetPublicClient(), 1, out, nrhs, prhs);
    unique_array result(out[0]);
    return handOut(result);
}

}  // namespace

tlox::COSInterface* DataAnnotatable::getDataTipTemplate(tlox::COSClient*) {
    if (isLiveObject(DataTipTemplate)) return DataTipTemplate.get();
    tlox::COSClass* cls = tlox::findClassByName(makeInterned(kTemplateClass));
    if (!cls) ::chart::throwRequireClass(component_VEXTAL::catalog_class::key_RequireClass(kTemplateClass));
    const unique_array made(omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()));
    DataTipTemplate = omGetArrayElement(made.get(), 0);
    // Stored before its set-up runs: a failing set-up leaves the template in place.
    if (DataTipTemplate) initializeTemplate(DataTipTemplate, getCOSReference());
    return DataTipTemplate.get();
}

tlox::COSInterface* DataAnnotatable::getDataTipTemplateIS(tlox::COSClient* client) {
    if (!isLiveObject(DataTipTemplate)) return nullptr;
    const PropInfoPtr serializable = DataTipTemplate->getClass()
                                         ? DataTipTemplate->getClass()->findPropInfo(serializableName())
                                         : PropInfoPtr();
    if (!serializable) return nullptr;
    const tlox::COSValue value = DataTipTemplate->getProperty(client, serializable.get());
    if (value.isEmpty()) return nullptr;
    serializable->releaseValue(DataTipTemplate.get(), value);
    return DataTipTemplate.get();
}

void DataAnnotatable::setDataTipTemplate(tlox::COSInterface* value, tlox::COSClient*) {
    DataTipTemplate = tlox::COSInterfacePtr(value);
}

void DataAnnotatable::setDataTipTemplateIS(tlox::COSInterface* value, tlox::COSClient*) {
    DataTipTemplate = tlox::COSInterfacePtr(value);
}

// The method declares one output: the host's output list has room for it whatever count it asked.
void DataAnnotatable::createCoordinateData(int, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    const OptionalFactor factor(nrhs, prhs, 2);
    checkIndex(prhs[1]);
    const unique_array obj(omCreateTLOXScalar(getCOSReference()));
    zqArray* in[4] = {obj.get(), prhs[0], prhs[1], factor.get()};
    plhs[0] = askTemplateHelper("createCoordinateData", 4, in);
}

zqArray* DataAnnotatable::createDefaultDataTipRows() {
    const unique_array obj(omCreateTLOXScalar(getCOSReference()));
    zqArray* in[1] = {obj.get()};
    return askTemplateHelper("createDefaultDataTipRows", 1, in);
}

zqArray* DataAnnotatable::getAllValidValueSources() {
    const unique_array obj(omCreateTLOXScalar(getCOSReference()));
    zqArray* in[1] = {obj.get()};
    return askTemplateHelper("getAllValidValueSources", 1, in);
}

}  // namespace graphics::chart::interaction
