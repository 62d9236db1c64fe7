/*
 * Makes surfaces, drawing states and thread settings so that one drawing can be run with threads
 * and on one thread and the results compared. Two Canvas objects built from the same depth, size
 * and seed start with equal pixels; a StateScope then dresses each DC alike, and pixels() reads
 * both in the same order for FirstDifference. A StateScope keeps the bare DC, so it has to end
 * before its Canvas does. ThreadsScope changes settings that belong to no canvas, so it must
 * enclose the drawing it is meant for.
 */
#include "parallel_canvas.h"
#include "testkit.h"

#include "gdi/engine/parallel.h"

#include <zefx/transition.h>

#include <cstdio>
#include <random>

namespace zefx::test {

std::string DepthName(Depth d) {
    switch (d) {
    case Depth::TopDown: return "top-down";
    case Depth::BottomUp: return "bottom-up";
    case Depth::Mono: return "one-bit";
    }
    return "?";
}

Canvas::Canvas(Depth depth, int width, int height, uint32_t seed) : depth_(depth), w_(width), h_(height) {
    std::mt19937 rng(seed);
    dc_ = CreateCompatibleDC(nullptr);
    if (depth == Depth::Mono) {
        // CreateBitmap takes one-bit rows padded to 16 bits: a width of 16 needs 2 bytes, a width
        // of 17 needs 4.
        const size_t rowBytes = static_cast<size_t>((width + 15) / 16 * 2);
        std::vector<uint8_t> rows(rowBytes * static_cast<size_t>(height));
        for (uint8_t &b : rows) b = static_cast<uint8_t>(rng());
        bmp_ = CreateBitmap(width, height, 1, 1, rows.data());
    } else {
        bmp_ = CreateDib32(dc_, width, height, depth == Depth::TopDown, &bits_);
        static constexpr uint32_t kColours[] = {0xFFFFFF, 0x000000, 0x34AB12, 0xF0F0F0, 0xF00F0F, 0x808080};
        // The fill runs in memory order, so with one seed the top-down and bottom-up canvases hold
        // pictures that are mirror images, top to bottom. Compare only canvases of the same depth.
        for (size_t i = 0; i < static_cast<size_t>(width) * height; i++)
            bits_[i] = rng() % 4 == 0 ? rng() & 0xFFFFFF : kColours[rng() % 6];
    }
    old_ = SelectObject(dc_, bmp_);
}

Canvas::~Canvas() {
    // A bitmap has to leave the DC before it is deleted, so the old one goes back first.
    SelectObject(dc_, old_);
    DeleteObject(bmp_);
    DeleteDC(dc_);
}

std::vector<COLORREF> Canvas::pixels() const {
    std::vector<COLORREF> out;
    out.reserve(static_cast<size_t>(w_) * h_);
    for (int y = 0; y < h_; y++)
        for (int x = 0; x < w_; x++) {
            // A one-bit canvas has no pointer to its bits, so its pixels are read through the DC.
            if (depth_ == Depth::Mono) {
                out.push_back(GetPixel(dc_, x, y));
                continue;
            }
            // Bottom-up storage begins with the lowest row: at height 10, picture row 0 is memory
            // row 9.
            const int row = depth_ == Depth::TopDown ? y : h_ - 1 - y;
            // The unused top byte is dropped, so pixels that differ only there count as equal.
            out.push_back(bits_[static_cast<size_t>(row) * w_ + x] & 0xFFFFFF);
        }
    return out;
}

// `a` must be the picture drawn with threads, because the message labels it so. The common length
// is compared first; unequal sizes are reported only when that part matches. At width 10, index 23
// is pixel 3,2.
std::string FirstDifference(const std::vector<COLORREF> &a, const std::vector<COLORREF> &b, int w) {
    for (size_t i = 0; i < a.size() && i < b.size(); i++)
        if (a[i] != b[i]) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "pixel %zu,%zu: %06lX with threads, %06lX on one", i % w, i / w,
                          static_cast<unsigned long>(a[i]), static_cast<unsigned long>(b[i]));
            return buf;
        }
    return a.size() == b.size() ? "" : "sizes differ";
}

std::string DrawState::describe() const {
    char buf[120];
    std::snprintf(buf, sizeof buf, "clip %d brush %d at %ld,%ld mix %d stretch mode %d", clip, brush,
                  static_cast<long>(brushOrg.x), static_cast<long>(brushOrg.y), rop2, stretchMode);
    return buf;
}

