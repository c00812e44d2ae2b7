// The host's message-ID exception bases and the exception template over a message class.
#pragma once

#include <exception>
#include <string>

#include <boost/exception/exception.hpp>

#include "host/foundation/BaseMsgID.h"

namespace foundation::core::except {

// Root of the host's exceptions; clonable through Boost.Exception so it crosses threads.
class IException : public boost::exception_detail::clone_base {
public:
    ~IException() override = default;
    virtual const char* what() const noexcept = 0;
};

// An error meant for the user: its text can be asked in UTF-16.
class IUserException : public IException {
public:
    virtual std::u16string ToUstring() const;
};

// A user error that carries a message identifier and its catalog arguments.
class IMsgIDException : public IUserException {
public:
    virtual std::string identifier() const = 0;
    virtual const resource_core::BaseMsgID& message() const = 0;

    // The catalog text of the message with its arguments filled in (an error raised again in
    // context answers its framed text).
    virtual std::string messageText() const;
    std::u16string ToUstring() const override;

protected:
    static std::string get_error_id(const resource_core::BaseMsgID& msg) { return msg.identifier(); }
    // An identifier given as text, for an exception that reports another identifier than its
    // message key's.
    static std::string get_error_id(const std::string& identifier) { return identifier; }
};

// The exception for message class M; M derives from resource_core::BaseMsgID.
template <class M, class Base = std::exception, class = void>
class Exception final : public IMsgIDException, public boost::exception, public Base {
public:
    explicit Exception(const M& msg) : message_(msg), identifier_(get_error_id(message_)) {}
    // The message's catalog text under another identifier.
    Exception(const M& msg, const std::string& identifier)
        : message_(msg), identifier_(get_error_id(identifier)) {}
    Exception(const Exception& other)
        : IMsgIDException(other),
          boost::exception(other),
          Base(other),
          message_(other.message_),
          identifier_(other.identifier_) {}
    Exception& operator=(const Exception&) = delete;  // exceptions are copied, never assigned
    ~Exception() override = default;

    const boost::exception_detail::clone_base* clone() const override { return new Exception(*this); }
    void rethrow() const override { throw Exception(*this); }

    const char* what() const noexcept override {
        if (text_.empty()) {
            try {
                text_ = messageText();
            } catch (...) {
                return identifier_.c_str();
            }
        }
        return text_.c_str();
    }
    std::string identifier() const override { return identifier_; }
    const resource_core::BaseMsgID& message() const override { return message_; }

private:
    M message_;
    std::string identifier_;
    mutable std::string text_;  // filled on the first what()
};

}  // namespace foundation::core::except
