// The converter between UDD objects and handles.
#include "host/gqutils/UDDConverter.h"

#include <atomic>

#include "host/util/TestReset.h"

namespace {

// Records each conversion call, then hands back the array it was given, or a duplicate while the
// copy switch is on. Both operations share this one switch, which a test reset turns off.
std::atomic<bool> gCopies{false};
const host::TestReset kReset{[] { gCopies = false; }};

zqArray* converted(zqArray* a) {
    // A null array stays null even while copies are on.
    return gCopies && a ? zqDuplicateArray(a) : a;
}

}  // namespace

namespace gqutils {

zqArray* UDDConverter::convertUDDToHandles(zqArray* a) {
    host::uddConversions().record({"convertUDDToHandles", a});
    return converted(a);
}

zqArray* UDDConverter::replaceUDDHandles(zqArray* a) {
    host::uddConversions().record({"replaceUDDHandles", a});
    return converted(a);
}

}  // namespace gqutils

namespace host {
void setUDDConversionsCopy(bool copy) {
    gCopies = copy;
}

Recorder<UDDConversion>& uddConversions() {
    static Recorder<UDDConversion> r;
    return r;
}
}  // namespace host
