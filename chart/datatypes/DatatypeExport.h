// Visibility of the exported chart value, datatype and conversion classes (the library builds
// with hidden visibility; these keep C++ linkage and are visible to other host libraries).
#pragma once

#define QVCHART_DATATYPE_EXPORT __attribute__((visibility("default")))
// Marks the one value class that stays inside the library.
#define QVCHART_DATATYPE_INTERNAL
