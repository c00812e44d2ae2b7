// The registrar: constructing it declares the library's generated classes and chart datatypes
// to the host, in a fixed order.
#pragma once

#include <span>

namespace chart {

using RegistrationFn = void (*)();

class RegisterGeneratedTLOXClasses {
public:
    RegisterGeneratedTLOXClasses();

    // The registrations the constructor runs, in order.
    static std::span<const RegistrationFn> registrations();
};

}  // namespace chart
