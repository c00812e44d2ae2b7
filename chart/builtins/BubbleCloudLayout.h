// The bubble-cloud layout kernel: places circles one after another where they touch two placed
// circles, overlap none and lie nearest to the origin, knowing nothing of host arrays.
#pragma once

#include <cstddef>

namespace chart::bubblecloud {

using index_t = std::size_t;

// Positions are 2-by-n, column-major: circle j at (xy[2j], xy[2j+1]).
//
// The number of leading circles whose x and y are both not NaN.
index_t countPlacedCircles(const double* xy, index_t n);

// Places circles k..n-1 (the first three by their fixed rules, the rest at the first candidate
// without overlap in the order of hypot(x, ratio*y)), writing into `xy`. A circle for which
// nothing fits keeps its position. Polls the host's interrupt test once per circle.
void placeBubbles(double* xy, const double* radii, index_t n, double ratio, index_t k);

// The same placement by the plain rule: every pair of placed circles gives candidates, and every
// candidate is tested against every placed circle. Its results are those of placeBubbles for
// every input; it is the reference placeBubbles is tested against.
void placeBubblesPlain(double* xy, const double* radii, index_t n, double ratio, index_t k);

}  // namespace chart::bubblecloud
