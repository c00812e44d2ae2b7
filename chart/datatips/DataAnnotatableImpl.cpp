// The data-tip query road, the behaviour helper and its listener, and the DataChanged notice.
#include "chart/datatips/DataAnnotatableImpl.h"

#include <array>
#include <vector>

#include "chart/datatips/DataTipArgumentChecks.h"
#include "chart/datatips/HostLanguageValues.h"
#include "chart/framework/HostArrayRoutines.h"
#include "chart/framework/TypedAccessors.h"
#include "chart/hostcalls/BehaviorWrapper.h"
#include "chart/hostcalls/BrushingWrapper.h"
#include "chart/mixins/DataAnnotatable/DataAnnotatable.h"
#include "chart/objects/AnnotationData.h"
#include "host/gqutils/TLOXMethodCalls.h"
#include "host/tlox/COSClient.h"
#include "host/tlox/ObjectManager.h"
#include "host/zq/zqClassQueries.h"

namespace graphics::chart::interaction {
namespace {

using ::chart::framework::internedOnce;  // names interned once per process
using matrix::unique_array;
using tlox::internal::makeInterned;

constexpr const char* kBehaviorHelperClass =
    "vextal.graphics.chart.interaction.dataannotatable.DataCursorBehaviorHelper";
// The access with which DataAnnotatable declares its do-methods.
constexpr tlox::MemberAccess kDoMethodAccess = 1;

// Runs the object's DataChanged when the behaviour helper reports a change of its state.
class StateChangedListenerOp final : public tlox::COSListenerOp {
  public:
    // The pointer is borrowed: the implementation holds the listener in `listener_`, and execute
    // reaches back through it for the object whose data changed.
    explicit StateChangedListenerOp(DataAnnotatableImpl* impl) : impl_(impl) {}
    void execute(tlox::COSInterface*, tlox::COSEventData*) override {
        notifyDataChanged(impl_->objectReference());
    }

