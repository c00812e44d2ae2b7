// The world Quadrilateral behind a class-object reference: the surface brushing overlay's face
// highlight, and the surface's own Face.
#pragma once

#include "host/gqscene/Quadrilateral.h"

namespace graphics::chart::interaction {

// The native Quadrilateral of a live object of the world Quadrilateral class (or a class derived
// from it); null when that class cannot be had, the reference is empty, the object is gone or of
// another class. The reference is taken over and released in every case.
graphics::primitive::world::Quadrilateral* asQuadrilateral(tlox::COSInterfacePtr object);

}  // namespace graphics::chart::interaction
