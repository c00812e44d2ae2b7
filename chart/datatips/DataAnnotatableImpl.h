// The data-tip query road of a DataAnnotatable chart object: each query is checked, offered to
// the data-cursor behaviour helper of the object's annotation target and, when the helper does
// not answer it, handed to the object's own do-method by name. The implementation also turns
// the helper's "StateChanged" into the object's DataChanged.
#pragma once

#include <memory>

#include "host/tlox/COSListener.h"
#include "host/zq/matrix.h"

namespace graphics::chart::interaction {

class DataAnnotatableImpl {
  public:
    // `object` is the chart object that owns this implementation; it is held without a count,
    // since the object holds the implementation.
    explicit DataAnnotatableImpl(tlox::COSInterface* object) : object_(object) {}
    ~DataAnnotatableImpl();
    DataAnnotatableImpl(const DataAnnotatableImpl&) = delete;
    DataAnnotatableImpl& operator=(const DataAnnotatableImpl&) = delete;

    tlox::COSInterfacePtr objectReference() const { return tlox::COSInterfacePtr(object_); }

    // The queries, in the host calling convention (the inputs after the object).
    void getDataDescriptors(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void getDisplayAnchorPoint(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void getReportedPosition(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void getNearestIndex(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void getNearestPoint(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void getInterpolatedPoint(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void getInterpolatedPointInDataUnits(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void getEnclosedPoints(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void incrementIndex(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);

    // Offers a query to the behaviour helper: the helper method `name` receives the helper, the
    // behaviour and the arguments; its first `nlhs` outputs go to `plhs`, its last one says
    // whether it handled the query. Not handled when the target has no behaviour.
    bool callBehaviorHelper(const char* name, int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    // The helper object's array, constructed (and listened to) on first use.
    const matrix::unique_array& getBehaviorHelper();

    // One row of the road (defined with the road).
    struct Query;

  private:
    void run(const Query& query, int nlhs, zqArray* plhs[], zqArray* args[], int nargs);
    // A query of an index and an optional factor (zero when not given), checked and then run.
    void runIndexQuery(const Query& query, int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);

    tlox::COSInterface* object_;
    matrix::unique_array behaviorHelper_;
    std::unique_ptr<tlox::COSListener> listener_;
};

// The data-cursor behaviour of the object's annotation target, or null.
matrix::unique_array getDataCursorBehavior(const tlox::COSInterfacePtr& object);
// The body of getAnnotationTarget: a 1-by-1 object array of the object itself.
zqArray* annotationTargetOf(const tlox::COSInterfacePtr& object);
// Sends DataChanged once from a live object, with AnnotationData naming it as the source.
void notifyDataChanged(const tlox::COSInterfacePtr& object);

}  // namespace graphics::chart::interaction
