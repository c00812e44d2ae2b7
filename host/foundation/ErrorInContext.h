// A message-ID error raised again with what it was about: a refusal that knows no more than the
// value it refused, framed by a caller that knows where the value was going (the property and
// class of a set). The error keeps the first error's identifier and message (key and arguments),
// so callers that test either see the same error; only its text grows.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include <boost/exception/exception.hpp>

#include "host/foundation/Exception.h"

namespace foundation::core::except {

class ErrorInContext final : public IMsgIDException, public boost::exception, public std::exception {
  public:
    // `text` says what `cause` was about; it usually holds the cause's own text.
    ErrorInContext(const IMsgIDException& cause, std::string text)
        : message_(cause.message()), identifier_(cause.identifier()), text_(std::move(text)) {}
    ErrorInContext(const ErrorInContext&) = default;
    ErrorInContext& operator=(const ErrorInContext&) = delete;  // exceptions are copied, never assigned
    ~ErrorInContext() override = default;

    const boost::exception_detail::clone_base* clone() const override { return new ErrorInContext(*this); }
    void rethrow() const override { throw ErrorInContext(*this); }

    const char* what() const noexcept override { return text_.c_str(); }
    std::string identifier() const override { return identifier_; }
    const resource_core::BaseMsgID& message() const override { return message_; }
    std::string messageText() const override { return text_; }

  private:
    resource_core::BaseMsgID message_;
    std::string identifier_;
    std::string text_;
};

}  // namespace foundation::core::except
