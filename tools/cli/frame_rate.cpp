#include "tools/cli/frame_rate.h"

#include "tools/cli/options.h"

#include <cmath>
#include <numeric>

namespace zefx::cli {

FrameRate Reduced(int64_t num, int64_t den) {
    int64_t g = std::gcd(num, den);
    if (g == 0) return FrameRate{};
    return FrameRate{num / g, den / g};
}

FrameRate RateOfFrameMs(uint32_t ms) { return Reduced(1000, ms == 0 ? 1 : ms); }

namespace {

// Players and encoders write the NTSC rates N*1000/1001 rounded to two or three decimals.
std::optional<FrameRate> NtscRate(int64_t num, int64_t den) {
    for (int64_t n : {24, 30, 48, 60, 120}) {
        double exact = static_cast<double>(n) * 1000.0 / 1001.0;
        double rounded = std::round(exact * static_cast<double>(den)) / static_cast<double>(den);
        if (rounded * static_cast<double>(den) == static_cast<double>(num)) return FrameRate{n * 1000, 1001};
    }
    return std::nullopt;
}

}  // namespace

std::optional<FrameRate> ParseFrameRate(const std::string &text, int64_t maxPerSecond) {
    int64_t num = 0, den = 1;
    size_t slash = text.find('/'), point = text.find('.');
    if (slash != std::string::npos) {
        std::optional<int64_t> n = ParseInteger(text.substr(0, slash)), d = ParseInteger(text.substr(slash + 1));
        if (!n || !d || *d <= 0 || *d > 1000000) return std::nullopt;
        num = *n;
        den = *d;
    } else if (point != std::string::npos) {
        std::string whole = text.substr(0, point), fraction = text.substr(point + 1);
        if (fraction.empty() || fraction.size() > 6 || fraction.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        std::optional<int64_t> w = whole.empty() ? std::optional<int64_t>(0) : ParseInteger(whole);
        if (!w || *w < 0) return std::nullopt;
        for (size_t i = 0; i < fraction.size(); i++) den *= 10;
        num = *w * den + *ParseInteger(fraction);
        if (*w > maxPerSecond) return std::nullopt;
        if (std::optional<FrameRate> ntsc = NtscRate(num, den)) return ntsc;
    } else {
        std::optional<int64_t> n = ParseInteger(text);
        if (!n) return std::nullopt;
        num = *n;
    }
    if (num <= 0 || num > maxPerSecond * den) return std::nullopt;
    return Reduced(num, den);
}

}  // namespace zefx::cli
