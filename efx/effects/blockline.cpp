// The block line: an incremental walk along the major axis with one division per line.
#include "effects/blockline.h"

#include "effects/area_copy.h"

#include <zefx/efx.h>

#include <algorithm>
#include <cstdlib>
#include <climits>
#include <new>
#include <numeric>

namespace zefx::effects {

namespace {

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
            CopyWithinArea(c, vs, u, ve - vs, len);
        else
            CopyWithinArea(c, u, vs, len, ve - vs);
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
    CopyWithinArea(*context, x, y, context->step, context->step);
}

int32_t DrawBlockLine(const EffectContext *context, int64_t x1, int64_t y1, int64_t x2, int64_t y2, BlockMemo *memo) {
    const EffectContext &c = *context;
    const int64_t s = c.step;
    if ((x1 == x2 && y1 == y2) || s <= 0) return EFX_SUCCESS;
    const int64_t dx = x2 - x1, dy = y2 - y1;
    // Steep lines walk down the rows; flat ones, diagonals included, across the columns.
    const bool steep = std::llabs(dy) > std::llabs(dx);
    if ((steep ? dy : dx) < 0) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    Run run{c, steep};
    auto block = [&](int64_t major, int64_t minor) {
        int64_t vs = minor, ve = minor + s;
        if (memo != nullptr) memo->Fresh(steep, major, minor, vs, ve);
        run.Add(major, vs, ve);
    };
    if (steep)
        WalkMajor(y1, x1, y2, x2, s, block);
    else
        WalkMajor(x1, y1, x2, y2, s, block);
    run.Flush();
    return EFX_SUCCESS;
}

}  // namespace zefx::effects
