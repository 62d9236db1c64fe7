// A transition of the picture-level API between two of the command's pictures, made with the
// command's effect arguments: what render and play both run.
#pragma once

#include "tools/cli/picture.h"
#include "tools/cli/render.h"

#include <zefx/transition.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zefx::cli {

struct TransitionFree {
    void operator()(zefx_transition *t) const { zefx_transition_free(t); }
};
using TransitionPtr = std::unique_ptr<zefx_transition, TransitionFree>;

// A library result in words, with its number: "the step must be ... (result -13)".
std::string DescribeResult(int32_t result);

// The pixels as the transition takes them: alpha in the top byte, 0xFF for a picture without
// transparency whatever its top byte holds.
std::vector<uint32_t> TransitionPixels(const Picture &picture);
// The same, made in the picture's own pixels, which it takes.
std::vector<uint32_t> TransitionPixels(Picture &&picture);

// The transition's frame count, counted by the library on first use; throws Error
// "<failure>: <the library's reason>" when the drawing that counts fails.
int32_t FrameCount(const zefx_transition *transition, const std::string &failure);

// The transition from `from` to `to`; the copies handed to it are left in fromPixels and
// toPixels (the transition keeps its own, so the caller may reuse them). Throws Error
// "<failure>: <the library's reason>" when the library refuses.
TransitionPtr MakeTransition(const Picture &from, const Picture &to, const EffectArguments &args,
                             std::vector<uint32_t> &fromPixels, std::vector<uint32_t> &toPixels,
                             const std::string &failure);
// The transition between pixels as TransitionPixels makes them, of width x height each.
TransitionPtr MakeTransition(int32_t width, int32_t height, const std::vector<uint32_t> &fromPixels,
                             const std::vector<uint32_t> &toPixels, const EffectArguments &args,
                             const std::string &failure);

}  // namespace zefx::cli
