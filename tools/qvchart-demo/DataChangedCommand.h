// The demo's DataChanged command: a host-language chart class that keeps its channels in the
// DataProperties mixin and announces changes through the DataAnnotatable mixin.
#pragma once

namespace demo {

// Links X (index data of Y) and Y, sets Y, prints the DataChanged event received and the X
// data; false when the classes are missing or a step fails.
bool runDataChangedCommand();

}  // namespace demo
