// The bytes of a picture file named on the command line, or of standard input for "-".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zefx::cli {

// A compressed picture is never more than a few bytes a pixel; this bounds the read.
constexpr int64_t kMaxPictureFileBytes = int64_t{1} << 30;

// The name "-" stands for standard input, which can be read once.
bool IsStandardInput(const std::string &name);
// The whole file (or standard input), or Error saying why not: missing, a directory, not
// readable (with the system's reason), larger than kMaxPictureFileBytes.
std::vector<uint8_t> ReadPictureBytes(const std::string &name);
// How messages name the input: the path, or "standard input".
std::string InputName(const std::string &name);

}  // namespace zefx::cli
