/*
 * Blends two RGBA frames into a third through a zefx transition, for a host that sets parameters
 * and asks for one frame at a time. Parameters are stored as given and decoded afresh on each
 * update, into options and a position. The transition is kept between frames along with copies of
 * the inputs and options it was made from, and is made again when any of these differ. When the
 * library refuses, the frame is a plain cut between the inputs. One mutex guards the parameters
 * and the kept transition, so setting, reading and drawing exclude one another.
 */
#include "plugins/frei0r/mixer.h"


extern "C" {
#include <zefx/transition.h>
#include <frei0r.h>
}

#include <cstdio>
#include <cstring>
#include <new>

namespace zefx::frei0r {
namespace {

// Decides both whether a transition can be kept and whether a refusal is already known. An option
// left out of this comparison could change without the picture following it.
bool SameOptions(const zefx_options &a, const zefx_options &b) {
    return a.effect == b.effect && a.step == b.step && a.passes == b.passes && a.bar_width == b.bar_width &&
           a.bar_color == b.bar_color && a.color_key_on == b.color_key_on && a.color_key == b.color_key &&
           a.rop == b.rop;
}

double *AsDouble(void *p) { return static_cast<double *>(p); }

}  // namespace

// The sides are widened before they are multiplied, because the byte count can pass 32 bits'
// signed range: 32768 x 16384 x 4 is already 2^31.
Mixer::Mixer(int32_t width, int32_t height)
    : width_(width), height_(height), bytes_(static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {}

Mixer::~Mixer() { zefx_transition_free(transition_); }

void Mixer::SetParameter(int index, const void *value) {
    if (!value || index < 0 || index >= kParameterCount) return;
    std::lock_guard lock(mutex_);
    // What value points to depends on the index: the bar colour is a struct of floats, so it must
    // not be read as a double here.
    const double d = index == kBarColor ? 0 : *static_cast<const double *>(value);
    switch (index) {
    case kEffect: values_.effect = d; break;
    case kStep: values_.step = d; break;
    case kBarWidth: values_.barWidth = d; break;
    case kBarColor: {
        const auto *c = static_cast<const f0r_param_color_t *>(value);
        values_.barColor = {c->r, c->g, c->b};
        break;
    }
    case kPasses: values_.passes = d; break;
    case kProgress:
        // Nothing here clears progressFromHost_ again, so once the host has moved the position, a
        // later 0 is taken as its choice too.
        values_.progress = d;
        // GStreamer sets every parameter to its default before the first frame; only a
        // value other than that default, or any value once frames are drawn, means the host
        // drives the position.
        if (d != 0 || updated_) progressFromHost_ = true;
        break;
    case kDuration: values_.duration = d; break;
    default: break;
    }
}

// Hands back the stored value, not the decoded one; an unknown index leaves the caller's memory
// untouched.
void Mixer::GetParameter(int index, void *value) {
    if (!value) return;
    std::lock_guard lock(mutex_);
    switch (index) {
    case kEffect: *AsDouble(value) = values_.effect; break;
    case kStep: *AsDouble(value) = values_.step; break;
    case kBarWidth: *AsDouble(value) = values_.barWidth; break;
    case kBarColor: {
        auto *c = static_cast<f0r_param_color_t *>(value);
        c->r = values_.barColor.r;
        c->g = values_.barColor.g;
        c->b = values_.barColor.b;
        break;
    }
    case kPasses: *AsDouble(value) = values_.passes; break;
    case kProgress: *AsDouble(value) = values_.progress; break;
    case kDuration: *AsDouble(value) = values_.duration; break;
    default: break;
    }
}

void Mixer::Update(double time, const uint8_t *from, const uint8_t *to, uint8_t *out) {
    // Held for the whole frame, so a parameter set from another thread takes effect on the next
    // frame and cannot disturb the transition while it draws.
    std::lock_guard lock(mutex_);
    const zefx_options opts = DecodeOptions(values_);
    const double position = DecodePosition(values_, progressFromHost_, time);
    updated_ = true;

    // The entry refuses options whatever the pictures, so refused ones are not tried again.
    const bool refused = refusedOptions_ && SameOptions(*refusedOptions_, opts);
    if (!refused && !KeepsTransitionFor(from, to, opts)) MakeTransition(from, to, opts);
    // A transition alone is not enough: if options A were refused, B then worked and the host
    // returns to A, transition_ is still the one made for B and must not be drawn.
    if (transition_ && !refused) {
        zefx_picture picture{width_, height_, width_ * 4, reinterpret_cast<uint32_t *>(out)};
        const int32_t result = zefx_transition_frame_at(transition_, position, &picture);
        if (result == EFX_SUCCESS) {
            zefx_pixels_to_rgba_in_place(picture.pixels, bytes_ / 4);
            return;
        }
        // The transition is kept after a failed frame, so the next update with the same inputs
        // tries it again.
        ReportRefusal(result, opts);
    }
    ShowCut(position, from, to, out);
}

// Compares contents rather than addresses, since a host may reuse a buffer for a new frame. The
// null test comes first because the copies are only filled once a transition has been made; the
// cheap option test spares two comparisons of whole pictures.
bool Mixer::KeepsTransitionFor(const uint8_t *from, const uint8_t *to, const zefx_options &opts) const {
    return transition_ && SameOptions(opts, transitionOptions_) && std::memcmp(from, transitionFrom_.data(), bytes_) == 0 &&
           std::memcmp(to, transitionTo_.data(), bytes_) == 0;
}

void Mixer::MakeTransition(const uint8_t *from, const uint8_t *to, const zefx_options &opts) {
    zefx_transition_free(transition_);
    // Cleared at once, so that each early return below leaves Update with no transition, and so a
    // cut, instead of a freed pointer.
    transition_ = nullptr;
    try {
        scratchFrom_.resize(bytes_ / 4);
        scratchTo_.resize(bytes_ / 4);
        transitionFrom_.resize(bytes_);
        transitionTo_.resize(bytes_);
    } catch (const std::bad_alloc &) {
        ReportRefusal(EFX_ERR_RESOURCE, opts);
        return;
    }
    zefx_pixels_from_rgba(from, scratchFrom_.data(), scratchFrom_.size());
    zefx_pixels_from_rgba(to, scratchTo_.data(), scratchTo_.size());
    const zefx_picture fromPicture{width_, height_, width_ * 4, scratchFrom_.data()};
    const zefx_picture toPicture{width_, height_, width_ * 4, scratchTo_.data()};
    int32_t result = EFX_SUCCESS;
    transition_ = zefx_transition_new(&fromPicture, &toPicture, &opts, &result);
    if (!transition_) {
        // Running out of memory may pass, so it is not remembered and the next frame tries again;
        // other refusals hold until the options change.
        if (result != EFX_ERR_RESOURCE) refusedOptions_ = opts;
        ReportRefusal(result, opts);
        return;
    }
    // Copied before Update draws, so a host that mixes in place cannot overwrite the inputs the
    // next frame is compared with.
    std::memcpy(transitionFrom_.data(), from, bytes_);
    std::memcpy(transitionTo_.data(), to, bytes_);
    transitionOptions_ = opts;
}

// Remembers only the last report, so 25 frames refused for the same reason print one line, while a
// change of result or options prints another.
void Mixer::ReportRefusal(int32_t result, const zefx_options &opts) {
    if (result == reportedResult_ && SameOptions(opts, reportedOptions_)) return;
    reportedResult_ = result;
    reportedOptions_ = opts;
    std::fprintf(stderr,
                 "zefx frei0r: effect %d, step %d, bar width %d, passes %d: %s; showing a cut at progress 0.5\n",
                 static_cast<int>(opts.effect), static_cast<int>(opts.step), static_cast<int>(opts.bar_width),
                 static_cast<int>(opts.passes), zefx_result_message(result));
}

// Position 0.5 itself already shows the second picture: of 25 frames at k / 24, k = 11 is the last
// to show the first.
void Mixer::ShowCut(double position, const uint8_t *from, const uint8_t *to, uint8_t *out) const {
    std::memmove(out, position < 0.5 ? from : to, bytes_);  // a host may mix in place
}

}  // namespace zefx::frei0r
