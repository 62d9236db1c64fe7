// Running one transition and watching it: the destination starts as FROM, the source is TO,
// and at every progress report the destination is handed to the watcher, so each report
// becomes a frame of the animation. Multi-pass transitions run their passes in order.
#pragma once

#include "tools/cli/picture.h"

#include <zefx/gdi.h>

#include <cstdint>
#include <functional>

namespace zefx::cli {

// The arguments of Z_EfxEffectBlt that the command passes on (the area is the whole picture).
struct EffectArguments {
    int32_t effect = 2000;
    int32_t step = 8;
    uint32_t passes = 1;
    bool colorKey = false;
    uint32_t colorKeyRgb = 0;  // 0x00RRGGBB
    int32_t barWidth = 0;
    uint32_t barRgb = 0;
    DWORD rop = SRCCOPY;
};

struct FrameWatcher {
    // A frame: the destination's pixels (0x00RRGGBB in the low bits; the top byte is not
    // meaningful) at a report, or once more at the end when the last report did not show the
    // finished destination.
    std::function<void(const uint32_t *pixels, int32_t width, int32_t height)> onFrame;
    // The part of the whole run done, 0..1, after each report.
    std::function<void(double done)> onProgress;
};

// Runs the transition of `from` to `to` (same size) and returns the number of frames handed
// to the watcher. Throws Error when the library refuses the arguments or cannot make its
// scratch objects, and rethrows whatever the watcher threw (the transition is stopped
// through its status callback first, so the library still releases everything). The
// transition runs a second time, unwatched, in the rare case that its last report does not
// claim completion, to take that report's frame for the comparison with the end.
int64_t RunTransition(const Picture &from, const Picture &to, const EffectArguments &args,
                      const FrameWatcher &watcher);

}  // namespace zefx::cli
