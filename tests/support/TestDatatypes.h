// Datatypes that tests register in the host type repository: the on/off byte, the auto/manual
// mode (a pointer to the byte), texts (owned copies) and data values (opaque handles).
#pragma once

#include <atomic>

namespace testing_support {

// Registers "vextal.graphics.datatype.on_off", "vextal.graphics.datatype.AutoManual",
// "asciiString", "vextal.graphics.datatype.AnyData" and "vextal.graphics.datatype.VectorData"
// in the current context's repository.
void registerTestDatatypes();

// While set, the data and text datatypes' getDefaultValue raises (to make default builders fail).
extern std::atomic<bool> gFailDataDefaults;
// Texts made by the "asciiString" datatype and not freed yet.
extern std::atomic<long> gLiveTexts;

}  // namespace testing_support
