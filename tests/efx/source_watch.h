// Transitions watched from outside, through the entry: every source pixel has its own
// colour, so at each report the callback can tell, for every destination pixel, which source
// pixel it shows or that it still shows the old picture. The area sits at different places
// on the two surfaces; the destination starts white. Shared by the four-quarter families'
// tests (slides, rolls, quarter wipes).
#pragma once

#include "support.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace zefx::watch {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int32_t kStopValue = 9;
constexpr int kDstX = 2, kDstY = 1, kSrcX = 3, kSrcY = 2;
constexpr int kOld = -1;  // a pixel that still shows the old picture

// A colour for every source pixel (surfaces up to 2047 x 255), none of them white.
inline uint32_t SourceColour(int x, int y) {
    return 0x100000u | static_cast<uint32_t>(y) << 11 | static_cast<uint32_t>(x);
}

// What one area pixel shows: kOld, or the source pixel's area offset as sy * 4096 + sx.
using Frame = std::vector<int>;

inline Frame Capture(const test::Surface &dst, int w, int h) {
    Frame f(static_cast<size_t>(w) * h, kOld);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const uint32_t v = dst.px(kDstX + x, kDstY + y);
            if (v == kWhite) continue;
            const int sx = static_cast<int>(v & 0x7FF) - kSrcX, sy = static_cast<int>(v >> 11 & 0xFF) - kSrcY;
            f[static_cast<size_t>(y) * w + x] = sy * 4096 + sx;
        }
    return f;
}

// A frame as text, one row a line: '.' old, '=' the pixel's own source pixel, otherwise
// the source offset it shows as "sx,sy".
inline std::string Show(const Frame &f, int w) {
    std::ostringstream o;
    for (size_t i = 0; i < f.size(); i++) {
        const int x = static_cast<int>(i) % w, y = static_cast<int>(i) / w;
        if (f[i] == kOld)
            o << " .";
        else if (f[i] == y * 4096 + x)
            o << " =";
        else
            o << " " << f[i] % 4096 << "," << f[i] / 4096;
        if (x == w - 1) o << "\n";
    }
    return o.str();
}

// A copy a step makes, as (x, y, w, h) on the destination from (sx, sy) on the source,
// offsets from the area's corner.
struct Copy {
    int x, y, w, h, sx, sy;
};

// Paints a copy onto a model of the area.
inline void Paint(Frame &f, int w, int h, const Copy &c) {
    for (int y = 0; y < c.h; y++)
        for (int x = 0; x < c.w; x++) {
            const int dx = c.x + x, dy = c.y + y;
            ASSERT_TRUE(dx >= 0 && dy >= 0 && dx < w && dy < h) << "a copy outside the area in the table";
            f[static_cast<size_t>(dy) * w + dx] = (c.sy + y) * 4096 + c.sx + x;
        }
}

// The whole source in place.
inline Frame Arrived(int w, int h) {
    Frame f(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) f[static_cast<size_t>(y) * w + x] = y * 4096 + x;
    return f;
}

struct WatchedCall {
    int32_t result;
    std::vector<int32_t> reports;
    bool outsideUntouched;  // no pixel around the area changed
};

// Runs one code through the entry with a recording callback that answers kStopValue at
// report `stopAt` (counted from 0); `atReport` sees the destination at every report and
// `atEnd` after the call. Checks on the way that the call leaves no object and puts both surfaces back.
inline WatchedCall RunWatched(int32_t nEffect, int w, int h, int32_t nStep, int32_t nBarWidth, COLORREF barColour,
                              int stopAt, const std::function<void(const test::Surface &dst)> &atReport,
                              const std::function<void(const test::Surface &dst)> &atEnd) {
    test::LeakGuard guard;
    test::Surface dst(w + kDstX + 2, h + kDstY + 2), src(w + kSrcX + 1, h + kSrcY + 1);
    for (int y = 0; y < src.h; y++)
        for (int x = 0; x < src.w; x++) src.bits[y * src.w + x] = SourceColour(x, y);
    const auto dstState = test::Snapshot(dst.dc), srcState = test::Snapshot(src.dc);
    struct Watch {
        const test::Surface *pDst;
        int stopAt;
        const std::function<void(const test::Surface &)> *pAtReport;
        std::vector<int32_t> reports;
        static int32_t WINAPI Callback(int32_t nPercent, void *pUserData) {
            auto *self = static_cast<Watch *>(pUserData);
            const int report = static_cast<int>(self->reports.size());
            self->reports.push_back(nPercent);
            (*self->pAtReport)(*self->pDst);
            return report == self->stopAt ? kStopValue : EFX_SUCCESS;
        }
    } watch{&dst, stopAt, &atReport, {}};
    Z_KrnSetStatusCallback(&Watch::Callback, &watch);
    WatchedCall out;
    out.result = Z_EfxEffectBlt(dst.dc, kDstX, kDstY, w, h, src.dc, kSrcX, kSrcY, nEffect, nStep, 0, 1, 1, FALSE, 0,
                                nBarWidth, barColour, SRCCOPY);
    Z_KrnSetStatusCallback(nullptr, nullptr);
    atEnd(dst);
    EXPECT_TRUE(test::Snapshot(dst.dc) == dstState) << "destination attributes, code " << nEffect;
    EXPECT_TRUE(test::Snapshot(src.dc) == srcState) << "source attributes, code " << nEffect;
    out.reports = std::move(watch.reports);
    out.outsideUntouched = true;
    for (int y = 0; y < dst.h; y++)
        for (int x = 0; x < dst.w; x++) {
            const bool inside = x >= kDstX && y >= kDstY && x < kDstX + w && y < kDstY + h;
            if (!inside && dst.px(x, y) != kWhite) out.outsideUntouched = false;
        }
    return out;
}

// A watched call with the frame at every report and the one it leaves.
struct FramedCall {
    int32_t result;
    std::vector<int32_t> reports;
    std::vector<Frame> frames;  // at each report
    Frame end;
    bool outsideUntouched;
};

inline FramedCall RunFramed(int32_t nEffect, int w, int h, int32_t nStep, int32_t nBarWidth, COLORREF barColour,
                            int stopAt) {
    FramedCall out;
    const WatchedCall call = RunWatched(
        nEffect, w, h, nStep, nBarWidth, barColour, stopAt,
        [&](const test::Surface &dst) { out.frames.push_back(Capture(dst, w, h)); },
        [&](const test::Surface &dst) { out.end = Capture(dst, w, h); });
    out.result = call.result;
    out.reports = call.reports;
    out.outsideUntouched = call.outsideUntouched;
    return out;
}

}  // namespace zefx::watch