namespace {

HBRUSH MakeBrush(int kind) {
    switch (kind) {
    case 0: return CreateSolidBrush(RGB(0x33, 0xCC, 0x0F));
    // Kinds 1 and 2 are the same brush; StateScope tells them apart through the background mode.
    case 1:
    case 2: return CreateHatchBrush(HS_DIAGCROSS, RGB(200, 40, 40));
    case 3: {
        const uint16_t rows[8] = {0x8100, 0x4200, 0x2400, 0x1800, 0xF000, 0x0F00, 0xAA00, 0x5500};
        HBITMAP bmp = CreateBitmap(8, 8, 1, 1, rows);
        HBRUSH brush = CreatePatternBrush(bmp);
        DeleteObject(bmp);
        return brush;
    }
    default: {
        uint32_t px[13 * 7];
        // The multiplier is odd, so all 91 values stay different after the cut to 24 bits, and a
        // tile drawn at a wrong offset shows.
        for (int i = 0; i < 13 * 7; i++) px[i] = static_cast<uint32_t>(i * 0x050A0F + 0x102030) & 0xFFFFFF;
        HBITMAP bmp = CreateBitmap(13, 7, 1, 32, px);
        HBRUSH brush = CreatePatternBrush(bmp);
        DeleteObject(bmp);
        return brush;
    }
    }
}

HRGN MakeClip(int kind, int w, int h) {
    if (kind == 4) return CreateEllipticRgn(-w / 5, 1, w - 2, h + h / 3);
    if (kind == 5) {
        HRGN rgn = CreateRectRgn(0, 0, w * 2 / 5, h), right = CreateRectRgn(w * 3 / 5, 0, w, h);
        CombineRgn(rgn, rgn, right, RGN_OR);
        DeleteObject(right);
        return rgn;
    }
    HRGN rgn = CreateRectRgn(2, 1, w - 3, h - 2);
    if (kind >= 2) {
        HRGN other = CreateRectRgn(w / 3, h / 4, w + 4, h / 2 + 1);
        // For 100 x 60, the boxes are (2,1)-(97,58) and (33,15)-(104,31). On rows 15 to 30, XOR
        // leaves columns 2 to 32 and 97 to 103, while OR gives one run from 2 to 103.
        CombineRgn(rgn, rgn, other, kind == 2 ? RGN_XOR : RGN_OR);
        DeleteObject(other);
    }
    return rgn;
}

}  // namespace

StateScope::StateScope(HDC dc, int w, int h, const DrawState &state) : dc_(dc) {
    brush_ = MakeBrush(state.brush);
    oldBrush_ = SelectObject(dc, brush_);
    oldBkMode_ = SetBkMode(dc, state.brush == 1 ? TRANSPARENT : OPAQUE);
    oldRop2_ = SetROP2(dc, state.rop2);
    oldStretch_ = SetStretchBltMode(dc, state.stretchMode);
    oldText_ = SetTextColor(dc, RGB(0x20, 0x40, 0x60));
    oldBk_ = SetBkColor(dc, RGB(0xF0, 0xF0, 0xF0));
    SetBrushOrgEx(dc, state.brushOrg.x, state.brushOrg.y, &oldOrg_);
    if (state.clip) {
        HRGN rgn = MakeClip(state.clip, w, h);
        SelectClipRgn(dc, rgn);
        // The DC keeps its own copy of the clip region, so this one can go at once.
        DeleteObject(rgn);
    }
}

StateScope::~StateScope() {
    SelectClipRgn(dc_, nullptr);
    SetBrushOrgEx(dc_, oldOrg_.x, oldOrg_.y, nullptr);
    SetBkColor(dc_, oldBk_);
    SetTextColor(dc_, oldText_);
    SetStretchBltMode(dc_, oldStretch_);
    SetROP2(dc_, oldRop2_);
    SetBkMode(dc_, oldBkMode_);
    // The brush must be out of the DC before the next line deletes it.
    SelectObject(dc_, oldBrush_);
    DeleteObject(brush_);
}

// The old values are read before the body sets new ones, so nested scopes unwind correctly.
ThreadsScope::ThreadsScope(int32_t threads, int64_t minimumPixels)
    : threads_(zefx_threads()), minimum_(gdi::BandMinimumPixels()) {
    zefx_set_threads(threads);
    gdi::SetBandMinimumPixels(minimumPixels);
}

ThreadsScope::~ThreadsScope() {
    zefx_set_threads(threads_);
    gdi::SetBandMinimumPixels(minimum_);
}

}  // namespace zefx::test
