// The figure, ui::Figure (host class "vextal.ui.Figure", a world Group): the window that holds
// the canvas and the charts below it. Drivers place it above a chart. Its BrushStyleMap says the
// colour of each brush style: an R-by-3 double matrix, row s the red, green and blue of style
// s + 1 in [0, 1]; a new figure has the one style red.
#pragma once

#include "host/gqscene/Group.h"
#include "host/zq/matrix.h"

namespace ui {

class Figure final : public graphics::primitive::world::Group {
  public:
    static constexpr const char* kClassName = "vextal.ui.Figure";

    Figure();
    explicit Figure(tlox::COSInterface* object);

    const zqArray* getBrushStyleMap() const { return brushStyleMap.get(); }
    // Keeps a copy of `map` (any array: the readers decide what they can use).
    void setBrushStyleMap(const zqArray* map);

    matrix::unique_array brushStyleMap;

    void* partFor(tlox::COSInterned className) override;
    // The class, in the package "vextal.ui", registered on demand; null while no package can be
    // had.
    static tlox::COSClass* getClassInstance();
};

}  // namespace ui
