// The function-scope trace.
#include "chart/framework/FunctionTraceScope.h"

#include <mutex>
#include <string>

namespace chart {

void FunctionTraceScope::open() {
    if ((logger_->flags() & foundation::log::kTraceFlag) != 0 && logger_->core()->get_logging_enabled()) {
        boost::log::record rec;
        {
            std::lock_guard lock(logger_->exclusiveLock());
            rec = logger_->openRecord(kTraceEntrySeverity);
        }
        if (rec) {
            const int before = std::uncaught_exceptions();
            std::string message(signature_);
            // A record formatted while a new exception started is dropped, not pushed.
            if (std::uncaught_exceptions() <= before) logger_->pushRecord(std::move(rec), message);
        }
    }
    logger_->indentation().increase();
}

void FunctionTraceScope::close() noexcept {
    try {
        logger_->indentation().decrease();
        if (!logger_->core()->get_logging_enabled()) return;
        boost::log::record rec;
        {
            std::lock_guard lock(logger_->exclusiveLock());
            rec = logger_->openRecord(kTraceExitSeverity);
        }
        if (!rec) return;
        std::string message(signature_);
        if (std::uncaught_exceptions() > exceptionsAtEntry_) message += " [throw]";
        logger_->pushRecord(std::move(rec), message);
    } catch (...) {
        // Closing a trace never disturbs the traced call's own result or exception.
    }
}

}  // namespace chart
