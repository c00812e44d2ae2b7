// The web property checks: asked before a property set stores anything (the set check) and
// before a simple property info hands out its value (the get check); either may raise. The host
// lets drivers install their own (an empty one makes callers raise std::bad_function_call).
#pragma once

#include <functional>
#include <string>

#include "host/tlox/COSInterface.h"
#include "host/util/Recorder.h"

namespace gqutils {

// Both take the object, the property name and the value (the get check: an empty value).
using CheckWebPropertySetSupport = std::function<void(tlox::COSInterfacePtr, std::string, tlox::COSValue)>;
using CheckWebPropertyGetSupport = CheckWebPropertySetSupport;

// The installed checks; by default each accepts everything and records the property name.
const CheckWebPropertySetSupport& getCheckWebPropertySetSupportFunctor();
const CheckWebPropertyGetSupport& getCheckWebPropertyGetSupportFunctor();

}  // namespace gqutils

namespace host {
void setCheckWebPropertySetSupportFunctor(gqutils::CheckWebPropertySetSupport check);
void resetCheckWebPropertySetSupportFunctor();
Recorder<std::string>& webPropertySetChecks();  // names the default set check was asked about
void setCheckWebPropertyGetSupportFunctor(gqutils::CheckWebPropertyGetSupport check);
void resetCheckWebPropertyGetSupportFunctor();
Recorder<std::string>& webPropertyGetChecks();  // names the default get check was asked about
}  // namespace host
