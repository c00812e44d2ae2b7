// `qvchart-demo surface`: a small surface drawn by the library through the host's update pass
// and written as SVG.
#pragma once

namespace demo {

// Makes a surface of a host-language subclass of SurfaceBrushable, gives it a sample grid, runs
// one update pass, prints the children made and the Face's vertex and quad counts and writes
// `svgPath`; returns the process exit code.
int runSurfaceCommand(const char* svgPath);

}  // namespace demo
