// The host's diagnostic logging on Boost.Log.
#include "host/foundation/log/DiagnosticLogger.h"

#include <map>

#include <boost/log/attributes/constant.hpp>
#include <boost/log/attributes/function.hpp>
#include <boost/log/attributes/value_extraction.hpp>
#include <boost/log/expressions/message.hpp>
#include <boost/log/sinks/basic_sink_backend.hpp>
#include <boost/log/sinks/sync_frontend.hpp>
#include <boost/log/sources/record_ostream.hpp>

namespace foundation::log {
namespace {

// Turns logger calls into Boost.Log records: openRecord stamps a record with the logger's
// attributes and a severity, pushRecord adds the text and gives it to the core, and the core feeds
// the registered sinks, among them that of a live LogCapture. Loggers enter a mutex-guarded index
// by channel when constructed and leave it when destroyed, which is what findLogger searches. The
// last severity is kept per thread.
thread_local int tCurrentSeverity = 0;

// A channel may have several loggers when two copies of a library live in one process (a driver
// that links the library's units and also loads the shared library): the first made answers.
struct LoggerIndex {
    std::mutex mutex;
    std::map<std::string, std::vector<diagnostic_logger*>, std::less<>> loggers;  // oldest first
};

LoggerIndex& loggerIndex() {
    // Never deleted, so loggers destroyed during static destruction can still remove themselves.
    static LoggerIndex* index = new LoggerIndex();  // loggers register during static initialisation
    return *index;
}

}  // namespace

template <class CharT>
basic_diagnostic_logger<CharT>::basic_diagnostic_logger(std::string channel)
    : channel_(std::move(channel)), core_(boost::log::core::get()) {
    attributes_.insert("Channel", boost::log::attributes::constant<std::string>(channel_));
    // Evaluated anew for each record, unlike the constant channel, so a record carries the level
    // at that moment. It captures this, so no copy of the attribute set may be used after the
    // logger is gone.
    attributes_.insert("Indent", boost::log::attributes::make_function([this] { return indent_.level(); }));
    LoggerIndex& index = loggerIndex();
    std::lock_guard lock(index.mutex);
    index.loggers[channel_].push_back(this);
}

template <class CharT>
basic_diagnostic_logger<CharT>::~basic_diagnostic_logger() {
    // A library that is unloaded takes its loggers with it: the index must not keep them.
    LoggerIndex& index = loggerIndex();
    std::lock_guard lock(index.mutex);
    auto it = index.loggers.find(channel_);
    if (it == index.loggers.end()) return;
    std::erase(it->second, this);
    // An empty list is dropped so that findLogger can take front() unchecked. With loggers A and B
    // on one channel, destroying A makes B the answer; destroying B as well makes it null.
    if (it->second.empty()) index.loggers.erase(it);
}

template <class CharT>
boost::log::record basic_diagnostic_logger<CharT>::openRecord(int severity) {
    tCurrentSeverity = severity;
    // The severity goes into a copy because insert does not replace an existing name: in the
    // shared set, the first severity would stick for all later records.
    boost::log::attribute_set withSeverity = attributes_;
    withSeverity.insert("Severity", boost::log::attributes::constant<int>(severity));
    // The result is empty when the core filters the record out. Callers must test it, as the core
    // requires a valid record in pushRecord.
    return core_->open_record(withSeverity);
}

template <class CharT>
void basic_diagnostic_logger<CharT>::pushRecord(boost::log::record&& rec, const std::string& message) {
    boost::log::record_ostream stream(rec);
    stream << message;
    // The stream may still buffer text, which has to reach the record before the record is moved
    // away.
    stream.flush();
    core_->push_record(std::move(rec));
}

template class basic_diagnostic_logger<char>;

int currentSeverity() { return tCurrentSeverity; }

diagnostic_logger* findLogger(const std::string& channel) {
    LoggerIndex& index = loggerIndex();
    std::lock_guard lock(index.mutex);
    auto it = index.loggers.find(channel);
    return it == index.loggers.end() ? nullptr : it->second.front();
}

}  // namespace foundation::log

namespace host {

namespace {

class CaptureBackend : public boost::log::sinks::basic_sink_backend<boost::log::sinks::synchronized_feeding> {
public:
    void consume(const boost::log::record_view& rec) {
        LogRecord r;
        r.channel = boost::log::extract_or_default<std::string>(rec["Channel"], std::string());
        r.severity = boost::log::extract_or_default<int>(rec["Severity"], 0);
        r.indent = boost::log::extract_or_default<int>(rec["Indent"], 0);
        r.message = boost::log::extract_or_default<std::string>(rec["Message"], std::string());
        // The sink frontend already serialises calls to consume; this lock is for
        // LogCapture::records, which copies the list from outside the frontend.
        std::lock_guard lock(mutex);
        records.push_back(std::move(r));
    }
    std::mutex mutex;
    std::vector<LogRecord> records;
};

}  // namespace

struct LogCapture::Impl {
    boost::shared_ptr<CaptureBackend> backend = boost::make_shared<CaptureBackend>();
    boost::shared_ptr<boost::log::sinks::synchronous_sink<CaptureBackend>> sink =
        boost::make_shared<boost::log::sinks::synchronous_sink<CaptureBackend>>(backend);
};

LogCapture::LogCapture() : impl_(std::make_unique<Impl>()) { boost::log::core::get()->add_sink(impl_->sink); }

LogCapture::~LogCapture() { boost::log::core::get()->remove_sink(impl_->sink); }

std::vector<LogRecord> LogCapture::records() const {
    std::lock_guard lock(impl_->backend->mutex);
    return impl_->backend->records;
}

}  // namespace host
