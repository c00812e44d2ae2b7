// The viewport scale that a line's level-of-detail task reduces to: pixel columns per unit of
// world x.
#pragma once

namespace gq {

class SceneClient;
struct UpdateState;

// The viewport's width in device pixels (the update state's transform maps the viewport onto
// [0, 1]), or 0 when the width is not a positive number. The line width and whether marker
// vertices are needed do not change it: one-pixel columns keep the line's envelope exact at any
// width, and markers sit on the kept vertices.
double getViewportScaleForLineLOD(const SceneClient& client, const UpdateState& state, double lineWidth,
                                  bool needMarkerVertices);

}  // namespace gq
