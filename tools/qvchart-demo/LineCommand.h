// The demo's line commands: a Line constructed from name-value pairs, its properties that have a
// Mode companion with their modes, and the children of its legend icon; and a Line of a random
// walk of a million points drawn in a figure by one update traversal.
#pragma once

namespace demo {
// Prints what it finds; answers false when the Line is not registered or a step fails.
bool runLineCommand();
// The walk's first 10^6 points with a NaN gap and a marker on every 10^4th point, updated once
// and drawn with its legend icon to `svgPath`; prints the point, strip, vertex and marker counts.
// Answers the exit code.
int runLineDrawCommand(const char* svgPath);
}  // namespace demo
