// One bit per point of a line: a set bit leaves the point out (out of range, not brushed, ...).
#pragma once

#include <boost/dynamic_bitset.hpp>

namespace gq {

using VertexMask = boost::dynamic_bitset<>;

}  // namespace gq
