// The lines zefx render prints on stderr after a render: the summary
//   zefx: wrote out.webp: 51 frames, 1920x1080, 2.04 s, 1.3 MB in 0.84 s
//   zefx: wrote last.png: the last of 51 frames, 1920x1080, 2.1 MB in 0.31 s
// and, with -v, where the time went.
#pragma once

#include "tools/cli/output_target.h"

#include <cstdint>
#include <string>

namespace zefx::cli {

struct RenderReport {
    std::string output;
    OutputKind kind = OutputKind::kWebp;
    int64_t frames = 0;
    int32_t width = 0, height = 0;
    double durationMs = 0;
    int64_t bytes = -1;  // -1: measured here from the output file or the folder's frames
    double seconds = 0;  // the whole command
};

// 999 B, 1.5 kB, 12.3 MB, 1.2 GB (powers of 1000, as file managers show them).
std::string FormatBytes(int64_t bytes);
std::string SummaryLine(const RenderReport &report);
// The encoder runs on a thread of its own beside the transition, so the two may add up to
// more than the render's own time.
std::string TimingLine(double loadSeconds, double transitionSeconds, double encodeSeconds, double renderSeconds);

}  // namespace zefx::cli
