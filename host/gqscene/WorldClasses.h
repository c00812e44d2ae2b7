// The package of the world scene, "vextal.graphics.primitive.world": its classes SceneNode,
// Group, Geometry, LineStrip, Quadrilateral, Marker and Texture, registered together, and the
// making of new nodes of them. The datatype names that the classes' tables use are here too.
#pragma once

#include "host/gqscene/Group.h"

namespace gq {

inline constexpr const char* kWorldPackage = "vextal.graphics.primitive.world";

// Full names of the datatypes of world properties.
namespace world_type {
inline constexpr const char* kOnOff = "vextal.graphics.datatype.on_off";
inline constexpr const char* kGraphics = "vextal.graphics.Graphics";
inline constexpr const char* kDouble = "double scalar";
inline constexpr const char* kPositive = "vextal.graphics.datatype.Positive";
inline constexpr const char* kLightingStrength = "vextal.graphics.datatype.LightingStrength";
inline constexpr const char* kDataBinding = "vextal.graphics.datatype.DataBinding";
inline constexpr const char* kColorType = "vextal.graphics.datatype.ColorType";
inline constexpr const char* kVertexData = "vextal.graphics.datatype.PrimitiveVertexData";
inline constexpr const char* kIndexData = "vextal.graphics.datatype.PrimitiveIndexData";
inline constexpr const char* kColorData = "vextal.graphics.datatype.PrimitiveColorData";
}  // namespace world_type

// Registers the package with its classes, in the order above, in the current context (or the
// process) unless they are there already.
void registerSceneClasses();
// A new node of a class of the package (its short name: "SceneNode", "LineStrip", ...), made
// without its constructor or hooks, registering the classes on demand. An unknown name raises
// "VEXTAL:gq:UnknownSceneClass".
tlox::COSInterfacePtr createSceneNode(const char* shortName);

}  // namespace gq
