// What the update traversal hands each node it updates (`UpdateState`) and what it hands the
// dirty test that runs before (`PrepState`).
#pragma once

#include <array>
#include <vector>

#include "host/gqdatatypes/GraphicsEnumerations.h"
#include "host/guiobj/Matrix4x4d.h"

namespace graphics::axis {
class HintConsumer;
namespace dataspace {
class DataSpace;
}
}  // namespace graphics::axis

namespace gq {

using RGBA = std::array<double, 4>;  // red, green, blue, alpha in [0, 1]

// One entry of the axes' line-style order: a line style with its marker.
struct SeriesStyle {
    graphics::datatype::LineStyle lineStyle = graphics::datatype::LineStyle::solid;
    graphics::datatype::MarkerStyle marker = graphics::datatype::MarkerStyle::none;
};

struct UpdateState {
    // The colour an automatic marker face colour takes (the axes' background).
    RGBA referenceColor{1, 1, 1, 1};
    // The two selection flags: whether the view shows selection highlights at all, and whether
    // the pass draws for printing or export (which shows none).
    bool selectionHighlightsShown = true;
    bool exporting = false;
    // The data space the node is drawn in; null: none (a linear one stands in).
    const graphics::axis::dataspace::DataSpace* dataSpace = nullptr;
    // Data coordinates to the view: the viewport spans [0, 1] in x and y.
    gui_objects::Matrix4x4d transform;
    // The axes' label-hint consumer, when the axes take hints.
    graphics::axis::HintConsumer* hintConsumer = nullptr;
    // The axes' series orders, which automatic colours, line styles and markers take in turn
    // (graphics::mixin::ColorOrderUser); empty: the axes have none.
    std::vector<RGBA> colorOrder;
    std::vector<SeriesStyle> lineStyleOrder;

    // The data space, or a linear one when none is set.
    const graphics::axis::dataspace::DataSpace& getDataSpace() const;
};

struct PrepState {
    RGBA referenceColor{1, 1, 1, 1};  // as in UpdateState
};

}  // namespace gq
