// The event data of DataChanged, graphics::chart::eventdata::AnnotationData: the event's name and
// the object that sent it. Registered as "AnnotationData" of the chart event-data package, a
// host class with a private constructor; host-language listeners receive an instance of it.
#pragma once

#include <string>

#include "chart/framework/ClassLookup.h"
#include "host/tlox/COSEventData.h"

namespace graphics::chart::eventdata {

class AnnotationData : public tlox::COSEventData {
  public:
    using COSInfo = ::chart::framework::ClassInfo<AnnotationData>;
    static constexpr bool kFillsClassCacheOnConstruction = false;
    static const ::chart::framework::ClassDescription& definition();

    // The library part of a host instance: no name yet, the instance itself as the source.
    AnnotationData() = default;
    // Event data of `eventName` sent by `source`.
    AnnotationData(tlox::COSInterface* source, std::string eventName);

    // An instance that the host allocates names itself as the source. It holds itself without a
    // counted reference, since a counted one would keep the instance alive for ever.
    void bindHost(tlox::COSInterface* object) { self_ = object; }

    tlox::COSInterned getEventName() const override;
    tlox::COSInterfacePtr getSource() const override;
    tlox::COSEventData* clone() const override;
    // A new 1-by-1 AnnotationData object array (scope 0) whose instance carries a copy of this
    // event data; the caller gives it back through releaseUserData.
    zqArray* getUserData() override;

    // The hooks of the constructor method: nothing to set up.
    void Setup(tlox::COSInterfacePtr) {}
    void SetupFailed(tlox::COSInterfacePtr) {}
    void CreationComplete(tlox::COSInterfacePtr) {}

    const std::string& eventNameText() const { return eventName_; }

  private:
    std::string eventName_;
    tlox::COSInterfacePtr source_;
    tlox::COSInterface* self_ = nullptr;
};

// The AnnotationData class of the current context, or null.
tlox::COSClass* getClassPtr();
void registerAnnotationDataClass();

}  // namespace graphics::chart::eventdata
