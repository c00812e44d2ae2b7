// The host language interpreter's call of a function by name (`inCallFcn`), over a registry of
// named functions that drivers fill with C++ callables.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "host/util/Recorder.h"
#include "host/zq/zqArray.h"

namespace Vantorium::QException {

// An error of the host language, with its message identifier.
class QExceptionEnvelope : public std::runtime_error {
public:
    QExceptionEnvelope(std::string identifier, const std::string& text)
        : std::runtime_error(text), identifier_(std::move(identifier)) {}
    const std::string& identifier() const { return identifier_; }

private:
    std::string identifier_;
};

}  // namespace Vantorium::QException

// Calls the host-language function `name` with `nrhs` inputs; it fills up to `nlhs` outputs
// with new arrays the caller owns. Returns 0. An unknown name raises "VEXTAL:UndefinedFunction";
// errors of the function pass through unchanged.
int inCallFcn(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[], const char* name);

namespace host {

using HostFunction = std::function<void(int nlhs, zqArray* plhs[], int nrhs, zqArray* const prhs[])>;

// Defines (or replaces) a host-language function; an empty function removes it.
void defineHostFunction(const std::string& name, HostFunction fn);

struct HostCall {
    std::string name;
    int nlhs;
    int nrhs;
};
Recorder<HostCall>& hostCalls();  // every inCallFcn, in order

}  // namespace host
