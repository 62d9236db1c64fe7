// The block line: an incremental walk along the major axis with one division per line.
#include "effects/blockline.h"

#include <zefx/efx.h>

#include <algorithm>
#include <cstdlib>
#include <climits>
#include <new>
#include <numeric>

namespace zefx::effects {

namespace {

// Copies the w x h rectangle at (x, y) clipped to the area; nothing when nothing is left.
void CopyRect(const EffectContext &c, int64_t x, int64_t y, int64_t w, int64_t h) {
    const int64_t xs = std::max<int64_t>(x, 0), xe = std::min<int64_t>(x + w, c.width);
    const int64_t ys = std::max<int64_t>(y, 0), ye = std::min<int64_t>(y + h, c.height);
    if (xe <= xs || ye <= ys) return;
    // The block lies inside the area, whose far edges the entry keeps at or below INT32_MAX.
    BitBlt(c.dst, static_cast<int32_t>(c.dstX + xs), static_cast<int32_t>(c.dstY + ys),
           static_cast<int32_t>(xe - xs), static_cast<int32_t>(ye - ys), c.src, static_cast<int32_t>(c.srcX + xs),
           static_cast<int32_t>(c.srcY + ys), c.rop);
}

// A run of pieces along the major axis with the same stretch across, copied when it ends.
struct Run {
    const EffectContext &c;
    bool steep;
    int64_t u = 0, len = 0, vs = 0, ve = 0;  // len: extent along the major axis, 0 for none
    void Add(int64_t bu, int64_t bvs, int64_t bve) {
        if (len > 0 && bvs == vs && bve == ve && bu == u + len) {
            len += c.step;
            return;
        }
        Flush();
        if (bve <= bvs) return;
        u = bu;
        vs = bvs;
        ve = bve;
        len = c.step;
    }
    void Flush() {
        if (len == 0) return;
        if (steep)
            CopyRect(c, vs, u, ve - vs, len);
        else
            CopyRect(c, u, vs, len, ve - vs);
        len = 0;
    }
};

// Walks the major axis from u1 to u2 (u2 >= u1) in steps of s while the minor coordinate
// follows v1 + trunc(n * s * dv / du). block(u, v) copies one block.
//
// The slope s * dv / du is kept as a quotient and a carried remainder. Both are reduced by
// g = gcd(s, du) first: the ratio and every comparison of the carry are unchanged, and since
// the ends of every line of the sweeps lie on the step's grid (g = s), s * dv never has to
// be formed, so huge steps over huge areas cannot overflow.
template <class F>
void WalkMajor(int64_t u1, int64_t v1, int64_t u2, int64_t v2, int64_t s, F &&block) {
    const int64_t du = u2 - u1, dv = v2 - v1;
    const int64_t g = std::gcd(s, du);
    const int64_t sr = s / g, dur = du / g;
    const int64_t num = sr * dv;  // |dv| <= du, so |num| <= s * du / g
    const int64_t q = num / dur, r = num - q * dur;
    int64_t v = v1, e = 0;
    for (int64_t u = u1;; u += s) {
        block(u, v);
        if (u2 - u < s) break;  // the next block would pass the far end
        v += q;
        e += r;
        if (r >= 0 && e >= dur) {
            v += 1;
            e -= dur;
        } else if (r < 0 && e <= -dur) {
            v -= 1;
            e += dur;
        }
    }
}

}  // namespace

BlockMemo::BlockMemo(const EffectContext &context) {
    // Only where a repeated copy leaves the same pixels: the plain copy and the stipple.
    if (context.rop != SRCCOPY && context.rop != 0xCA0749) return;
    step_ = context.step;
    if (step_ <= 0) return;
    // Block positions run from about -S to the far edge plus S on either axis.
    origin_ = -2 * step_;
    const int64_t extent = std::max<int64_t>(context.width, context.height) + 4 * step_;
    const int64_t slots = extent / step_ + 2;
    constexpr int64_t kMaxSlots = int64_t{1} << 18;  // 6 MB per axis at most
    if (slots > kMaxSlots) return;
    byRow_.reset(new (std::nothrow) Slot[static_cast<size_t>(slots)]);
    byColumn_.reset(new (std::nothrow) Slot[static_cast<size_t>(slots)]);
    if (!byRow_ || !byColumn_) {
        byRow_.reset();
        byColumn_.reset();
        return;
    }
    for (int64_t i = 0; i < slots; i++) byRow_[i] = byColumn_[i] = {INT64_MIN, 0, 0};
    slots_ = slots;
}

void BlockMemo::Fresh(bool steep, int64_t u, int64_t v, int64_t &vs, int64_t &ve) {
    if (slots_ == 0) return;  // no memory: the caller's whole block stands
    vs = v;
    ve = v + step_;
    const int64_t i = (u - origin_) / step_;
    if (i < 0 || i >= slots_) return;
    Slot &slot = (steep ? byRow_ : byColumn_)[i];
    if (slot.u != u || ve < slot.lo || vs > slot.hi) {
        slot = {u, vs, ve};  // a new stretch: all of the block is fresh
        return;
    }
    // The block touches or overlaps the covered stretch, which is at least as long as the
    // block, so at most one end of the block sticks out.
    const int64_t lo = std::min(slot.lo, vs), hi = std::max(slot.hi, ve);
    if (vs < slot.lo)
        ve = slot.lo;
    else
        vs = std::max(vs, slot.hi);
    slot.lo = lo;
    slot.hi = hi;
}

void DrawBlock(const EffectContext *context, int64_t x, int64_t y) {
    CopyRect(*context, x, y, context->step, context->step);
}

int32_t DrawBlockLine(const EffectContext *context, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
                      BlockMemo *memo) {
    const EffectContext &c = *context;
    const int64_t s = c.step;
    if ((x1 == x2 && y1 == y2) || s <= 0) return EFX_SUCCESS;
    const int64_t dx = x2 - x1, dy = y2 - y1;
    if (std::llabs(dy) > std::llabs(dx)) {
        // Steep: walk down the rows.
        if (dy < 0) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        Run run{c, true};
        WalkMajor(y1, x1, y2, x2, s, [&](int64_t y, int64_t x) {
            int64_t vs = x, ve = x + s;
            if (memo != nullptr) memo->Fresh(true, y, x, vs, ve);
            run.Add(y, vs, ve);
        });
        run.Flush();
    } else {
        // Flat, diagonals included: walk across the columns.
        if (dx < 0) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        Run run{c, false};
        WalkMajor(x1, y1, x2, y2, s, [&](int64_t x, int64_t y) {
            int64_t vs = y, ve = y + s;
            if (memo != nullptr) memo->Fresh(false, x, y, vs, ve);
            run.Add(x, vs, ve);
        });
        run.Flush();
    }
    return EFX_SUCCESS;
}

}  // namespace zefx::effects
