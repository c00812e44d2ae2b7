// Raising message-ID errors and issuing warnings: the legacy form (the host's legacy error path
// is called once, then a copy is thrown), the direct form (thrown at once), and warnings.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "chart/framework/PropertyName.h"
#include "host/foundation/Exception.h"
#include "host/zq/zqErrors.h"

namespace chart {

template <class M>
using MsgIdException = foundation::core::except::Exception<M, std::exception, void>;

// Legacy form: hands the exception to the host's legacy error path, then throws a copy.
template <class M>
[[noreturn]] void throwLegacy(const M& message) {
    const MsgIdException<M> error(message);
    matrix::detail::do_legacy_zq_error(error);
    throw MsgIdException<M>(error);
}

// Direct form: throws at once, without the legacy error path.
template <class M>
[[noreturn]] void throwDirect(const M& message) {
    throw MsgIdException<M>(message);
}

// Issues a warning through the host and returns.
inline void warn(const resource_core::BaseMsgID& message) { zqWarningMsgId(message); }

// The catalog component of the message classes of one namespace, as a type: the namespace names it
// once, `using MessageComponent = ::chart::MessageComponent<"VEXTAL:contour">;`, before its
// QVCHART_MESSAGE lines. Every header that adds messages to the namespace repeats that line (a
// type alias may be declared again as the same type; another component does not compile).
template <framework::PropertyName Component>
struct MessageComponent {
    static constexpr const char* text = Component.text;
};

// A message class of `N` text arguments; each message class derives from it with its own
// component and key, so that each names one exception type.
template <std::size_t N>
class TextMessage : public resource_core::BaseMsgID {
protected:
    template <class... Texts>
    TextMessage(const char* component, const char* key, Texts&&... texts) : BaseMsgID(component, key, N) {
        static_assert(sizeof...(Texts) == N, "a message class takes exactly its own number of texts");
        std::size_t i = 0;
        (setArg(i++, std::string(std::forward<Texts>(texts))), ...);
    }
};

}  // namespace chart

// Declares message class `Name` of `N` text arguments in the current namespace, under the
// namespace's MessageComponent: "<component>:<Name>".
#define QVCHART_MESSAGE(Name, N)                                                                       \
    class Name : public ::chart::TextMessage<N> {                                                      \
    public:                                                                                            \
        template <class... Texts>                                                                      \
        explicit Name(Texts&&... texts)                                                                \
            : ::chart::TextMessage<N>(MessageComponent::text, #Name, std::forward<Texts>(texts)...) {} \
    }
