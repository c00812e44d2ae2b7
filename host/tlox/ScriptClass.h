// Host-language classes that drivers define: classes whose methods are C++ callables, so that a
// test can stand in for the host's own classes (and override a library method by name).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/tlox/COSClass.h"
#include "host/util/Recorder.h"

namespace host {

using ScriptMethod = std::function<void(int& nlhs, zqArray* plhs[], int nrhs, zqArray* prhs[])>;

struct ScriptMethodDef {
    std::string name;
    ScriptMethod body;
    bool isStatic = false;
};

// A property whose read, write and release of a value its read handed out are C++ callables
// (without a getter it reads as empty, without a setter a write does nothing, without a release
// a value given back is left alone).
struct ScriptPropertyDef {
    std::string name;
    std::function<tlox::COSValue(tlox::COSInterface* object)> get;
    std::function<void(tlox::COSInterface* object, tlox::COSValue value)> set = {};
    std::function<void(tlox::COSInterface* object, tlox::COSValue value)> release = {};
};

struct ScriptClassDef {
    std::string package;                    // registered on demand
    std::string name;                       // short name
    std::vector<std::string> superclasses;  // full names, in order
    std::vector<ScriptMethodDef> methods;
    std::vector<std::string> events;
};

// Adds the class to its package in the current context (or the process) and returns it.
// Constructing an object runs the first superclass's constructor method with the same inputs.
tlox::COSClass* defineScriptClass(const ScriptClassDef& def);
// The same with properties, declared after the methods and events.
tlox::COSClass* defineScriptClass(const ScriptClassDef& def, std::vector<ScriptPropertyDef> properties);

// One call of a method that a host-language class defines: the class's full name, the method
// and the calling client (compared, never followed: it may be gone).
struct ScriptMethodCall {
    std::string className;
    std::string method;
    const tlox::COSClient* client;
};
Recorder<ScriptMethodCall>& scriptMethodCalls();

}  // namespace host
