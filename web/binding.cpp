// The functions the page's script calls (through cwrap) over the picture-level API:
// transitions between two RGBA byte pictures as the browser's ImageData holds them, and the
// effect catalog as one JSON text.
//
// Frames are handed back through out-parameters, not return values: a frame may switch into
// the paused walk's fiber, and a call that switches loses its return value on the way back
// to the script.
#include "web/catalog_json.h"

#include <zefx/transition.h>

#include <emscripten/emscripten.h>

#include <cstdint>
#include <new>
#include <string>
#include <vector>

namespace {

// A transition with the frame buffers the script reads.
struct WebTransition {
    zefx_transition *transition = nullptr;
    int32_t width = 0, height = 0;
    std::vector<uint32_t> frame;  // 0xAARRGGBB as the API writes it, then R, G, B, A bytes
};

// The module's memory stops at 2 GB and running out of it ends the module, so pictures are
// held to 2^24 pixels (4096 x 4096): a translucent pair then needs under 1 GB.
constexpr int64_t kMaxPixels = int64_t{1} << 24;

bool SizeFits(int32_t width, int32_t height) {
    return width >= 1 && height >= 1 && int64_t{width} * height <= kMaxPixels;
}

}  // namespace

extern "C" {

// Makes the transition from FROM to TO (width * height RGBA pixels each) with the options
// [effect, step, passes, bar width, bar colour 0xRRGGBB]. Returns the object, or null with
// the result code in *error.
EMSCRIPTEN_KEEPALIVE WebTransition *zefx_web_transition_new(const uint8_t *fromRgba, const uint8_t *toRgba,
                                                            int32_t width, int32_t height, const int32_t *options,
                                                            int32_t *error) {
    *error = ZEFX_ERR_NULL;
    if (fromRgba == nullptr || toRgba == nullptr || options == nullptr) return nullptr;
    *error = ZEFX_ERR_SIZE;
    if (!SizeFits(width, height)) return nullptr;
    *error = EFX_ERR_RESOURCE;
    auto *web = new (std::nothrow) WebTransition;
    if (web == nullptr) return nullptr;
    try {
        const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
        std::vector<uint32_t> from(count), to(count);
        zefx_pixels_from_rgba(fromRgba, from.data(), count);
        zefx_pixels_from_rgba(toRgba, to.data(), count);
        web->frame.resize(count);
        web->width = width;
        web->height = height;
        zefx_options opts;
        zefx_options_init(&opts);
        opts.effect = options[0];
        opts.step = options[1];
        opts.passes = options[2];
        opts.bar_width = options[3];
        opts.bar_color = static_cast<uint32_t>(options[4]) & 0xFFFFFFu;
        const zefx_picture fromPicture{width, height, width * 4, from.data()};
        const zefx_picture toPicture{width, height, width * 4, to.data()};
        web->transition = zefx_transition_new(&fromPicture, &toPicture, &opts, error);
    } catch (const std::bad_alloc &) {
        *error = EFX_ERR_RESOURCE;
    }
    if (web->transition == nullptr) {
        delete web;
        return nullptr;
    }
    return web;
}

EMSCRIPTEN_KEEPALIVE int32_t zefx_web_frame_count(const WebTransition *web) {
    return web != nullptr ? zefx_transition_frame_count(web->transition) : 0;
}

// Writes frame k's RGBA bytes into the object's own buffer: *result is EFX_SUCCESS and
// *rgba points at width * height * 4 bytes until the next call on the object, or *result
// is the failure and *rgba null.
EMSCRIPTEN_KEEPALIVE void zefx_web_frame(WebTransition *web, int32_t k, int32_t *result, const uint8_t **rgba) {
    *rgba = nullptr;
    if (web == nullptr) {
        *result = ZEFX_ERR_NULL;
        return;
    }
    zefx_picture out{web->width, web->height, web->width * 4, web->frame.data()};
    *result = zefx_transition_frame(web->transition, k, &out);
    if (*result != EFX_SUCCESS) return;
    zefx_pixels_to_rgba_in_place(web->frame.data(), web->frame.size());
    *rgba = reinterpret_cast<const uint8_t *>(web->frame.data());
}

EMSCRIPTEN_KEEPALIVE void zefx_web_transition_free(WebTransition *web) {
    if (web == nullptr) return;
    zefx_transition_free(web->transition);
    delete web;
}

EMSCRIPTEN_KEEPALIVE const char *zefx_web_result_message(int32_t result) { return zefx_result_message(result); }

// The catalog as a JSON array, made on first call; null when memory runs out.
EMSCRIPTEN_KEEPALIVE const char *zefx_web_catalog_json() {
    static const std::string *json = [] () -> const std::string * {
        try {
            return new std::string(zefx::web::CatalogJson());
        } catch (const std::bad_alloc &) {
            return nullptr;
        }
    }();
    return json != nullptr ? json->c_str() : nullptr;
}

}  // extern "C"
