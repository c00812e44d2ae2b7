// The 23 chart enumerations as tables: one row per enumerator, in the order in which the value
// table is filled: ROW(Class, Predicate, number, "text", status). Status 1 marks an entry that is
// accepted but not listed. The predicate name must follow from the text (checked at compile time).
#pragma once

// ROW is whatever macro the user of the table supplies, and C is handed through unchanged as its
// first argument, so one table can generate several pieces of code.
#define QVCHART_ENUM_ArrowAlignmentType(ROW, C) \
    ROW(C, Tail, 0, "tail", 0)                  \
    ROW(C, Center, 1, "center", 0)              \
    ROW(C, Head, 2, "head", 0)

// The numbers run from 0 to 15 without a gap. A digit in the text stays in the predicate name:
// "vback1" gives Vback1.
#define QVCHART_ENUM_ArrowHeadType(ROW, C)    \
    ROW(C, None, 0, "none", 0)                \
    ROW(C, Plain, 1, "plain", 0)              \
    ROW(C, Ellipse, 2, "ellipse", 0)          \
    ROW(C, Vback1, 3, "vback1", 0)            \
    ROW(C, Vback2, 4, "vback2", 0)            \
    ROW(C, Vback3, 5, "vback3", 0)            \
    ROW(C, Cback1, 6, "cback1", 0)            \
    ROW(C, Cback2, 7, "cback2", 0)            \
    ROW(C, Cback3, 8, "cback3", 0)            \
    ROW(C, Fourstar, 9, "fourstar", 0)        \
    ROW(C, Rectangle, 10, "rectangle", 0)     \
    ROW(C, Diamond, 11, "diamond", 0)         \
    ROW(C, Rose, 12, "rose", 0)               \
    ROW(C, Hypocycloid, 13, "hypocycloid", 0) \
    ROW(C, Astroid, 14, "astroid", 0)         \
    ROW(C, Deltoid, 15, "deltoid", 0)

// Shows how a hyphenated text maps to its predicate: the hyphen goes and the next letter is
// capitalised, so "end-outside" gives EndOutside. Changing the text means changing the predicate
// with it.
#define QVCHART_ENUM_BarLabelLocationType(ROW, C) \
    ROW(C, EndOutside, 0, "end-outside", 0)       \
    ROW(C, EndInside, 1, "end-inside", 0)

#define QVCHART_ENUM_BarLayoutType(ROW, C) \
    ROW(C, Stacked, 0, "stacked", 0)       \
    ROW(C, Grouped, 1, "grouped", 0)

// Same rows as InterceptAxisType, but a separate class, and the only one that the list below
// places in namespace chart.
#define QVCHART_ENUM_BaseLineOrientation(ROW, C) \
    ROW(C, X, 0, "x", 0)                         \
    ROW(C, Y, 1, "y", 0)

// Descending is 0 and ascending is 1, so the number must not be read as a rising sort flag.
#define QVCHART_ENUM_BubbleLegendSizeOrderType(ROW, C) \
    ROW(C, Descending, 0, "descending", 0)             \
    ROW(C, Ascending, 1, "ascending", 0)

// Vertical is 0 and horizontal 1 here, the reverse of ColorbarOrientationType and
// LegendOrientationType. Carry a value between these classes by its text, not its number.
#define QVCHART_ENUM_BubbleLegendStyleType(ROW, C) \
    ROW(C, Vertical, 0, "vertical", 0)             \
    ROW(C, Horizontal, 1, "horizontal", 0)         \
    ROW(C, Telescopic, 2, "telescopic", 0)

#define QVCHART_ENUM_ColorbarAxisLocationType(ROW, C) \
    ROW(C, In, 0, "in", 0)                            \
    ROW(C, Out, 1, "out", 0)

// Numbered like LegendOrientationType, yet a distinct class with its own table, so a change here
// does not reach the legend.
#define QVCHART_ENUM_ColorbarOrientationType(ROW, C) \
    ROW(C, Horizontal, 0, "horizontal", 0)           \
    ROW(C, Vertical, 1, "vertical", 0)

// The sides are numbered left, right, top, bottom. TipDirectionType also has "left" and "right",
// but as 2 and 3 instead of 0 and 1.
#define QVCHART_ENUM_ColorbarRulerLocationType(ROW, C) \
    ROW(C, Left, 0, "left", 0)                         \
    ROW(C, Right, 1, "right", 0)                       \
    ROW(C, Top, 2, "top", 0)                           \
    ROW(C, Bottom, 3, "bottom", 0)

