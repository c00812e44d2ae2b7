// The world Quadrilateral behind a class-object reference.
#include "chart/objects/SurfaceBrushing/QuadrilateralCast.h"

#include "chart/framework/ClassLookup.h"

namespace graphics::chart::interaction {

// Moves the reference into a local, so it is held through the lookup and released on return; the
// raw pointer answered does not keep the object alive.
graphics::primitive::world::Quadrilateral* asQuadrilateral(tlox::COSInterfacePtr object) {
    const tlox::COSInterfacePtr held = std::move(object);
    return static_cast<graphics::primitive::world::Quadrilateral*>(::chart::framework::libraryObjectOf(
        held.get(), graphics::primitive::world::Quadrilateral::getClassInstance()));
}

}  // namespace graphics::chart::interaction
