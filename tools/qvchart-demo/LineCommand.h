// The demo's line command: a Line constructed from name-value pairs, its properties that have a
// Mode companion with their modes, and the children of its legend icon.
#pragma once

namespace demo {
// Prints what it finds; answers false when the Line is not registered or a step fails.
bool runLineCommand();
}  // namespace demo
