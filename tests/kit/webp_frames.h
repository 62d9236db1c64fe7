// Decoding an animated WebP file the way a player shows it, for the WebP writer's checks:
// every canvas as 0xAARRGGBB words (not premultiplied), with the time its frame ends.
#pragma once

#include "scratch.h"

#include <webp/demux.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zefx::test {

struct WebpAnimation {
    int width = 0, height = 0;
    std::vector<std::vector<uint32_t>> canvases;  // row by row, width words a row
    std::vector<int> timestamps;                  // the end of each frame, in ms
    uint32_t loopCount = 1;
    bool ok = false;  // false when libwebp cannot read the file
};

inline WebpAnimation DecodeWebpAnimation(const std::string &path) {
    const std::string bytes = ReadAll(path);
    WebPData data{reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size()};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_BGRA;  // in memory B, G, R, A: the words are 0xAARRGGBB
    WebpAnimation out;
    WebPAnimDecoder *decoder = WebPAnimDecoderNew(&data, &options);
    if (decoder == nullptr) return out;
    WebPAnimInfo info;
    WebPAnimDecoderGetInfo(decoder, &info);
    out.width = static_cast<int>(info.canvas_width);
    out.height = static_cast<int>(info.canvas_height);
    out.loopCount = info.loop_count;
    uint8_t *buffer = nullptr;
    int timestamp = 0;
    while (WebPAnimDecoderGetNext(decoder, &buffer, &timestamp)) {
        const auto *words = reinterpret_cast<const uint32_t *>(buffer);
        out.canvases.emplace_back(words, words + static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
        out.timestamps.push_back(timestamp);
    }
    out.ok = true;
    WebPAnimDecoderDelete(decoder);
    return out;
}

}  // namespace zefx::test
