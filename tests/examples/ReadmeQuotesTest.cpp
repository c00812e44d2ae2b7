// The README's section on using the library quotes the example driver: its C++ blocks, in order,
// are the parts of examples/FirstChart.cpp between the "readme" marks, line for line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {
namespace {

std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot read " << path;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string joined(const std::vector<std::string>& lines, std::size_t from, std::size_t to) {
    std::ostringstream text;
    for (std::size_t k = from; k < to; ++k) text << lines[k] << '\n';
    return text.str();
}

// The regions between "// [readme:<name>]" and "// [readme:end]".
std::vector<std::string> markedRegions(const std::vector<std::string>& lines) {
    std::vector<std::string> regions;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k].rfind("// [readme:", 0) != 0 || lines[k] == "// [readme:end]") continue;
        std::size_t end = k + 1;
        while (end < lines.size() && lines[end] != "// [readme:end]") ++end;
        regions.push_back(joined(lines, k + 1, end));
        k = end;
    }
    return regions;
}

// The ```cpp blocks of the section that starts with `heading`, up to the next "## " heading.
std::vector<std::string> cppBlocks(const std::vector<std::string>& lines, const std::string& heading) {
    std::vector<std::string> blocks;
    std::size_t k = 0;
    while (k < lines.size() && lines[k] != heading) ++k;
    for (++k; k < lines.size() && lines[k].rfind("## ", 0) != 0; ++k) {
        if (lines[k] != "```cpp") continue;
        std::size_t end = k + 1;
        while (end < lines.size() && lines[end] != "```") ++end;
        blocks.push_back(joined(lines, k + 1, end));
        k = end;
    }
    return blocks;
}

TEST(ReadmeQuotes, TheUsingSectionQuotesTheExampleDriverAsItIs) {
    const std::vector<std::string> regions =
        markedRegions(linesOf(QVCHART_SOURCE_DIR "/examples/FirstChart.cpp"));
    const std::vector<std::string> blocks =
        cppBlocks(linesOf(QVCHART_SOURCE_DIR "/README.md"), "## Using the library from your own program");
    ASSERT_EQ(regions.size(), 5u);
    ASSERT_EQ(blocks.size(), regions.size());
    for (std::size_t k = 0; k < regions.size(); ++k) EXPECT_EQ(blocks[k], regions[k]) << "quote " << k + 1;
}

}  // namespace
}  // namespace testing_support
