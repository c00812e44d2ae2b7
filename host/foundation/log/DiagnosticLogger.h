// The host's diagnostic logging (libqvlog) on Boost.Log: named loggers with a trace switch,
// severities and an indentation attribute, plus a capture sink for drivers.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/log/attributes/attribute_set.hpp>
#include <boost/log/core/core.hpp>
#include <boost/log/core/record.hpp>

namespace foundation::log {

namespace detail {

// The indentation level of one logger's records.
class indent_attribute {
public:
    void increase() { ++level_; }
    void decrease() { --level_; }
    int level() const { return level_.load(); }

private:
    std::atomic<int> level_{0};
};

}  // namespace detail

// Bits of a logger's flag word.
inline constexpr std::uint32_t kTraceFlag = 0x20;

// Attribute names on every record: "Channel" (text), "Severity" (int), "Indent" (int).
template <class CharT>
class basic_diagnostic_logger {
public:
    explicit basic_diagnostic_logger(std::string channel);
    ~basic_diagnostic_logger();
    basic_diagnostic_logger(const basic_diagnostic_logger&) = delete;
    basic_diagnostic_logger& operator=(const basic_diagnostic_logger&) = delete;

    const std::string& channel() const { return channel_; }
    std::mutex& exclusiveLock() { return lock_; }
    const boost::log::core_ptr& core() const { return core_; }
    const boost::log::attribute_set& attributes() const { return attributes_; }
    detail::indent_attribute& indentation() { return indent_; }

    std::uint32_t flags() const { return flags_.load(std::memory_order_relaxed); }
    void setFlags(std::uint32_t flags) { flags_.store(flags, std::memory_order_relaxed); }

    // Sets the calling thread's severity and opens a record with the logger's attributes;
    // the caller holds the exclusive lock.
    boost::log::record openRecord(int severity);
    // Writes `message` into the record and pushes it to the core.
    void pushRecord(boost::log::record&& rec, const std::string& message);

private:
    std::string channel_;
    std::mutex lock_;
    boost::log::core_ptr core_;
    boost::log::attribute_set attributes_;
    detail::indent_attribute indent_;
    std::atomic<std::uint32_t> flags_{0};
};

using diagnostic_logger = basic_diagnostic_logger<char>;

// The calling thread's current severity level, as the last record opened set it.
int currentSeverity();

// Every logger made so far by channel name, for drivers that switch tracing on (null if none).
// Of two loggers with one channel (a library loaded twice), the first made that still lives.
diagnostic_logger* findLogger(const std::string& channel);

}  // namespace foundation::log

namespace host {

struct LogRecord {
    std::string channel;
    int severity;
    int indent;
    std::string message;
};

// While alive, collects every record pushed to the logging core.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::vector<LogRecord> records() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace host
