// The mixin DataAnnotatable: its class table, set-up, typed accessors, registration and the
// method bodies that hand each data-tip query to the object's implementation.
#include "chart/mixins/DataAnnotatable/DataAnnotatable.h"

#include "chart/datatips/DataAnnotatableImpl.h"
#include "chart/datatips/DataTipMessages.h"
#include "chart/framework/ClassDef.h"
#include "chart/framework/Namespaces.h"
#include "chart/framework/TypedAccessors.h"

namespace graphics::chart::interaction {
namespace {

namespace fw = ::chart::framework;
using T = DataAnnotatable;

// Connects the data-tip methods of a chart object to a helper object that answers them. The table
// binds host method names to members; most queries carry the sealed tag, while the matching
// do-methods do not, since a chart class supplies those. A query fetches the shared
// implementation, making it if needed, and forwards its arguments. Queries with one input and one
// output pass through singleResult, and those with optional inputs or two outputs use the gateway
// form with argument counts. Setup installs a fresh implementation, and sendDataChangedEvent
// announces the event through the object reference which that implementation holds.
const fw::ClassDef<T> kDataAnnotatable =
    fw::ClassDef<T>("DataAnnotatable", &graphics::chart::interaction::getNamespace)
        .superclass(&fw::mixinSuperclassName)
        .answers(fw::traits{true, true})
        .logger("graphics::chart::interaction::DataAnnotatable::gqclassgen")
        .source("chart/mixins/DataAnnotatable")
        .traces({
            .constructor = {"__cdecl graphics::chart::interaction::DataAnnotatable::DataAnnotatable(void)"},
            .destructor = {"__cdecl graphics::chart::interaction::DataAnnotatable::~DataAnnotatable(void)"},
            .allocateInstance = {"void *__cdecl graphics::chart::interaction::DataAnnotatable::COSInfo::"
                                 "allocateInstance(class tlox::COSInterface *)"},
            .deallocateInstance = {"void __cdecl graphics::chart::interaction::DataAnnotatable::COSInfo::"
                                   "deallocateInstance(class tlox::COSInterface *,void *)"},
            .setup = {"void __cdecl graphics::chart::interaction::DataAnnotatable::Setup(class "
                      "tlox::COSInterfacePtr)"},
            .applyingDefaults =
                {"void __cdecl graphics::chart::interaction::DataAnnotatable::ApplyingDefaults("
                 "class tlox::COSInterfacePtr)"},
            .defaultsApplied = {"void __cdecl graphics::chart::interaction::DataAnnotatable::DefaultsApplied("
                                "class tlox::COSInterfacePtr,bool)"},
            .creationComplete =
                {"void __cdecl graphics::chart::interaction::DataAnnotatable::CreationComplete("
                 "class tlox::COSInterfacePtr)"},
        })
        .constructor<gqutils::PublicConstructorAccess>()
        .property<fw::Object<&T::getDataTipTemplate, &T::setDataTipTemplate>>(
            "DataTipTemplate", fw::type{"handle"}, fw::setAccess{1}, fw::word{0xA24})
        .property<fw::Object<&T::getDataTipTemplateIS, &T::setDataTipTemplateIS>>(
            "DataTipTemplate_IS", fw::type{"handle"}, fw::setAccess{1}, fw::word{0x204})
        .method<&T::getAnnotationTarget>("getAnnotationTarget", fw::hidden, fw::placeholderDescription,
                                         fw::outputs{"any"})
        .method<&T::createDefaultDataTipRows>("createDefaultDataTipRows", fw::hidden,
                                              fw::placeholderDescription, fw::outputs{"any"})
        .method<&T::getAllValidValueSources>("getAllValidValueSources", fw::hidden,
                                             fw::placeholderDescription, fw::outputs{"any"})
        .method<&T::getNearestIndex>("getNearestIndex", fw::hidden, fw::sealed, fw::placeholderDescription,
                                     fw::outputs{"any"})
        .method<&T::getNearestPoint>("getNearestPoint", fw::hidden, fw::sealed, fw::placeholderDescription,
                                     fw::outputs{"any"})
        .method<&T::getEnclosedPoints>("getEnclosedPoints", fw::hidden, fw::sealed,
                                       fw::placeholderDescription, fw::outputs{"any"})
        .method<&T::doGetDataDescriptors>("doGetDataDescriptors", fw::hidden, fw::access{1},
                                          fw::placeholderDescription, fw::outputs{"any"})
        .method<&T::doGetNearestIndex>("doGetNearestIndex", fw::hidden, fw::access{1},
                                       fw::placeholderDescription, fw::outputs{"any"})
        .method<&T::doGetNearestPoint>("doGetNearestPoint", fw::hidden, fw::access{1},
                                       fw::placeholderDescription, fw::outputs{"any"})
        .method<&T::doGetEnclosedPoints>("doGetEnclosedPoints", fw::hidden, fw::access{1},
                                         fw::placeholderDescription, fw::outputs{"any"})
        .method<&T::doGetDisplayAnchorPoint>("doGetDisplayAnchorPoint", fw::hidden, fw::access{1},
                                             fw::placeholderDescription, fw::outputs{"any"})
        .method<&T::doGetReportedPosition>("doGetReportedPosition", fw::hidden, fw::access{1},
                                           fw::placeholderDescription, fw::outputs{"any"})
        .method<&T::sendDataChangedEvent>("sendDataChangedEvent", fw::hidden, fw::access{1},
                                          fw::placeholderDescription)
        .gatewayMethod<&T::createCoordinateData>("createCoordinateData", fw::hidden,
                                                 fw::inputs{"any", "any", "any"}, fw::outputs{"any"},
                                                 fw::optionalInputs{1})
        .gatewayMethod<&T::getDataDescriptors>("getDataDescriptors", fw::hidden, fw::sealed,
                                               fw::inputs{"any", "any"}, fw::outputs{"any"},
                                               fw::optionalInputs{1})
        .gatewayMethod<&T::getInterpolatedPoint>("getInterpolatedPoint", fw::hidden, fw::sealed,
                                                 fw::inputs{"any"}, fw::outputs{"any", "any"})
        .gatewayMethod<&T::getInterpolatedPointInDataUnits>("getInterpolatedPointInDataUnits", fw::hidden,
                                                            fw::sealed, fw::inputs{"any"},
                                                            fw::outputs{"any", "any"})
        .gatewayMethod<&T::incrementIndex>("incrementIndex", fw::hidden, fw::sealed,
                                           fw::inputs{"any", "any", "any"}, fw::outputs{"any", "any"},
                                           fw::optionalInputs{1})
        .gatewayMethod<&T::getDisplayAnchorPoint>("getDisplayAnchorPoint", fw::hidden, fw::sealed,
                                                  fw::inputs{"any", "any"}, fw::outputs{"any"},
                                                  fw::optionalInputs{1})
        .gatewayMethod<&T::getReportedPosition>("getReportedPosition", fw::hidden, fw::sealed,
                                                fw::inputs{"any", "any"}, fw::outputs{"any"},
                                                fw::optionalInputs{1})
        .gatewayMethod<&T::doGetInterpolatedPoint>("doGetInterpolatedPoint", fw::hidden, fw::access{1},
                                                   fw::inputs{"any"}, fw::outputs{"any", "any"})
        .gatewayMethod<&T::doGetInterpolatedPointInDataUnits>("doGetInterpolatedPointInDataUnits", fw::hidden,
                                                              fw::access{1}, fw::inputs{"any"},
                                                              fw::outputs{"any", "any"})
        .gatewayMethod<&T::doIncrementIndex>("doIncrementIndex", fw::hidden, fw::access{1},
                                             fw::inputs{"any", "any", "any"}, fw::outputs{"any", "any"})
        .event("DataChanged", tlox::COSEventTraits{.description = "description",
                                                   .detailedDescription = "detailed description",
                                                   .eventDataClass = "AnnotationData"});

// A single-output query run through the implementation's gateway form.
zqArray* singleResult(void (DataAnnotatableImpl::*query)(int, zqArray*[], int, zqArray*[]),
                      DataAnnotatableImpl& impl, const zqArray* argument) {
    // Starts as null so that a query that writes no output gives the caller null and not an
    // undefined pointer.
    zqArray* out[1] = {nullptr};
    // The gateway signature takes non-const inputs, hence the cast; the queries run this way must
    // still treat the argument as read-only. A null argument is passed on as one null input, with
    // the count still 1.
    zqArray* in[1] = {const_cast<zqArray*>(argument)};
    (impl.*query)(1, out, 1, in);
    // Nothing is released here: the array the query stored goes straight to the caller.
    return out[0];
}

}  // namespace

// Setup reads its trace name from this table too, so the table must be built before the first
// object is set up.
const ::chart::framework::ClassDescription& DataAnnotatable::definition() {
    return kDataAnnotatable;
}

// Defined here, where DataAnnotatableImpl is a complete type. It drops only this object's share of
// the implementation, so a query that still holds its own share can finish with it.
DataAnnotatable::~DataAnnotatable() = default;

void DataAnnotatable::Setup(tlox::COSInterfacePtr object) {
    const auto trace = traceOf(definition().traces.setup);
    // The result is not used; the call is made for its effect alone, ahead of the base set-up.
    fw::getClassInfo<DataAnnotatable>();
    Mixin::Setup(object);
    // Comes after the base set-up because the implementation is built from this object's own host
    // reference. It replaces any implementation already held, so a second Setup does not carry
    // over the state of the first.
    createDataAnnotatableImpl();
}

// --- the query implementation ---

std::shared_ptr<DataAnnotatableImpl> DataAnnotatable::getOrCreateDataAnnotatableImpl() {
    // Covers an object that is queried before Setup has run. There is no lock, so two threads
    // making the first query together could each create one.
    if (!impl_) createDataAnnotatableImpl();
    // Returns a shared copy, not a reference to the member, so the caller's implementation
    // survives a later replacement of `impl_`.
    return impl_;
}

void DataAnnotatable::createDataAnnotatableImpl() {
    // The new implementation is complete before the assignment, so if its construction throws, the
    // one held before stays in place. The old one is destroyed when its last holder lets go, which
    // may be after this call. The implementation receives a raw pointer to the host object.
    impl_ = std::make_shared<DataAnnotatableImpl>(getCOSReference().get());
}

// --- typed accessors ---

void DataAnnotatable::setDataTipTemplateProperty(tlox::COSInterfacePtr value, ClientEnum client) {
    // The property is picked by its name at compile time, so this string must stay equal to the
    // one in the class table.
    fw::setObject<T, "DataTipTemplate">(*this, value, client);
}
// Not const, unlike a plain field getter, because the value is read through the host's property
// road and not from the member.
tlox::COSInterfacePtr DataAnnotatable::getDataTipTemplateProperty() {
    return fw::readObject<T, "DataTipTemplate">(*this);
}
// Uses its own property name although both properties share one template, so the host applies the
// access and word settings of the DataTipTemplate_IS row.
void DataAnnotatable::setDataTipTemplate_ISProperty(tlox::COSInterfacePtr value, ClientEnum client) {
    fw::setObject<T, "DataTipTemplate_IS">(*this, value, client);
}
// Reads through the DataTipTemplate_IS row; the member of that name stays empty and would be of no
// use here.
tlox::COSInterfacePtr DataAnnotatable::getDataTipTemplate_ISProperty() {
    return fw::readObject<T, "DataTipTemplate_IS">(*this);
}

// --- queries: each holds the implementation while it runs ---

zqArray* DataAnnotatable::getAnnotationTarget() {
    // Needs no query implementation: the target is worked out from the host reference alone, so
    // this call never creates one.
    return annotationTargetOf(getCOSReference());
}
zqArray* DataAnnotatable::getNearestIndex(const zqArray* index) {
    // The local share matters if the query leads back into Setup: `impl_` is then replaced, but
    // the object running this query stays alive until the function returns.
    const auto impl = getOrCreateDataAnnotatableImpl();
    return singleResult(&DataAnnotatableImpl::getNearestIndex, *impl, index);
}
zqArray* DataAnnotatable::getNearestPoint(const zqArray* position) {
    const auto impl = getOrCreateDataAnnotatableImpl();
    // The position is passed on as it came, without a check of its shape or type; that is left to
    // the implementation.
    return singleResult(&DataAnnotatableImpl::getNearestPoint, *impl, position);
}
zqArray* DataAnnotatable::getEnclosedPoints(const zqArray* polygon) {
    const auto impl = getOrCreateDataAnnotatableImpl();
    // The polygon travels as a single input array, which is why this query fits the one-input
    // helper.
    return singleResult(&DataAnnotatableImpl::getEnclosedPoints, *impl, polygon);
}
void DataAnnotatable::getDataDescriptors(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    // The temporary shared pointer lives until the end of the full expression, so it covers the
    // whole call just as a named local would. The table marks one of the two inputs as optional,
    // and `nrhs` is forwarded unchanged so that the implementation can tell whether it was given.
    getOrCreateDataAnnotatableImpl()->getDataDescriptors(nlhs, plhs, nrhs, prhs);
}
void DataAnnotatable::getInterpolatedPoint(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    // Declared with two outputs, which singleResult cannot carry, so the caller's output slots are
    // handed over directly.
    getOrCreateDataAnnotatableImpl()->getInterpolatedPoint(nlhs, plhs, nrhs, prhs);
}
void DataAnnotatable::getInterpolatedPointInDataUnits(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    // Has the same argument layout as getInterpolatedPoint, so a mix-up of the two would compile;
    // keep each paired with the implementation method of its own name.
    getOrCreateDataAnnotatableImpl()->getInterpolatedPointInDataUnits(nlhs, plhs, nrhs, prhs);
}
void DataAnnotatable::incrementIndex(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    // One of the three inputs is optional here, but the table marks none as optional for
    // doIncrementIndex, so a do-method call needs all three.
    getOrCreateDataAnnotatableImpl()->incrementIndex(nlhs, plhs, nrhs, prhs);
}
void DataAnnotatable::getDisplayAnchorPoint(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    // Has one output but an optional second input, so it needs the count and cannot use
    // singleResult, which always passes one input.
    getOrCreateDataAnnotatableImpl()->getDisplayAnchorPoint(nlhs, plhs, nrhs, prhs);
}
void DataAnnotatable::getReportedPosition(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    // Forwards the same layout as getDisplayAnchorPoint: one or two inputs and one output.
    getOrCreateDataAnnotatableImpl()->getReportedPosition(nlhs, plhs, nrhs, prhs);
}

// --- do-method defaults: a chart class defines these ---

zqArray* DataAnnotatable::doGetDataDescriptors(const zqArray*, const zqArray*) {
    // There is no return statement after the call, so throwMethodNotImplemented must never return.
    // The name passed should match the table, as it tells the user which method the chart class
    // lacks.
    throwMethodNotImplemented("doGetDataDescriptors");
}
zqArray* DataAnnotatable::doGetNearestIndex(const zqArray*) {
    // Reached only when the chart class has no version of its own; getNearestIndex itself goes to
    // the implementation and not here.
    throwMethodNotImplemented("doGetNearestIndex");
}
zqArray* DataAnnotatable::doGetNearestPoint(const zqArray*) {
    throwMethodNotImplemented("doGetNearestPoint");
}
zqArray* DataAnnotatable::doGetEnclosedPoints(const zqArray*) {
    throwMethodNotImplemented("doGetEnclosedPoints");
}
zqArray* DataAnnotatable::doGetDisplayAnchorPoint(const zqArray*, const zqArray*) {
    // Takes two fixed parameters, whereas getDisplayAnchorPoint receives a counted list in which
    // one input may be left out.
    throwMethodNotImplemented("doGetDisplayAnchorPoint");
}
zqArray* DataAnnotatable::doGetReportedPosition(const zqArray*, const zqArray*) {
    throwMethodNotImplemented("doGetReportedPosition");
}
void DataAnnotatable::doGetInterpolatedPoint(int, zqArray*[], int, zqArray*[]) {
    // Raises before any output slot is written, so the caller must not read `plhs` after the
    // error.
    throwMethodNotImplemented("doGetInterpolatedPoint");
}
void DataAnnotatable::doGetInterpolatedPointInDataUnits(int, zqArray*[], int, zqArray*[]) {
    throwMethodNotImplemented("doGetInterpolatedPointInDataUnits");
}
void DataAnnotatable::doIncrementIndex(int, zqArray*[], int, zqArray*[]) {
    // The gateway do-methods leave their parameters unnamed because the error is raised whatever
    // the arguments are.
    throwMethodNotImplemented("doIncrementIndex");
}

// --- DataChanged ---

void DataAnnotatable::sendDataChangedEvent() {
    // Makes an implementation if there is none, so the event can be sent even before the first
    // query. The local share keeps it alive while listeners run, should one of them cause it to be
    // replaced.
    const auto impl = getOrCreateDataAnnotatableImpl();
    notifyDataChanged(impl->objectReference());
}

// --- lookups and registration ---

DataAnnotatable* asDataAnnotatable(tlox::COSInterfacePtr object) {
    // Gives a borrowed pointer into the host object, so use it only while that object lives and
    // after a null test.
    return fw::castTo<DataAnnotatable>(object.get());
}

// Until the class is registered, asDataAnnotatable answers null, so registration has to come
// before any lookup.
void registerDataAnnotatableClass() {
    fw::registerClass<DataAnnotatable>();
}

}  // namespace graphics::chart::interaction
