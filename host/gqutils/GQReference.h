// The link between a library object and its host object. The link does not keep the host
// object alive (the host object owns the library object); each get hands out a counted reference.
// Through the link the library object reaches the host object's default-property record.
#pragma once

#include "host/tlox/COSInterface.h"

class QVObject {
  public:
    virtual ~QVObject() = default;
};

namespace gqutils {

class GQReference : public QVObject {
  public:
    void setCOSReference(const tlox::COSInterfacePtr& ref) { object_ = ref.get(); }
    tlox::COSInterfacePtr getCOSReference() const { return tlox::COSInterfacePtr(object_); }
    // The host object without a counted reference: usable while the host object tears itself
    // down, when a new counted reference would free it a second time.
    tlox::COSInterface* cosObject() const { return object_; }

    // Applies to this object the default property values that `parent` holds for its class
    // (gqutils::applyDefaultProperties).
    virtual void applyDefaultProperties(tlox::COSInterfacePtr parent, bool flag);
    // Empties this object's default-property record (gqutils::clearDefaultProperties).
    void clearDefaultProperty();
    // The host's abort-set switch: while on, property infos may drop a set of an equal value.
    static bool getAbortSet();

  private:
    tlox::COSInterface* object_ = nullptr;
};

}  // namespace gqutils
