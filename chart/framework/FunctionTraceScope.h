// The function-scope trace: an entry and an exit record on a class logger around one call,
// indented by nesting, with " [throw]" on the exit record of a scope left by an exception.
#pragma once

#include <exception>
#include <string_view>

#include "host/foundation/log/DiagnosticLogger.h"

namespace chart {

inline constexpr int kTraceEntrySeverity = 32;
inline constexpr int kTraceExitSeverity = 64;

class FunctionTraceScope {
public:
    // `signature` and `path` are views into static text; nothing is copied while tracing is off.
    FunctionTraceScope(foundation::log::diagnostic_logger& logger, std::string_view signature,
                       std::string_view path, int line)
        : logger_(&logger),
          enabled_((logger.flags() & foundation::log::kTraceFlag) != 0),
          signature_(signature),
          path_(path),
          line_(line),
          exceptionsAtEntry_(std::uncaught_exceptions()) {
        if (enabled_) open();
    }
    ~FunctionTraceScope() {
        if (enabled_) close();
    }
    FunctionTraceScope(const FunctionTraceScope&) = delete;
    FunctionTraceScope& operator=(const FunctionTraceScope&) = delete;

    // Where the traced function lives (kept for debuggers; records carry only the signature).
    std::string_view sourcePath() const { return path_; }
    int sourceLine() const { return line_; }

private:
    void open();
    void close() noexcept;

    foundation::log::diagnostic_logger* logger_;
    bool enabled_;
    std::string_view signature_;
    std::string_view path_;  // kept with the scope, never written to a record
    int line_;
    int exceptionsAtEntry_;
};

}  // namespace chart
