// The picture-level transition API: making a transition (its options checked, its planes and
// surfaces made, nothing walked) and the entry points that hand out its frames.
#include "api/pictures.h"
#include "api/transition_frames.h"
#include "api/transition_object.h"

#include <zefx/transition.h>

#include <climits>
#include <cmath>
#include <new>

namespace {

// The stipple of a multi-pass run has 64 cells, so more passes would only repeat empty ones.
constexpr int32_t kMaxPasses = 64;

COLORREF ToColorRef(uint32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

int32_t CheckOptions(const zefx_options &opts) {
    // The entry refuses these too, but only once a walk draws: the caller hears of them here.
    if (opts.step < 1 || opts.bar_width < 0 || opts.passes < 0 || opts.passes > kMaxPasses) return EFX_ERR_PARAMETER;
    // The entry runs a code no routine claims as the plain copy; a caller naming one has
    // made a mistake that a plain cut would hide.
    zefx_effect_info info;
    if (zefx_effect_find(opts.effect, &info) != EFX_SUCCESS) return ZEFX_ERR_UNKNOWN_EFFECT;
    return EFX_SUCCESS;
}

zefx::api::EffectCall ColourCall(const zefx_options &opts) {
    zefx::api::EffectCall call;
    call.effect = opts.effect;
    call.step = opts.step;
    call.passes = static_cast<uint32_t>(opts.passes);
    call.colorKeyOn = opts.color_key_on != 0 ? TRUE : FALSE;
    call.colorKey = ToColorRef(opts.color_key);
    call.barWidth = opts.bar_width;
    call.bar = ToColorRef(opts.bar_color);
    call.rop = opts.rop;
    return call;
}

// The alpha plane takes the same steps with a plain copy: an opaque (white) bar, no key
// and no raster operation.
zefx::api::EffectCall AlphaCall(const zefx_options &opts) {
    zefx::api::EffectCall call = ColourCall(opts);
    call.colorKeyOn = FALSE;
    call.colorKey = 0;
    call.bar = RGB(255, 255, 255);
    call.rop = SRCCOPY;
    return call;
}

// FROM's plane into a packed buffer and TO's straight into its surface, one copy each.
int32_t Build(zefx_transition &t, const zefx_picture &from, const zefx_picture &to, const zefx_options &opts) {
    using namespace zefx::api;
    t.width = from.width;
    t.height = from.height;
    const size_t pixels = static_cast<size_t>(t.width) * static_cast<size_t>(t.height);
    t.translucent = HasTranslucency(from) || HasTranslucency(to);
    t.colourFrom.reset(new uint32_t[pixels]);
    CopyColours(from, t.colourFrom.get());
    if (!t.colourTo.Make(t.width, t.height)) return EFX_ERR_RESOURCE;
    CopyColours(to, t.colourTo.bits());
    t.colour = {t.width, t.height, t.colourFrom.get(), &t.colourTo, ColourCall(opts)};
    if (t.translucent) {
        t.alphaFrom.reset(new uint32_t[pixels]);
        CopyAlphas(from, t.alphaFrom.get());
        if (!t.alphaTo.Make(t.width, t.height)) return EFX_ERR_RESOURCE;
        if (opts.color_key_on != 0)
            CopyKeyedAlphas(to, from, opts.color_key & 0xFFFFFFu, t.alphaTo.bits());
        else
            CopyAlphas(to, t.alphaTo.bits());
        t.alpha = {t.width, t.height, t.alphaFrom.get(), &t.alphaTo, AlphaCall(opts)};
    }

    // The run's surfaces are made now too, so that a picture too large for them is refused
    // here; the first walk starts on them.
    t.colourSurfaces = zefx::api::SurfacesForRun(t.colour, nullptr);
    if (t.colourSurfaces == nullptr) return EFX_ERR_RESOURCE;
    if (t.translucent) {
        t.alphaSurfaces = zefx::api::SurfacesForRun(t.alpha, nullptr);
        if (t.alphaSurfaces == nullptr) return EFX_ERR_RESOURCE;
    }
    return EFX_SUCCESS;
}

int32_t CheckOut(const zefx_transition &t, const zefx_picture *out) {
    int32_t result = zefx::api::CheckPicture(out);
    if (result == ZEFX_ERR_SIZE || (result == EFX_SUCCESS && (out->width != t.width || out->height != t.height)))
        return ZEFX_ERR_SIZE;
    return result;
}

}  // namespace

extern "C" {

ZEFX_EXPORT void zefx_options_init(zefx_options *opts) {
    if (opts == nullptr) return;
    *opts = zefx_options{};
    opts->effect = EFX_CLASS_WIPE;
    opts->step = 8;
    opts->passes = 1;
    opts->rop = SRCCOPY;
}

ZEFX_EXPORT zefx_transition *zefx_transition_new(const zefx_picture *from, const zefx_picture *to,
                                                 const zefx_options *opts, int32_t *error) {
    int32_t ignored;
    int32_t &result = error != nullptr ? *error : ignored;
    if (from == nullptr || to == nullptr || opts == nullptr) {
        result = ZEFX_ERR_NULL;
        return nullptr;
    }
    if ((result = zefx::api::CheckPicture(from)) != EFX_SUCCESS) return nullptr;
    if ((result = zefx::api::CheckPicture(to)) != EFX_SUCCESS) return nullptr;
    if (from->width != to->width || from->height != to->height) {
        result = ZEFX_ERR_SIZE;
        return nullptr;
    }
    if ((result = CheckOptions(*opts)) != EFX_SUCCESS) return nullptr;
    zefx_transition *t = new (std::nothrow) zefx_transition;
    if (t == nullptr) {
        result = EFX_ERR_RESOURCE;
        return nullptr;
    }
    try {
        result = Build(*t, *from, *to, *opts);
    } catch (const std::bad_alloc &) {
        result = EFX_ERR_RESOURCE;
    }
    if (result != EFX_SUCCESS) {
        delete t;
        return nullptr;
    }
    return t;
}

ZEFX_EXPORT int32_t zefx_transition_frame_count(const zefx_transition *t) {
    if (t == nullptr) return 0;
    // Every object is made non-const by zefx_transition_new; the count it keeps is a cache,
    // and the rule of one thread at a time on an object covers filling it in.
    zefx_transition &counted = const_cast<zefx_transition &>(*t);
    const int32_t result = zefx::api::CountFrames(counted);
    return result == EFX_SUCCESS ? counted.frameCount : result;
}

ZEFX_EXPORT void zefx_transition_size(const zefx_transition *t, int32_t *width, int32_t *height) {
    if (width != nullptr) *width = t != nullptr ? t->width : 0;
    if (height != nullptr) *height = t != nullptr ? t->height : 0;
}

ZEFX_EXPORT int32_t zefx_transition_frame(zefx_transition *t, int32_t k, zefx_picture *out) {
    if (t == nullptr || out == nullptr) return ZEFX_ERR_NULL;
    if (k < 0) return ZEFX_ERR_FRAME_RANGE;
    if (t->frameCount != 0 && k >= t->frameCount) return ZEFX_ERR_FRAME_RANGE;
    if (int32_t result = CheckOut(*t, out); result != EFX_SUCCESS) return result;
    return zefx::api::WriteTransitionFrame(*t, k, *out);
}

ZEFX_EXPORT int32_t zefx_transition_frame_at(zefx_transition *t, double t01, zefx_picture *out) {
    if (t == nullptr || out == nullptr) return ZEFX_ERR_NULL;
    if (!(t01 >= 0.0 && t01 <= 1.0)) return ZEFX_ERR_FRAME_RANGE;
    if (int32_t result = CheckOut(*t, out); result != EFX_SUCCESS) return result;
    if (int32_t result = zefx::api::CountFrames(*t); result != EFX_SUCCESS) return result;
    return zefx_transition_frame(t, static_cast<int32_t>(std::lround(t01 * (t->frameCount - 1))), out);
}

ZEFX_EXPORT double zefx_transition_progress(const zefx_transition *t) { return t != nullptr ? t->progress : 0.0; }

ZEFX_EXPORT void zefx_transition_free(zefx_transition *t) { delete t; }

}  // extern "C"
