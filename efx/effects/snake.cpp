// Snakes and spirals, codes 14000 to 14007: one continuous path of step-sized blocks. The
// snakes run back and forth along rows or columns and report after every block; the
// spirals run ring by ring from the border inward or from the middle band outward, wait
// after every block and report after every ring.
#include "effects/dispatch.h"
#include "effects/walks.h"

#include <zefx/efx.h>

namespace zefx::effects {

namespace {

// The pacing of a path: block copies in area offsets (mirrored when the member says so),
// the wait after a block and the report after a step, kept apart because the spirals wait
// per block but report per ring.
class Path {
public:
    Path(const EffectContext &context, bool mirrorX, bool mirrorY)
        : ctx_(context), pacer_(context.delay), mirrorX_(mirrorX), mirrorY_(mirrorY) {}

    int64_t W() const { return ctx_.width; }
    int64_t H() const { return ctx_.height; }
    int64_t S() const { return ctx_.step; }

    // Looks up the callback and reports 0. False when the callback asked to stop.
    bool Start(int64_t steps) { return pacer_.Start(steps); }
    void Copy(int64_t x, int64_t y, int64_t w, int64_t h) const {
        CopyArea(ctx_, mirrorX_ ? W() - x - w : x, mirrorY_ ? H() - y - h : y, w, h);
    }
    void Wait() const { pacer_.Wait(); }
    // One step of the count; a path longer than its count reports nothing past 100. False
    // when the callback asked to stop.
    bool Report() { return pacer_.Report(); }
    int32_t Result() const { return pacer_.Result(); }

private:
    const EffectContext &ctx_;
    core::StepPacer pacer_;
    const bool mirrorX_, mirrorY_;
};

// ---- snakes (14000..14003) ----

// Bands of S across the axis, counted from the starting edge (the last one thin); the first
// band runs from the low edge along the band, the next back from the high edge, so the
// narrow block of a returning band lies at the low edge. Copy, report, wait per block.
int32_t SnakeWalk(EffectContext *context, bool byRows, bool bandsFromEnd) {
    Path path(*context, false, false);
    const int64_t S = path.S();
    const int64_t L = byRows ? path.H() : path.W(), B = byRows ? path.W() : path.H();
    auto block = [&](int64_t u, int64_t du, int64_t v, int64_t dv) {
        if (byRows)
            path.Copy(v, u, dv, du);
        else
            path.Copy(u, v, du, dv);
        if (!path.Report()) return false;
        path.Wait();
        return true;
    };
    // The count is a product of two block counts: computed wide, it cannot wrap.
    if (!path.Start(CeilDiv(L, S) * CeilDiv(B, S))) return path.Result();
    bool forward = true;
    for (int64_t o = 0; o < L; o += S) {
        const int64_t du = std::min(S, L - o);
        const int64_t u = bandsFromEnd ? L - o - du : o;
        if (forward) {
            for (int64_t v = 0; v < B;) {
                const int64_t dv = std::min(S, B - v);
                if (!block(u, du, v, dv)) return path.Result();
                v += dv;
            }
        } else {
            for (int64_t r = B; r > 0;) {
                const int64_t dv = std::min(S, r);
                r -= dv;
                if (!block(u, du, r, dv)) return path.Result();
            }
        }
        forward = !forward;
    }
    return path.Result();
}

// ---- inward spirals (14004, 14006) ----

// Clockwise from the top-left corner: each ring takes a row band off the top, a column
// band off the right, a row band off the bottom and a column band off the left of the open
// rectangle. A ring always narrows the width, so rings left once the height has run out
// draw nothing but still report: one report per S taken from each side of the width. An
// area of no height thus walks and reports its rings without drawing; one of no width
// counts no rings and reports only the start.
int32_t InwardSpiral(EffectContext *context, bool mirrorX) {
    Path path(*context, mirrorX, false);
    const int64_t S = path.S();
    auto block = [&](int64_t x, int64_t y, int64_t w, int64_t h) {
        path.Copy(x, y, w, h);
        path.Wait();
    };
    int64_t left = 0, top = 0, right = path.W(), bottom = path.H();
    if (!path.Start((CeilDiv(right, S) + 1) / 2)) return path.Result();
    while (right > left) {
        if (const int64_t h = std::min(S, bottom - top); h > 0) {
            for (int64_t x = left; x < right;) {
                const int64_t w = std::min(S, right - x);
                block(x, top, w, h);
                x += w;
            }
            top += h;
        }
        if (const int64_t w = std::min(S, right - left); w > 0) {
            right -= w;
            for (int64_t y = top; y < bottom;) {
                const int64_t h = std::min(S, bottom - y);
                block(right, y, w, h);
                y += h;
            }
        }
        if (const int64_t h = std::min(S, bottom - top); h > 0) {
            bottom -= h;
            for (int64_t x = right; x > left;) {
                const int64_t w = std::min(S, x - left);
                x -= w;
                block(x, bottom, w, h);
            }
        }
        if (const int64_t w = std::min(S, right - left); w > 0) {
            for (int64_t y = bottom; y > top;) {
                const int64_t h = std::min(S, y - top);
                y -= h;
                block(left, y, w, h);
            }
            left += w;
        }
        if (!path.Report()) return path.Result();
    }
    return path.Result();
}

// ---- outward spirals (14005, 14007) ----

// From a band S high through the middle (as wide as the area less the same margin on both
// sides), each ring adds a column band on the right, a row band below, a column band on the
// left and then starts the next ring with the row band above. When the top margin is not a
// multiple of S the last top band reaches down over rows already shown; they receive the
// same pixels again. The rings are counted from the shorter side, but the walk goes on
// until the whole area is covered: on areas that are not square (or whose margin is not a
// multiple of S) the report of 100 comes early and the rings after it report nothing.
int32_t OutwardSpiral(EffectContext *context, bool mirrorY) {
    Path path(*context, false, mirrorY);
    const int64_t W = path.W(), H = path.H(), S = path.S();
    auto block = [&](int64_t x, int64_t y, int64_t w, int64_t h) {
        path.Copy(x, y, w, h);
        path.Wait();
    };
    const int64_t m = std::min(W, H);
    const int64_t c = std::max<int64_t>(m - S, 0) / 2;
    int64_t top = c, left = c, right = W - c, bottom = std::min(c + S, H);
    if (!path.Start((CeilDiv(m, S) + 1) / 2)) return path.Result();
    for (;;) {
        if (const int64_t h = std::min(S, bottom - top); h > 0 && right > left) {
            for (int64_t x = left; x < right;) {
                const int64_t w = std::min(S, right - x);
                block(x, top, w, h);
                x += w;
            }
        }
        if (const int64_t w = std::min(S, W - right); w > 0) {
            right += w;
            for (int64_t y = top; y < bottom;) {
                const int64_t h = std::min(S, bottom - y);
                block(right - w, y, w, h);
                y += h;
            }
        }
        if (const int64_t h = std::min(S, H - bottom); h > 0) {
            bottom += h;
            for (int64_t x = right; x > left;) {
                const int64_t w = std::min(S, x - left);
                x -= w;
                block(x, bottom - h, w, h);
            }
        }
        if (const int64_t w = std::min(S, left); w > 0) {
            left -= w;
            for (int64_t y = bottom; y > top;) {
                const int64_t h = std::min(S, y - top);
                y -= h;
                block(left, y, w, h);
            }
        }
        if (!path.Report()) return path.Result();
        if (top < 1 && bottom >= H && left <= 0 && right >= W) break;
        top -= std::min(S, top);
    }
    return path.Result();
}

}  // namespace

int32_t Snake(EffectContext *context) {
    switch (context->code) {
        case 14000: return SnakeWalk(context, true, false);   // rows from the top
        case 14001: return SnakeWalk(context, true, true);    // rows from the bottom
        case 14002: return SnakeWalk(context, false, false);  // columns from the left
        case 14003: return SnakeWalk(context, false, true);   // columns from the right
        case 14004: return InwardSpiral(context, false);      // clockwise from the top-left
        case 14005: return OutwardSpiral(context, false);
        case 14006: return InwardSpiral(context, true);   // anticlockwise from the top-right
        case 14007: return OutwardSpiral(context, true);  // 14005 upside down
        default: return EFX_ERR_PARAMETER;
    }
}

}  // namespace zefx::effects
