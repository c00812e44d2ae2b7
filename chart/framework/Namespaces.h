// The library's class packages: one exported getter per package, registering it on first use
// (once per context when class objects live per context, else once per process).
#pragma once

#include "host/tlox/COSPackage.h"

#define QVCHART_EXPORT __attribute__((visibility("default")))

namespace graphics::chart {
QVCHART_EXPORT tlox::COSPackage* getNamespace();
}
namespace graphics::chart::eventdata {
QVCHART_EXPORT tlox::COSPackage* getNamespace();
}
namespace graphics::chart::interaction {
QVCHART_EXPORT tlox::COSPackage* getNamespace();
}
namespace graphics::chart::internal {
QVCHART_EXPORT tlox::COSPackage* getNamespace();
}
namespace graphics::chart::mixin {
QVCHART_EXPORT tlox::COSPackage* getNamespace();
}
namespace graphics::chart::primitive {
QVCHART_EXPORT tlox::COSPackage* getNamespace();
}
namespace graphics::illustration {
QVCHART_EXPORT tlox::COSPackage* getNamespace();
}
namespace graphics::shape {
QVCHART_EXPORT tlox::COSPackage* getNamespace();
}
namespace graphics::shape::internal {
QVCHART_EXPORT tlox::COSPackage* getNamespace();
}
namespace graphics::shape::internal::arrow {
QVCHART_EXPORT tlox::COSPackage* getNamespace();
}

namespace chart {
// The description and details callbacks handed to the host with each of the ten packages.
const char* describeNamespace(const char* packageName);
const char* describeNamespaceDetails(const char* packageName);
}  // namespace chart
