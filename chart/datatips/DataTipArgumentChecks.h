// The argument checks of the data-tip queries: an index, a pixel position, a position polygon
// and a direction. Each check returns when its argument passes and otherwise raises its
// "VEXTAL:specgraph:chartMixin:DataAnnotatable:..." error; the isValid forms answer the same
// rule without raising. None of them changes any state.
#pragma once

#include "chart/datatips/DataTipMessages.h"
#include "host/zq/zqArray.h"

namespace graphics::chart::interaction {

// A 1-by-1 double or single holding a positive whole number (positive infinity included).
bool isValidIndex(const zqArray* index);
void checkIndex(const zqArray* index);

// Two elements that the host's conversion to "vextal.graphics.datatype.Point2d" accepts. Errors
// of the conversion other than host user errors pass to the caller.
bool isValidPixelPosition(const zqArray* position);
void checkPixelPosition(const zqArray* position);

// A 2-by-n numeric matrix with n >= 3; double and single values must all be finite.
bool isValidPositionPolygon(const zqArray* polygon);
void checkPositionPolygon(const zqArray* polygon);

// A value that the conversion to "vextal.graphics.chart.datatype.TipDirectionType" accepts
// ("up", "down", "left", "right"); every error on the way counts as a refusal.
bool isValidDirection(const zqArray* direction);
void checkDirection(const zqArray* direction);

}  // namespace graphics::chart::interaction
