// A frame rate as an exact fraction, as video files store it (YUV4MPEG2's F30000:1001), read
// from a whole number, a decimal or a fraction.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zefx::cli {

struct FrameRate {
    int64_t num = 0, den = 1;  // 0/1: no rate given

    bool empty() const { return num <= 0; }
    double perSecond() const { return empty() ? 0 : static_cast<double>(num) / static_cast<double>(den); }
    double frameMs() const { return empty() ? 0 : 1000.0 * static_cast<double>(den) / static_cast<double>(num); }
    bool operator==(const FrameRate &) const = default;
};

// The rate in lowest terms.
FrameRate Reduced(int64_t num, int64_t den);
// One frame every `ms` milliseconds: 1000/ms in lowest terms.
FrameRate RateOfFrameMs(uint32_t ms);
// "25", "29.97", "30000/1001". The decimals 23.976, 29.97, 47.952, 59.94 and 119.88 (also
// 23.98) are taken as the NTSC rates 24000/1001, 30000/1001, ... that they abbreviate.
// Nothing for text that is no positive rate of at most maxPerSecond.
std::optional<FrameRate> ParseFrameRate(const std::string &text, int64_t maxPerSecond);

}  // namespace zefx::cli
