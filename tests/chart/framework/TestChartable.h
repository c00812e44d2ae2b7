// A test-only mixin with tables shaped like the first data mixins': one data channel (XData with
// its Mode, _I and Cache companions, a source name with its own Mode and _I), an on/off
// internal, one instance method and one event.
#pragma once

#include <cstdint>

#include "chart/framework/MixinClass.h"
#include "host/zq/matrix.h"

namespace testing_support {

class TestChartable : public chart::framework::MixinClass<TestChartable> {
  public:
    static const chart::framework::ClassDescription& definition();

    // Hand-written accessors of the stubs.
    tlox::COSValue getXDataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*) {
        return xData;
    }
    void setXDataImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*, tlox::COSValue v) {
        xData = v;
    }
    tlox::COSValue getXDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*) {
        return cache;
    }
    void setXDataCacheImpl(const tlox::COSPropInfo*, tlox::COSClient*, tlox::COSInterface*,
                           tlox::COSValue v) {
        cache = v;
    }

    // Method "countCalls": counts the calls and answers the count.
    zqArray* countCalls() {
        ++calls;
        return zqCreateDoubleScalar(calls);
    }

    tlox::COSValue xData;
    std::uint8_t XDataMode = 0;
    tlox::COSValue cache;
    char* XDataSource_I = nullptr;
    std::uint8_t XDataSourceMode = 0;
    std::uint8_t RecomputeNeeded = 1;
    int calls = 0;
};

// Registers the class into the host's mixin package.
void registerTestChartableClass();

}  // namespace testing_support
