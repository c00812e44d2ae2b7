// The host graphics state (libqvgstate): the switch that seals graphics classes.
#pragma once

namespace GraphicsState {
// True when graphics classes are sealed to their lists of allowed subclasses (default false).
bool gqSealGraphicsClasses();
}  // namespace GraphicsState

namespace host {
void setSealGraphicsClasses(bool sealed);
int sealQueries();  // how often the switch was asked
}  // namespace host
