// Makers and throwers of the data-tip annotation's message keys.
#include "chart/datatips/DataTipMessages.h"

namespace graphics::chart::interaction {

// The InvalidIndex key has no arguments to fill in. checkIndex builds it here and passes it to
// throwInvalidIndex, and the other argument checks pair maker and thrower in the same way.
datatip_messages::InvalidIndex makeInvalidIndexMessage() {
    return datatip_messages::InvalidIndex();
}
datatip_messages::InvalidPixelPosition makeInvalidPixelPositionMessage() {
    return datatip_messages::InvalidPixelPosition();
}
datatip_messages::InvalidPositionPolygon makeInvalidPositionPolygonMessage() {
    return datatip_messages::InvalidPositionPolygon();
}
datatip_messages::InvalidDirection makeInvalidDirectionMessage() {
    return datatip_messages::InvalidDirection();
}
// A null name becomes an empty string, so the key's single argument is always a valid C string.
datatip_messages::MethodNotImplemented makeMethodNotImplementedMessage(const char* doMethodName) {
    return datatip_messages::MethodNotImplemented(doMethodName ? doMethodName : "");
}
datatip_messages::InvalidBehaviorHelper makeInvalidBehaviorHelperMessage() {
    return datatip_messages::InvalidBehaviorHelper();
}

// Declared noreturn in the header, so throwLegacy has to leave by exception: falling out of this
// body would be undefined behaviour.
void throwInvalidIndex(const datatip_messages::InvalidIndex& key) {
    ::chart::throwLegacy(key);
}
void throwInvalidPixelPosition(const datatip_messages::InvalidPixelPosition& key) {
    ::chart::throwLegacy(key);
}
void throwInvalidPositionPolygon(const datatip_messages::InvalidPositionPolygon& key) {
    ::chart::throwLegacy(key);
}
void throwInvalidDirection(const datatip_messages::InvalidDirection& key) {
    ::chart::throwLegacy(key);
}

// Unlike the argument-check throwers, this one builds its own key, so the caller supplies only the
// do-method name.
void throwMethodNotImplemented(const char* doMethodName) {
    ::chart::throwDirect(makeMethodNotImplementedMessage(doMethodName));
}
void throwInvalidBehaviorHelper() {
    ::chart::throwDirect(makeInvalidBehaviorHelperMessage());
}

}  // namespace graphics::chart::interaction
