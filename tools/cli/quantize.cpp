#include "tools/cli/quantize.h"

#include "tools/cli/error.h"

#include <libimagequant.h>
#include <omp.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace zefx::cli {

namespace {

// libimagequant's speed, 1..10, trades palette quality for time. Measured on 4 s 1920x1080
// transitions between grainy pictures (docs/gif.md): 6 encodes a circle reveal in 11 s
// instead of 21 s but loses 0.5 dB on average and makes the file 4% larger; 5 gains little.
constexpr int kSpeed = 4;

// libimagequant spreads its work over OpenMP threads. On a loaded machine every one of its
// many short parallel loops waits for the slowest thread: a 100-frame 1920x1080 wipe took
// 56 s on all 15 cores of a busy machine and 8.5 s on one. Quantizing stays on the caller's
// thread (the setting is the calling thread's own) and is put back afterwards.
class OneOpenMpThread {
public:
    OneOpenMpThread() : saved_(omp_get_max_threads()) { omp_set_num_threads(1); }
    ~OneOpenMpThread() { omp_set_num_threads(saved_); }
    OneOpenMpThread(const OneOpenMpThread &) = delete;
    OneOpenMpThread &operator=(const OneOpenMpThread &) = delete;

private:
    int saved_;
};

struct AttrDeleter {
    void operator()(liq_attr *attr) const { liq_attr_destroy(attr); }
};
struct ImageDeleter {
    void operator()(liq_image *image) const { liq_image_destroy(image); }
};
struct ResultDeleter {
    void operator()(liq_result *result) const { liq_result_destroy(result); }
};

// Whether the pixel takes the transparent index.
bool LeftAsItWas(const uint32_t *previous, ptrdiff_t at, uint32_t pixel, uint32_t compared) {
    if (compared != kColourBits && (pixel >> 24) == 0) return true;
    return previous != nullptr && ((previous[at] ^ pixel) & compared) == 0;
}

// The drawn pixels' own colours when there are few enough of them (one slot kept for the
// transparent index when some pixels are left as they were).
bool ExactColours(const uint32_t *pixels, const uint32_t *previous, ptrdiff_t stride, int32_t width, int32_t height,
                  uint32_t compared, IndexedImage &out) {
    std::unordered_map<uint32_t, uint8_t> index;
    bool anyUnchanged = false;
    for (int32_t y = 0; y < height; y++) {
        for (int32_t x = 0; x < width; x++) {
            ptrdiff_t at = y * stride + x;
            uint32_t c = pixels[at] & 0xFFFFFFu;
            if (LeftAsItWas(previous, at, pixels[at], compared)) {
                anyUnchanged = true;
            } else if (index.find(c) == index.end()) {
                if (index.size() == 256) return false;
                index.emplace(c, static_cast<uint8_t>(index.size()));
                out.palette.push_back(c);
            }
            if (anyUnchanged && index.size() == 256) return false;
        }
    }
    if (anyUnchanged) {
        out.transparent = static_cast<int>(out.palette.size());
        out.palette.push_back(0);
    }
    out.indices.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    uint8_t *row = out.indices.data();
    for (int32_t y = 0; y < height; y++, row += width) {
        for (int32_t x = 0; x < width; x++) {
            ptrdiff_t at = y * stride + x;
            uint32_t c = pixels[at] & 0xFFFFFFu;
            row[x] = LeftAsItWas(previous, at, pixels[at], compared) ? static_cast<uint8_t>(out.transparent)
                                                                     : index.find(c)->second;
        }
    }
    return true;
}

void Check(liq_error result, const char *what) {
    if (result != LIQ_OK) throw Error(std::string("cannot quantize a GIF frame: ") + what + " failed (" +
                                      std::to_string(static_cast<int>(result)) + ")");
}

IndexedImage Fitted(const uint32_t *pixels, const uint32_t *previous, ptrdiff_t stride, int32_t width,
                    int32_t height, uint32_t compared) {
    // libimagequant reads R, G, B, A bytes; the pixels left as they were go in fully
    // transparent, so they take no part in the palette and all map to its transparent entry.
    size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    std::vector<liq_color> rgba(count);
    bool anyUnchanged = false;
    for (int32_t y = 0; y < height; y++) {
        for (int32_t x = 0; x < width; x++) {
            ptrdiff_t at = y * stride + x;
            uint32_t c = pixels[at];
            liq_color &out = rgba[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            if (LeftAsItWas(previous, at, c, compared)) {
                out = liq_color{0, 0, 0, 0};
                anyUnchanged = true;
            } else {
                out = liq_color{static_cast<unsigned char>(c >> 16), static_cast<unsigned char>(c >> 8),
                                static_cast<unsigned char>(c), 255};
            }
        }
    }
    OneOpenMpThread oneThread;
    std::unique_ptr<liq_attr, AttrDeleter> attr(liq_attr_create());
    if (!attr) throw Error("out of memory");
    Check(liq_set_speed(attr.get(), kSpeed), "setting the speed");
    std::unique_ptr<liq_image, ImageDeleter> image(liq_image_create_rgba(attr.get(), rgba.data(), width, height, 0));
    if (!image) throw Error("cannot quantize a GIF frame: libimagequant refused the picture");
    if (anyUnchanged) Check(liq_image_add_fixed_color(image.get(), liq_color{0, 0, 0, 0}), "reserving transparency");
    liq_result *raw = nullptr;
    Check(liq_image_quantize(image.get(), attr.get(), &raw), "building the palette");
    std::unique_ptr<liq_result, ResultDeleter> result(raw);
    Check(liq_set_dithering_level(result.get(), 1.0f), "setting the dithering");
    IndexedImage out;
    out.indices.resize(count);
    Check(liq_write_remapped_image(result.get(), image.get(), out.indices.data(), count), "mapping the pixels");
    // The palette is read after mapping: libimagequant may refine it while mapping.
    const liq_palette *palette = liq_get_palette(result.get());
    for (unsigned i = 0; i < palette->count; i++) {
        const liq_color &c = palette->entries[i];
        out.palette.push_back((uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b);
        if (c.a == 0 && out.transparent < 0) out.transparent = static_cast<int>(i);
    }
    if (!anyUnchanged) {
        out.transparent = -1;
        return out;
    }
    if (out.transparent < 0) throw Error("cannot quantize a GIF frame: no transparent entry in the palette");
    // Error diffusion may spill into the transparent pixels; they stay exactly as they were.
    for (size_t i = 0; i < count; i++)
        if (rgba[i].a == 0) out.indices[i] = static_cast<uint8_t>(out.transparent);
    return out;
}

}  // namespace

IndexedImage Quantize(const uint32_t *pixels, const uint32_t *previous, ptrdiff_t stride, int32_t width,
                      int32_t height, uint32_t compared) {
    IndexedImage exact;
    if (ExactColours(pixels, previous, stride, width, height, compared, exact)) return exact;
    return Fitted(pixels, previous, stride, width, height, compared);
}

}  // namespace zefx::cli
