// `qvchart-demo properties <Class>`: the public properties of a registered class as its class
// object answers them (name, datatype, default, mode companion), its own and then those it
// inherits, class by class.
#pragma once

namespace demo {
// `className` is a full name ("vextal.graphics.chart.primitive.Line") or the short name of a
// registered class ("Line"). Answers the process exit code: 1 when no class has that name.
int runPropertiesCommand(const char* className);
}  // namespace demo
