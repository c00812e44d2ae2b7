// How the demo prints host values and writes its pictures.
#include "tools/qvchart-demo/DemoText.h"

#include <cstdio>

namespace demo {

std::string describeRow(const zqArray* a) {
    // Null and non-double arrays share one answer, so callers need not test first. An empty double
    // array gives "[]" instead.
    if (!a || !zqIsDouble(a)) return "(none)";
    std::string text = "[";
    for (std::size_t k = 0; k < zqGetNumberOfElements(a); ++k) {
        char number[32];
        // The space goes before each number except the first, so 10 and 20 become "[10 20]".
        std::snprintf(number, sizeof number, "%s%g", k ? " " : "", zqGetPr(a)[k]);
        text += number;
    }
    return text + "]";
}

bool writeDocument(const char* path, const std::string& document) {
    // Mode "w" empties an existing file.
    std::FILE* file = std::fopen(path, "w");
    if (!file) {
        std::fprintf(stderr, "qvchart-demo: cannot write %s\n", path);
        return false;
    }
    std::fputs(document.c_str(), file);
    std::fclose(file);
    std::printf("wrote %s\n", path);
    return true;
}

}  // namespace demo
