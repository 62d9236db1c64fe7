/*
 * Loads a probe's recorded lines from the source tree and picks the whole numbers out of them.
 * PlatformExpectedNumbers reads through PlatformExpectedLines, so a missing file fails the test
 * there and yields no rows.
 */
#include "platform_expected.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>

namespace zefx::test {

std::vector<std::string> PlatformExpectedLines(const std::string &name) {
    const std::string path = std::string(ZEFX_SOURCE_DIR "/tests/platform/expected/") + name + ".txt";
    std::ifstream file(path);
    if (!file) {
        ADD_FAILURE() << "cannot read " << path;
        return {};
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

std::vector<std::vector<long long>> PlatformExpectedNumbers(const std::string &name, const std::string &prefix) {
    std::vector<std::vector<long long>> rows;
    for (const std::string &line : PlatformExpectedLines(name)) {
        if (line.compare(0, prefix.size(), prefix) != 0) continue;
        std::vector<long long> numbers;
        // Digits inside the prefix are skipped, but a '-' that ends it still counts as a sign.
        // After the prefix, "3,-12 5-7" gives 3, -12, 5, -7.
        for (size_t i = prefix.size(); i < line.size();) {
            if (!std::isdigit(static_cast<unsigned char>(line[i]))) {
                i++;
                continue;
            }
            size_t end = i;
            while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) end++;
            long long v = std::stoll(line.substr(i, end - i));
            numbers.push_back(i > 0 && line[i - 1] == '-' ? -v : v);
            i = end;
        }
        // A matching line without digits still adds an empty row, so rows keep step with matching
        // lines.
        rows.push_back(numbers);
    }
    return rows;
}

}  // namespace zefx::test
