// The host's message catalog: the English text behind each message identifier.
#include "host/foundation/MessageCatalog.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace foundation::catalog {
namespace {

// Keeps one process-wide map from message identifier to English pattern. Tables are added through
// addEntries, and lookup finds a message's pattern by its identifier and fills the placeholders
// from its arguments. Both take the same mutex, so they may run on different threads.
struct Catalog {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> texts;
};

Catalog& catalog() {
    // Built on first use, because a Registrar in another source file may run before this file's
    // own statics are initialised.
    static Catalog instance;
    return instance;
}

std::string argumentText(const resource_core::MsgArg& arg) {
    if (const auto* d = std::get_if<double>(&arg)) {
        char buf[32];
        // Whole numbers print without a decimal point: 3.0 gives "3", 0.1 gives "0.1".
        std::snprintf(buf, sizeof buf, "%.15g", *d);
        return buf;
    }
    if (const auto* s = std::get_if<std::string>(&arg)) return *s;
    const auto& u = std::get<std::u16string>(arg);
    std::string out;
    for (char16_t c : u) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

// Replaces each "{n}" by argument n; a placeholder without its argument stays as written.
std::string substitute(const std::string& pattern, const std::vector<resource_core::MsgArg>& args) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '0' &&
            pattern[i + 1] <= '9') {
            std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '0');
            if (n < args.size()) {
                out += argumentText(args[n]);
                // Moves to the closing brace, which the loop's ++i then passes; inserted text is
                // therefore not scanned for placeholders.
                i += 2;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace

void addEntries(std::span<const Entry> entries) {
    Catalog& c = catalog();
    std::lock_guard lock(c.mutex);
    for (const Entry& e : entries) c.texts[e.identifier] = e.text;
}

std::string lookup(const resource_core::BaseMsgID& msg) {
    const std::string id = msg.identifier();
    Catalog& c = catalog();
    std::lock_guard lock(c.mutex);
    auto it = c.texts.find(id);
    if (it == c.texts.end()) return id;
    return substitute(it->second, msg.args());
}

}  // namespace foundation::catalog