  private:
    DataAnnotatableImpl* impl_;
};

// The client of DataAnnotatable's class, with which the road calls the object's methods.
tlox::COSClient* annotatableClient() {
    // Without class info for DataAnnotatable the calls still go out, but as the public client.
    auto* info = ::chart::framework::getClassInfo<DataAnnotatable>();
    return info ? info->getClient() : COSGetPublicClient();
}

// The two constant inputs of the behaviour lookup, made once and kept until unload.
zqArray* dataCursorText() {
    static const unique_array text(zqCreateString("DataCursor"));
    return text.get();
}
zqArray* peekText() {
    static const unique_array text(zqCreateString("-peek"));
    return text.get();
}

// An empty reference counts as deleted, so one test covers both cases before the object is
// dereferenced.
bool isDeleted(const tlox::COSInterfacePtr& object) {
    return !object || object->isDeleted();
}

}  // namespace

// One row of the road: the helper method offered the query (and how many of the query's
// arguments it receives after the object; -1 for none, not even the object), the do-method,
// the number of outputs, and the steps the row has.
struct DataAnnotatableImpl::Query {
    // Null means the row has no helper step, and the query goes straight to the do-method.
    const char* helper = nullptr;
    int helperArguments = 0;
    tlox::COSInterned (*doMethod)() = nullptr;
    int outputs = 1;
    // When set, a deleted object ends the query with empty results instead of a do-method call.
    bool answersNothingWhenDeleted = true;
    bool translatesPosition = false;
    bool secondOutputOnlyWhenAsked = false;
};

namespace {

using Query = DataAnnotatableImpl::Query;
const Query kDataDescriptors{.helper = "getDataDescriptorsHelper",
                             .helperArguments = 2,
                             .doMethod = &internedOnce<"doGetDataDescriptors">,
                             .outputs = 1};
// With -1 the helper is called with just itself and the behaviour, so neither the object, the
// index nor the factor reaches it.
const Query kDisplayAnchorPoint{.helper = "anchorHelper",
                                .helperArguments = -1,
                                .doMethod = &internedOnce<"doGetDisplayAnchorPoint">,
                                .outputs = 1};
const Query kReportedPosition{.helper = "reportedPositionHelper",
                              .helperArguments = -1,
                              .doMethod = &internedOnce<"doGetReportedPosition">,
                              .outputs = 1};
const Query kNearestIndex{
    .doMethod = &internedOnce<"doGetNearestIndex">, .outputs = 1, .answersNothingWhenDeleted = false};
// The helper gets the position as the caller gave it; the translation to container coordinates
// happens later and affects the do-method alone.
const Query kNearestPoint{.helper = "nearestPointHelper",
                          .helperArguments = 1,
                          .doMethod = &internedOnce<"doGetNearestPoint">,
                          .outputs = 1,
                          .translatesPosition = true};
const Query kInterpolatedPoint{.helper = "interpolatedPointHelper",
                               .helperArguments = 1,
                               .doMethod = &internedOnce<"doGetInterpolatedPoint">,
                               .outputs = 2,
                               .translatesPosition = true};
const Query kInterpolatedPointInDataUnits{.doMethod = &internedOnce<"doGetInterpolatedPointInDataUnits">,
                                          .outputs = 2};
const Query kEnclosedPoints{
    .doMethod = &internedOnce<"doGetEnclosedPoints">, .outputs = 1, .answersNothingWhenDeleted = false};
// Of index, direction and factor, the helper receives the first two, while the do-method receives
// all three.
const Query kIncrementIndex{.helper = "incrementHelper",
                            .helperArguments = 2,
                            .doMethod = &internedOnce<"doIncrementIndex">,
                            .outputs = 2,
                            .secondOutputOnlyWhenAsked = true};

// The position in container coordinates, when the brushing layer gives one; else null.
unique_array translatedPosition(zqArray* obj, zqArray* position) {
    zqArray* out[1] = {nullptr};
    zqArray* in[2] = {obj, position};
    ::chart::q_interface::getBrushingWrapper()->translateToContainer(1, out, 2, in);
    unique_array translated(out[0]);
    // An empty answer is turned into null so that the caller keeps the original position.
    if (translated && zqIsEmpty(translated.get())) translated.reset();
    return translated;
}

}  // namespace

DataAnnotatableImpl::~DataAnnotatableImpl() = default;

// Answers one query in fixed order: the behaviour helper may answer first, then a deleted object
// may end it, then the position is translated, and last the object's do-method is called. `args`
// must hold at least as many entries as the row's helperArguments, and `plhs` needs a second slot
// for rows with two outputs unless the second is written on request.
void DataAnnotatableImpl::run(const Query& q, int nlhs, zqArray* plhs[], zqArray* args[], int nargs) {
    const tlox::COSInterfacePtr object = objectReference();
    const unique_array obj(omCreateTLOXScalar(object));
    // Outputs are owned here from the moment they arrive, so an early return or an exception frees
    // whatever was not handed out.
    std::array<unique_array, 2> results;
    const auto finish = [&] {
        plhs[0] = handOut(results[0]);
        if (q.outputs < 2) return;
        // A second result nobody asked for is freed rather than written.
        if (q.secondOutputOnlyWhenAsked && nlhs != 2)
            results[1].reset();
        else
            plhs[1] = handOut(results[1]);
    };

    if (q.helper) {
        std::vector<zqArray*> in;
        if (q.helperArguments >= 0) {
            in.push_back(obj.get());
            in.insert(in.end(), args, args + q.helperArguments);
        }
        std::array<zqArray*, 2> out{nullptr, nullptr};
        const bool handled =
            callBehaviorHelper(q.helper, q.outputs, out.data(), static_cast<int>(in.size()), in.data());
        // Ownership is taken before `handled` is looked at, because the helper call fills `out`
        // even when it declines the query.
        for (int k = 0; k < q.outputs; ++k) results[k].reset(out[k]);
        if (handled) return finish();
        for (unique_array& r : results) r.reset();  // an unhandled answer is dropped
    }

    // This comes after the helper step, so a helper may still answer for a deleted object, and a
    // deletion during the helper call is noticed too.
    if (q.answersNothingWhenDeleted && isDeleted(object)) return finish();
    // The object takes place 0, which puts the caller's first argument at place 1, where the
    // translated position replaces it.
    std::vector<zqArray*> in{obj.get()};
    in.insert(in.end(), args, args + nargs);
    // Declared outside the branch because `in` keeps a raw pointer to it until the do-method has
    // returned.
    unique_array translated;
    if (q.translatesPosition) {
        translated = translatedPosition(obj.get(), args[0]);
        if (translated) in[1] = translated.get();
        // Tested again because the translation is an outside call that may have deleted the
        // object, and the next step calls getClass on it.
        if (isDeleted(object)) return finish();
    }
    std::array<zqArray*, 2> out{nullptr, nullptr};
    // The row's full output count is requested, not nlhs: incrementIndex asks for two even if the
    // caller wants one, and finish sorts out the surplus.
    gqutils::callTLOXMethod(q.doMethod(), kDoMethodAccess, object->getClass(), annotatableClient(), q.outputs,
                            out.data(), static_cast<int>(in.size()), in.data());
    for (int k = 0; k < q.outputs; ++k) results[k].reset(out[k]);
    finish();
}

// --- the nine queries ---

void DataAnnotatableImpl::runIndexQuery(const Query& q, int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    // The factor object must outlive run, since `args` borrows its array; 1 is the zero-based
    // place of the optional argument.
    const OptionalFactor factor(nrhs, prhs, 1);
    checkIndex(prhs[0]);
    // Both entries are passed on even when the caller gave no factor, so the do-method receives
    // three inputs: object, index and factor.
    zqArray* args[2] = {prhs[0], factor.get()};
    run(q, nlhs, plhs, args, 2);
}

void DataAnnotatableImpl::getDataDescriptors(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    runIndexQuery(kDataDescriptors, nlhs, plhs, nrhs, prhs);
}

void DataAnnotatableImpl::getDisplayAnchorPoint(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    runIndexQuery(kDisplayAnchorPoint, nlhs, plhs, nrhs, prhs);
}

void DataAnnotatableImpl::getReportedPosition(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    runIndexQuery(kReportedPosition, nlhs, plhs, nrhs, prhs);
}

void DataAnnotatableImpl::getNearestIndex(int nlhs, zqArray* plhs[], int, zqArray* prhs[]) {
    checkIndex(prhs[0]);
    run(kNearestIndex, nlhs, plhs, prhs, 1);
}

void DataAnnotatableImpl::getNearestPoint(int nlhs, zqArray* plhs[], int, zqArray* prhs[]) {
    checkPixelPosition(prhs[0]);
    run(kNearestPoint, nlhs, plhs, prhs, 1);
}

void DataAnnotatableImpl::getInterpolatedPoint(int nlhs, zqArray* plhs[], int, zqArray* prhs[]) {
    checkPixelPosition(prhs[0]);
    run(kInterpolatedPoint, nlhs, plhs, prhs, 1);
}

void DataAnnotatableImpl::getInterpolatedPointInDataUnits(int nlhs, zqArray* plhs[], int, zqArray* prhs[]) {
    run(kInterpolatedPointInDataUnits, nlhs, plhs, prhs, 1);
}

void DataAnnotatableImpl::getEnclosedPoints(int nlhs, zqArray* plhs[], int, zqArray* prhs[]) {
    checkPositionPolygon(prhs[0]);
    run(kEnclosedPoints, nlhs, plhs, prhs, 1);
}

void DataAnnotatableImpl::incrementIndex(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) {
    // The factor sits at place 2 here, because the direction comes between it and the index.
    const OptionalFactor factor(nrhs, prhs, 2);
    checkIndex(prhs[0]);
    checkDirection(prhs[1]);
    zqArray* args[3] = {prhs[0], prhs[1], factor.get()};
    run(kIncrementIndex, nlhs, plhs, args, 3);
}

// --- the behaviour helper ---

bool DataAnnotatableImpl::callBehaviorHelper(const char* name, int nlhs, zqArray* plhs[], int nrhs,
                                             zqArray* prhs[]) {
    // The behaviour is looked up afresh for each query, unlike the helper, which is kept. Having
    // none returns false, which sends run on to the do-method.
    const unique_array behavior = getDataCursorBehavior(objectReference());
    if (!behavior || zqIsEmpty(behavior.get())) return false;
    const unique_array& helper = getBehaviorHelper();
    if (!helper) return false;
    // The helper comes first as the object whose method is called. For getDataDescriptors the
    // inputs are helper, behaviour, object, index and factor, five in all.
    std::vector<zqArray*> in{helper.get(), behavior.get()};
    in.insert(in.end(), prhs, prhs + nrhs);
    // One slot more than the query's outputs: the helper method returns its "handled" flag last.
    // With nlhs 1, out[0] is the answer and out[1] the flag.
    std::vector<zqArray*> out(static_cast<std::size_t>(nlhs) + 1, nullptr);
    const tlox::COSInterfacePtr helperObject = omGetArrayElement(helper.get(), 0);
    try {
        gqutils::callTLOXMethod(::chart::internName(name), helperObject->getClass(), annotatableClient(),
                                nlhs + 1, out.data(), static_cast<int>(in.size()), in.data());
    } catch (...) {
        // The outputs are still raw pointers here, so any already filled would leak if the
        // exception passed straight through.
        for (zqArray* a : out) zqDestroyArray(a);
        throw;
    }
    // The answers go to the caller before the flag is judged, so the caller owns and must free
    // them even when false is returned.
    for (int k = 0; k < nlhs; ++k) plhs[k] = out[k];
    const unique_array flag(out[nlhs]);
    // Only a non-empty logical array with a true first element means handled; a numeric 1 does
    // not. The class and emptiness tests must precede the read of element 0.
    return flag && ::chart::arrayClassId(flag.get()) == zqLOGICAL_CLASS && !zqIsEmpty(flag.get()) &&
           zqGetLogicals(flag.get())[0];
}

const unique_array& DataAnnotatableImpl::getBehaviorHelper() {
    // The helper is built on first need and reused afterwards, which also keeps its listener
    // attached once.
    if (behaviorHelper_) return behaviorHelper_;
    static const tlox::COSInterned className = makeInterned(kBehaviorHelperClass);
    tlox::COSClass* cls = tlox::findClassByName(className);
    unique_array made(cls ? omConstructObjectWithClient(cls, 0, nullptr, COSGetPublicClient()) : nullptr);
    // A class that was not found arrives here as a null array and raises like a wrong object. The
    // member is still unset at this point, so the next query tries again.
    if (!made || !zqIsScalar(made.get()) || !omIsTLOX(made.get()) || !zqIsA(made.get(), kBehaviorHelperClass))
        throwInvalidBehaviorHelper();
    behaviorHelper_ = std::move(made);
    listener_.reset();
    listener_.reset(tlox::COSListener::createListener(new StateChangedListenerOp(this)));
    static const tlox::COSInterned stateChanged = makeInterned("StateChanged");
    // From here on a StateChanged event of the helper runs the listener's execute, which passes
    // the current object to notifyDataChanged.
    listener_->attach(omGetArrayElement(behaviorHelper_.get(), 0), stateChanged);
    return behaviorHelper_;
}

// --- lookups of the object ---

unique_array getDataCursorBehavior(const tlox::COSInterfacePtr& object) {
    if (!object) return nullptr;
    const unique_array obj(omCreateTLOXScalar(object));
    zqArray* out[1] = {nullptr};
    zqArray* in[1] = {obj.get()};
    // The object is asked for its target because the behaviour belongs to the target, which need
    // not be the object itself.
    gqutils::callTLOXMethod(internedOnce<"getAnnotationTarget">(), object->getClass(), annotatableClient(), 1,
                            out, 1, in);
    const unique_array target(out[0]);
    // Anything but a single object means there is no behaviour; the element read below relies on
    // this.
    if (!target || !zqIsScalar(target.get()) || !omIsTLOX(target.get())) return nullptr;
    const tlox::COSInterfacePtr targetObject = omGetArrayElement(target.get(), 0);
    if (!targetObject || targetObject->isDeleted()) return nullptr;
    zqArray* behavior[1] = {nullptr};
    zqArray* lookup[3] = {target.get(), dataCursorText(), peekText()};
    ::chart::q_interface::getBehaviorWrapper()->call(1, behavior, 3, lookup);
    // The result may be null or empty, and callBehaviorHelper treats both as no behaviour.
    return unique_array(behavior[0]);
}

zqArray* annotationTargetOf(const tlox::COSInterfacePtr& object) {
    // The object is its own target here: a new scalar array around it is made and passed to the
    // caller, who then owns it.
    unique_array self(omCreateTLOXScalar(object));
    return handOut(self);
}

void notifyDataChanged(const tlox::COSInterfacePtr& object) {
    // A reference of its own keeps the sender valid during the notification, even if a listener
    // clears the one the caller passed.
    const tlox::COSInterfacePtr sender = object;
    // An object in the middle of deletion sends nothing either, so listeners are not handed a
    // sender that is about to go.
    if (!sender || sender->isDeleted() || sender->isBeingDeleted()) return;
    // The notification goes through COSObject, so a sender of another kind is skipped quietly.
    auto* host = dynamic_cast<tlox::COSObject*>(sender.get());
    if (!host) return;
    // The event data lives on the stack until notify returns, so a listener must not keep its
    // address.
    eventdata::AnnotationData data(sender.get(), "DataChanged");
    host->notify(makeInterned("DataChanged"), COSGetPublicClient(), &data);
}

}  // namespace graphics::chart::interaction
