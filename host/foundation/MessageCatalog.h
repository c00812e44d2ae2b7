// The host's message catalog: the English text behind each message identifier.
#pragma once

#include <span>
#include <string>

#include "host/foundation/BaseMsgID.h"

namespace foundation::catalog {

struct Entry {
    const char* identifier;  // "VEXTAL:<component>:<key>"
    const char* text;        // with {0}, {1} for the message arguments
};

// Adds a table of entries; a later entry for the same identifier replaces the earlier one.
void addEntries(std::span<const Entry> entries);

// The text of `msg` with its arguments substituted; the identifier itself when the catalog
// has no entry for it.
std::string lookup(const resource_core::BaseMsgID& msg);

// Registers a table at static-initialisation time: `static Registrar r{kEntries};`.
struct Registrar {
    explicit Registrar(std::span<const Entry> entries) { addEntries(entries); }
};

}  // namespace foundation::catalog
