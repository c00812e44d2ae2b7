// The converter between UDD objects and handles.
#include "host/gqutils/UDDConverter.h"

namespace gqutils {

zqArray* UDDConverter::convertUDDToHandles(zqArray* a) {
    host::uddConversions().record({"convertUDDToHandles", a});
    return a;
}

zqArray* UDDConverter::replaceUDDHandles(zqArray* a) {
    host::uddConversions().record({"replaceUDDHandles", a});
    return a;
}

}  // namespace gqutils

namespace host {
Recorder<UDDConversion>& uddConversions() {
    static Recorder<UDDConversion> r;
    return r;
}
}  // namespace host
