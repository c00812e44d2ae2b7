// The host language interpreter's call of a function by name.
#include "host/interp/Interpreter.h"

#include <map>
#include <mutex>

#include "host/util/TestReset.h"

namespace host {
namespace {

// Keeps named C++ callables in a table and runs the one a call asks for. The mutex guards the map
// but is not held while a function runs.
struct FunctionTable {
    std::mutex mutex;
    std::map<std::string, HostFunction> functions;
};

FunctionTable& table() {
    // Allocated once and never freed, so the table stays usable while other static objects are
    // destroyed.
    static auto* t = new FunctionTable();
    return *t;
}

const TestReset kReset{[] {
    FunctionTable& t = table();
    std::lock_guard lock(t.mutex);
    t.functions.clear();
}};

}  // namespace

void defineHostFunction(const std::string& name, HostFunction fn) {
    FunctionTable& t = table();
    std::lock_guard lock(t.mutex);
    if (fn)
        t.functions[name] = std::move(fn);
    else
        t.functions.erase(name);
}

Recorder<HostCall>& hostCalls() {
    static Recorder<HostCall> r;
    return r;
}

}  // namespace host

int inCallFcn(int nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[], const char* name) {
    // Recorded before the lookup, so calls of unknown names are listed too.
    host::hostCalls().record(host::HostCall{name, nlhs, nrhs});
    host::HostFunction fn;
    {
        host::FunctionTable& t = host::table();
        std::lock_guard lock(t.mutex);
        auto it = t.functions.find(name);
        // Copied out so that the function may itself call, define or remove functions without
        // locking the mutex twice.
        if (it != t.functions.end()) fn = it->second;
    }
    if (!fn)
        throw Vantorium::QException::QExceptionEnvelope("VEXTAL:UndefinedFunction",
                                                         std::string("Undefined function '") + name + "'.");
    fn(nlhs, plhs, nrhs, prhs);
    return 0;
}
