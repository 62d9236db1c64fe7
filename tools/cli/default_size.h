// The animation's size when --size does not give it: TO's size (FROM's when TO is generated,
// 640x360 when both are), shrunk to fit within 1920x1080 with its aspect kept and never
// enlarged, so a phone photo makes a video-sized animation rather than a 48-megapixel one.
#pragma once

#include <cstdint>
#include <utility>

namespace zefx::cli {

constexpr int32_t kDefaultMaxWidth = 1920, kDefaultMaxHeight = 1080;

// width x height fitted within maxWidth x maxHeight (each side at least 1).
std::pair<int32_t, int32_t> FitWithin(int32_t width, int32_t height, int32_t maxWidth, int32_t maxHeight);

}  // namespace zefx::cli
