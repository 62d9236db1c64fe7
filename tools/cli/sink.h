// Where frames go: one writer per output kind, chosen by the output's name. A writer gets
// every frame with its duration and writes nothing final until Finish; destroying it
// without Finish leaves nothing behind.
#pragma once

#include "tools/cli/frame_rate.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zefx::cli {

struct OutputSettings {
    int quality = -1;        // WebP: -1 lossless, else 0..100 lossy
    FrameRate rate;          // Y4M frame rate; none: one frame per duration of the first frame
    bool overwrite = false;  // a frames folder: remove the frames an earlier run left in it
    bool alpha = false;      // the frames have transparency, which WebP, GIF and PNG keep
};

// One frame's output, made by FrameStages::Encode and written by FrameStages::Write.
class EncodedFrame {
public:
    virtual ~EncodedFrame() = default;
};

// A writer whose frames are encoded apart from each other, so several can be encoded at once
// on workers while the written output stays what Add makes one frame after another.
class FrameStages {
public:
    virtual ~FrameStages() = default;
    // Whether Encode also reads the frame before the one it encodes.
    virtual bool ReadsPreviousFrame() const { return false; }
    // How many frames are worth encoding at once: more only hold more buffers.
    virtual int UsefulWorkers() const { return 1 << 16; }
    // On any thread, several frames at once. `previous` is the frame before (null for the
    // first, or when ReadsPreviousFrame is false); neither is kept after the call.
    virtual std::unique_ptr<EncodedFrame> Encode(const uint32_t *pixels, const uint32_t *previous) = 0;
    // One frame at a time, in the frames' order, after Begin; throws as Add does.
    virtual void Write(std::unique_ptr<EncodedFrame> frame, double durationMs, int64_t repeats) = 0;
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
    // Bytes written so far where the writer counts them (standard output), else -1.
    virtual int64_t bytesWritten() const { return -1; }
    // The writer's frames in two stages, when it can encode them apart (Add is then the same
    // as Encode followed by Write); null when each frame depends on how the ones before it
    // were written.
    virtual FrameStages *stages() { return nullptr; }
};

// The writer for `out`, of the kind TellOutputKind (output_target.h) tells: "-" or *.y4m raw
// video, *.webp and *.gif animations, *.png the last frame, a folder numbered PNG frames.
std::unique_ptr<FrameSink> MakeSink(const std::string &out, const OutputSettings &settings);
// Whether the writer for `out` can store transparency: all but raw video.
bool KeepsTransparency(const std::string &out);

// alpha: the frames' top byte is their alpha, kept (GIF: below 128 transparent); else it
// is ignored and the output is opaque.
std::unique_ptr<FrameSink> MakePngSink(const std::string &path, bool alpha = false);
// replaceFrames: first remove the frame files (frame-NNNNN.png) already in the folder.
std::unique_ptr<FrameSink> MakeDirectorySink(const std::string &path, bool replaceFrames = false, bool alpha = false);
std::unique_ptr<FrameSink> MakeY4mSink(const std::string &path, FrameRate rate);  // "-": standard output
std::unique_ptr<FrameSink> MakeWebpSink(const std::string &path, int quality, bool alpha = false);
// workers: images quantized at once (1: each in turn); 0: EncoderWorkers (frame_writer.h).
std::unique_ptr<FrameSink> MakeGifSink(const std::string &path, bool alpha = false, int workers = 0);

}  // namespace zefx::cli
