// Colours as the command line writes them: RRGGBB in hexadecimal (a leading # allowed).
#pragma once

#include <zefx/gdi.h>

#include <cstdint>
#include <optional>
#include <string>

namespace zefx::cli {

// 0x00RRGGBB, or nothing when the text is not six hexadecimal digits.
std::optional<uint32_t> ParseRgb(const std::string &text);
// The same colour as the drawing layer's COLORREF (red in the low byte).
constexpr COLORREF ToColorRef(uint32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }
// The colour i/n of the way from a to b (0x00RRGGBB each), channel by channel, rounded
// toward a; a itself when n is not positive.
constexpr uint32_t Mix(uint32_t a, uint32_t b, int32_t i, int32_t n) {
    auto channel = [&](int shift) {
        const int32_t ca = static_cast<int32_t>((a >> shift) & 0xFF), cb = static_cast<int32_t>((b >> shift) & 0xFF);
        return static_cast<uint32_t>(ca + (cb - ca) * i / (n > 0 ? n : 1)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

}  // namespace zefx::cli
