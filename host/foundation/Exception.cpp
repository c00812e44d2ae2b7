// The host's message-ID exception bases.
#include "host/foundation/Exception.h"

#include "host/foundation/MessageCatalog.h"
#include "host/util/Utf.h"

namespace foundation::core::except {

// Gives each exception its text in UTF-16: a plain user error converts what(), while a message-ID
// error converts messageText(), by default a fresh catalog lookup.
std::u16string IUserException::ToUstring() const { return util::utf8ToUtf16(what()); }

std::string IMsgIDException::messageText() const { return foundation::catalog::lookup(message()); }

std::u16string IMsgIDException::ToUstring() const { return util::utf8ToUtf16(messageText()); }

}  // namespace foundation::core::except
