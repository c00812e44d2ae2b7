// A second test-only mixin: a "Parent" property (so a failed construction resets it) and a
// static method whose result holds a counted object (so a result not returned can be seen freed).
#pragma once

#include <vector>

#include "chart/framework/MixinClass.h"
#include "host/zq/matrix.h"

namespace testing_support {

class TestParented : public chart::framework::MixinClass<TestParented> {
  public:
    static const chart::framework::ClassDescription& definition();

    tlox::COSValue getParent(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*) { return {}; }
    void setParent(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*, tlox::COSValue v) {
        const auto* array = v.as<const zqArray>();
        parentSets.push_back(array ? int(zqGetM(array) * 10 + zqGetN(array)) : -1);
    }

    // While set, Setup marks the host object gone (as if it was deleted during set-up).
    static inline bool goneAfterSetup = false;
    void Setup(tlox::COSInterfacePtr object) override;

    // Static method "wrap": a new 1-by-1 object array holding the object of input 1.
    static zqArray* wrap(const zqArray* object);
    static inline int wrapCalls = 0;

    std::vector<int> parentSets;  // each set's value as rows*10+columns
};

void registerTestParentedClass();

}  // namespace testing_support
