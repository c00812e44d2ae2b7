// The web property-set check: asked before a property set stores anything; it may raise. The
// host lets drivers install their own (an empty one makes callers raise std::bad_function_call).
#pragma once

#include <functional>
#include <string>

#include "host/tlox/COSInterface.h"
#include "host/util/Recorder.h"

namespace gqutils {

using CheckWebPropertySetSupport = std::function<void(tlox::COSInterfacePtr, std::string, tlox::COSValue)>;

// The installed check; by default it accepts every set and records the property name.
const CheckWebPropertySetSupport& getCheckWebPropertySetSupportFunctor();

}  // namespace gqutils

namespace host {
void setCheckWebPropertySetSupportFunctor(gqutils::CheckWebPropertySetSupport check);
void resetCheckWebPropertySetSupportFunctor();
Recorder<std::string>& webPropertySetChecks();  // names the default check was asked about
}  // namespace host
