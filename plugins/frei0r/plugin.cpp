// The frei0r entry points: a mixer of two inputs (F0R_PLUGIN_TYPE_MIXER2) in RGBA8888 that
// draws every zefx transition. Everything is done by Mixer; these only check the host's
// arguments and keep exceptions out of the host.
extern "C" {
#include <frei0r.h>
}

#include "plugins/frei0r/mixer.h"
#include "plugins/frei0r/parameters.h"

#include <cstring>
#include <new>

using zefx::frei0r::Mixer;

namespace {

// The layer's surfaces stop at 32767 pixels a side, and a frame must fit in memory.
constexpr unsigned kMaxSide = 32767;
constexpr unsigned long long kMaxPixels = 1ull << 28;

Mixer *AsMixer(f0r_instance_t instance) { return static_cast<Mixer *>(instance); }

}  // namespace

// The entry points are the only symbols the plugin shows (see exports.map).
#pragma GCC visibility push(default)
extern "C" {

int f0r_init(void) { return 1; }

void f0r_deinit(void) {}

void f0r_get_plugin_info(f0r_plugin_info_t *info) {
    if (!info) return;
    info->name = "zefx";
    info->author = "zefx developers";
    info->plugin_type = F0R_PLUGIN_TYPE_MIXER2;
    info->color_model = F0R_COLOR_MODEL_RGBA8888;
    info->frei0r_version = FREI0R_MAJOR_VERSION;
    info->major_version = 0;
    info->minor_version = 1;
    info->num_params = zefx::frei0r::kParameterCount;
    info->explanation =
        "zefx transitions: about 2,000 wipes, frames, sweeps, pushes, slides, rolls, stretches, dissolves, "
        "checkerboards and reveals of the second input over the first";
}

void f0r_get_param_info(f0r_param_info_t *info, int param_index) {
    const auto *param = zefx::frei0r::FindParameterInfo(param_index);
    if (!info || !param) return;
    info->name = param->name;
    info->type = param->type;
    info->explanation = param->explanation;
}

f0r_instance_t f0r_construct(unsigned int width, unsigned int height) {
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide ||
        static_cast<unsigned long long>(width) * height > kMaxPixels)
        return nullptr;
    return new (std::nothrow) Mixer(static_cast<int32_t>(width), static_cast<int32_t>(height));
}

void f0r_destruct(f0r_instance_t instance) { delete AsMixer(instance); }

void f0r_set_param_value(f0r_instance_t instance, f0r_param_t param, int param_index) {
    if (instance) AsMixer(instance)->SetParameter(param_index, param);
}

void f0r_get_param_value(f0r_instance_t instance, f0r_param_t param, int param_index) {
    if (instance) AsMixer(instance)->GetParameter(param_index, param);
}

void f0r_update2(f0r_instance_t instance, double time, const uint32_t *inframe1, const uint32_t *inframe2,
                 const uint32_t * /*inframe3*/, uint32_t *outframe) {
    if (!instance || !inframe1 || !inframe2 || !outframe) return;
    try {
        AsMixer(instance)->Update(time, reinterpret_cast<const uint8_t *>(inframe1),
                                  reinterpret_cast<const uint8_t *>(inframe2), reinterpret_cast<uint8_t *>(outframe));
    } catch (...) {
        // Nothing in Update throws but allocation, which it handles; never let one reach the host.
    }
}

// A mixer is driven through f0r_update2; a host that calls this anyway gets its input back.
void f0r_update(f0r_instance_t instance, double /*time*/, const uint32_t *inframe, uint32_t *outframe) {
    if (instance && inframe && outframe) std::memmove(outframe, inframe, AsMixer(instance)->FrameBytes());
}

}  // extern "C"
#pragma GCC visibility pop
