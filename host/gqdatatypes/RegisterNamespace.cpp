// The graphics datatype library's package registration.
#include "host/gqdatatypes/RegisterNamespace.h"

namespace graphics::datatype {

tlox::COSPackage* register_namespace(const char* name, const char* (*describe)(const char*),
                                     const char* (*details)(const char*)) {
    return tlox::COSPackage::registerNamespace(tlox::internal::makeInterned(name), describe, details);
}

}  // namespace graphics::datatype
