// The GUI object library's 4-by-4 transform of homogeneous points (x, y, z, 1), row-major:
// element (r, c) multiplies coordinate c into row r.
#pragma once

#include <array>

namespace gui_objects {

struct Matrix4x4d {
    std::array<double, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // the identity

    double operator()(int r, int c) const { return m[static_cast<std::size_t>(4 * r + c)]; }
    double& operator()(int r, int c) { return m[static_cast<std::size_t>(4 * r + c)]; }
    bool operator==(const Matrix4x4d&) const = default;
};

}  // namespace gui_objects