// "none" takes 0, so the real methods start at 1 and a test for non-zero separates them from it.
#define QVCHART_ENUM_HeatmapColorMethodType(ROW, C) \
    ROW(C, None, 0, "none", 0)                      \
    ROW(C, Count, 1, "count", 0)                    \
    ROW(C, Mean, 2, "mean", 0)                      \
    ROW(C, Median, 3, "median", 0)                  \
    ROW(C, Sum, 4, "sum", 0)                        \
    ROW(C, Min, 5, "min", 0)                        \
    ROW(C, Max, 6, "max", 0)

// "log" (8) stands fourth; the numbers are not renumbered by position.
#define QVCHART_ENUM_HeatmapColorScalingType(ROW, C)         \
    ROW(C, Scaled, 0, "scaled", 0)                           \
    ROW(C, Scaledcolumns, 1, "scaledcolumns", 0)             \
    ROW(C, Scaledrows, 2, "scaledrows", 0)                   \
    ROW(C, Log, 8, "log", 0)                                 \
    ROW(C, Rankedcolumns, 3, "rankedcolumns", 1)             \
    ROW(C, Rankedrows, 4, "rankedrows", 1)                   \
    ROW(C, Standardized, 5, "standardized", 1)               \
    ROW(C, Standardizedcolumns, 6, "standardizedcolumns", 1) \
    ROW(C, Standardizedrows, 7, "standardizedrows", 1)

#define QVCHART_ENUM_InterceptAxisType(ROW, C) \
    ROW(C, X, 0, "x", 0)                       \
    ROW(C, Y, 1, "y", 0)

// As in HeatmapColorMethodType, "none" is 0 and the methods follow from 1.
#define QVCHART_ENUM_JitterMethodType(ROW, C) \
    ROW(C, None, 0, "none", 0)                \
    ROW(C, Rand, 1, "rand", 0)                \
    ROW(C, Randn, 2, "randn", 0)              \
    ROW(C, Density, 3, "density", 0)

// "right" is 2 here because "center" sits between the sides; in ColorbarRulerLocationType it is 1.
#define QVCHART_ENUM_LabelHorizontalAlignmentType(ROW, C) \
    ROW(C, Left, 0, "left", 0)                            \
    ROW(C, Center, 1, "center", 0)                        \
    ROW(C, Right, 2, "right", 0)

// "horizontal" is 1 here, while the colorbar and legend orientations give it 0.
#define QVCHART_ENUM_LabelOrientationType(ROW, C) \
    ROW(C, Aligned, 0, "aligned", 0)              \
    ROW(C, Horizontal, 1, "horizontal", 0)

// Numbered from top to bottom, so "middle" is 1; OverlayType gives the same text the number 2.
#define QVCHART_ENUM_LabelVerticalAlignmentType(ROW, C) \
    ROW(C, Top, 0, "top", 0)                            \
    ROW(C, Middle, 1, "middle", 0)                      \
    ROW(C, Bottom, 2, "bottom", 0)

#define QVCHART_ENUM_LegendOrientationType(ROW, C) \
    ROW(C, Horizontal, 0, "horizontal", 0)         \
    ROW(C, Vertical, 1, "vertical", 0)

// "middle" comes last with 2, so the numbers do not follow a stacking order from underlay to
// overlay.
#define QVCHART_ENUM_OverlayType(ROW, C) \
    ROW(C, Overlay, 0, "overlay", 0)     \
    ROW(C, Underlay, 1, "underlay", 0)   \
    ROW(C, Middle, 2, "middle", 0)

// Opposite sides hold neighbouring numbers: north and south are 0 and 1, east and west 2 and 3.
#define QVCHART_ENUM_ScribeLayoutType(ROW, C) \
    ROW(C, North, 0, "north", 0)              \
    ROW(C, South, 1, "south", 0)              \
    ROW(C, East, 2, "east", 0)                \
    ROW(C, West, 3, "west", 0)

