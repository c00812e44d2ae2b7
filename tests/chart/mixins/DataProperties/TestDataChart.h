// A test-only chart class that inherits DataProperties and declares the channels X, Y and Z as
// the line chart does (property names "XData", "YData", "ZData"; flags false and true).
#pragma once

#include "chart/framework/MixinClass.h"

namespace testing_support {

class TestDataChart : public chart::framework::MixinClass<TestDataChart> {
  public:
    static const chart::framework::ClassDescription& definition();
};

// Registers DataProperties, then the test class, into the host's graphics mixin package.
void registerTestDataChartClass();

}  // namespace testing_support
