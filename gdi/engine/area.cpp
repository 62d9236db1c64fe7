// Where a drawing operation may land: the rectangle asked for, the surface's bounds and its
// clip region.
#include "gdi/engine/raster/raster.h"
#include "gdi/engine/reference_paths.h"
#include "gdi/engine/region.h"
#include "gdi/engine/region_ops.h"

namespace zefx::gdi {

void DrawableArea(const Dc &dc, const RECT &rc, Rgn &out) {
    const Bitmap *bmp = dc.surface();
    // The 1x1 bitmap of a fresh memory surface is shared by all of them: nothing draws on it.
    if (!bmp || bmp->stock) {
        pixman_region32_clear(out.get());
        return;
    }
    RECT box{std::max<LONG>(rc.left, 0), std::max<LONG>(rc.top, 0), std::min<LONG>(rc.right, bmp->width),
             std::min<LONG>(rc.bottom, bmp->height)};
    out.reset(box);
    if (dc.st.clip) {
        Rgn cut;
        IntersectWithBox(*dc.st.clip, pixman_box32_t{box.left, box.top, box.right, box.bottom}, cut);
        SwapRgn(out, cut);
    }
}

Area::Area(const Dc &dc, const RECT &rc) {
    const Bitmap *bmp = dc.surface();
    if (!bmp || bmp->stock) return;
    RECT box{std::max<LONG>(rc.left, 0), std::max<LONG>(rc.top, 0), std::min<LONG>(rc.right, bmp->width),
             std::min<LONG>(rc.bottom, bmp->height)};
    if (dc.st.clip && pixman_region32_n_rects(dc.st.clip->mut()) > 1) {
        const pixman_box32_t cut{box.left, box.top, box.right, box.bottom};
        const pixman_box32_t &reach = dc.st.clip->get()->extents;
        // A clip inside the rectangle is the area as it is: its boxes are read in place.
        if (!ReferencePaths() && cut.x1 <= reach.x1 && cut.y1 <= reach.y1 && cut.x2 >= reach.x2 && cut.y2 >= reach.y2) {
            clip_ = &*dc.st.clip;
            count_ = pixman_region32_n_rects(clip_->mut());
            return;
        }
        rgn_.emplace();
        IntersectWithBox(*dc.st.clip, cut, *rgn_);
        count_ = pixman_region32_n_rects(rgn_->get());
        return;
    }
    if (dc.st.clip) {
        RECT clip = dc.st.clip->extents();  // empty when the clip is
        box = RECT{std::max(box.left, clip.left), std::max(box.top, clip.top), std::min(box.right, clip.right),
                   std::min(box.bottom, clip.bottom)};
    }
    if (box.left >= box.right || box.top >= box.bottom) return;
    box_ = pixman_box32_t{box.left, box.top, box.right, box.bottom};
    count_ = 1;
}

const pixman_box32_t *Area::boxes(int &count) const {
    if (clip_) return pixman_region32_rectangles(clip_->mut(), &count);
    if (rgn_) return pixman_region32_rectangles(rgn_->mut(), &count);
    count = count_;
    return &box_;
}

RECT Area::extents() const {
    if (clip_) return clip_->extents();
    if (rgn_) return rgn_->extents();
    return count_ ? RECT{box_.x1, box_.y1, box_.x2, box_.y2} : RECT{0, 0, 0, 0};
}

RECT ClampedRect(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    auto clamp = [](int64_t v) {
        return static_cast<LONG>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    };
    return RECT{clamp(left), clamp(top), clamp(right), clamp(bottom)};
}

}  // namespace zefx::gdi
