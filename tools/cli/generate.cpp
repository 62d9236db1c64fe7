#include "tools/cli/generate.h"

#include "tools/cli/colour.h"
#include "tools/cli/error.h"

#include <cmath>
#include <vector>

namespace zefx::cli {

namespace {

std::vector<std::string> Split(const std::string &text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); i++) {
        if (i == text.size() || text[i] == sep) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

enum class Style { kHorizontal, kVertical, kDiagonal, kRadial };

struct Recipe {
    bool gradient = false;
    Style style = Style::kHorizontal;
    uint32_t first = 0, second = 0;
};

uint32_t Colour(const std::string &hex, const std::string &text) {
    std::optional<uint32_t> c = ParseRgb(hex);
    if (!c) throw UsageError("bad colour '" + hex + "' in '" + text + "' (want RRGGBB)");
    return *c;
}

Recipe Parse(const std::string &text) {
    std::vector<std::string> parts = Split(text, ':');
    Recipe s;
    if (parts[0] == "color" || parts[0] == "colour") {
        if (parts.size() != 2) throw UsageError("'" + text + "': write color:RRGGBB");
        s.first = s.second = Colour(parts[1], text);
        return s;
    }
    if (parts.size() != 4) throw UsageError("'" + text + "': write gradient:STYLE:RRGGBB:RRGGBB");
    s.gradient = true;
    const std::string &style = parts[1];
    if (style == "horizontal") s.style = Style::kHorizontal;
    else if (style == "vertical") s.style = Style::kVertical;
    else if (style == "diagonal") s.style = Style::kDiagonal;
    else if (style == "radial") s.style = Style::kRadial;
    else throw UsageError("unknown gradient style '" + style + "' (horizontal, vertical, diagonal, radial)");
    s.first = Colour(parts[2], text);
    s.second = Colour(parts[3], text);
    return s;
}

uint32_t Mix(uint32_t a, uint32_t b, double t) {
    auto channel = [&](int shift) {
        double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        return static_cast<uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

}  // namespace

bool IsGeneratedPicture(const std::string &text) {
    return text.rfind("color:", 0) == 0 || text.rfind("colour:", 0) == 0 || text.rfind("gradient:", 0) == 0;
}

void CheckGeneratedPicture(const std::string &text) { Parse(text); }

Picture Generate(const std::string &text, int32_t width, int32_t height) {
    Recipe s = Parse(text);
    Picture p(width, height, 0xFF000000u | s.first);
    if (!s.gradient) return p;
    // t runs from 0 at the first colour's edge, corner or centre to 1 at the far one.
    double spanX = std::max(width - 1, 1), spanY = std::max(height - 1, 1);
    double cx = (width - 1) / 2.0, cy = (height - 1) / 2.0, reach = std::max(std::hypot(cx, cy), 1.0);
    for (int32_t y = 0; y < height; y++) {
        for (int32_t x = 0; x < width; x++) {
            double t = 0;
            switch (s.style) {
                case Style::kHorizontal: t = x / spanX; break;
                case Style::kVertical: t = y / spanY; break;
                case Style::kDiagonal: t = (x / spanX + y / spanY) / 2; break;
                case Style::kRadial: t = std::hypot(x - cx, y - cy) / reach; break;
            }
            p.at(x, y) = Mix(s.first, s.second, t);
        }
    }
    return p;
}

}  // namespace zefx::cli
