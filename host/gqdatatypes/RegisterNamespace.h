// The graphics datatype library's package registration.
#pragma once

#include "host/tlox/COSPackage.h"

namespace graphics::datatype {

// Registers the package `name` with the host class-object system and returns it.
tlox::COSPackage* register_namespace(const char* name, const char* (*describe)(const char*),
                                     const char* (*details)(const char*));

}  // namespace graphics::datatype
