// The constructor method info of a generated class: runs Setup, applies the constructor's
// name-value pairs and runs CreationComplete; a failure of the pairs is answered by SetupFailed
// and the reset of "Parent", and then passes on unchanged.
#pragma once

#include <memory>

#include "chart/framework/ClassDescription.h"

namespace gqutils {

// Access words of the constructor method.
struct PublicConstructorAccess {
    static constexpr tlox::MemberAccess value = 0;
};
struct PrivateConstructorAccess {
    static constexpr tlox::MemberAccess value = 2;
};

class ObjectCtorMI final : public tlox::COSMethodInfo {
  public:
    // `signature` becomes the info's own.
    ObjectCtorMI(tlox::COSClass* cls, tlox::COSMethodSignature* signature,
                 const chart::framework::ClassDescription& description);
    ~ObjectCtorMI() override = default;

    tlox::COSInterned getName() const override;
    tlox::MemberAccess getMemberAccess() const override { return description_.constructorAccess; }
    const tlox::COSMethodSignature* getSignature() const override { return signature_.get(); }
    void invoke(tlox::COSClient* client, int& nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[]) override;

  private:
    tlox::COSClass* class_;
    std::unique_ptr<tlox::COSMethodSignature> signature_;
    const chart::framework::ClassDescription& description_;
};

}  // namespace gqutils
