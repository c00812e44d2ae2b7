// The host graphics value types that hold one host array (or none, before they are set), each
// with the rule of the arrays its datatype accepts: index and size vectors, numeric matrices,
// surface colour data, coordinates and normals, and the data of world primitives (vertices,
// strips, indices, colours, normals, texels). Every rule asks for a real, full array; an empty
// array of an accepted class is always accepted. A primitive's data may also come from a data
// provider (ArrayBase), whose array no rule checks.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/gqdatatypes/ArrayBase.h"

namespace graphics::datatype {

enum class ArrayShape : std::uint8_t {
    vector,          // 1-by-n or n-by-1
    matrix,          // two dimensions
    matrixOrPlanes,  // m-by-n, or m-by-n-by-3
    planes,          // m-by-n-by-3
    points,          // 3-by-n: one point (or normal) per column
};
enum class ElementRule : std::uint8_t {
    any,
    positive,  // finite and greater than 0
    index,     // whole numbers, 1 or more
};

struct ArrayRule {
    const char* name;
    bool takesLogical;  // logical arrays besides the numeric classes
    ArrayShape shape;
    ElementRule elements;
};

// True when `a` follows `rule`; otherwise false, with the datatype's refusal in `error`
// ("VEXTAL:gq:dt_conv:Matrix_to_<Name>:BadValue").
bool followsArrayRule(const ArrayRule& rule, const zqArray* a, qvboost::exception_ptr& error);

// The array values, and their rules in the same order.
enum class ArrayKind : std::uint8_t {
    indexVector,
    positiveVectorData,
    numericMatrix,
    numericOrLogicalMatrix,
    surfaceCData,
    surfaceXYData,
    surfaceVertexNormals,
    primitiveVertexData,
    primitiveStripData,
    primitiveIndexData,
    primitiveColorData,
    primitiveNormalsData,
    textureColorData,
};
inline constexpr ArrayRule kArrayRules[] = {
    {"vextal.graphics.datatype.IndexVector", false, ArrayShape::vector, ElementRule::index},
    {"vextal.graphics.datatype.PositiveVectorData", false, ArrayShape::vector, ElementRule::positive},
    {"vextal.graphics.datatype.NumericMatrix", false, ArrayShape::matrix, ElementRule::any},
    {"vextal.graphics.datatype.NumericOrLogicalMatrix", true, ArrayShape::matrix, ElementRule::any},
    {"vextal.graphics.datatype.SurfaceCData", true, ArrayShape::matrixOrPlanes, ElementRule::any},
    {"vextal.graphics.datatype.SurfaceXYData", false, ArrayShape::matrix, ElementRule::any},
    {"vextal.graphics.datatype.SurfaceVertexNormals", false, ArrayShape::planes, ElementRule::any},
    {"vextal.graphics.datatype.PrimitiveVertexData", false, ArrayShape::points, ElementRule::any},
    {"vextal.graphics.datatype.PrimitiveStripData", false, ArrayShape::vector, ElementRule::index},
    {"vextal.graphics.datatype.PrimitiveIndexData", false, ArrayShape::vector, ElementRule::index},
    {"vextal.graphics.datatype.PrimitiveColorData", false, ArrayShape::matrix, ElementRule::any},
    {"vextal.graphics.datatype.PrimitiveNormalsData", false, ArrayShape::points, ElementRule::any},
    {"vextal.graphics.datatype.TextureColorData", false, ArrayShape::matrix, ElementRule::any},
};

template <ArrayKind K>
class RuledArray : public ArrayBase {
  public:
    static constexpr const ArrayRule& rule = kArrayRules[static_cast<std::size_t>(K)];

    RuledArray() = default;
    explicit RuledArray(const zqArray* a) : ArrayBase(a) {}

  private:
    bool isValid(const zqArray* a, qvboost::exception_ptr& error) const override {
        return followsArrayRule(rule, a, error);
    }
};

using IndexVector = RuledArray<ArrayKind::indexVector>;                        // marker indices
using PositiveVectorData = RuledArray<ArrayKind::positiveVectorData>;          // marker sizes
using NumericMatrix = RuledArray<ArrayKind::numericMatrix>;                    // brush data
using NumericOrLogicalMatrix = RuledArray<ArrayKind::numericOrLogicalMatrix>;  // alpha data
using SurfaceCData = RuledArray<ArrayKind::surfaceCData>;                      // indexed or true colours
using SurfaceXYData = RuledArray<ArrayKind::surfaceXYData>;                    // surface X and Y
using SurfaceVertexNormals = RuledArray<ArrayKind::surfaceVertexNormals>;      // face or vertex normals

// The data of world primitives. Vertices and normals are 3-by-n (single or double, world
// coordinates); strips are the 1-based first vertex (or index) of each strip, then one past the
// last; indices are 1-based vertex numbers; colours are uint8 columns (R, G, B, A) or, for a
// texture-mapped primitive, texture coordinates in [0, 1]; texels are uint8 columns (R, G, B, A).
using PrimitiveVertexData = RuledArray<ArrayKind::primitiveVertexData>;
using PrimitiveStripData = RuledArray<ArrayKind::primitiveStripData>;
using PrimitiveIndexData = RuledArray<ArrayKind::primitiveIndexData>;
using PrimitiveColorData = RuledArray<ArrayKind::primitiveColorData>;
using PrimitiveRGBAData = PrimitiveColorData;  // RGBA columns are colour data
using PrimitiveNormalsData = RuledArray<ArrayKind::primitiveNormalsData>;
using TextureColorData = RuledArray<ArrayKind::textureColorData>;

struct NumericMatrixDataType {
    static const char* getDataTypeName() { return NumericMatrix::rule.name; }
};
struct SurfaceVertexNormalsDataType {
    static const char* getDataTypeName() { return SurfaceVertexNormals::rule.name; }
};

}  // namespace graphics::datatype
