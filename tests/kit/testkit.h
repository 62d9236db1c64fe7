// Surfaces for tests and benchmarks: memory surfaces like the probe scripts' ones, ASCII
// pictures of their pixels, and the live-object count.
#pragma once

#include <zefx/platform.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace zefx::test {

// The header of an uncompressed 32-bpp DIB of w x h pixels; a negative h stores it top-down.
BITMAPINFO Dib32Info(int w, int h);
// A 32-bpp DIB section of w x h pixels stored top-down or bottom-up; `bits` gets its pixels.
HBITMAP CreateDib32(HDC dc, int w, int h, bool topDown, uint32_t **bits);

// A memory surface with a 32-bpp top-down DIB section selected, filled with `fill`.
struct Surface {
    HDC dc = nullptr;
    HBITMAP bmp = nullptr;
    HGDIOBJ old = nullptr;
    uint32_t *bits = nullptr;
    int w, h;
    Surface(int width, int height, COLORREF fill = RGB(255, 255, 255));
    ~Surface();
    Surface(const Surface &) = delete;
    Surface &operator=(const Surface &) = delete;
    uint32_t px(int x, int y) const { return bits[y * w + x] & 0xFFFFFF; }
    void fill(COLORREF c);
    // '.' white, '#' black, letters for other colours in order of first appearance, one line a row.
    std::string ascii() const;
};

// A memory surface with a one-bit bitmap selected (all black after creation).
struct MonoSurface {
    HDC dc = nullptr;
    HBITMAP bmp = nullptr;
    HGDIOBJ old = nullptr;
    int w, h;
    MonoSurface(int width, int height);
    ~MonoSurface();
    MonoSurface(const MonoSurface &) = delete;
    MonoSurface &operator=(const MonoSurface &) = delete;
    // '#' for 0 (black) and '.' for 1 (white).
    std::string ascii() const;
};

// A surface handle that was made and deleted again, for calls that must refuse it.
HDC DeletedSurface();

// Live drawing objects now.
DWORD LiveObjects();

// Joins lines with '\n' (each line ends with one), for ASCII-art expectations.
std::string Art(std::initializer_list<const char *> lines);

// Every attribute and selected object of a surface, to prove a call put them back.
struct DcSnapshot {
    COLORREF text, bk;
    int bkMode, stretchMode, polyFill, rop2;
    UINT align;
    POINT brushOrg;
    HGDIOBJ bitmap, brush, pen, font, palette;
    int clipKind;
    RECT clipBox;
    bool operator==(const DcSnapshot &o) const;
};
DcSnapshot Snapshot(HDC dc);

}  // namespace zefx::test
