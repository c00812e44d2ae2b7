// Instrumented stand-ins that tests register in the host type repository over the host's own
// datatypes: texts (owned copies, counted) and data values (opaque handles) whose defaults can
// be made to fail. The on/off and auto/manual datatypes are the host's own.
#pragma once

#include <atomic>

namespace testing_support {

// Registers "asciiString", "vextal.graphics.datatype.AnyData" and
// "vextal.graphics.datatype.VectorData" in the current context's repository.
void registerTestDatatypes();

// While set, the data and text datatypes' getDefaultValue raises (to make default builders fail).
extern std::atomic<bool> gFailDataDefaults;
// Texts made by the "asciiString" datatype and not freed yet.
extern std::atomic<long> gLiveTexts;

}  // namespace testing_support
