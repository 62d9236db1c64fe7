// The frames of a transition taken the plain way, to check the picture-level API against: a
// status callback copies the destination at every report of every pass, and the finished
// destination is one more frame when it differs from the last report's (or nothing was
// reported); a transition always has at least FROM and its end.
#pragma once

#include <zefx/efx.h>
#include <zefx/kernel.h>
#include <zefx/transition.h>

#include "testkit.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace zefx::test {

using Frame = std::vector<uint32_t>;  // 0x00RRGGBB

inline COLORREF RgbToColorRef(uint32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

struct ReferenceCapture {
    const Surface *destination = nullptr;
    std::vector<Frame> frames;
    static int32_t WINAPI OnReport(int32_t, void *pUserData) {
        auto *capture = static_cast<ReferenceCapture *>(pUserData);
        const Surface &d = *capture->destination;
        Frame frame(d.bits, d.bits + d.w * d.h);
        for (uint32_t &p : frame) p &= 0xFFFFFFu;
        capture->frames.push_back(std::move(frame));
        return 1;
    }
};

// `from` and `to` are 0x00RRGGBB (any top byte is dropped).
inline std::vector<Frame> ReferenceFrames(const Frame &from, const Frame &to, int w, int h, const zefx_options &o) {
    Surface destination(w, h), source(w, h);
    for (int i = 0; i < w * h; i++) {
        destination.bits[i] = from[i] & 0xFFFFFFu;
        source.bits[i] = to[i] & 0xFFFFFFu;
    }
    ReferenceCapture capture;
    capture.destination = &destination;
    void *oldData = nullptr;
    StatusCallback oldCallback = Z_KrnGetStatusCallback(&oldData);
    Z_KrnSetStatusCallback(ReferenceCapture::OnReport, &capture);
    const uint32_t passes = o.passes == 0 ? 1u : static_cast<uint32_t>(o.passes);
    for (uint32_t pass = 1; pass <= passes; pass++)
        Z_EfxEffectBlt(destination.dc, 0, 0, w, h, source.dc, 0, 0, o.effect, o.step, 0, pass, passes,
                       o.color_key_on ? TRUE : FALSE, RgbToColorRef(o.color_key), o.bar_width,
                       RgbToColorRef(o.bar_color), o.rop);
    Z_KrnSetStatusCallback(oldCallback, oldData);
    Frame end(destination.bits, destination.bits + w * h);
    for (uint32_t &p : end) p &= 0xFFFFFFu;
    std::vector<Frame> &frames = capture.frames;
    if (frames.empty() || frames.back() != end) frames.push_back(end);
    if (frames.size() < 2) {
        Frame first(from);
        for (uint32_t &p : first) p &= 0xFFFFFFu;
        frames.insert(frames.begin(), first);
    }
    return frames;
}

}  // namespace zefx::test
