// The graphics core's normals of a surface (gq::surface_utils): unit normals of its faces, and
// unit normals of its vertices made from the faces around each vertex. Arrays that give no
// surface raise gui_objects::InvalidArrayShapeException (the surface keeps its old normals).
#pragma once

#include "host/zq/zqArray.h"

namespace gq::surface_utils {

// Z is an m-by-n real array with m, n >= 2; X is a vector of n values (one per column) or
// m-by-n, Y a vector of m values (one per row) or m-by-n. Answers a new (m-1)-by-(n-1)-by-3
// double array: the unit normal of each quad, from the cross product of its diagonals, oriented
// so that a quad rising neither in X nor in Y along its rows and columns faces +Z. A quad whose
// diagonals are parallel gets (0, 0, 0); NaN data give NaN normals. Arrays of a class other
// than a real numeric one raise gui_objects::InvalidArrayClassException.
zqArray* createSurfaceFaceNormals(const zqArray* x, const zqArray* y, const zqArray* z);

// `faceNormals` as createSurfaceFaceNormals gives them for the m-by-n `z`. Answers a new
// m-by-n-by-3 double array: at each vertex the unit sum of the normals of the quads it bounds.
zqArray* createSurfaceVertexNormals(const zqArray* faceNormals, const zqArray* z);

}  // namespace gq::surface_utils
