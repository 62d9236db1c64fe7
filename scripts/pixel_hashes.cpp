// Hashes every frame of every catalog code under four option sets (steps 5, 1 and 9, an edge
// bar with two passes, a colour key with a raster operation) through the picture-level API,
// one line per code and set: the frames with the count asked first, and again on a new
// object taken in order until the frame past the end is refused, the count never asked. scripts/compare-pixels builds it against two revisions of the
// library; a change that moves no pixel prints the same lines.
//
//   pixel_hashes [WIDTH HEIGHT [EVERY]]    (default 67 41 1: every code of the catalog)
#include <zefx/transition.h>
#include <cstdio>
#include <cstdint>
#include <vector>
static uint64_t Fnv(uint64_t h, const uint32_t *p, size_t n) {
    for (size_t i = 0; i < n; i++) { h ^= p[i]; h *= 1099511628211ull; }
    return h;
}
#include <cstdlib>
int main(int argc, char **argv) {
    const int W = argc > 1 ? atoi(argv[1]) : 67, H = argc > 2 ? atoi(argv[2]) : 41, every = argc > 3 ? atoi(argv[3]) : 1;
    std::vector<uint32_t> a(W * H), b(W * H), out(W * H);
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            a[y * W + x] = 0xFF000000u | ((x * 3u & 0xFF) << 16) | ((y * 5u & 0xFF) << 8) | 0x20u;
            b[y * W + x] = 0xFF000000u | (((255 - x * 2u) & 0xFF) << 16) | ((x ^ y) * 7u & 0xFF) << 8 | (y * 6u & 0xFF);
        }
    zefx_picture from{W, H, W * 4, a.data()}, to{W, H, W * 4, b.data()};
    int n = zefx_effect_count();
    for (int i = 0; i < n; i += every) {
        zefx_effect_info info;
        zefx_effect_at(i, &info);
        for (int variant = 0; variant < 4; variant++) {
            zefx_options o;
            zefx_options_init(&o);
            o.effect = info.code;
            o.step = variant == 0 ? 5 : variant == 1 ? 1 : 9;
            if (variant == 2) { o.bar_width = 3; o.bar_color = 0x00FF00; o.passes = 2; }
            if (variant == 3) { o.color_key_on = 1; o.color_key = b[0] & 0xFFFFFF; o.rop = 0x00660046; }
            int32_t err = 0;
            zefx_transition *t = zefx_transition_new(&from, &to, &o, &err);
            if (!t) { printf("%d v%d error %d\n", info.code, variant, err); continue; }
            int frames = zefx_transition_frame_count(t);
            uint64_t h = 1469598103934665603ull;
            zefx_picture p{W, H, W * 4, out.data()};
            for (int k = 0; k < frames; k++) {
                zefx_transition_frame(t, k, &p);
                h = Fnv(h, out.data(), out.size());
            }
            zefx_transition_free(t);
            t = zefx_transition_new(&from, &to, &o, &err);
            uint64_t inOrder = 1469598103934665603ull;
            int taken = 0;
            for (; t && zefx_transition_frame(t, taken, &p) == EFX_SUCCESS; taken++)
                inOrder = Fnv(inOrder, out.data(), out.size());
            zefx_transition_free(t);
            printf("%d v%d frames %d hash %016llx in order %d hash %016llx\n", info.code, variant, frames,
                   (unsigned long long)h, taken, (unsigned long long)inOrder);
        }
    }
}
