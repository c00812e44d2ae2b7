// How the demo prints host values.
#include "tools/qvchart-demo/DemoText.h"

#include <cstdio>

namespace demo {

std::string describeRow(const zqArray* a) {
    if (!a || !zqIsDouble(a)) return "(none)";
    std::string text = "[";
    for (std::size_t k = 0; k < zqGetNumberOfElements(a); ++k) {
        char number[32];
        std::snprintf(number, sizeof number, "%s%g", k ? " " : "", zqGetPr(a)[k]);
        text += number;
    }
    return text + "]";
}

}  // namespace demo
