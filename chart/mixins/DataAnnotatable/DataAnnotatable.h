// The mixin graphics::chart::interaction::DataAnnotatable: a chart object that answers data-tip
// queries, carries a data-tip template and announces changes of its data with DataChanged.
// Registered as "DataAnnotatable" of the chart interaction package.
#pragma once

#include <memory>

#include "chart/framework/MixinClass.h"
#include "host/gqdatatypes/GraphicsDatatypes.h"

namespace graphics::chart::interaction {

class DataAnnotatableImpl;

class DataAnnotatable : public ::chart::framework::MixinClass<DataAnnotatable> {
  public:
    using ClientEnum = datatype::ClientEnum;

    static const ::chart::framework::ClassDescription& definition();

    DataAnnotatable() = default;
    ~DataAnnotatable() override;

    // Set-up also gives the object a fresh query implementation, whatever state it is in. The
    // other hooks are the mixin's: they reach the base only for a live object.
    void Setup(tlox::COSInterfacePtr object) override;

    // Typed accessors through the host's full property road. A setter with client 0 sets as the
    // class's own client, any other as the public client.
    virtual void setDataTipTemplateProperty(tlox::COSInterfacePtr value, ClientEnum client);
    virtual tlox::COSInterfacePtr getDataTipTemplateProperty();
    virtual void setDataTipTemplate_ISProperty(tlox::COSInterfacePtr value, ClientEnum client);
    virtual tlox::COSInterfacePtr getDataTipTemplate_ISProperty();

    // The accessors behind the two property infos. Both properties keep the one template.
    tlox::COSInterface* getDataTipTemplate(tlox::COSClient* client);
    tlox::COSInterface* getDataTipTemplateIS(tlox::COSClient* client);
    void setDataTipTemplate(tlox::COSInterface* value, tlox::COSClient* client);
    void setDataTipTemplateIS(tlox::COSInterface* value, tlox::COSClient* client);

    // --- hidden methods (the inputs after the object) ---
    zqArray* getAnnotationTarget();
    zqArray* createDefaultDataTipRows();
    zqArray* getAllValidValueSources();
    zqArray* getNearestIndex(const zqArray* index);
    zqArray* getNearestPoint(const zqArray* position);
    zqArray* getEnclosedPoints(const zqArray* polygon);
    // The do-methods: a subclass defines them; these raise MethodNotImplemented.
    zqArray* doGetDataDescriptors(const zqArray* index, const zqArray* factor);
    zqArray* doGetNearestIndex(const zqArray* index);
    zqArray* doGetNearestPoint(const zqArray* position);
    zqArray* doGetEnclosedPoints(const zqArray* polygon);
    zqArray* doGetDisplayAnchorPoint(const zqArray* index, const zqArray* factor);
    zqArray* doGetReportedPosition(const zqArray* index, const zqArray* factor);
    void sendDataChangedEvent();
    void createCoordinateData(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void getDataDescriptors(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void getInterpolatedPoint(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void getInterpolatedPointInDataUnits(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void incrementIndex(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void getDisplayAnchorPoint(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void getReportedPosition(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void doGetInterpolatedPoint(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void doGetInterpolatedPointInDataUnits(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);
    void doIncrementIndex(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]);

    // The query implementation: the one held, made first when there is none; or a fresh one
    // in place of the one held.
    std::shared_ptr<DataAnnotatableImpl> getOrCreateDataAnnotatableImpl();
    void createDataAnnotatableImpl();

  private:
    tlox::COSInterfacePtr DataTipTemplate;
    tlox::COSInterfacePtr DataTipTemplate_IS;  // stays empty: both properties keep DataTipTemplate
    std::shared_ptr<DataAnnotatableImpl> impl_;
};

// The library DataAnnotatable behind a host object, or null (no class, no object, a deleted
// object or one of another class).
DataAnnotatable* asDataAnnotatable(tlox::COSInterfacePtr object);

void registerDataAnnotatableClass();

}  // namespace graphics::chart::interaction
