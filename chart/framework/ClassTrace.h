// The function-scope trace of a generated class's allocation, construction and hooks: opened on
// the class's logger, or nothing for a class declared without one.
#pragma once

#include <optional>

#include "chart/framework/ClassDescription.h"
#include "chart/framework/FunctionTraceScope.h"

namespace chart::framework {

class ClassTrace {
  public:
    ClassTrace(const ClassDescription& d, const TraceText& t) {
        if (d.logger) scope_.emplace(*d.logger, t.signature, d.sourcePath, t.line);
    }

  private:
    std::optional<FunctionTraceScope> scope_;
};

}  // namespace chart::framework
