// The data extents of a line and of a surface as the axes ask them (gq): from the extents that
// each numeric cache keeps with its data (MinMaxArrayBase), so that a second ask reads nothing;
// only a transform other than the identity, or a line whose arrays differ in length, makes a
// pass over the points.
//
// Each coordinate counts on its own: a finite X of a point whose Y is NaN still counts. With a
// transform T (its first three rows, an affine map), the extents are those of the mapped points
// whose three coordinates are finite. A dimension whose limit switch is off is empty.
#pragma once

#include "host/gqdatatypes/MinMaxArrayBase.h"
#include "host/guiobj/DataExtents.h"
#include "host/guiobj/Matrix4x4d.h"

namespace gq {

// A line's points are the n leading ones that y and each non-empty x and z all reach: values
// past the n-th of any array do not count. An empty x stands for 1..n and an empty z for 0 (a
// line in the plane). Constraints that ask for positive values only leave out the others.
gui_objects::XYZDataExtents getLineXYZDataExtentsWithCache(
    const graphics::datatype::MinMaxArrayBase& x, const graphics::datatype::MinMaxArrayBase& y,
    const graphics::datatype::MinMaxArrayBase& z, bool xLimInclude, bool yLimInclude, bool zLimInclude,
    const gui_objects::Matrix4x4d& transform, const gui_objects::XYZDataConstraints& constraints);

// A surface over the m-by-n z: x a vector of n values or m-by-n, y a vector of m values or
// m-by-n; an empty x stands for 1..n, an empty y for 1..m. Without a grid (z empty) every
// dimension is empty.
gui_objects::XYZDataExtents getSurfaceXYZDataExtentsWithCache(const graphics::datatype::MinMaxArrayBase& x,
                                                              const graphics::datatype::MinMaxArrayBase& y,
                                                              const graphics::datatype::MinMaxArrayBase& z,
                                                              bool xLimInclude, bool yLimInclude, bool zLimInclude,
                                                              const gui_objects::Matrix4x4d& transform);

}  // namespace gq
