// The host layer records warnings, legacy error calls, hook calls, notices and host-language
// calls for drivers to inspect. Tests forget them once their fixture is built, so that they see
// only what the case itself caused; fuzz targets after each input, since records left to grow
// look like a leak to libFuzzer, which then scans the whole heap after every input that raised
// an error.
#pragma once

#include "host/foundation/diag/Diagnostics.h"
#include "host/gqdatatypes/PrimitiveFilters.h"
#include "host/gqscene/ChildPeers.h"
#include "host/gqscene/ForceUpdate.h"
#include "host/gqscene/Group.h"
#include "host/gqscene/NonNumericConversion.h"
#include "host/gqscene/SceneNode.h"
#include "host/gqutils/DefaultProperties.h"
#include "host/gqutils/FanoutProperty.h"
#include "host/gqutils/HostMixin.h"
#include "host/gqutils/Mixin.h"
#include "host/gqutils/PropertyByName.h"
#include "host/gqutils/Themes.h"
#include "host/gqutils/UDDConverter.h"
#include "host/gqutils/WebPropertySetCheck.h"
#include "host/interp/Interpreter.h"
#include "host/tlox/COSObject.h"
#include "host/tlox/COSPackage.h"
#include "host/tlox/ObjectManager.h"
#include "host/util/utUtil.h"
#include "host/zq/Recorders.h"

namespace testing_support {

inline void forgetHostRecords() {
    host::warnings().clear();
    host::legacyErrors().clear();
    host::mixinHookCalls().clear();
    host::postSetNotices().clear();
    host::webPropertySetChecks().clear();
    host::webPropertyGetChecks().clear();
    host::uddConversions().clear();
    host::fanoutCalls().clear();
    host::defaultPropertyCalls().clear();
    host::themeApplications().clear();
    host::mixinCalls().clear();
    host::propertySetsByName().clear();
    host::childPeerCalls().clear();
    host::forcedUpdates().clear();
    host::externalFormConversions().clear();
    host::objectServiceCalls().clear();
    host::filterCalls().clear();
    host::nonNumericCalls().clear();
    host::sceneHookCalls().clear();
    host::sceneNotices().clear();
    host::hostCalls().clear();
    host::printed().clear();
    host::failedChecks().clear();
    host::classInfoAdditions().clear();
    host::childListCalls().clear();
}

}  // namespace testing_support
