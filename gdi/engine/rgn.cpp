/*
 * Keeps a pixman region in step with the rectangle a Rgn is built or reset from, and reports its
 * complexity and bounds.
 */
#include "gdi/objects.h"

namespace zefx::gdi {

Rgn::Rgn(const RECT &rc) {
    // Rectangles without area become the empty region. Widths are subtracted in 64 bits: INT32_MIN
    // to INT32_MAX is 2^32 - 1, too much for int but not for unsigned.
    if (rc.left < rc.right && rc.top < rc.bottom)
        pixman_region32_init_rect(&r_, rc.left, rc.top, static_cast<unsigned>(int64_t{rc.right} - rc.left),
                                  static_cast<unsigned>(int64_t{rc.bottom} - rc.top));
    else
        pixman_region32_init(&r_);
}

void Rgn::reset(const RECT &rc) {
    // Released first, because both init calls overwrite r_.
    pixman_region32_fini(&r_);
    if (rc.left < rc.right && rc.top < rc.bottom)
        pixman_region32_init_rect(&r_, rc.left, rc.top, static_cast<unsigned>(int64_t{rc.right} - rc.left),
                                  static_cast<unsigned>(int64_t{rc.bottom} - rc.top));
    else
        pixman_region32_init(&r_);
}

int Rgn::kind() const {
    int n = pixman_region32_n_rects(mut());
    return n == 0 ? NULLREGION : n == 1 ? SIMPLEREGION : COMPLEXREGION;
}

RECT Rgn::extents() const {
    if (!pixman_region32_not_empty(mut())) return RECT{0, 0, 0, 0};
    const pixman_box32_t *b = pixman_region32_extents(mut());
    return RECT{b->x1, b->y1, b->x2, b->y2};
}

}  // namespace zefx::gdi