// The corners run clockwise from topleft (1) to bottomleft (4), then the sides clockwise from left
// (5) to bottom (8). Unlike the other tables with a "none" row, "none" is 9 here and 0 means
// "mouseover", so a zero value does not stand for no mode.
#define QVCHART_ENUM_ScribeMoveModeType(ROW, C) \
    ROW(C, Mouseover, 0, "mouseover", 0)        \
    ROW(C, Topleft, 1, "topleft", 0)            \
    ROW(C, Topright, 2, "topright", 0)          \
    ROW(C, Bottomright, 3, "bottomright", 0)    \
    ROW(C, Bottomleft, 4, "bottomleft", 0)      \
    ROW(C, Left, 5, "left", 0)                  \
    ROW(C, Top, 6, "top", 0)                    \
    ROW(C, Right, 7, "right", 0)                \
    ROW(C, Bottom, 8, "bottom", 0)              \
    ROW(C, None, 9, "none", 0)

// isValidDirection accepts what the conversion to this datatype accepts, so a change to these rows
// can also change which directions the data-tip queries let through.
#define QVCHART_ENUM_TipDirectionType(ROW, C) \
    ROW(C, Up, 0, "up", 0)                    \
    ROW(C, Down, 1, "down", 0)                \
    ROW(C, Left, 2, "left", 0)                \
    ROW(C, Right, 3, "right", 0)

// The corners go row by row, left before right, whereas ScribeMoveModeType goes clockwise from 1.
// "bottomleft" is therefore 2 here and 4 there, and only "bottomright" has the same number, 3, in
// both. A numeric cast between the two classes would pick wrong corners.
#define QVCHART_ENUM_TipOrientationType(ROW, C) \
    ROW(C, Topleft, 0, "topleft", 0)            \
    ROW(C, Topright, 1, "topright", 0)          \
    ROW(C, Bottomleft, 2, "bottomleft", 0)      \
    ROW(C, Bottomright, 3, "bottomright", 0)

// Every chart enumeration: E(namespace, class, visibility). Only ColorbarAxisLocationType stays
// inside the library.
#define QVCHART_CHART_ENUMERATIONS(E)                                   \
    E(specgraph, ArrowAlignmentType, QVCHART_DATATYPE_EXPORT)           \
    E(scribe, ArrowHeadType, QVCHART_DATATYPE_EXPORT)                   \
    E(specgraph, BarLabelLocationType, QVCHART_DATATYPE_EXPORT)         \
    E(specgraph, BarLayoutType, QVCHART_DATATYPE_EXPORT)                \
    E(chart, BaseLineOrientation, QVCHART_DATATYPE_EXPORT)              \
    E(specgraph, BubbleLegendStyleType, QVCHART_DATATYPE_EXPORT)        \
    E(specgraph, BubbleLegendSizeOrderType, QVCHART_DATATYPE_EXPORT)    \
    E(scribe, ColorbarAxisLocationType, QVCHART_DATATYPE_INTERNAL)      \
    E(scribe, ColorbarOrientationType, QVCHART_DATATYPE_EXPORT)         \
    E(scribe, ColorbarRulerLocationType, QVCHART_DATATYPE_EXPORT)       \
    E(specgraph, HeatmapColorMethodType, QVCHART_DATATYPE_EXPORT)       \
    E(specgraph, HeatmapColorScalingType, QVCHART_DATATYPE_EXPORT)      \
    E(specgraph, InterceptAxisType, QVCHART_DATATYPE_EXPORT)            \
    E(specgraph, JitterMethodType, QVCHART_DATATYPE_EXPORT)             \
    E(specgraph, LabelHorizontalAlignmentType, QVCHART_DATATYPE_EXPORT) \
    E(specgraph, LabelVerticalAlignmentType, QVCHART_DATATYPE_EXPORT)   \
    E(specgraph, LabelOrientationType, QVCHART_DATATYPE_EXPORT)         \
    E(scribe, LegendOrientationType, QVCHART_DATATYPE_EXPORT)           \
    E(specgraph, OverlayType, QVCHART_DATATYPE_EXPORT)                  \
    E(scribe, ScribeLayoutType, QVCHART_DATATYPE_EXPORT)                \
    E(scribe, ScribeMoveModeType, QVCHART_DATATYPE_EXPORT)              \
    E(scribe, TipDirectionType, QVCHART_DATATYPE_EXPORT)                \
    E(scribe, TipOrientationType, QVCHART_DATATYPE_EXPORT)
