// The graphics utility library's class-info base: keeps the class object and the host value of
// the definition, and gives the class its own client.
#pragma once

#include <memory>

#include "host/tlox/COSClass.h"
#include "host/tlox/COSClient.h"

namespace gqutils {

class BaseObjectCOSInfo : public tlox::COSUseCustomMetaData, public tlox::COSClassInfo {
  public:
    BaseObjectCOSInfo() = default;
    ~BaseObjectCOSInfo() override = default;

    // The class's own client (named after the class info).
    tlox::COSClient* getClient() const;

    tlox::COSClass* classObject() const { return classObject_; }
    tlox::COSValue definitionValue() const { return definitionValue_; }

  protected:
    void storeDefinition(tlox::COSClass* cls, tlox::COSValue value) {
        classObject_ = cls;
        definitionValue_ = value;
    }

  private:
    tlox::COSClass* classObject_ = nullptr;
    tlox::COSValue definitionValue_;
    mutable std::unique_ptr<tlox::COSClient> client_;
};

}  // namespace gqutils
