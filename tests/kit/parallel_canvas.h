// Surfaces for checking banded drawing against one thread: 32-bit DIB sections stored
// top-down or bottom-up and one-bit bitmaps, with random content made from a seed; and a
// scope that sets the thread count and the band minimum and puts them back.
#pragma once

#include <zefx/gdi.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zefx::test {

enum class Depth { TopDown, BottomUp, Mono };
std::string DepthName(Depth d);
constexpr Depth kDepths[] = {Depth::TopDown, Depth::BottomUp, Depth::Mono};

class Canvas {
public:
    // `seed` fills it: colour pixels from a few colours (so that some equal a background
    // colour and AND and OR of neighbours vary) and some random ones; one-bit pixels at random.
    Canvas(Depth depth, int width, int height, uint32_t seed);
    ~Canvas();
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    HDC dc() const { return dc_; }
    int width() const { return w_; }
    int height() const { return h_; }
    // Every pixel, row by row from the top, as COLORREF values.
    std::vector<COLORREF> pixels() const;

private:
    Depth depth_;
    int w_, h_;
    HDC dc_ = nullptr;
    HBITMAP bmp_ = nullptr;
    HGDIOBJ old_ = nullptr;
    uint32_t *bits_ = nullptr;
};

// What a surface draws with besides the call's own arguments.
struct DrawState {
    int clip = 0;   // 0 none, 1 a rectangle, 2 two rectangles XORed (several boxes a row),
                    // 3 ORed, 4 an ellipse (a band of boxes every row or two), 5 two columns with
                    // a gap between them (two boxes every row)
    int brush = 0;  // 0 solid, 1 hatch on a transparent background, 2 hatch on an opaque one,
                    // 3 an 8 x 8 one-bit pattern, 4 a 13 x 7 colour pattern
    POINT brushOrg{0, 0};
    int rop2 = R2_COPYPEN;
    int stretchMode = COLORONCOLOR;
    std::string describe() const;
};
constexpr int kClipKinds = 6, kBrushKinds = 5;

// Sets `state` on a surface of w x h pixels for its life, then puts every attribute back.
class StateScope {
public:
    StateScope(HDC dc, int w, int h, const DrawState &state);
    ~StateScope();
    StateScope(const StateScope &) = delete;
    StateScope &operator=(const StateScope &) = delete;

private:
    HDC dc_;
    HBRUSH brush_ = nullptr;
    HGDIOBJ oldBrush_ = nullptr;
    int oldBkMode_, oldRop2_, oldStretch_;
    COLORREF oldText_, oldBk_;
    POINT oldOrg_{};
};

// The first pixel where two pictures of width `w` differ, as "x,y: a vs b"; empty if none.
std::string FirstDifference(const std::vector<COLORREF> &a, const std::vector<COLORREF> &b, int w);

// Draws with `threads` threads and bands from `minimumPixels` pixels for its life.
class ThreadsScope {
public:
    explicit ThreadsScope(int32_t threads, int64_t minimumPixels = 0);
    ~ThreadsScope();
    ThreadsScope(const ThreadsScope &) = delete;
    ThreadsScope &operator=(const ThreadsScope &) = delete;

private:
    int32_t threads_;
    int64_t minimum_;
};

}  // namespace zefx::test
