// Where frames go: one writer per output kind, chosen by the output's name. A writer gets
// every frame with its duration and writes nothing final until Finish; destroying it
// without Finish leaves nothing behind.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zefx::cli {

struct OutputSettings {
    int quality = -1;  // WebP: -1 lossless, else 0..100 lossy
    double fps = 0;    // Y4M frame rate; 0: one frame per frame duration of the first frame
    bool alpha = false;  // the frames have transparency, which WebP, GIF and PNG keep
};

class FrameSink {
public:
    virtual ~FrameSink() = default;
    // Before the first frame.
    virtual void Begin(int32_t width, int32_t height) = 0;
    // A frame shown `repeats` times of durationMs each (repeats >= 1).
    virtual void Add(const uint32_t *pixels, double durationMs, int64_t repeats) = 0;
    // Makes the output final (renames it into place).
    virtual void Finish() = 0;
};

// The writer for `out`: "-" or *.y4m raw video, *.webp and *.gif animations, *.png the last
// frame, and anything else (an existing folder or a name ending in '/') numbered PNG frames
// in that folder. Throws UsageError for a name it cannot tell.
std::unique_ptr<FrameSink> MakeSink(const std::string &out, const OutputSettings &settings);
// Whether the writer for `out` can store transparency: all but raw video.
bool KeepsTransparency(const std::string &out);

// alpha: the frames' top byte is their alpha, kept (GIF: below 128 transparent); else it
// is ignored and the output is opaque.
std::unique_ptr<FrameSink> MakePngSink(const std::string &path, bool alpha = false);
std::unique_ptr<FrameSink> MakeDirectorySink(const std::string &path, bool alpha = false);
std::unique_ptr<FrameSink> MakeY4mSink(const std::string &path, double fps);  // "-": standard output
std::unique_ptr<FrameSink> MakeWebpSink(const std::string &path, int quality, bool alpha = false);
std::unique_ptr<FrameSink> MakeGifSink(const std::string &path, bool alpha = false);

}  // namespace zefx::cli
