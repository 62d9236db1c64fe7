// One plugin instance: the transition between the host's two input frames, drawn at the
// position the parameters give.
//
// Still inputs are the usual case (pictures, held frames), so the transition object is kept
// while both inputs stay byte-identical to those it was made from and the options do not
// change; frames asked in increasing order then continue one walk of the transition. Any
// other input pair makes a new transition, so moving inputs are right frame by frame.
//
// frei0r gives an instance one frame size for both inputs and the output, so the two
// inputs cannot differ in size; a host that changes the size makes a new instance.
//
// When the options are refused (an unknown code, a step below 1, a negative bar, ...) or
// memory runs out, the output is a plain cut: the first input before position 0.5, the
// second from 0.5 on. The reason is written to stderr once per distinct refusal.
#pragma once

#include "plugins/frei0r/parameters.h"

#include <zefx/transition.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace zefx::frei0r {

class Mixer {
public:
    Mixer(int32_t width, int32_t height);
    ~Mixer();
    Mixer(const Mixer &) = delete;
    Mixer &operator=(const Mixer &) = delete;

    void SetParameter(int index, const void *value);
    void GetParameter(int index, void *value);

    // `from`, `to` and `out` are width * height RGBA8888 pixels.
    void Update(double time, const uint8_t *from, const uint8_t *to, uint8_t *out);

    size_t FrameBytes() const { return bytes_; }

private:
    bool KeepsTransitionFor(const uint8_t *from, const uint8_t *to, const zefx_options &opts) const;
    void MakeTransition(const uint8_t *from, const uint8_t *to, const zefx_options &opts);
    void ReportRefusal(int32_t result, const zefx_options &opts);
    void ShowCut(double position, const uint8_t *from, const uint8_t *to, uint8_t *out) const;

    const int32_t width_, height_;
    const size_t bytes_;

    // frei0r allows one thread per instance, but MLT runs the slices of one frame on one
    // instance from several threads when its `threads` property is set.
    std::mutex mutex_;

    ParameterValues values_;
    bool progressFromHost_ = false;
    bool updated_ = false;

    zefx_transition *transition_ = nullptr;
    zefx_options transitionOptions_{};
    std::vector<uint8_t> transitionFrom_, transitionTo_;  // the inputs it was made from
    std::vector<uint32_t> scratchFrom_, scratchTo_;        // the same as 0xAARRGGBB
    std::optional<zefx_options> refusedOptions_;  // the last options the entry refused
    int32_t reportedResult_ = EFX_SUCCESS;
    zefx_options reportedOptions_{};
};

}  // namespace zefx::frei0r
