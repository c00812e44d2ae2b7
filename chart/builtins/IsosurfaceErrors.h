// The isosurface's errors: host simple exceptions with fixed English texts.
#pragma once

namespace chart::isosurface {

// Holds pointers, not copies, so both strings must outlive the error; the constants below meet
// this with string literals, which last for the whole program.
struct IsosurfError {
    const char* identifier;
    const char* text;
};

// Colours are left out by passing an empty array, not by dropping the argument, so the count stays
// fixed.
inline constexpr IsosurfError kWrongNumberOfInputs{"VEXTAL:isosurf:WrongNumberOfInputs",
                                                   "isosurf requires exactly 5 input arguments."};
inline constexpr IsosurfError kWrongNumberOfOutputs{"VEXTAL:isosurf:WrongNumberOfOutputs",
                                                    "isosurf returns at most 3 output arguments."};
inline constexpr IsosurfError kWrongNumberOfDimensions{"VEXTAL:isosurf:WrongNumberOfDimensions",
                                                       "isosurf requires 3 dimensional data."};
// extractIsosurface does not raise this: with fewer than 2 rows, columns or pages there is no
// cube, and it returns leaving the mesh untouched.
inline constexpr IsosurfError kWrongDimensionSizes{
    "VEXTAL:isosurf:WrongDimensionSizes", "isosurf requires that all three dimensions be greater than 1."};
// Raised when the vertex block cannot grow, and also, with shared vertices, when the count plus 30
// passes the 32-bit numbering limit, however much memory is left.
inline constexpr IsosurfError kInsufficientMemoryForVertices{"VEXTAL:isosurf:InsufficientMemoryForVertices",
                                                             "Not enough memory to store vertices."};
// Can only occur when colours were given; their block grows after the vertex block, to match its
// capacity.
inline constexpr IsosurfError kInsufficientMemoryForColors{"VEXTAL:isosurf:InsufficientMemoryForColors",
                                                           "Not enough memory to store colors."};
// Room is secured before each polygon for 10 faces, the fan of a 12-edge polygon (12 - 2
// triangles).
inline constexpr IsosurfError kInsufficientMemoryForFaces{"VEXTAL:isosurf:InsufficientMemoryForFaces",
                                                          "Not enough memory to store faces."};
// Inputs that cannot be read safely.
inline constexpr IsosurfError kInvalidVolume{"VEXTAL:isosurf:InvalidVolume",
                                             "isosurf requires the volume to be a full double array."};
// The kernel reads colours at the same offsets as the values, so a shorter array would be read
// past its end.
inline constexpr IsosurfError kInvalidColors{"VEXTAL:isosurf:InvalidColors",
                                             "isosurf requires the colors to be empty or a full double array "
                                             "with at least as many elements as the volume."};
inline constexpr IsosurfError kInvalidIsovalue{
    "VEXTAL:isosurf:InvalidIsovalue", "isosurf requires the isovalue to be a nonempty, full double array."};
inline constexpr IsosurfError kInvalidNoShare{
    "VEXTAL:isosurf:InvalidNoShare", "isosurf requires noShare to be a nonempty, full double array."};
inline constexpr IsosurfError kInvalidVerbose{
    "VEXTAL:isosurf:InvalidVerbose", "isosurf requires verbose to be a nonempty, full double array."};

// Raises `error` as the host's simple exception.
[[noreturn]] void raise(const IsosurfError& error);

}  // namespace chart::isosurface
